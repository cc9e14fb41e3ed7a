// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calendarfilespanel.h"

#include "app/keptsettings.h"
#include "app/calendarmarkspanel.h"
#include "events/holidaytables.h"
#include "events/eventcalendar.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int pathRole = Qt::UserRole;
const QChar shownMark = QLatin1Char('+');
const QChar hiddenMark = QLatin1Char('-');

} // namespace

SpecialDatesPanel::SpecialDatesPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("specialDatesPanel"));
    lastCalendarFolder = QDir::homePath();
    auto *intro = new QLabel(tr("Calendar files (.ics) whose holidays, birthdays and events the "
                                "pages show. Untick a file to hide its dates."));
    intro->setWordWrap(true);

    calendarList = new QListWidget;
    calendarList->setObjectName(QStringLiteral("calendarList"));
    calendarList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(calendarList, &QListWidget::itemChanged, this, &SpecialDatesPanel::applyCalendarFiles);

    auto *addButton = new QPushButton(tr("&Add..."));
    addButton->setObjectName(QStringLiteral("addCalendarButton"));
    addButton->setToolTip(tr("Add calendar files to the list"));
    connect(addButton, &QPushButton::clicked, this, &SpecialDatesPanel::addCalendarFilesClicked);
    removeCalendarButton = new QPushButton(tr("&Remove"));
    removeCalendarButton->setObjectName(QStringLiteral("removeCalendarButton"));
    removeCalendarButton->setToolTip(tr("Remove the selected calendar files from the list"));
    removeCalendarButton->setEnabled(false);
    connect(removeCalendarButton, &QPushButton::clicked, this,
            &SpecialDatesPanel::removeCalendarFilesClicked);
    connect(calendarList, &QListWidget::itemSelectionChanged, this, [this] {
        removeCalendarButton->setEnabled(!calendarList->selectedItems().isEmpty());
    });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addButton);
    buttons->addWidget(removeCalendarButton);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(calendarList);
    layout->addLayout(buttons);
    holidayList = new HolidayListPanel;
    layout->addWidget(holidayList);
    connect(holidayList, &HolidayListPanel::codesChanged, this, [this] {
        current.holidays = holidayList->codes();
        applyCalendarFiles();
        Q_EMIT settingsChanged(current);
    });
}

void SpecialDatesPanel::followSettings(const PageSettings &settings)
{
    const bool renamed = (settings.locale != current.locale
                          || settings.holidayTypes != current.holidayTypes)
            && !settings.holidays.isEmpty();
    current = settings;
    // Holidays are named in the page language and shown of the types chosen.
    if (renamed)
        applyCalendarFiles();
}

void SpecialDatesPanel::setSettings(const PageSettings &settings)
{
    current.holidays = settings.holidays;
    current.holidayTypes = settings.holidayTypes;
    holidayList->setCodes(settings.holidays);
    {
        const QSignalBlocker blocker(calendarList);
        for (int i = 0; i < calendarList->count(); ++i)
            calendarList->item(i)->setCheckState(Qt::Unchecked);
        for (const QString &file : settings.calendarFiles)
            calendarItem(file)->setCheckState(Qt::Checked);
    }
    applyCalendarFiles();
}

void SpecialDatesPanel::rememberSpecialDates(const QStringList &setting)
{
    QSettings settings(KeptSettings::organisation(), KeptSettings::application());
    settings.setValue(KeptSettings::specialDatesKey(), setting);
    settings.sync();
}

void SpecialDatesPanel::addCalendarFilesClicked()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
            this, tr("Add Calendar Files"), lastCalendarFolder,
            tr("Calendar files (*.ics);;All files (*)"));
    if (paths.isEmpty())
        return;
    lastCalendarFolder = QFileInfo(paths.first()).absolutePath();
    addCalendarFiles(paths);
}

QListWidgetItem *SpecialDatesPanel::calendarItem(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (int i = 0; i < calendarList->count(); ++i) {
        if (calendarList->item(i)->data(pathRole).toString() == absolute)
            return calendarList->item(i);
    }
    auto *item = new QListWidgetItem(QFileInfo(absolute).fileName(), calendarList);
    item->setData(pathRole, absolute);
    item->setToolTip(QDir::toNativeSeparators(absolute));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    return item;
}

void SpecialDatesPanel::addCalendarFiles(const QStringList &paths)
{
    {
        const QSignalBlocker blocker(calendarList);
        for (const QString &path : paths)
            calendarItem(path)->setCheckState(Qt::Checked);
    }
    applyCalendarFiles();
}

void SpecialDatesPanel::removeCalendarFilesClicked()
{
    const QList<QListWidgetItem *> selected = calendarList->selectedItems();
    if (selected.isEmpty())
        return;
    {
        const QSignalBlocker blocker(calendarList);
        qDeleteAll(selected);
    }
    removeCalendarButton->setEnabled(!calendarList->selectedItems().isEmpty());
    applyCalendarFiles();
}

QStringList SpecialDatesPanel::shownCalendarFiles() const
{
    QStringList files;
    for (int i = 0; i < calendarList->count(); ++i) {
        const QListWidgetItem *item = calendarList->item(i);
        if (item->checkState() == Qt::Checked)
            files << item->data(pathRole).toString();
    }
    return files;
}

void SpecialDatesPanel::applyCalendarFiles()
{
    EventCalendar calendar;
    const QString &zone = current.timeZone;
    if (!zone.isEmpty())
        calendar.setTimeZone(EventCalendar::timeZoneNamed(zone));
    QStringList errors;
    bool reads = false;
    {
        const QSignalBlocker blocker(calendarList);
        for (int i = 0; i < calendarList->count(); ++i) {
            QListWidgetItem *item = calendarList->item(i);
            if (item->checkState() != Qt::Checked)
                continue;
            // Should reading the file bring the program down, the next start finds it
            // unticked.
            QStringList setting = specialDatesSetting();
            setting[i][0] = hiddenMark;
            rememberSpecialDates(setting);
            reads = true;
            QString error;
            if (!calendar.addFile(item->data(pathRole).toString(), &error, &errors)) {
                errors << error;
                item->setCheckState(Qt::Unchecked);
            }
        }
    }
    if (reads)
        rememberSpecialDates(specialDatesSetting());
    for (const QString &code : current.holidays)
        calendar.addHolidays(code, current.locale, current.holidayTypes);
    const QStringList shown = shownCalendarFiles();
    Q_EMIT calendarRead(calendar);
    if (shown != current.calendarFiles) {
        current.calendarFiles = shown;
        Q_EMIT settingsChanged(current);
    }
    if (errors.isEmpty())
        return;
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Special Dates"),
                                errors.join(QLatin1Char('\n')), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("calendarErrorBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

QStringList SpecialDatesPanel::specialDatesSetting() const
{
    QStringList setting;
    for (int i = 0; i < calendarList->count(); ++i) {
        const QListWidgetItem *item = calendarList->item(i);
        setting << (item->checkState() == Qt::Checked ? shownMark : hiddenMark)
                        + item->data(pathRole).toString();
    }
    return setting;
}

void SpecialDatesPanel::restoreSpecialDates(const QStringList &setting)
{
    {
        const QSignalBlocker blocker(calendarList);
        calendarList->clear();
        for (const QString &entry : setting) {
            if (entry.size() > 1 && (entry.front() == shownMark || entry.front() == hiddenMark))
                calendarItem(entry.mid(1))->setCheckState(
                        entry.front() == shownMark ? Qt::Checked : Qt::Unchecked);
        }
    }
    applyCalendarFiles();
}
