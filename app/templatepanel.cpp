// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/templatepanel.h"

#include "settings/translation.h"
#include "settings/pagelanguage.h"
#include "settings/templatetable.h"
#include "app/templategallery.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace {

// The variant combos sit in the variant stack in the order of the calendar chooser lists:
// one-page day, week, month, year, then the same four spans for two pages. A slot is the
// list of the pages and span chosen.
int variantSlot(int pages, Span span)
{
    // Two pages per month give 4 + 2 = 6, the slot of twoPageMonthVariants. The same number is the
    // index in variantStack and variantCombos and, cast, the ChooserList.
    return (pages == 1 ? 0 : 4) + spanIndex(span);
}

// A family page that offers its templates in one combo, as the notes page offers its styles.
QWidget *familyListPage(ChooserList list, const QString &comboName)
{
    auto *page = new QWidget;
    // This must stay the page's only combo: the panel finds it with findChild, by type and not by
    // name.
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

constexpr int wideStretch = 999;

// Title alignment flags by alignment combo index: left, centred both ways, right.
constexpr std::array<int, 3> titleAlignments = { Qt::AlignLeft, Qt::AlignCenter, Qt::AlignRight };

// The equal stretches on both sides keep the widget centred at its own width. The row has no
// parent until the caller adds it to a layout.
QHBoxLayout *centredRow(QWidget *widget)
{
    auto *row = new QHBoxLayout;
    row->addStretch(wideStretch);
    row->addWidget(widget);
    row->addStretch(wideStretch);
    return row;
}

} // namespace

// Holds the panel's signals back while it lives. Batches nest, since the slots call one another
// and each opens its own; only the end of the outermost one sends anything.
TemplatePanel::Batch::Batch(TemplatePanel *panel) : panel(panel)
{
    ++panel->batchDepth;
}

// The outermost batch sends settingsChanged even if no value differs, then dateShown and
// rangeRealigned if they were asked for. A method that should stay silent, such as followSettings,
// must therefore not open a batch.
TemplatePanel::Batch::~Batch()
{
    if (--panel->batchDepth > 0)
        return;
    panel->followInGallery();
    Q_EMIT panel->settingsChanged(panel->current);
    if (panel->shownMoved) {
        // The flag is cleared before the signal goes out, so a slot that comes back into the panel
        // and opens a batch does not send the same news again.
        panel->shownMoved = false;
        Q_EMIT panel->dateShown(panel->shown);
    }
    if (panel->realigned) {
        panel->realigned = false;
        Q_EMIT panel->rangeRealigned();
    }
}

TemplatePanel::TemplatePanel(QWidget *parent) : QWidget(parent)
{
    // Declared first so that it ends last: the batches opened while the pages are built stay
    // nested in it, and the gallery is filled only once all controls exist.
    const Batch batch(this);
    setObjectName(QStringLiteral("templatePanel"));
    familyCombo = new QComboBox(this);
    familyCombo->setObjectName(QStringLiteral("familyCombo"));
    familyCombo->addItems({ tr("Calendars"), tr("Notes"), tr("Checklists"), tr("Charts") });

    auto *familyRow = new QHBoxLayout;
    familyRow->addStretch(999);
    familyRow->addWidget(familyCombo);
    familyRow->addStretch(999);
    familyStack = new QStackedLayout;
    gallery = new TemplateGallery(this);
    connect(gallery, &TemplateGallery::chosen, this, &TemplatePanel::pickTemplate);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(familyRow);
    layout->addWidget(gallery);
    layout->addLayout(familyStack);
    layout->addLayout(buildPageLanguageRow());

    // The pages go in as calendars, notes, checklists, charts. familyCombo has the same order, and
    // its index is cast to TemplateFamily, so all three must change together.
    familyStack->addWidget(buildCalendarPage());
    familyStack->addWidget(buildNotesPage());
    const std::pair<ChooserList, QString> lists[] = {
        { ChooserList::Checklists, QStringLiteral("checklistsCombo") },
        { ChooserList::Charts, QStringLiteral("chartsCombo") },
    };
    for (const auto &[list, name] : lists) {
        QWidget *page = familyListPage(list, name);
        connect(page->findChild<QComboBox *>(), &QComboBox::activated, this,
                [this, list = list](int index) { chooseFromList(list, index); });
        familyStack->addWidget(page);
    }

    // activated leaves out changes made in code, so showTemplate can set the family without
    // choosing that page's current template on the way.
    connect(familyCombo, &QComboBox::activated, this, &TemplatePanel::templateComboChanged);
    connect(familyCombo, &QComboBox::activated, familyStack, &QStackedLayout::setCurrentIndex);
    // Gives current a template from the start, the one the calendar page shows.
    templateComboChanged(0);
}

