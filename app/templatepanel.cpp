#include "app/mywindow.h"

#include "app/renderarea.h"
#include "canvas/translation.h"
#include "canvas/pagelanguage.h"
#include "canvas/templatetable.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <utility>

namespace {

// The variant combos sit in the variant stack in the order of the calendar chooser lists:
// one-page day, week, month, year, then the same four spans for two pages. A slot is the
// list of the pages and span chosen.
int variantSlot(int pages, Span span)
{
    return (pages == 1 ? 0 : 4) + spanIndex(span);
}

// A family page that offers its templates in one combo, as the notes page offers its styles.
QWidget *familyListPage(ChooserList list, const QString &comboName)
{
    auto *page = new QWidget;
    auto *combo = new QComboBox(page);
    combo->setObjectName(comboName);
    for (const TemplateEntry *entry : chooserItems(list))
        combo->addItem(QCoreApplication::translate("MyWindow", entry->name));
    auto *row = new QHBoxLayout;
    row->addStretch(999);
    row->addWidget(combo);
    row->addStretch(999);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(row);
    layout->addStretch(999);
    return page;
}

QDate firstOfMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), 1);
}

} // namespace

QWidget *MyWindow::buildTemplatePanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("templatePanel"));
    familyCombo = new QComboBox(panel);
    familyCombo->setObjectName(QStringLiteral("familyCombo"));
    familyCombo->addItems({ tr("Calendars"), tr("Notes"), tr("Checklists"), tr("Charts") });

    auto *familyRow = new QHBoxLayout;
    familyRow->addStretch(999);
    familyRow->addWidget(familyCombo);
    familyRow->addStretch(999);
    familyStack = new QStackedLayout;
    auto *layout = new QVBoxLayout(panel);
    layout->addLayout(familyRow);
    layout->addLayout(familyStack);
    layout->addLayout(buildPageLanguageRow(panel));

    familyStack->addWidget(buildCalendarPage());
    familyStack->addWidget(buildNotesPage());
    // A checklist or chart steps by its own span: the calendar page takes the span up, so that
    // the dates follow it, and the list's template is sent after the calendar's.
    const auto chooseFromList = [this](ChooserList list, int index) {
        const TemplateEntry *entry = chooserItem(list, index);
        if (!entry)
            return;
        {
            const QSignalBlocker blocker(spanCombo);
            spanCombo->setCurrentIndex(spanIndex(entry->span));
        }
        spanComboChanged(spanIndex(entry->span));
        currentTemplate = entry->number;
        Q_EMIT templateNumber(currentTemplate);
    };
    const std::pair<ChooserList, QString> lists[] = {
        { ChooserList::Checklists, QStringLiteral("checklistsCombo") },
        { ChooserList::Charts, QStringLiteral("chartsCombo") },
    };
    for (const auto &[list, name] : lists) {
        QWidget *page = familyListPage(list, name);
        connect(page->findChild<QComboBox *>(), &QComboBox::activated, this,
                [chooseFromList, list = list](int index) { chooseFromList(list, index); });
        familyStack->addWidget(page);
    }

    connect(familyCombo, &QComboBox::activated, this, &MyWindow::templateComboChanged);
    connect(familyCombo, &QComboBox::activated, familyStack, &QStackedLayout::setCurrentIndex);
    templateComboChanged(0);
    return panel;
}

// The language of the page texts and dates, apart from the menus. The first entry follows the
// application, which speaks the system language; the others are English and the languages of
// the catalogues beside the program.
QLayout *MyWindow::buildPageLanguageRow(QWidget *parent)
{
    pageLanguageCombo = new QComboBox(parent);
    pageLanguageCombo->setObjectName(QStringLiteral("pageLanguageComboBox"));
    pageLanguageCombo->addItem(tr("System Language"), QString());
    QStringList names = catalogueLocales(QCoreApplication::applicationDirPath());
    if (!names.contains(QStringLiteral("en")))
        names << QStringLiteral("en");
    names.sort();
    for (const QString &name : std::as_const(names)) {
        QString language = QLocale(name).nativeLanguageName();
        if (!language.isEmpty())
            language[0] = language[0].toUpper();
        pageLanguageCombo->addItem(language, name);
    }
    connect(pageLanguageCombo, &QComboBox::currentIndexChanged, this,
            &MyWindow::pageLanguageComboChanged);

    auto *row = new QFormLayout;
    row->addRow(tr("Page Language:"), pageLanguageCombo);
    return row;
}

