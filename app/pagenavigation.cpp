// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mywindow.h"

#include "app/renderarea.h"
#include "app/templatepanel.h"
#include "settings/templatetable.h"
#include "output/sheetplan.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QStatusBar>

#include <algorithm>

namespace {

// Moves the preview through the pages a save writes, a step at a time, or through sheet sides
// while the canvas shows sheets. The place shown is not stored as a page index: it is worked out
// from the engine's shown date and the plan that savePlan keeps, and moving to a page means
// showing that page's date through the template panel. pagesChanged brings the number box, the
// note and the page keys in line with that date. The View menu and the zoom actions have to exist
// before createNavigationActions runs.
QString longDate(const QDate &date)
{
    return QLocale().toString(date, QLocale::LongFormat);
}

} // namespace

// Decides whether savePlan may keep its plan. Any further setting that affects PagePlan::forRange
// has to be added here and to the key built in savePlan, or the old plan stays in use after that
// setting changes.
bool MyWindow::PlanKey::operator==(const PlanKey &other) const
{
    return start == other.start && stop == other.stop && span == other.span
            && templateNumber == other.templateNumber && weekStart == other.weekStart;
}

void MyWindow::createNavigationActions()
{
    const auto pageAction = [this](const QString &text, const QString &shortcut, const QString &tip,
                                   const QString &name, void (MyWindow::*slot)()) {
        auto *action = new QAction(text, this);
        action->setObjectName(name);
        action->setShortcut(QKeySequence(shortcut));
        // The keys turn pages whatever has the focus in the window; text and number boxes
        // keep them (see keepsPageKey).
        action->setShortcutContext(Qt::WindowShortcut);
        action->setStatusTip(tip);
        // A shortcut works through the widgets its action is added to; adding the action to the
        // window keeps the key independent of the menu and the toolbar.
        addAction(action);
        viewMenu->addAction(action);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    viewMenu->addSeparator();
    nextPageAct
            = pageAction(tr("&Next Page"), tr("PgDown"), tr("Show the next page the save writes"),
                         QStringLiteral("actionNextPage"), &MyWindow::nextPage);
    previousPageAct
            = pageAction(tr("P&revious Page"), tr("PgUp"), tr("Show the page before in the save"),
                         QStringLiteral("actionPreviousPage"), &MyWindow::previousPage);
    firstPageAct
            = pageAction(tr("&First Page"), tr("Home"), tr("Show the first page the save writes"),
                         QStringLiteral("actionFirstPage"), &MyWindow::firstPage);
    lastPageAct = pageAction(tr("&Last Page"), tr("End"), tr("Show the last page the save writes"),
                             QStringLiteral("actionLastPage"), &MyWindow::lastPage);

    // The toolbar takes in the page actions and both sheet actions, so it has to be made after
    // them.
    createSheetActions();
    createNavigationToolBar();

    pageNoteLabel = new QLabel(this);
    pageNoteLabel->setObjectName(QStringLiteral("pageNoteLabel"));
    // A permanent widget is not covered by temporary messages such as the one from
    // announceRangeChange.
    statusBar()->addPermanentWidget(pageNoteLabel);
}

// First, previous, next and last page, the page number, and the zoom presets.
void MyWindow::createNavigationToolBar()
{
    navigationToolBar = addToolBar(tr("Navigation"));
    navigationToolBar->setObjectName(QStringLiteral("navigationToolBar"));
    navigationToolBar->addAction(firstPageAct);
    navigationToolBar->addAction(previousPageAct);
    pageNumberBox = new QSpinBox(navigationToolBar);
    pageNumberBox->setObjectName(QStringLiteral("pageNumberBox"));
    // Without this, typing 12 would report 1 first and turn to that page on the way.
    pageNumberBox->setKeyboardTracking(false);
    navigationToolBar->addWidget(pageNumberBox);
    // The box counts from 1 and the plan from 0, so 5 asks for index 4. Asking for the page
    // already shown does nothing.
    connect(pageNumberBox, &QSpinBox::valueChanged, this, [this](int number) {
        if (renderArea->showsSheets())
            showSide(number - 1);
        else if (number - 1 != shownStepPage())
            showStepAt(qBound(0, number - 1, savePlan().size() - 1));
    });
    navigationToolBar->addAction(nextPageAct);
    navigationToolBar->addAction(lastPageAct);
    navigationToolBar->addSeparator();
    navigationToolBar->addAction(fitPageAct);
    navigationToolBar->addAction(fitWidthAct);
    navigationToolBar->addAction(actualSizeAct);
    navigationToolBar->addSeparator();
    navigationToolBar->addAction(showPagesAct);
    navigationToolBar->addAction(showSheetsAct);
}

// Pages or the sheet sides a save writes, while the Printing page puts two pages on a side.
void MyWindow::createSheetActions()
{
    // The group is exclusive, so checking one entry unchecks the other, and the single handler on
    // showSheetsAct serves both.
    auto *group = new QActionGroup(this);
    showPagesAct = new QAction(tr("Pa&ges"), group);
    showPagesAct->setObjectName(QStringLiteral("actionShowPages"));
    showPagesAct->setCheckable(true);
    showPagesAct->setStatusTip(tr("Show the pages one by one"));
    showSheetsAct = new QAction(tr("&Sheets"), group);
    showSheetsAct->setObjectName(QStringLiteral("actionShowSheets"));
    showSheetsAct->setCheckable(true);
    // Checked before the handler is connected: the handler ends in pagesChanged, which uses the
    // number box and the note label, and neither exists yet.
    showSheetsAct->setChecked(true);
    showSheetsAct->setStatusTip(
            tr("Show the sheet sides the save writes, as the Printing page lays the pages out"));
    connect(showSheetsAct, &QAction::toggled, this, [this](bool sheets) {
        // Unchecked by a call, not by the other entry: the pages are shown all the same.
        if (!sheets)
            showPagesAct->setChecked(true);
        renderArea->setSheetsWanted(sheets);
        // A null date matches no valid shown date, so showSidesShown looks the side up from the
        // page now shown instead of keeping an earlier choice.
        sideShownFor = QDate();
        applyZoomMode();
        pagesChanged();
    });
    viewMenu->addSeparator();
    viewMenu->addAction(showPagesAct);
    viewMenu->addAction(showSheetsAct);
}

// The side shown, with the step of its first page as the date shown, so that the pages view
// goes on from there.
void MyWindow::showSide(int side)
{
    // Callers may pass a side just past either end, as nextPage and previousPage do; it is held to
    // the sides there are, and to 0 when there are none.
    side = qBound(0, side, qMax(0, renderArea->sheetSideCount() - 1));
    renderArea->showSheetSide(side);
    const std::vector<int> onSide = renderArea->pagesOnSide(side);
    if (onSide.empty()) {
        // A blank side has no date of its own. Noting the date already shown keeps showSidesShown
        // from turning away from it.
        sideShownFor = renderArea->engine().shownDate();
    } else {
        const PagePlan &pages = savePlan();
        // The lowest index is searched for, as the pages on a side are not taken to be in order.
        // If the side holds index 4 and indexes 3 and 4 share a step, the loop goes back to 3.
        int first = *std::min_element(onSide.begin(), onSide.end());
        while (first > 0 && pages.at(first - 1).step == pages.at(first).step)
            --first;
        // Noted before the date is shown, so that showSidesShown finds the two equal and keeps
        // this side. Where a step is split over two sides, looking the side up from the date would
        // lead to the side of the step's first page instead.
        sideShownFor = pages.at(first).date;
        showPlannedDate(sideShownFor);
    }
    pagesChanged();
}

// The page number box, the note and the page keys for the side shown; a date shown since it
// was chosen shows the side of its page.
void MyWindow::showSidesShown()
{
    const int sides = renderArea->sheetSideCount();
    int side = renderArea->shownSheetSide();
    const QDate shown = renderArea->engine().shownDate();
    // The side is looked up anew when the date was moved by another route, or when a change of
    // settings left fewer sides than the one shown. Otherwise the chosen side stands.
    if (shown != sideShownFor || side >= sides) {
        side = renderArea->sheetSideOf(shownStepPage());
        renderArea->showSheetSide(side);
        sideShownFor = shown;
    }
    pageNoteLabel->setText(sideNote(side));
    {
        // Setting the range or the value would otherwise emit valueChanged, which calls showSide,
        // which comes back here through pagesChanged.
        const QSignalBlocker blocker(pageNumberBox);
        pageNumberBox->setRange(1, sides);
        pageNumberBox->setSuffix(tr(" of %1").arg(sides));
        pageNumberBox->setValue(side + 1);
        pageNumberBox->setToolTip(tr("The sheet side shown, of the sheet sides the save writes"));
    }
    previousPageAct->setEnabled(side > 0);
    firstPageAct->setEnabled(side > 0);
    nextPageAct->setEnabled(side + 1 < sides);
    lastPageAct->setEnabled(side + 1 < sides);
}

// Pages are named in the order pagesOnSide gives them, each plan index raised by one: indexes 3
// and 0 read "pages 4 and 1".
QString MyWindow::sideNote(int side)
{
    const QString number = QString::number(side + 1);
    const QString total = QString::number(renderArea->sheetSideCount());
    const std::vector<int> pages = renderArea->pagesOnSide(side);
    if (pages.size() == 2)
        return tr("Sheet side %1 of %2: pages %3 and %4")
                .arg(number, total, QString::number(pages[0] + 1),
                     QString::number(pages[1] + 1));
    if (pages.size() == 1)
        return tr("Sheet side %1 of %2: page %3").arg(number, total,
                                                       QString::number(pages[0] + 1));
    return tr("Sheet side %1 of %2: blank").arg(number, total);
}

// The plan is built again only when something it depends on changed, not for each date
// the preview shows.
const PagePlan &MyWindow::savePlan()
{
    const PageEngine &engine = renderArea->engine();
    const PlanKey key { engine.rangeStart(), engine.rangeStop(), spanAt(engine.pageSpanValue()),
                        engine.currentTemplate(), engine.weekStart() };
    if (!(key == planKey)) {
        plan = PagePlan::forRange(engine);
        planKey = key;
    }
    // The reference is to the member itself, which a later call fills anew once the key differs;
    // an index taken before a change of settings may not fit the plan after it.
    return plan;
}

// The first page of the step that shows the preview's date: the last step starting on or
// before it.
int MyWindow::shownStepPage()
{
    const std::vector<PlannedPage> &pages = savePlan().pages();
    const QDate shown = renderArea->engine().shownDate();
    // The search relies on the pages being in date order. With pages dated the 1st, 8th, 8th and
    // 15th and the 10th shown, it stops at the 15th, giving index 2, and the loop below goes back
    // to 1 if both pages of the 8th are one step. A date before the first page gives index 0.
    const auto after = std::upper_bound(
            pages.begin(), pages.end(), shown,
            [](const QDate &date, const PlannedPage &page) { return date < page.date; });
    int index = after == pages.begin() ? 0 : int(after - pages.begin()) - 1;
    while (index > 0 && pages[size_t(index) - 1].step == pages[size_t(index)].step)
        --index;
    return index;
}

// To be called after a change of date, settings or view. It sets the controls from the current
// state with the number box's signals blocked, so it does not turn pages itself in the pages view.
void MyWindow::pagesChanged()
{
    // A range announced and changed since is no longer true.
    if (!shownRangeMessage.isEmpty() && statusBar()->currentMessage() == shownRangeMessage
        && rangeMessage(saveRange()) != shownRangeMessage) {
        // Only the range message is taken away; another message put up since differs in its text
        // and stays.
        statusBar()->clearMessage();
        shownRangeMessage.clear();
    }
    const PagePlan &pages = savePlan();
    templatePanel->setSavesText(savesText());
    const bool layoutHasSheets = twoPagesPerSide(renderArea->printing().layout);
    showPagesAct->setEnabled(layoutHasSheets);
    showSheetsAct->setEnabled(layoutHasSheets);
    if (renderArea->showsSheets()) {
        showSidesShown();
        return;
    }
    pageNumberBox->setToolTip(tr("The page shown, of the pages the save writes"));
    const int shown = shownStepPage();
    pageNoteLabel->setText(pageNote(shown));
    {
        const QSignalBlocker blocker(pageNumberBox);
        pageNumberBox->setRange(1, qMax(1, pages.size()));
        pageNumberBox->setSuffix(tr(" of %1").arg(pages.size()));
        pageNumberBox->setValue(shown + 1);
    }
    // The keys go by steps, not pages: if pages 9 and 10 of 10 are one step, page 9 already
    // belongs to the last step and Next is disabled.
    const int step = pages.at(shown).step;
    previousPageAct->setEnabled(step > 0);
    firstPageAct->setEnabled(step > 0);
    nextPageAct->setEnabled(step + 1 < pages.steps());
    lastPageAct->setEnabled(step + 1 < pages.steps());
}

// What a save writes: the pages, and the sheet sides they go on when the Printing page lays
// two on each.
QString MyWindow::savesText()
{
    const PagePlan &pages = savePlan();
    const PrintSettings &printing = renderArea->printing();
    if (twoPagesPerSide(printing.layout)) {
        // Without a sheet plan, or with a plain one, the text falls through to the page count
        // alone.
        const std::optional<SheetPlan> sheets
                = SheetPlan::forFile(printing, pages, renderArea->engine().page().size());
        if (sheets && !sheets->plain) {
            const int sides = sheets->outputPages(pages);
            return tr("Saves %1 on %2")
                    .arg(pagesText(pages.size()),
                         sides == 1 ? tr("1 sheet side") : tr("%n sheet sides", nullptr, sides));
        }
    }
    return tr("Saves %1").arg(pagesText(pages.size()));
}

QString MyWindow::pageNote(int index)
{
    const PagePlan &pages = savePlan();
    const PlannedPage &page = pages.at(index);
    const QString number = QString::number(index + 1);
    const QString total = QString::number(pages.size());
    const QString date = longDate(page.date);
    // Expects the index of a step's first page, as shownStepPage gives it: index 2 with index 3 in
    // the same step reads "Pages 3 and 4".
    if (index + 1 < pages.size() && pages.at(index + 1).step == page.step)
        return tr("Pages %1 and %2 of %3: %4, left-hand and right-hand page")
                .arg(number, QString::number(index + 2), total, date);
    const TemplateEntry *entry = findTemplate(page.templateNumber);
    // A side is named only for a routine page whose template is found and has a side rule; other
    // pages get the plain note.
    if (!page.routine || !entry || entry->side == SideRule::None)
        return tr("Page %1 of %2: %3").arg(number, total, date);
    return page.leftPage ? tr("Page %1 of %2: %3, left-hand page").arg(number, total, date)
                         : tr("Page %1 of %2: %3, right-hand page").arg(number, total, date);
}

QString MyWindow::pagesText(int pages)
{
    // One page has its own text because %n only puts the number in: with no translation loaded it
    // would read "1 pages".
    return pages == 1 ? tr("1 page") : tr("%n pages", nullptr, pages);
}

void MyWindow::nextPage()
{
    if (renderArea->showsSheets()) {
        showSide(renderArea->shownSheetSide() + 1);
        return;
    }
    const PagePlan &pages = savePlan();
    int index = shownStepPage();
    const int step = pages.at(index).step;
    // Passes over the rest of the step shown, so that a two-page step is left in one go. On the
    // last step the index reaches the end of the plan and nothing is shown anew.
    while (index < pages.size() && pages.at(index).step == step)
        ++index;
    if (index < pages.size())
        showStepAt(index);
}

void MyWindow::previousPage()
{
    if (renderArea->showsSheets()) {
        showSide(renderArea->shownSheetSide() - 1);
        return;
    }
    // The index before a step's first page is the last page of the step before, and showStepAt
    // goes back to that step's start: from index 4, with 2 and 3 as one step, it asks for 3 and
    // shows 2.
    const int index = shownStepPage();
    if (index > 0)
        showStepAt(index - 1);
}

void MyWindow::firstPage()
{
    if (renderArea->showsSheets()) {
        showSide(0);
        return;
    }
    showStepAt(0);
}

void MyWindow::lastPage()
{
    if (renderArea->showsSheets()) {
        showSide(renderArea->sheetSideCount() - 1);
        return;
    }
    showStepAt(savePlan().size() - 1);
}

// Shows the step of a page, from the step's first page.
void MyWindow::showStepAt(int pageIndex)
{
    // The index has to lie within the plan, as it is not bounded here; the number box bounds its
    // own before calling.
    const PagePlan &pages = savePlan();
    while (pageIndex > 0 && pages.at(pageIndex - 1).step == pages.at(pageIndex).step)
        --pageIndex;
    showPlannedDate(pages.at(pageIndex).date);
}

// Shows a date of the plan exactly as the save draws it; the calendar only follows, so that
// its normalising to the span does not move the date.
void MyWindow::showPlannedDate(const QDate &date)
{
    templatePanel->showPlannedDate(date);
}

MyWindow::SaveRange MyWindow::saveRange()
{
    const PageEngine &engine = renderArea->engine();
    // A copy of the values, so that one taken before a change can be given to announceRangeChange
    // afterwards. Going through savePlan keeps the page count in step with the dates.
    return { engine.rangeStart(), engine.rangeStop(), savePlan().size() };
}

void MyWindow::announceRangeChange(const SaveRange &before)
{
    // Nothing is announced while the window is hidden. The page count is compared as well as the
    // dates, since another template can change it within the same range.
    const SaveRange after = saveRange();
    if (!isVisible()
        || (before.start == after.start && before.stop == after.stop
            && before.pages == after.pages))
        return;
    // Kept so that pagesChanged can recognise this message in the status bar and clear it once it
    // no longer holds.
    shownRangeMessage = rangeMessage(after);
    statusBar()->showMessage(shownRangeMessage, 10000);
}

// Builds the text from the given range alone, so pagesChanged can build it again for the current
// range and compare the two.
QString MyWindow::rangeMessage(const SaveRange &range) const
{
    return tr("The save range is now %1 to %2: %3")
            .arg(longDate(range.start), longDate(range.stop), pagesText(range.pages));
}