// The language of the page texts and dates, apart from the menus. The first entry follows the
// application, which speaks the system language; the others are English and the languages of
// the catalogues beside the program.
QLayout *TemplatePanel::buildPageLanguageRow()
{
    pageLanguageCombo = new QComboBox(this);
    pageLanguageCombo->setObjectName(QStringLiteral("pageLanguageComboBox"));
    pageLanguageCombo->addItem(tr("System Language"), QString());
    QStringList names = catalogueLocales(QCoreApplication::applicationDirPath());
    if (!names.contains(QStringLiteral("en")))
        names << QStringLiteral("en");
    names.sort();
    for (const QString &name : std::as_const(names)) {
        QString language = QLocale(name).nativeLanguageName();
        // The first letter may be touched only if there is one, as a locale can lack a native
        // name. "français" is listed as "Français".
        if (!language.isEmpty())
            language[0] = language[0].toUpper();
        pageLanguageCombo->addItem(language, name);
    }
    // Connected after the entries are in, because adding the first one already changes the index.
    // Later changes in code, as from showLanguage, do reach the slot.
    connect(pageLanguageCombo, &QComboBox::currentIndexChanged, this,
            &TemplatePanel::pageLanguageComboChanged);

    auto *row = new QFormLayout;
    row->addRow(tr("Page Language:"), pageLanguageCombo);
    return row;
}

void TemplatePanel::pageLanguageComboChanged(int index)
{
    const Batch batch(this);
    current.locale = pageLanguageCombo->itemData(index).toString();
}