void MyWindow::pageLanguageComboChanged(int index)
{
    const QString name = pageLanguageCombo->itemData(index).toString();
    renderArea->engine().setPageLanguage(
            name.isEmpty()
                    ? nullptr
                    : PageLanguage::load(QLocale(name), QCoreApplication::applicationDirPath()));
    renderArea->update();
}

// The order of this builder decides what the canvas holds at start-up: the first day of the
// week must reach it before the first date, and the template number only once it is final.
QWidget *MyWindow::buildCalendarPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("calendarPage"));

    span = Span::Day;
    pagesCombo = new QComboBox(page);
    pagesCombo->setObjectName(QStringLiteral("pagesCombo"));
    pagesCombo->addItem(tr("One Page"), 1);
    pagesCombo->addItem(tr("Two Pages"), 2);
    spanCombo = new QComboBox(page);
    spanCombo->setObjectName(QStringLiteral("spanCombo"));
    spanCombo->addItems({ tr("Day"), tr("Week"), tr("Month"), tr("Year") });
    connect(pagesCombo, &QComboBox::currentIndexChanged, this, &MyWindow::pagesComboChanged);
    connect(pagesCombo, &QComboBox::activated, this, &MyWindow::pagesComboChanged);
    connect(spanCombo, &QComboBox::currentIndexChanged, this, &MyWindow::spanComboChanged);
    connect(spanCombo, &QComboBox::activated, this, &MyWindow::spanComboChanged);

    weekStartCombo = new QComboBox(page);
    weekStartCombo->setObjectName(QStringLiteral("weekStartCombo"));
    weekStartCombo->addItem(tr("Sunday"), int(Qt::Sunday));
    weekStartCombo->addItem(tr("Monday"), int(Qt::Monday));
    weekStartCombo->addItem(tr("Tuesday"), int(Qt::Tuesday));
    weekStartCombo->addItem(tr("Wednesday"), int(Qt::Wednesday));
    weekStartCombo->addItem(tr("Thursday"), int(Qt::Thursday));
    weekStartCombo->addItem(tr("Friday"), int(Qt::Friday));
    weekStartCombo->addItem(tr("Saturday"), int(Qt::Saturday));
    connect(weekStartCombo, &QComboBox::currentIndexChanged, this,
            &MyWindow::firstDayComboChanged);
    connect(this, &MyWindow::firstDayOfWeek, renderArea, &RenderArea::setFirstDayOfWeek);

    const QString variantNames[8] = {
        QStringLiteral("onePageDayVariants"),   QStringLiteral("onePageWeekVariants"),
        QStringLiteral("onePageMonthVariants"), QStringLiteral("onePageYearVariants"),
        QStringLiteral("twoPageDayVariants"),   QStringLiteral("twoPageWeekVariants"),
        QStringLiteral("twoPageMonthVariants"), QStringLiteral("twoPageYearVariants"),
    };
    for (int slot = 0; slot < 8; ++slot)
        variantCombos[slot] = createVariantCombo(slot, variantNames[slot], page);

    const QDate today = QDate::currentDate();
    rememberedStart = today;
    rememberedStop = today;
    startLabel = new QLabel(tr("First Day:"), page);
    startLabel->setObjectName(QStringLiteral("startLabel"));
    startDateEdit = new QDateEdit(today, page);
    startDateEdit->setObjectName(QStringLiteral("startDateEdit"));
    calendar = new QCalendarWidget(page);
    calendar->setObjectName(QStringLiteral("calendar"));
    calendar->setSelectedDate(today);
    rememberedDate = today;
    stopLabel = new QLabel(tr("Last Day:"), page);
    stopLabel->setObjectName(QStringLiteral("stopLabel"));
    stopDateEdit = new QDateEdit(today, page);
    stopDateEdit->setObjectName(QStringLiteral("stopDateEdit"));
    connect(calendar, &QCalendarWidget::clicked, this, &MyWindow::calClicked);
    connect(calendar, &QCalendarWidget::activated, this, &MyWindow::calActivated);
    connect(calendar, &QCalendarWidget::currentPageChanged, this, &MyWindow::calPaged);
    connect(calendar, &QCalendarWidget::selectionChanged, this, &MyWindow::calChanged);
    connect(this, &MyWindow::dateChanged, renderArea, &RenderArea::setDate);
    connect(this, &MyWindow::dateChanged, this, &MyWindow::updateDates);

    startDateEdit->setDisplayFormat(QStringLiteral("d MMMM yyyy"));
    stopDateEdit->setDisplayFormat(QStringLiteral("d MMMM yyyy"));
    // A typed date counts once it is complete: its parts on the way may lie anywhere.
    startDateEdit->setKeyboardTracking(false);
    stopDateEdit->setKeyboardTracking(false);

    connect(this, &MyWindow::startDateChanged, renderArea, &RenderArea::startDateChanged);
    connect(this, &MyWindow::stopDateChanged, renderArea, &RenderArea::stopDateChanged);
    connect(startDateEdit, &QDateEdit::dateChanged, this, &MyWindow::startDateWidgetChanged);
    connect(stopDateEdit, &QDateEdit::dateChanged, this, &MyWindow::stopDateWidgetChanged);

    renderArea->startDateChanged(rememberedStart);
    renderArea->stopDateChanged(rememberedStop);
    renderArea->firstApptTimeChanged(QTime(8, 0));

    weekStartCombo->setCurrentIndex(1);

    auto *layout = new QVBoxLayout(page);
    auto *dateForm = new QFormLayout;
    dateForm->addRow(tr("Week Starts on"), weekStartCombo);
    dateForm->addRow(startLabel, startDateEdit);
    dateForm->addRow(calendar);
    dateForm->addRow(stopLabel, stopDateEdit);
    savesPagesLabel = new QLabel(page);
    savesPagesLabel->setObjectName(QStringLiteral("savesPagesLabel"));
    dateForm->addRow(QString(), savesPagesLabel);
    layout->addLayout(dateForm);

    auto *spanRow = new QHBoxLayout;
    spanRow->addStretch(999);
    spanRow->addWidget(pagesCombo);
    spanRow->addWidget(new QLabel(QStringLiteral("per"), page));
    spanRow->addWidget(spanCombo);
    spanRow->addStretch(999);
    layout->addLayout(spanRow);

    variantStack = new QStackedLayout;
    layout->addLayout(variantStack);
    for (QComboBox *combo : variantCombos)
        variantStack->addWidget(combo);

    firstApptLabel = new QLabel(tr("First Appt Time:"), page);
    firstApptTimeEdit = new QTimeEdit(QTime(8, 0), page);
    firstApptTimeEdit->setObjectName(QStringLiteral("firstApptTimeEdit"));
    firstApptTimeEdit->setDisplayFormat(QStringLiteral("h ap"));
    connect(firstApptTimeEdit, &QTimeEdit::timeChanged, renderArea,
            &RenderArea::firstApptTimeChanged);
    apptClockLabel = new QLabel(tr("Appt Clock Type:"), page);
    apptClockCombo = new QComboBox(page);
    apptClockCombo->setObjectName(QStringLiteral("apptClockCombo"));
    apptClockCombo->addItems({ tr("None"), tr("12 hour"), tr("24 hour") });
    connect(apptClockCombo, &QComboBox::currentIndexChanged, renderArea,
            &RenderArea::apptTimeTypeChanged);
    apptClockCombo->setCurrentIndex(1);
    auto *apptForm = new QFormLayout;
    apptForm->addRow(firstApptLabel, firstApptTimeEdit);
    apptForm->addRow(apptClockLabel, apptClockCombo);
    layout->addLayout(apptForm);
    layout->addStretch(999);

    connect(this, &MyWindow::templateNumber, renderArea, &RenderArea::setTemplate);

    pagesComboChanged(0);
    spanComboChanged(0);

    weekStartDay = Qt::Monday;
    Q_EMIT firstDayOfWeek(Qt::Monday);
    Q_EMIT startDateChanged(rememberedStart);
    Q_EMIT stopDateChanged(rememberedStop);
    Q_EMIT dateChanged(rememberedDate);
    return page;
}

