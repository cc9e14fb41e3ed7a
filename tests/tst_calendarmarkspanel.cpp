// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calendarmarkspanel.h"
#include "app/mywindow.h"
#include "app/renderarea.h"
#include "canvasfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

// Checks that the calendar marks page and the page settings follow each other. Two tests operate
// controls in a whole window, found by object name, and read the outcome from the engine of the
// window's canvas, so the way from control to engine is covered. The third hands settings to a
// panel standing alone and reads them back from its controls and from the panel itself.
class TestCalendarMarksPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
    void controlsChangeThePreview();
    void settingsShown();
    void holidayList();
};

// Each control of the page reaches the preview through the window's settings.
void TestCalendarMarksPanel::controlsChangeThePreview()
{
    MyWindow window;
    const PageEngine &engine = window.canvas()->engine();
    auto *panel = window.findChild<CalendarMarksPanel *>();
    QVERIFY(panel);
    panel->findChild<QComboBox *>(QStringLiteral("weekNumbersCombo"))->setCurrentIndex(2);
    QCOMPARE(engine.settings().weekNumbers, WeekNumbering::Us);

    // While the hour range box is clear the first hour is -1; ticking it brings in 7 to 21.
    QCOMPARE(engine.settings().firstHour, -1);
    panel->findChild<QCheckBox *>(QStringLiteral("hourRangeCheck"))->setChecked(true);
    QCOMPARE(engine.settings().firstHour, 7);
    QCOMPARE(engine.settings().lastHour, 21);
    // A last hour before the first moves after it: the range is never empty.
    panel->findChild<QSpinBox *>(QStringLiteral("firstHourSpin"))->setValue(22);
    // The range stood at 7 to 21, so a first hour of 22 lies past its end and pushes the last hour
    // to 23.
    QCOMPARE(engine.settings().firstHour, 22);
    QCOMPARE(engine.settings().lastHour, 23);
    panel->findChild<QComboBox *>(QStringLiteral("hourStepCombo"))->setCurrentIndex(1);
    QCOMPARE(engine.settings().hourStep, 30);

    panel->findChild<QCheckBox *>(QStringLiteral("moonCheck"))->setChecked(true);
    QVERIFY(engine.settings().moon);
    // Another page's change keeps them.
    window.findChild<QComboBox *>(QStringLiteral("rulingCombo"))->setCurrentIndex(0);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the signal
    // is sent by hand.
    Q_EMIT window.findChild<QComboBox *>(QStringLiteral("rulingCombo"))->activated(0);
    QVERIFY(engine.settings().moon);
    QCOMPARE(engine.settings().hourStep, 30);
}

void TestCalendarMarksPanel::settingsShown()
{
    CalendarMarksPanel panel;
    QSignalSpy sent(&panel, &CalendarMarksPanel::settingsChanged);
    PageSettings settings;
    settings.weekNumbers = WeekNumbering::Iso;
    settings.firstHour = 6;
    settings.lastHour = 18;
    settings.moon = true;
    panel.setSettings(settings);
    QCOMPARE(panel.findChild<QComboBox *>(QStringLiteral("weekNumbersCombo"))->currentIndex(), 1);
    QCOMPARE(panel.findChild<QSpinBox *>(QStringLiteral("lastHourSpin"))->value(), 18);
    QVERIFY(panel.findChild<QCheckBox *>(QStringLiteral("moonCheck"))->isChecked());
    QCOMPARE(sent.size(), 1);
    // Comparing the whole struct also covers what the controls above do not show, such as the
    // first hour of 6.
    QCOMPARE(panel.settings(), settings);
}

// The holiday list on the Special Dates page: filtered by name, a tick reaches the preview.
void TestCalendarMarksPanel::holidayList()
{
    MyWindow window;
    const PageEngine &engine = window.canvas()->engine();
    auto *list = window.findChild<QListWidget *>(QStringLiteral("holidayList"));
    window.findChild<QLineEdit *>(QStringLiteral("holidayFilter"))->setText(QStringLiteral("bayern"));
    QListWidgetItem *shown = nullptr;
    int visible = 0;
    // The filter hides items and leaves them in the list, so hidden ones are skipped here. The
    // count has to be compared before shown is used, since without a match it is still null.
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isHidden()) {
            shown = list->item(i);
            ++visible;
        }
    }
    QCOMPARE(visible, 1);
    QCOMPARE(shown->data(Qt::UserRole).toString(), QStringLiteral("DE-BY"));
    shown->setCheckState(Qt::Checked);
    QCOMPARE(engine.settings().holidays, QStringList { QStringLiteral("DE-BY") });
}

QTEST_MAIN(TestCalendarMarksPanel)
#include "tst_calendarmarkspanel.moc"