QWidget *TemplatePanel::buildCalendarPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("calendarPage"));

    pagesCombo = new QComboBox(page);
    pagesCombo->setObjectName(QStringLiteral("pagesCombo"));
    // The item data is the page count itself; pagesComboChanged reads it and showTemplate looks an
    // entry up by it.
    pagesCombo->addItem(tr("One Page"), 1);
    pagesCombo->addItem(tr("Two Pages"), 2);
    spanCombo = new QComboBox(page);
    spanCombo->setObjectName(QStringLiteral("spanCombo"));
    spanCombo->addItems({ tr("Day"), tr("Week"), tr("Month"), tr("Year") });
    // Both signals lead to the same slot. activated also comes when the user picks the entry
    // already shown, which brings back the calendar's template; a new entry sends both, so the
    // slot must bear running twice.
    connect(pagesCombo, &QComboBox::currentIndexChanged, this, &TemplatePanel::pagesComboChanged);
    connect(pagesCombo, &QComboBox::activated, this, &TemplatePanel::pagesComboChanged);
    connect(spanCombo, &QComboBox::currentIndexChanged, this, &TemplatePanel::spanComboChanged);
    connect(spanCombo, &QComboBox::activated, this, &TemplatePanel::spanComboChanged);

    weekStartCombo = new QComboBox(page);
    weekStartCombo->setObjectName(QStringLiteral("weekStartCombo"));
    // The data is Qt's day number, not the row: Sunday in row 0 carries 7 and Monday in row 1
    // carries 1.
    weekStartCombo->addItem(tr("Sunday"), int(Qt::Sunday));
    weekStartCombo->addItem(tr("Monday"), int(Qt::Monday));
    weekStartCombo->addItem(tr("Tuesday"), int(Qt::Tuesday));
    weekStartCombo->addItem(tr("Wednesday"), int(Qt::Wednesday));
    weekStartCombo->addItem(tr("Thursday"), int(Qt::Thursday));
    weekStartCombo->addItem(tr("Friday"), int(Qt::Friday));
    weekStartCombo->addItem(tr("Saturday"), int(Qt::Saturday));
    connect(weekStartCombo, &QComboBox::currentIndexChanged, this,
            &TemplatePanel::firstDayComboChanged);

    const QString variantNames[8] = {
        QStringLiteral("onePageDayVariants"),   QStringLiteral("onePageWeekVariants"),
        QStringLiteral("onePageMonthVariants"), QStringLiteral("onePageYearVariants"),
        QStringLiteral("twoPageDayVariants"),   QStringLiteral("twoPageWeekVariants"),
        QStringLiteral("twoPageMonthVariants"), QStringLiteral("twoPageYearVariants"),
    };
    // The slot is cast to ChooserList when a combo is filled, so the names above must follow the
    // order of the first eight lists.
    for (int slot = 0; slot < 8; ++slot)
        variantCombos[slot] = createVariantCombo(slot, variantNames[slot], page);

    const QDate today = QDate::currentDate();
    current.from = today;
    current.to = today;
    startLabel = new QLabel(tr("First Day:"), page);
    startLabel->setObjectName(QStringLiteral("startLabel"));
    startDateEdit = new QDateEdit(today, page);
    startDateEdit->setObjectName(QStringLiteral("startDateEdit"));
    calendar = new QCalendarWidget(page);
    calendar->setObjectName(QStringLiteral("calendar"));
    calendar->setSelectedDate(today);
    shown = today;
    stopLabel = new QLabel(tr("Last Day:"), page);
    stopLabel->setObjectName(QStringLiteral("stopLabel"));
    stopDateEdit = new QDateEdit(today, page);
    stopDateEdit->setObjectName(QStringLiteral("stopDateEdit"));
    // Connected after today is selected, so the starting date does not run the slots while the
    // page is half built.
    connect(calendar, &QCalendarWidget::clicked, this, &TemplatePanel::calClicked);
    connect(calendar, &QCalendarWidget::activated, this, &TemplatePanel::calActivated);
    connect(calendar, &QCalendarWidget::currentPageChanged, this, &TemplatePanel::calPaged);
    connect(calendar, &QCalendarWidget::selectionChanged, this, &TemplatePanel::calChanged);

    startDateEdit->setDisplayFormat(QStringLiteral("d MMMM yyyy"));
    stopDateEdit->setDisplayFormat(QStringLiteral("d MMMM yyyy"));
    // A typed date counts once it is complete: its parts on the way may lie anywhere.
    startDateEdit->setKeyboardTracking(false);
    stopDateEdit->setKeyboardTracking(false);

    connect(startDateEdit, &QDateEdit::dateChanged, this, &TemplatePanel::startDateWidgetChanged);
    connect(stopDateEdit, &QDateEdit::dateChanged, this, &TemplatePanel::stopDateWidgetChanged);

    // Moves the index from 0 to 1 and so runs firstDayComboChanged at once. That slot works on the
    // calendar and both date edits, which therefore have to exist by now.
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
    connect(firstApptTimeEdit, &QTimeEdit::timeChanged, this, [this](const QTime &time) {
        const Batch batch(this);
        current.firstAppointment = time;
    });
    apptClockLabel = new QLabel(tr("Appt Clock Type:"), page);
    apptClockCombo = new QComboBox(page);
    apptClockCombo->setObjectName(QStringLiteral("apptClockCombo"));
    apptClockCombo->addItems(
            { tr("None"), tr("12 hour"), tr("24 hour"), tr("The page language's") });
    // The row is stored as the clock: 0 none, 1 for 12 hours, 2 for 24 hours, 3 for the page
    // language's. Reordering the entries would change the meaning of stored settings.
    connect(apptClockCombo, &QComboBox::currentIndexChanged, this, [this](int type) {
        const Batch batch(this);
        current.clock = type;
        showClock();
    });
    // Set after the connection so that the value also reaches current.clock.
    apptClockCombo->setCurrentIndex(3);
    auto *apptForm = new QFormLayout;
    apptForm->addRow(firstApptLabel, firstApptTimeEdit);
    apptForm->addRow(apptClockLabel, apptClockCombo);
    layout->addLayout(apptForm);
    layout->addStretch(999);

    // Runs the whole chain of page count, span and variant. It ends in showAppointmentControls, so
    // the clock and time controls must be built before this call.
    pagesComboChanged(0);
    spanComboChanged(0);
    current.weekStart = Qt::Monday;
    setShown(shown);
    return page;
}