QComboBox *MyWindow::createVariantCombo(int slot, const QString &name, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    for (const TemplateEntry *entry : chooserItems(ChooserList(slot)))
        combo->addItem(QCoreApplication::translate("MyWindow", entry->name));

    using VariantSlot = void (MyWindow::*)(int);
    static const VariantSlot variantSlots[8] = {
        &MyWindow::onePageDayVariantsChanged,  &MyWindow::onePageWeekVariantsChanged,
        &MyWindow::onePageMonthVariantsChanged, &MyWindow::onePageYearVariantsChanged,
        &MyWindow::twoPageDayVariantsChanged,  &MyWindow::twoPageWeekVariantsChanged,
        &MyWindow::twoPageMonthVariantsChanged, &MyWindow::twoPageYearVariantsChanged,
    };
    connect(combo, &QComboBox::currentIndexChanged, this, variantSlots[slot]);
    connect(combo, &QComboBox::activated, this, variantSlots[slot]);
    return combo;
}

bool MyWindow::findVariant(int number, int &slot, int &index) const
{
    const TemplateEntry *entry = findTemplate(number);
    if (!entry || entry->family != TemplateFamily::Calendars)
        return false;
    slot = int(entry->place.list);
    index = entry->place.item;
    return true;
}

void MyWindow::setAppointmentControlsVisible(bool visible)
{
    firstApptLabel->setVisible(visible);
    firstApptTimeEdit->setVisible(visible);
    apptClockLabel->setVisible(visible);
    apptClockCombo->setVisible(visible);
}

