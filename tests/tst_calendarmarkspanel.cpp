#include "app/calendarmarkspanel.h"
#include "app/renderarea.h"
#include "canvasfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>

class TestCalendarMarksPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
    void controlsChangeThePreview();
    void settingsShown();
    void holidayList();
};

void TestCalendarMarksPanel::controlsChangeThePreview()
{
    RenderArea area;
    setUpCanvas(area, QDate(2027, 3, 1));
    CalendarMarksPanel panel(&area);
    panel.findChild<QComboBox *>(QStringLiteral("weekNumbersCombo"))->setCurrentIndex(2);
    QCOMPARE(area.engine().settings().weekNumbers, WeekNumbering::Us);

    QCOMPARE(area.engine().settings().firstHour, -1);
    panel.findChild<QCheckBox *>(QStringLiteral("hourRangeCheck"))->setChecked(true);
    QCOMPARE(area.engine().settings().firstHour, 7);
    QCOMPARE(area.engine().settings().lastHour, 21);
    // A last hour before the first moves after it: the range is never empty.
    panel.findChild<QSpinBox *>(QStringLiteral("firstHourSpin"))->setValue(22);
    QCOMPARE(area.engine().settings().firstHour, 22);
    QCOMPARE(area.engine().settings().lastHour, 23);
    panel.findChild<QComboBox *>(QStringLiteral("hourStepCombo"))->setCurrentIndex(1);
    QCOMPARE(area.engine().settings().hourStep, 30);

    panel.findChild<QCheckBox *>(QStringLiteral("moonCheck"))->setChecked(true);
    QVERIFY(area.engine().settings().moon);
}

void TestCalendarMarksPanel::settingsShown()
{
    RenderArea area;
    setUpCanvas(area, QDate(2027, 3, 1));
    CalendarMarksPanel panel(&area);
    PageSettings settings = area.engine().settings();
    settings.weekNumbers = WeekNumbering::Iso;
    settings.firstHour = 6;
    settings.lastHour = 18;
    settings.moon = true;
    panel.takeSettings(settings);
    QCOMPARE(panel.findChild<QComboBox *>(QStringLiteral("weekNumbersCombo"))->currentIndex(), 1);
    QCOMPARE(panel.findChild<QSpinBox *>(QStringLiteral("lastHourSpin"))->value(), 18);
    QVERIFY(panel.findChild<QCheckBox *>(QStringLiteral("moonCheck"))->isChecked());
    QCOMPARE(area.engine().settings(), settings);
}

void TestCalendarMarksPanel::holidayList()
{
    RenderArea area;
    setUpCanvas(area, QDate(2027, 3, 1));
    int changes = 0;
    HolidayListPanel panel(&area, [&changes] { ++changes; });
    auto *list = panel.findChild<QListWidget *>(QStringLiteral("holidayList"));
    panel.findChild<QLineEdit *>(QStringLiteral("holidayFilter"))->setText(QStringLiteral("bayern"));
    QListWidgetItem *shown = nullptr;
    int visible = 0;
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isHidden()) {
            shown = list->item(i);
            ++visible;
        }
    }
    QCOMPARE(visible, 1);
    QCOMPARE(shown->data(Qt::UserRole).toString(), QStringLiteral("DE-BY"));
    shown->setCheckState(Qt::Checked);
    QCOMPARE(area.engine().settings().holidays, QStringList { QStringLiteral("DE-BY") });
    QCOMPARE(changes, 1);
}

QTEST_MAIN(TestCalendarMarksPanel)
#include "tst_calendarmarkspanel.moc"