QComboBox *TemplatePanel::createVariantCombo(int slot, const QString &name, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    for (const TemplateEntry *entry : chooserItems(ChooserList(slot)))
        combo->addItem(QCoreApplication::translate("MyWindow", entry->name));
    // The slot is captured because eight combos share chooseVariant, which needs to know which
    // list the index belongs to.
    const auto chosen = [this, slot](int index) { chooseVariant(slot, index); };
    connect(combo, &QComboBox::currentIndexChanged, this, chosen);
    connect(combo, &QComboBox::activated, this, chosen);
    return combo;
}

// Gives the combo and the row of a calendar template. For an unknown number or another family it
// returns false and leaves slot and index as they were.
bool TemplatePanel::findVariant(int number, int &slot, int &index) const
{
    const TemplateEntry *entry = findTemplate(number);
    if (!entry || entry->family != TemplateFamily::Calendars)
        return false;
    slot = int(entry->place.list);
    index = entry->place.item;
    return true;
}

// The first appointment hour in the chosen clock: "8 am" or "08:00".
void TemplatePanel::showClock()
{
    // Only clock 2 switches the edit to 24 hours; the other three choices show am or pm. 13:00
    // reads "13:00" or "1 pm".
    firstApptTimeEdit->setDisplayFormat(current.clock == 2 ? QStringLiteral("HH:mm")
                                                           : QStringLiteral("h ap"));
}

// The first appointment time where the template labels hour rows from it; the clock there and
// wherever the events of calendar files show their times.
void TemplatePanel::showAppointmentControls()
{
    const TemplateEntry *entry = findTemplate(current.templateNumber);
    const bool rows = entry && entry->hourRows;
    // A firstHour of 0 or more hides the first appointment time even on a template with hour rows.
    firstApptLabel->setVisible(rows && current.firstHour < 0);
    firstApptTimeEdit->setVisible(rows && current.firstHour < 0);
    // Calendar files bring the clock up on templates without hour rows too. followSettings calls
    // this method again, since the files are not chosen on this page.
    apptClockLabel->setVisible(rows || !current.calendarFiles.isEmpty());
    apptClockCombo->setVisible(rows || !current.calendarFiles.isEmpty());
}

// An index without an entry, such as the -1 of an empty combo, leaves the current template alone.
void TemplatePanel::chooseVariant(int slot, int index)
{
    const TemplateEntry *entry = chooserItem(ChooserList(slot), index);
    if (!entry)
        return;
    const Batch batch(this);
    current.templateNumber = entry->number;
    showAppointmentControls();
}

void TemplatePanel::templateComboChanged(int index)
{
    const Batch batch(this);
    if (index == 0) {
        // Runs the page's slot with the choice it already shows, so switching family brings back
        // that page's template instead of keeping the old family's number.
        spanComboChanged(spanCombo->currentIndex());
    } else if (index == 1) {
        notesComboBoxChanged(notesStyleCombo->currentIndex());
    } else if (QWidget *page = familyStack->widget(index)) {
        // The checklists and charts pages send the template their list shows.
        if (auto *list = page->findChild<QComboBox *>())
            Q_EMIT list->activated(list->currentIndex());
    }
}

// A checklist or chart steps by its own span: the calendar page takes the span up, so that
// the dates follow it, and the list's template is sent after the calendar's.
void TemplatePanel::chooseFromList(ChooserList list, int index)
{
    const TemplateEntry *entry = chooserItem(list, index);
    if (!entry)
        return;
    const Batch batch(this);
    {
        // The blocker keeps the index change from running spanComboChanged, which is then called
        // once by hand, also when the index was already right.
        const QSignalBlocker blocker(spanCombo);
        spanCombo->setCurrentIndex(spanIndex(entry->span));
    }
    spanComboChanged(spanIndex(entry->span));
    // Has to come last: spanComboChanged ends in chooseVariant, which writes a calendar's template
    // number.
    current.templateNumber = entry->number;
}

void TemplatePanel::pagesComboChanged(int index)
{
    const Batch batch(this);
    pageCount = pagesCombo->itemData(index).toInt();
    spanComboChanged(spanCombo->currentIndex());
}