void MyWindow::chooseVariant(int slot, int index)
{
    const TemplateEntry *entry = chooserItem(ChooserList(slot), index);
    if (!entry)
        return;
    // Only the day and week pages have appointment times.
    setAppointmentControlsVisible(entry->span == Span::Day || entry->span == Span::Week);
    currentTemplate = entry->number;
    Q_EMIT templateNumber(currentTemplate);
}

void MyWindow::onePageDayVariantsChanged(int index)
{
    chooseVariant(0, index);
}

void MyWindow::onePageWeekVariantsChanged(int index)
{
    chooseVariant(1, index);
}

void MyWindow::onePageMonthVariantsChanged(int index)
{
    chooseVariant(2, index);
}

void MyWindow::onePageYearVariantsChanged(int index)
{
    chooseVariant(3, index);
}

void MyWindow::twoPageDayVariantsChanged(int index)
{
    chooseVariant(4, index);
}

void MyWindow::twoPageWeekVariantsChanged(int index)
{
    chooseVariant(5, index);
}

void MyWindow::twoPageMonthVariantsChanged(int index)
{
    chooseVariant(6, index);
}

void MyWindow::twoPageYearVariantsChanged(int index)
{
    chooseVariant(7, index);
}

void MyWindow::templateComboChanged(int index)
{
    if (index == 0) {
        spanComboChanged(spanCombo->currentIndex());
    } else if (index == 1) {
        notesComboBoxChanged(notesStyleCombo->currentIndex());
    } else if (QWidget *page = familyStack->widget(index)) {
        // The checklists and charts pages send the template their list shows.
        if (auto *list = page->findChild<QComboBox *>())
            Q_EMIT list->activated(list->currentIndex());
    }
}

void MyWindow::pagesComboChanged(int index)
{
    pageCount = pagesCombo->itemData(index).toInt();
    spanComboChanged(spanCombo->currentIndex());
}

void MyWindow::spanComboChanged(int index)
{
    const SaveRange before = saveRange();
    renderArea->setPageSpan(index);
    startDateEdit->setEnabled(true);
    stopDateEdit->setEnabled(true);

    const QString dayFormat = QStringLiteral("d MMMM yyyy");
    const QString monthFormat = QStringLiteral("MMMM yyyy");
    switch (spanAt(index)) {
    case Span::Week:
        startDateEdit->setDisplayFormat(dayFormat);
        stopDateEdit->setDisplayFormat(dayFormat);
        calendar->setDateEditEnabled(true);
        startLabel->setText(tr("First Week Starts:"));
        stopLabel->setText(tr("Last Week Starts:"));
        span = Span::Week;
        calChanged();
        break;
    case Span::Month:
        startDateEdit->setDisplayFormat(monthFormat);
        stopDateEdit->setDisplayFormat(monthFormat);
        calendar->setDateEditEnabled(false);
        startLabel->setText(tr("First Month:"));
        stopLabel->setText(tr("Last Month:"));
        span = Span::Month;
        calChanged();
        break;
    case Span::Year:
        startDateEdit->setDisplayFormat(monthFormat);
        stopDateEdit->setDisplayFormat(monthFormat);
        startDateEdit->setEnabled(false);
        stopDateEdit->setEnabled(false);
        span = Span::Year;
        calChanged();
        break;
    case Span::Day:
        startDateEdit->setDisplayFormat(dayFormat);
        stopDateEdit->setDisplayFormat(dayFormat);
        calendar->setDateEditEnabled(true);
        startLabel->setText(tr("First Day:"));
        stopLabel->setText(tr("Last Day:"));
        span = Span::Day;
        break;
    }

    const int slot = variantSlot(pageCount, span);
    variantStack->setCurrentIndex(slot);
    chooseVariant(slot, variantCombos[slot]->currentIndex());
    announceRangeChange(before);
}

