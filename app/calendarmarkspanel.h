// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CALENDARMARKSPANEL_H
#define CALENDARMARKSPANEL_H

#include "settings/pagesettings.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

// The dock page of week numbers, the day pages' hour range and the moon's phases.
class CalendarMarksPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CalendarMarksPanel(QWidget *parent = nullptr);

    PageSettings settings() const { return current; }
    // Shows this page's fields of settings as if the user had chosen them.
    void setSettings(const PageSettings &settings);
    // Takes the other pages' fields without showing anything.
    void followSettings(const PageSettings &settings);

Q_SIGNALS:
    void settingsChanged(const PageSettings &settings);

private:
    void showSettings(const PageSettings &settings);
    void apply();

    PageSettings current;
    QComboBox *weekNumbers;
    QCheckBox *hourRange;
    QSpinBox *firstHour;
    QSpinBox *lastHour;
    QComboBox *hourStep;
    QCheckBox *moon;
};

// The countries and states whose public holidays the pages show, each with a check box, and
// a filter over the list; part of the Special Dates page.
class HolidayListPanel : public QWidget
{
    Q_OBJECT

public:
    explicit HolidayListPanel(QWidget *parent = nullptr);

    // The codes ticked, in the list's order.
    QStringList codes() const;
    // Ticks exactly these codes, without sending anything.
    void setCodes(const QStringList &codes);

Q_SIGNALS:
    void codesChanged();

private:
    QLineEdit *filter;
    QListWidget *places;
};

#endif // CALENDARMARKSPANEL_H
