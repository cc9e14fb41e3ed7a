#ifndef CALENDARMARKSPANEL_H
#define CALENDARMARKSPANEL_H

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QSpinBox;
class RenderArea;
struct PageSettings;

// Week numbers, the day pages' hour range and the moon's phases: each control changes the
// preview's settings at once.
class CalendarMarksPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CalendarMarksPanel(RenderArea *renderArea, QWidget *parent = nullptr);
    // Shows the settings' values and gives them to the preview.
    void takeSettings(const PageSettings &settings);

private:
    void showSettings(const PageSettings &settings);
    void apply();

    RenderArea *renderArea;
    QComboBox *weekNumbers;
    QCheckBox *hourRange;
    QSpinBox *firstHour;
    QSpinBox *lastHour;
    QComboBox *hourStep;
    QCheckBox *moon;
};

// The countries and states whose public holidays the pages show, each with a check box, and
// a filter over the list. changed runs after the preview's settings took a change.
class HolidayListPanel : public QWidget
{
    Q_OBJECT

public:
    HolidayListPanel(RenderArea *renderArea, std::function<void()> changed,
                     QWidget *parent = nullptr);
    // Ticks the codes of the settings and gives them to the preview.
    void takeSettings(const PageSettings &settings);

private:
    void apply();

    RenderArea *renderArea;
    std::function<void()> changed;
    QLineEdit *filter;
    QListWidget *places;
};

#endif // CALENDARMARKSPANEL_H