// Sets labels, formats and edits for the span, aligns the dates to it and then chooses the variant
// for the page count and span. The old range is remembered first so that a move of either end can
// be reported.
void TemplatePanel::spanComboChanged(int index)
{
    const Batch batch(this);
    const QDate from = current.from;
    const QDate to = current.to;
    current.span = spanAt(index);
    // The year span disables these four, so each change of span first enables them again.
    startDateEdit->setEnabled(true);
    stopDateEdit->setEnabled(true);
    startLabel->setEnabled(true);
    stopLabel->setEnabled(true);

    const QString dayFormat = QStringLiteral("d MMMM yyyy");
    const QString monthFormat = QStringLiteral("MMMM yyyy");
    switch (spanAt(index)) {
    case Span::Week:
        startDateEdit->setDisplayFormat(dayFormat);
        stopDateEdit->setDisplayFormat(dayFormat);
        calendar->setDateEditEnabled(true);
        startLabel->setText(tr("First Week Starts:"));
        stopLabel->setText(tr("Last Week Starts:"));
        // Selects the same date again under the new span, which moves it to the start of its
        // period. With weeks from Monday, Thursday the 15th becomes Monday the 12th. The day span
        // has no such call, as any day starts its own period.
        calChanged();
        break;
    case Span::Month:
        startDateEdit->setDisplayFormat(monthFormat);
        stopDateEdit->setDisplayFormat(monthFormat);
        calendar->setDateEditEnabled(false);
        startLabel->setText(tr("First Month:"));
        stopLabel->setText(tr("Last Month:"));
        calChanged();
        break;
    case Span::Year:
        startDateEdit->setDisplayFormat(monthFormat);
        stopDateEdit->setDisplayFormat(monthFormat);
        // A year's range follows wholly from the shown month, so there is nothing to edit.
        startDateEdit->setEnabled(false);
        stopDateEdit->setEnabled(false);
        startLabel->setEnabled(false);
        stopLabel->setEnabled(false);
        calChanged();
        break;
    case Span::Day:
        startDateEdit->setDisplayFormat(dayFormat);
        stopDateEdit->setDisplayFormat(dayFormat);
        calendar->setDateEditEnabled(true);
        startLabel->setText(tr("First Day:"));
        stopLabel->setText(tr("Last Day:"));
        break;
    }

    const int slot = variantSlot(pageCount, current.span);
    variantStack->setCurrentIndex(slot);
    // Each variant combo remembers its own row, so returning to a span brings back the variant
    // last chosen there.
    chooseVariant(slot, variantCombos[slot]->currentIndex());
    // Only adds to the flag: a nested call that moved nothing must not wipe out an earlier move in
    // the same batch.
    realigned = realigned || from != current.from || to != current.to;
}

void TemplatePanel::firstDayComboChanged(int index)
{
    const Batch batch(this);
    const QDate from = current.from;
    const QDate to = current.to;
    current.setWeekStart(weekStartCombo->itemData(index).toInt());
    // The calendar and current must agree on the week start, because showDate aligns by the
    // calendar and alignedRangeDate by current.
    calendar->setFirstDayOfWeek(current.weekStart);
    QDate date = calendar->selectedDate();
    if (current.span == Span::Week) {
        // Goes back at most six days, so the new week still holds the old date: changing from
        // Monday to Sunday takes Monday the 12th to Sunday the 11th.
        while (date.dayOfWeek() != current.weekStart)
            date = date.addDays(-1);
    }
    calendar->setSelectedDate(date);
    // Called even if the selected date did not move, because its path through updateDates also
    // aligns the range to the new week start.
    setShown(date);
    realigned = realigned || from != current.from || to != current.to;
}

void TemplatePanel::calClicked(const QDate &date)
{
    // A clicked day goes back to the start of its own week, month or year period, so the period
    // shown always contains it.
    showDate(date, false);
}

void TemplatePanel::calActivated(const QDate &date)
{
    showDate(date, false);
}

// The direction comes from the date shown before, so one arrow key step in week span moves a whole
// week. From Monday the 12th, a step to the 13th goes on to the 19th, and a step to the 11th goes
// back to the 5th.
void TemplatePanel::calChanged()
{
    const QDate date = calendar->selectedDate();
    showDate(date, date > shown);
}

void TemplatePanel::calPaged(int year, int month)
{
    // The selected day of the month may not exist in the new month (the 31st in April):
    // the month's last day stands in for it.
    const QDate first(year, month, 1);
    const QDate date(year, month, qMin(calendar->selectedDate().day(), first.daysInMonth()));
    // Paging ahead in week span goes on to the next week start: from Monday 12 May the 12th of
    // June is a Thursday, so Monday the 16th is shown.
    showDate(date, date > shown);
}

