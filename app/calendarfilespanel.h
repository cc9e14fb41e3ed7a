// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CALENDARFILESPANEL_H
#define CALENDARFILESPANEL_H

#include "settings/pagesettings.h"

#include <QStringList>
#include <QWidget>

class EventCalendar;
class HolidayListPanel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The dock's "Special Dates" page: the calendar files whose dates the pages show, each with a
// tick to show or hide them. It reads the ticked files itself and hands the dates on.
class SpecialDatesPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SpecialDatesPanel(QWidget *parent = nullptr);

    // The value with the calendar files whose dates are shown.
    PageSettings settings() const { return current; }
    // Shows the dates of exactly the value's files, adding those not listed yet.
    void setSettings(const PageSettings &settings);
    // Takes the other pages' fields without showing anything.
    void followSettings(const PageSettings &settings);

    // The list as it is kept with the other settings: an entry per calendar file, its path
    // after "+" when its dates are shown or "-" when they are hidden.
    QStringList specialDatesSetting() const;
    // Puts such a list back and reads the shown files; one that fails stays hidden.
    void restoreSpecialDates(const QStringList &setting);
    // Adds calendar files with their dates shown; a file that cannot be read is reported
    // and stays hidden.
    void addCalendarFiles(const QStringList &paths);

Q_SIGNALS:
    void settingsChanged(const PageSettings &settings);
    // The dates of the shown files, read again after any change to the list.
    void calendarRead(const EventCalendar &calendar);

private:
    void addCalendarFilesClicked();
    void removeCalendarFilesClicked();
    QListWidgetItem *calendarItem(const QString &path);
    QStringList shownCalendarFiles() const;
    // Reads the ticked files; those that fail are unticked and reported in a message box.
    void applyCalendarFiles();
    static void rememberSpecialDates(const QStringList &setting);

    QListWidget *calendarList = nullptr;
    HolidayListPanel *holidayList = nullptr;
    QPushButton *removeCalendarButton = nullptr;
    QString lastCalendarFolder;
    PageSettings current;
};

#endif // CALENDARFILESPANEL_H