void MyWindow::firstDayComboChanged(int index)
{
    const SaveRange before = saveRange();
    weekStartDay = weekStartCombo->itemData(index).toInt();
    calendar->setFirstDayOfWeek(Qt::DayOfWeek(weekStartDay));
    QDate date = calendar->selectedDate();
    if (span == Span::Week) {
        while (date.dayOfWeek() != weekStartDay)
            date = date.addDays(-1);
    }
    calendar->setSelectedDate(date);
    // The canvas builds its date grids in setDate, so the first day must be there before.
    Q_EMIT firstDayOfWeek(Qt::DayOfWeek(weekStartDay));
    Q_EMIT dateChanged(date);
    announceRangeChange(before);
}

void MyWindow::calClicked(const QDate &date)
{
    showNormalisedDate(date, false);
}

void MyWindow::calActivated(const QDate &date)
{
    showNormalisedDate(date, false);
}

void MyWindow::calChanged()
{
    const QDate date = calendar->selectedDate();
    showNormalisedDate(date, date > rememberedDate);
}

void MyWindow::calPaged(int year, int month)
{
    // The selected day of the month may not exist in the new month (the 31st in April):
    // the month's last day stands in for it.
    const QDate first(year, month, 1);
    const QDate date(year, month, qMin(calendar->selectedDate().day(), first.daysInMonth()));
    showNormalisedDate(date, date > rememberedDate);
}

// Turns date into the first day of the period the span covers and shows it; in week span the
// nearest week start is looked for forward or back.
void MyWindow::showNormalisedDate(QDate date, bool forward)
{
    switch (span) {
    case Span::Week: {
        const int step = forward ? 1 : -1;
        while (date.dayOfWeek() != calendar->firstDayOfWeek())
            date = date.addDays(step);
        break;
    }
    case Span::Month:
        date = firstOfMonth(date);
        break;
    case Span::Year:
        date = firstOfMonth(date);
        // The range is the shown month and the eleven after it; the edits' slots take it
        // up from updateDates, once the canvas shows the month.
        {
            const QSignalBlocker startBlocker(startDateEdit);
            const QSignalBlocker stopBlocker(stopDateEdit);
            startDateEdit->setDate(date);
            stopDateEdit->setDate(date.addMonths(11));
        }
        break;
    case Span::Day:
        break;
    }

    calendar->setSelectedDate(date);
    Q_EMIT dateChanged(date);
    rememberedDate = date;
}

// A range date starts a period of the span, as the pages it saves do: in week span an edited
// date moves to the week start in the direction the user stepped, so one step of the day
// moves a whole week; in month span it is the 1st of its month, the day the edit hides.
QDate MyWindow::alignedRangeDate(QDate date, const QDate &remembered, QDateEdit *edit)
{
    QDate aligned = date;
    if (span == Span::Month) {
        aligned = firstOfMonth(date);
    } else if (span == Span::Week) {
        const int step = date < remembered ? -1 : 1;
        while (aligned.dayOfWeek() != weekStartDay)
            aligned = aligned.addDays(step);
    }
    if (aligned != date)
        edit->setDate(aligned);
    return aligned;
}

// The shown date stays inside the range: a first day after it, or a last day before it,
// takes it along.
void MyWindow::startDateWidgetChanged(const QDate &date)
{
    rememberedStart = alignedRangeDate(date, rememberedStart, startDateEdit);
    Q_EMIT startDateChanged(rememberedStart);
    if (rememberedStart > renderArea->engine().shownDate())
        showNormalisedDate(rememberedStart, true);
}

void MyWindow::stopDateWidgetChanged(const QDate &date)
{
    rememberedStop = alignedRangeDate(date, rememberedStop, stopDateEdit);
    Q_EMIT stopDateChanged(rememberedStop);
    if (rememberedStop < renderArea->engine().shownDate())
        showNormalisedDate(rememberedStop, false);
}

void MyWindow::updateDates(const QDate &date)
{
    if (stopDateEdit->date() < date) {
        stopDateEdit->setDate(date);
        stopDateWidgetChanged(date);
    } else {
        stopDateWidgetChanged(stopDateEdit->date());
    }
    if (startDateEdit->date() > date) {
        startDateEdit->setDate(date);
        startDateWidgetChanged(date);
    } else {
        startDateWidgetChanged(startDateEdit->date());
    }
}