// Turns date into the first day of the period the span covers and shows it; in week span the
// nearest week start is looked for forward or back.
void TemplatePanel::showDate(const QDate &requested, bool forward)
{
    const Batch batch(this);
    QDate date = requested;
    switch (current.span) {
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
            // Blocked so that the first edit's slot does not run while the second still holds the
            // old end. For March the range is 1 March to 1 February of the next year.
            const QSignalBlocker startBlocker(startDateEdit);
            const QSignalBlocker stopBlocker(stopDateEdit);
            startDateEdit->setDate(date);
            stopDateEdit->setDate(date.addMonths(11));
        }
        break;
    case Span::Day:
        break;
    }

    // A changed selection comes back through calChanged into this method. That second pass finds
    // the date already aligned and selected, so it goes no deeper.
    calendar->setSelectedDate(date);
    setShown(date);
}

// The preview shows date; the range stretches to hold it.
void TemplatePanel::setShown(const QDate &date)
{
    const Batch batch(this);
    shown = date;
    // Set even when the date is the same as before, so every batch that shows a date ends with
    // dateShown.
    shownMoved = true;
    updateDates(date);
}

// Selects the date with the calendar's signals blocked, so calChanged does not first turn it into
// the start of its period. The range still stretches through setShown.
void TemplatePanel::showPlannedDate(const QDate &date)
{
    {
        const QSignalBlocker blocker(calendar);
        calendar->setSelectedDate(date);
    }
    setShown(date);
}

// A range date starts a period of the span, as the pages it saves do: in week span an edited
// date moves to the week start in the direction the user stepped, so one step of the day
// moves a whole week; in month span it is the 1st of its month, the day the edit hides.
QDate TemplatePanel::alignedRangeDate(QDate date, const QDate &remembered, QDateEdit *edit)
{
    QDate aligned = date;
    if (current.span == Span::Month) {
        aligned = firstOfMonth(date);
    } else if (current.span == Span::Week) {
        // With weeks from Monday and the 12th remembered, the 11th goes back to the 5th and the
        // 13th on to the 19th. An unchanged date that no longer starts a week, as after a new week
        // start, goes forward.
        const int step = date < remembered ? -1 : 1;
        while (aligned.dayOfWeek() != current.weekStart)
            aligned = aligned.addDays(step);
    }
    // Setting the edit runs its slot again with the aligned date. That nested call has nothing
    // left to align, and the outer one then stores the same value.
    if (aligned != date)
        edit->setDate(aligned);
    return aligned;
}

// The shown date stays inside the range: a first day after it, or a last day before it,
// takes it along.
void TemplatePanel::startDateWidgetChanged(const QDate &date)
{
    const Batch batch(this);
    current.from = alignedRangeDate(date, current.from, startDateEdit);
    // This also keeps the first day from passing the last. With a range of 10 to 12 and the 11th
    // shown in day span, a first day of 15 shows the 15th, and updateDates then moves the last day
    // to 15 as well.
    if (current.from > shown)
        showDate(current.from, true);
}

void TemplatePanel::stopDateWidgetChanged(const QDate &date)
{
    const Batch batch(this);
    current.to = alignedRangeDate(date, current.to, stopDateEdit);
    if (current.to < shown)
        showDate(current.to, false);
}

// Stretches the range to hold date but never shrinks it: a last day before date or a first day
// after it moves to date, and an edit already on the right side keeps its own.
void TemplatePanel::updateDates(const QDate &date)
{
    if (stopDateEdit->date() < date) {
        stopDateEdit->setDate(date);
        stopDateWidgetChanged(date);
    } else {
        // Runs the slot although the edit did not move. It picks up dates set while signals were
        // blocked, as in year span, and aligns old ones after a change of span or week start.
        stopDateWidgetChanged(stopDateEdit->date());
    }
    if (startDateEdit->date() > date) {
        startDateEdit->setDate(date);
        startDateWidgetChanged(date);
    } else {
        startDateWidgetChanged(startDateEdit->date());
    }
}

QWidget *TemplatePanel::buildNotesPage()
{
    auto *page = new QWidget;

    notesStyleCombo = new QComboBox;
    notesStyleCombo->setObjectName(QStringLiteral("notesStyleCombo"));
    for (const TemplateEntry *entry : chooserItems(ChooserList::NotesStyles))
        notesStyleCombo->addItem(QCoreApplication::translate("MyWindow", entry->name));
    connect(notesStyleCombo, &QComboBox::activated, this, &TemplatePanel::notesComboBoxChanged);

    notesAlignmentCombo = new QComboBox;
    notesAlignmentCombo->setObjectName(QStringLiteral("notesAlignmentCombo"));
    notesAlignmentCombo->addItems({ tr("Align Left"), tr("Centered"), tr("Align Right") });
    connect(notesAlignmentCombo, &QComboBox::activated, this,
            &TemplatePanel::notesAlignmentComboBoxChanged);

    titleEdit = new QLineEdit(current.title);
    titleEdit->setObjectName(QStringLiteral("titleEdit"));
    // textChanged also follows setText, which is how showNotesAndClock gets the title into
    // current.
    connect(titleEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        const Batch batch(this);
        current.title = text;
    });

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(centredRow(notesStyleCombo));
    layout->addLayout(centredRow(notesAlignmentCombo));
    layout->addWidget(titleEdit);
    layout->addStretch(wideStretch);
    return page;
}

// Also called by hand from templateComboChanged and showTemplate, as activated does not follow a
// change of index in code. An index without an entry keeps the template as it is.
void TemplatePanel::notesComboBoxChanged(int index)
{
    const TemplateEntry *entry = chooserItem(ChooserList::NotesStyles, index);
    if (!entry)
        return;
    const Batch batch(this);
    current.templateNumber = entry->number;
}

void TemplatePanel::notesAlignmentComboBoxChanged(int index)
{
    // The index goes straight into the array below, so the -1 of an empty choice has to stop here.
    if (index < 0 || index >= int(titleAlignments.size()))
        return;
    const Batch batch(this);
    const int flags = titleAlignments[index];
    // The edit takes the alignment too, so the title is typed the way it is set.
    titleEdit->setAlignment(Qt::Alignment(flags));
    current.titleAlignment = flags;
}

void TemplatePanel::showNotesAndClock(const PageSettings &settings)
{
    titleEdit->setText(settings.title);
    // Finds the combo row for the stored flags, the reverse of titleAlignments; a value that is
    // neither centred nor right counts as left.
    const int alignment = settings.titleAlignment == Qt::AlignCenter ? 1
            : settings.titleAlignment == Qt::AlignRight             ? 2
                                                                    : 0;
    {
        const QSignalBlocker blocker(notesAlignmentCombo);
        notesAlignmentCombo->setCurrentIndex(alignment);
    }
    notesAlignmentComboBoxChanged(alignment);
    // The clock and the time reach current through the change handlers connected in
    // buildCalendarPage.
    apptClockCombo->setCurrentIndex(settings.clock);
    firstApptTimeEdit->setTime(settings.firstAppointment);
}

// Sets the controls quietly and then runs one slot by hand, so the template is chosen the way a
// user would choose it and no half-set combination of pages, span and variant is acted on.
void TemplatePanel::showTemplate(const PageSettings &settings)
{
    // The window lets only numbers with a row in the template table through.
    const TemplateEntry *entry = findTemplate(settings.templateNumber);
    const auto showFamily = [this](int family) {
        {
            const QSignalBlocker blocker(familyCombo);
            familyCombo->setCurrentIndex(family);
        }
        familyStack->setCurrentIndex(family);
    };
    const auto select = [](QComboBox *combo, int index) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index);
    };
    int slot = 0;
    int index = 0;
    if (findVariant(entry->number, slot, index)) {
        showFamily(0);
        select(pagesCombo, pagesCombo->findData(entry->pages));
        select(spanCombo, spanIndex(entry->span));
        // The variant has to be in place before the call below, because spanComboChanged chooses
        // whatever row this combo shows.
        select(variantCombos[slot], index);
        pagesComboChanged(pagesCombo->currentIndex());
        return;
    }
    if (entry->family == TemplateFamily::Checklists || entry->family == TemplateFamily::Charts) {
        const int family = int(entry->family);
        auto *list = familyStack->widget(family)->findChild<QComboBox *>();
        select(list, entry->place.item);
        showFamily(family);
        // Stands in for the user's choice and leads to chooseFromList, which takes up the span and
        // the template.
        Q_EMIT list->activated(entry->place.item);
        return;
    }
    // A notes page steps by the span the calendar page chose.
    select(spanCombo, spanIndex(settings.span));
    // Comes before the notes template is chosen, since it leaves a calendar's number in current.
    spanComboChanged(spanIndex(settings.span));
    select(notesStyleCombo, entry->place.item);
    showFamily(1);
    notesComboBoxChanged(entry->place.item);
}

// Needs current.span to be set already, as the span decides how the dates are aligned.
void TemplatePanel::showRange(const PageSettings &settings)
{
    const int weekStart = weekStartCombo->findData(int(settings.weekStart));
    {
        const QSignalBlocker blocker(weekStartCombo);
        weekStartCombo->setCurrentIndex(weekStart);
    }
    firstDayComboChanged(weekStart);
    const QDate from = settings.from;
    showDate(from, false);
    if (current.span != Span::Year) {
        // showDate only stretches the old range to hold the new first day, so both ends still have
        // to be set to the exact dates. A year's range is already complete from its first month.
        stopDateEdit->setDate(settings.to);
        startDateEdit->setDate(from);
    }
}

void TemplatePanel::showLanguage(const QString &locale)
{
    // The designer lists the languages it has catalogues for, by language ("pl" for
    // "pl_PL"); a language without one pages in English with its dates.
    int language = pageLanguageCombo->findData(locale);
    // Runs only if the exact name is not listed, and starts at 1 to pass over the system language.
    // The first entry of the same language wins; without one the choice falls back to row 0.
    for (int i = 1; language < 0 && !locale.isEmpty() && i < pageLanguageCombo->count(); ++i) {
        if (QLocale(pageLanguageCombo->itemData(i).toString()).language()
            == QLocale(locale).language())
            language = i;
    }
    pageLanguageCombo->setCurrentIndex(qMax(0, language));
}

// Takes the whole value without a batch, so nothing is sent back to the sender. The date, title
// and template controls are not touched; setSettings is the method that moves them.
void TemplatePanel::followSettings(const PageSettings &settings)
{
    current = settings;
    showAppointmentControls();
    gallery->setSettings(current);
}

void TemplatePanel::followInGallery()
{
    const auto family = TemplateFamily(familyCombo->currentIndex());
    // The rows are rebuilt only for the first filling or another family. Otherwise the gallery
    // keeps its rows and just takes the new look and the current template.
    if (gallery->count() == 0 || gallery->shownFamily() != family)
        gallery->showFamily(family, current);
    else
        gallery->setSettings(current);
}

void TemplatePanel::pickTemplate(int number)
{
    if (!findTemplate(number))
        return;
    const Batch batch(this);
    // A copy, because showTemplate changes current while it is still reading the settings it was
    // given.
    PageSettings settings = current;
    settings.templateNumber = number;
    showTemplate(settings);
}

// One batch around the four steps makes them a single settingsChanged. The template comes before
// the range because it sets the span the dates align to. Fields without a control on this page are
// not taken from settings; followSettings brings those.
void TemplatePanel::setSettings(const PageSettings &settings)
{
    const Batch batch(this);
    showNotesAndClock(settings);
    showTemplate(settings);
    showRange(settings);
    showLanguage(settings.locale);
}

void TemplatePanel::setSavesText(const QString &text)
{
    savesPagesLabel->setText(text);
}

// Puts the variant and notes combos back to their first rows without choosing anything: current
// keeps its template number until a later call reads the combos.
void TemplatePanel::resetLists()
{
    for (QComboBox *combo : variantCombos) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(0);
    }
    const QSignalBlocker blocker(notesStyleCombo);
    notesStyleCombo->setCurrentIndex(0);
}

// Tab goes through the page as it reads, top to bottom and left to right.
QList<QWidget *> TemplatePanel::tabOrder() const
{
    QList<QWidget *> order = { familyCombo, gallery, weekStartCombo, startDateEdit, calendar,
                               stopDateEdit, pagesCombo,    spanCombo };
    // All eight combos are listed although the stack shows one at a time; Tab passes over hidden
    // widgets, so the order holds for every span.
    for (QComboBox *combo : variantCombos)
        order << combo;
    order << firstApptTimeEdit << apptClockCombo << notesStyleCombo << notesAlignmentCombo
          << titleEdit;
    return order;
}
