// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mywindow.h"
#include "app/plannerdialog.h"
#include "app/plannerpreview.h"
#include "app/renderarea.h"
#include "settings/settingsfile.h"
#include "settings/settingsoptions.h"
#include "output/plannerlinks.h"
#include "settings/plannersections.h"
#include "output/plannertabs.h"
#include "canvasfixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The engine of a designer showing January 2027 from its first day, weeks from Monday.
PageEngine januaryEngine(const std::function<void(PageSettings &)> &change = {})
{
    PageSettings settings;
    settings.from = QDate(2027, 1, 1);
    settings.to = QDate(2027, 1, 31);
    // The change runs after the January dates are set, so it can override them as well as add to
    // them. An empty function tests false and leaves the other settings at their defaults.
    if (change)
        change(settings);
    PageEngine engine;
    engine.setSettings(settings);
    return engine;
}

// Looks a control up by object name and type, at any depth below the dialog. Callers use the
// result without testing it, so a missing name ends the whole run through qFatal instead of
// returning null.
template<typename T>
T *control(const PlannerDialog &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

bool saveEnabled(const PlannerDialog &dialog)
{
    return control<QDialogButtonBox>(dialog, "plannerButtons")
            ->button(QDialogButtonBox::Save)
            ->isEnabled();
}

// Works the dialog as a user would: "select:N" chooses a row, "add:ITEM" picks ITEM in the
// list of sections to add and clicks Add, "remove", "up" and "down" click their buttons,
// "key:KEYS" types KEYS in the section list, "notes:N" sets the notes pages of the row,
// "name:TEXT" and "size:N" the collection's name and size.
void work(PlannerDialog &dialog, const QStringList &steps)
{
    // All steps act on this one list and on the selection the earlier steps left, so their order
    // matters. A step without a "select" before it works on the row that is current at that
    // moment.
    auto *list = control<QListWidget>(dialog, "plannerSectionList");
    for (const QString &step : steps) {
        const QString verb = step.section(QLatin1Char(':'), 0, 0);
        // Everything after the first colon is the value, so "name:A,B:C" keeps "A,B:C" whole. A
        // verb without a colon, such as "remove", gets an empty value.
        const QString value = step.section(QLatin1Char(':'), 1);
        if (verb == QLatin1String("select")) {
            list->setCurrentRow(value.toInt());
        } else if (verb == QLatin1String("add")) {
            auto *combo = control<QComboBox>(dialog, "plannerAddCombo");
            const int item = combo->findData(value);
            // A failed check in this function returns from here only; the calling test is marked
            // as failed but goes on to its next line. The step's text is the message, so the log
            // shows which step it was.
            QVERIFY2(item >= 0, qPrintable(step));
            combo->setCurrentIndex(item);
            QTest::mouseClick(control<QPushButton>(dialog, "plannerAddButton"), Qt::LeftButton);
        } else if (verb == QLatin1String("remove")) {
            QTest::mouseClick(control<QPushButton>(dialog, "plannerRemoveButton"),
                              Qt::LeftButton);
        } else if (verb == QLatin1String("up")) {
            QTest::mouseClick(control<QPushButton>(dialog, "plannerUpButton"), Qt::LeftButton);
        } else if (verb == QLatin1String("down")) {
            QTest::mouseClick(control<QPushButton>(dialog, "plannerDownButton"), Qt::LeftButton);
        } else if (verb == QLatin1String("key")) {
            // Only the first combination of the sequence is sent: "Alt+Down" becomes the Down key
            // with the Alt modifier. It goes to the list itself, so the list has to have the focus
            // of neither a button nor a field for this to work.
            const QKeySequence keys(value);
            QTest::keyClick(list, Qt::Key(keys[0].key()), keys[0].keyboardModifiers());
        } else if (verb == QLatin1String("notes")) {
            auto *spin = control<QSpinBox>(dialog, "plannerNotesSpin");
            // A disabled field would ignore the keys, and the test would fail later on a list that
            // does not match, far from the cause.
            QVERIFY2(spin->isEnabled(), qPrintable(step));
            // Selecting the old value makes the typed digits replace it; otherwise they would be
            // inserted beside the digits already there.
            spin->selectAll();
            QTest::keyClicks(spin, value);
        } else if (verb == QLatin1String("name")) {
            auto *name = control<QLineEdit>(dialog, "plannerCollectionName");
            QVERIFY2(name->isEnabled(), qPrintable(step));
            name->selectAll();
            QTest::keyClicks(name, value);
        } else if (verb == QLatin1String("size")) {
            auto *spin = control<QSpinBox>(dialog, "plannerCollectionSize");
            QVERIFY2(spin->isEnabled(), qPrintable(step));
            spin->selectAll();
            QTest::keyClicks(spin, value);
        } else {
            // An unknown verb fails the test, so a misspelt step cannot pass as one that did
            // nothing.
            QFAIL(qPrintable(step));
        }
    }
}

} // namespace

// Qt Test runs each private slot as a test, and composes once for every row of composes_data. The
// class has no fields: each test builds its own dialog or window, so one can be run alone or moved
// without affecting the others.
class TestPlannerDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, before the first test, so the environment is ready before any
    // dialog is built.
    void initTestCase() { initTestEnvironment(); }

    void offersYearMonthWeekDay();
    void composes_data();
    void composes();
    void countFollowsSections();
    void previewShowsChosenSection();
    void previewDrawsThePlannerPage();
    void choicesRoundTripThroughSettingsFile();
    void windowKeepsChoices();
};

// Without a list in the settings the dialog offers what it always has, and may save it.
void TestPlannerDialog::offersYearMonthWeekDay()
{
    PlannerDialog dialog(januaryEngine());
    // The items are template numbers in page order: 30 the year, 20 the months, 10 the weeks, 0
    // the days. Row numbers in the steps below count from this list, so "select:2" is the weeks.
    QCOMPARE(dialog.listText(), QStringLiteral("30,20,10,0"));
    QCOMPARE(control<QLineEdit>(dialog, "plannerListText")->text(), dialog.listText());
    QCOMPARE(control<QListWidget>(dialog, "plannerSectionList")->count(), 4);
    QVERIFY(saveEnabled(dialog));
    // isHidden reads the label's own state. The test never shows the dialog, so isVisible would be
    // false for a message that is wanted too.
    QVERIFY(control<QLabel>(dialog, "plannerMessage")->isHidden());
    QCOMPARE(dialog.sections().size(), size_t(4));
    QCOMPARE(dialog.sections()[0].templateNumber, 30);
    QCOMPARE(dialog.sections()[3].templateNumber, 0);

    PageSettings settings;
    // The engine was given no planner list, yet applyTo writes the offered one into the settings,
    // together with the tabs, hand and notes style.
    dialog.applyTo(settings);
    QCOMPARE(settings.planner, QStringLiteral("30,20,10,0"));
    QCOMPARE(settings.tabs, PageSettings::TabSide::Right);
    QVERIFY(!settings.leftHanded);
    QCOMPARE(settings.notesStyle, NotesStyle::PlainLined);
}

void TestPlannerDialog::composes_data()
{
    // Each row starts from a new dialog holding 30,20,10,0. "list" is the text expected after the
    // last step, and "saveable" says whether Save is then enabled.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("saveable");

    QTest::newRow("remove the weeks")
            << QStringList { "select:2", "remove" } << "30,20,0" << true;
    QTest::newRow("remove the year with Delete")
            << QStringList { "select:0", "key:Delete" } << "20,10,0" << true;
    QTest::newRow("days before weeks")
            << QStringList { "select:3", "up" } << "30,20,0,10" << true;
    // The year moves from row 0 to row 1, just as the Down button would move it.
    QTest::newRow("year after the months with Alt+Down")
            << QStringList { "select:0", "key:Alt+Down" } << "20,30,10,0" << true;
    QTest::newRow("no move past the end")
            << QStringList { "select:3", "down", "select:0", "up" } << "30,20,10,0" << true;
    // A new section goes in after the chosen row and becomes the chosen one. Adding gives
    // 30,cover,20,10,0, and "up" then moves the cover, not the year.
    QTest::newRow("cover first")
            << QStringList { "select:0", "add:cover", "up" } << "cover,30,20,10,0" << true;
    QTest::newRow("added after the chosen row")
            << QStringList { "select:1", "remove", "select:0", "add:20" } << "30,20,10,0"
            << true;
    // Removing row 1 leaves 30,10,0 and adding 121 after the year gives 30,121,10,0. Removing the
    // last row must leave the new last row chosen, as 100 is then added after 10 without another
    // "select".
    QTest::newRow("spreads")
            << QStringList { "select:1", "remove", "select:0", "add:121", "select:3", "remove",
                             "add:100" }
            << "30,121,10,100" << true;
    QTest::newRow("notes pages for each day")
            << QStringList { "select:3", "notes:2" } << "30,20,10,0,notes:2" << true;
    // Notes pages are an item of the list text but not a row of their own: they belong to the
    // section before them, and one "down" carries both past the weeks.
    QTest::newRow("notes move with their template")
            << QStringList { "select:1", "notes:1", "down" } << "30,10,20,notes:1,0" << true;
    // Zero notes pages drop the item from the text; no "notes:0" is written.
    QTest::newRow("notes taken back")
            << QStringList { "select:2", "notes:3", "notes:0" } << "30,20,10,0" << true;
    // No row is selected by the steps: the dialog opens with the first row chosen, and each
    // removal must leave some row chosen until the list is empty.
    QTest::newRow("everything removed")
            << QStringList { "remove", "remove", "remove", "remove" } << "" << false;
    // 11 is a week template like 10, and a list with both is refused even though the numbers
    // differ.
    QTest::newRow("a second week template")
            << QStringList { "select:3", "add:11" } << "30,20,10,0,11" << false;
    // The combo has to go on offering the cover once it is in the list, since the second "add"
    // looks it up again. The composition is allowed and the check refuses the result.
    QTest::newRow("a second cover")
            << QStringList { "add:cover", "select:4", "add:cover" } << "30,cover,20,10,0,cover"
            << false;
    QTest::newRow("quarter pages")
            << QStringList { "select:0", "add:quarter" } << "30,quarter,20,10,0" << true;
    // A collection is written as index:SIZE:NAME. The two rows that follow leave the size alone
    // and so show its starting value, 50.
    QTest::newRow("named collection")
            << QStringList { "select:3", "add:index", "name:Projects", "size:20" }
            << "30,20,10,0,index:20:Projects" << true;
    // An empty name is accepted, and its colon is left out as well.
    QTest::newRow("collection without a name")
            << QStringList { "select:3", "add:index" } << "30,20,10,0,index:50" << true;
    // Commas separate items and colons separate the parts of an item, so the name field keeps
    // neither: "A,B:C" becomes "ABC".
    QTest::newRow("no comma in a name")
            << QStringList { "select:3", "add:index", "name:A,B:C" } << "30,20,10,0,index:50:ABC"
            << true;
}

// Each composition gives its list; a list the command line would refuse keeps Save off and
// says why, in the words of the check.
void TestPlannerDialog::composes()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, list);
    QFETCH(bool, saveable);

    PlannerDialog dialog(januaryEngine());
    work(dialog, steps);
    QCOMPARE(dialog.listText(), list);
    QCOMPARE(control<QLineEdit>(dialog, "plannerListText")->text(), list);
    QCOMPARE(saveEnabled(dialog), saveable);
    const auto *message = control<QLabel>(dialog, "plannerMessage");
    QCOMPARE(message->isHidden(), saveable);
    // A refused list yields no sections at all, not the ones that were acceptable.
    QCOMPARE(dialog.sections().empty(), !saveable);
    std::vector<SectionRequest> sections;
    // The expected text goes through the check separately from the dialog. An empty result means
    // the list is accepted; otherwise it holds the reason.
    const QString refusal = PlannerSections::read(list, sections);
    // For an empty list the result of read is not compared; the dialog only has to say something.
    if (list.isEmpty())
        QVERIFY(!message->text().isEmpty());
    else
        QCOMPARE(refusal.isEmpty(), saveable);
    // The message may put words of its own around the reason, so it is searched and not compared
    // whole.
    if (!refusal.isEmpty() && !list.isEmpty())
        QVERIFY2(message->text().contains(refusal), qPrintable(message->text()));
    // Writing the parsed sections out again must give the same text, so nothing is lost or
    // reordered between the two forms.
    if (saveable)
        QCOMPARE(PlannerSections::text(dialog.sections()), list);
}

// January 2027 from Friday the 1st: one year page, one month page, five weeks from Monday
// 28 December, 31 days.
void TestPlannerDialog::countFollowsSections()
{
    PlannerDialog dialog(januaryEngine());
    const auto *count = control<QLabel>(dialog, "plannerPageCount");
    QCOMPARE(dialog.pageCount(), 1 + 1 + 5 + 31);
    QCOMPARE(count->text(), QStringLiteral("38"));
    work(dialog, { "select:3", "remove" });
    QCOMPARE(dialog.pageCount(), 7);
    QCOMPARE(count->text(), QStringLiteral("7"));
    // With the days gone row 2 is the weeks, and two notes pages for each of five weeks add ten.
    work(dialog, { "select:2", "notes:2" });
    QCOMPARE(dialog.pageCount(), 7 + 5 * 2);
    work(dialog, { "select:0", "add:cover" });
    QCOMPARE(dialog.pageCount(), 18);
    QCOMPARE(count->text(), QStringLiteral("18"));
    // The week start moves the weeks: from Sunday 27 December there are six.
    PlannerDialog sundays(januaryEngine([](PageSettings &s) { s.weekStart = Qt::Sunday; }));
    // 31 January 2027 is itself a Sunday and opens the sixth week, which makes 39 pages.
    QCOMPARE(sundays.pageCount(), 1 + 1 + 6 + 31);
    // January has one quarter page.
    work(dialog, { "select:1", "add:quarter" });
    QCOMPARE(dialog.pageCount(), 19);
    // A list that cannot be saved has no pages.
    work(dialog, { "select:0", "add:cover" });
    QCOMPARE(dialog.pageCount(), 0);
    // The label must not keep the last valid count; what it shows instead is left open here.
    QVERIFY(count->text() != QStringLiteral("19"));
}

void TestPlannerDialog::previewShowsChosenSection()
{
    PlannerDialog dialog(januaryEngine());
    const auto *preview = control<PlannerPreview>(dialog, "plannerPreview");
    QCOMPARE(preview->shownPage(), 0);
    // The first page of each section, counted from 0: the year at 0, the month at 1, five weeks at
    // 2 to 6, the first day at 7.
    const int firstPages[] = { 0, 1, 2, 7 };
    for (int row = 0; row < 4; ++row) {
        work(dialog, { QStringLiteral("select:%1").arg(row) });
        QCOMPARE(preview->shownPage(), firstPages[row]);
    }
    // The days' notes pages follow all the sections; the days still start at page 7.
    work(dialog, { "select:2", "notes:1", "select:3" });
    QCOMPARE(preview->shownPage(), 7 + 5);
    // The cover goes in after the year and is chosen, so page 1 is shown; moving it up makes it
    // page 0, with the preview following.
    work(dialog, { "select:0", "add:cover" });
    QCOMPARE(preview->shownPage(), 1);
    work(dialog, { "up" });
    QCOMPARE(preview->shownPage(), 0);
    // The quarter pages follow the cover; a refused list shows no page.
    work(dialog, { "add:quarter" });
    QCOMPARE(preview->shownPage(), 1);
    work(dialog, { "add:cover" });
    QCOMPARE(preview->shownPage(), -1);
}

// The preview draws the chosen page as the planner does: the content moved clear of the tab
// strip on the side chosen, and the strip's tabs.
void TestPlannerDialog::previewDrawsThePlannerPage()
{
    PlannerDialog dialog(januaryEngine());
    auto *preview = control<PlannerPreview>(dialog, "plannerPreview");
    auto *tabs = control<QComboBox>(dialog, "plannerTabsCombo");
    // The enum value serves as the index, so the combo's entries must stay in the order of
    // TabSide.
    tabs->setCurrentIndex(int(PageSettings::TabSide::Left));
    work(dialog, { "select:3" });

    PageSettings settings = januaryEngine().settings();
    dialog.applyTo(settings);
    PageEngine engine = januaryEngine();
    engine.setSettings(settings);
    // Plan, index and strip are built here from the dialog's sections and settings, giving the
    // expected values without asking the preview.
    const PagePlan plan = PagePlan::forSections(engine, dialog.sections());
    const PlannerIndex index(plan);
    const PlannerTabs strip(plan, index, settings);
    QCOMPARE(strip.side(), PageSettings::TabSide::Left);
    // With an offset of 0 the position check at the end would prove next to nothing.
    QVERIFY(strip.contentOffset().x() > 0);

    RecordingDevice device;
    record(device, [&](QPainter &painter) { preview->drawPage(painter); });
    // Page 7 is the first day, the page that choosing row 3 shows.
    const std::vector<PlannerTabs::Tab> expected = strip.tabs(7);
    QVERIFY(!expected.empty());
    for (const PlannerTabs::Tab &tab : expected)
        QVERIFY2(!device.texts(tab.text).empty(), qPrintable(tab.text));
    // The day page of Friday 1 January.
    QVERIFY(!device.select([](const DrawCall &call) {
                       return call.kind == DrawCall::Text && call.text.contains(QLatin1String("Friday"));
                   }).empty());
    for (const DrawCall &text : device.select(DrawCall::Text)) {
        // Text with its baseline inside the strip belongs to the tabs and is skipped; all other
        // text must start at the offset or to the right of it.
        if (!strip.strip().contains(text.baseline))
            QVERIFY2(text.baseline.x() >= strip.contentOffset().x(), qPrintable(text.text));
    }
}

// The choices go into a settings file and come back into the dialog as they were.
void TestPlannerDialog::choicesRoundTripThroughSettingsFile()
{
    PlannerDialog dialog(januaryEngine());
    // Removing the months and putting the cover first gives cover,30,10,0, so row 2 is the weeks
    // when the notes pages are set.
    work(dialog, { "select:1", "remove", "select:0", "add:cover", "up", "select:2", "notes:3" });
    control<QComboBox>(dialog, "plannerTabsCombo")->setCurrentIndex(int(PageSettings::TabSide::Top));
    control<QComboBox>(dialog, "plannerHandCombo")->setCurrentIndex(1);
    auto *style = control<QComboBox>(dialog, "plannerNotesStyleCombo");
    // The style is found by its data, so this does not depend on the order of the entries.
    style->setCurrentIndex(style->findData(int(NotesStyle::Dots)));
    QCOMPARE(dialog.listText(), QStringLiteral("cover,30,10,notes:3,0"));

    PageSettings settings = januaryEngine().settings();
    dialog.applyTo(settings);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("planner.json"));
    QString error;
    QVERIFY2(PresetFile::write(file, SettingsOptions::write(settings, PrintSettings(), false),
                               error),
             qPrintable(error));
    PresetValues values;
    QStringList ignored;
    QVERIFY2(PresetFile::read(file, values, ignored, error), qPrintable(error));
    QVERIFY(ignored.isEmpty());
    // The whole list is stored as one string; its commas do not split it into several values.
    QCOMPARE(values.value(QStringLiteral("planner")), QStringList { "cover,30,10,notes:3,0" });
    PageSettings again;
    PrintSettings print;
    error = SettingsOptions::read(values, again, print);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // "again" began as default settings, so equality shows that the dates came back from the file
    // along with the planner choices.
    QVERIFY(again == settings);

    PageEngine engine;
    engine.setSettings(again);
    PlannerDialog reopened(engine);
    QCOMPARE(reopened.listText(), dialog.listText());
    QCOMPARE(control<QComboBox>(reopened, "plannerTabsCombo")->currentIndex(),
             int(PageSettings::TabSide::Top));
    QCOMPARE(control<QComboBox>(reopened, "plannerHandCombo")->currentIndex(), 1);
    QCOMPARE(control<QComboBox>(reopened, "plannerNotesStyleCombo")->currentData().toInt(),
             int(NotesStyle::Dots));
    // Both have 53 pages: cover, year, five weeks, 15 notes pages and 31 days. The count would
    // differ if the dates were lost.
    QCOMPARE(reopened.pageCount(), dialog.pageCount());
}

// A settings file's planner choices reach the designer's value and its engine, and are
// written again when it saves its settings; Reset drops them.
void TestPlannerDialog::windowKeepsChoices()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("kept.json"));
    QString error;
    const PresetValues values { { "from", { "2027-01-01" } },
                                { "to", { "2027-01-31" } },
                                { "planner", { "cover,20,notes:2" } },
                                { "tabs", { "bottom" } },
                                { "hand", { "left" } },
                                { "notes-style", { "grid" } } };
    QVERIFY2(PresetFile::write(file, values, error), qPrintable(error));

    MyWindow window;
    QStringList ignored;
    QVERIFY2(window.openSettingsFile(file, ignored, error), qPrintable(error));
    // The window's value and the canvas engine's settings are separate results, and loading must
    // reach both.
    for (const PageSettings &settings :
         { window.designerSettings(), window.canvas()->engine().settings() }) {
        QCOMPARE(settings.planner, QStringLiteral("cover,20,notes:2"));
        QCOMPARE(settings.tabs, PageSettings::TabSide::Bottom);
        QVERIFY(settings.leftHanded);
        QCOMPARE(settings.notesStyle, NotesStyle::Grid);
    }
    PlannerDialog dialog(window.canvas()->engine());
    QCOMPARE(dialog.listText(), QStringLiteral("cover,20,notes:2"));

    const QString saved = folder.filePath(QStringLiteral("saved.json"));
    QVERIFY2(window.saveSettingsFile(saved, error), qPrintable(error));
    PresetValues written;
    QVERIFY2(PresetFile::read(saved, written, ignored, error), qPrintable(error));
    // Only the planner keys are compared, because the saved file may hold other settings too.
    for (const char *key : { "planner", "tabs", "hand", "notes-style" })
        QCOMPARE(written.value(QLatin1String(key)), values.value(QLatin1String(key)));

    // Applying an empty set of values returns no error and takes the planner choices back: the
    // list is empty again and the tabs are on the right.
    QCOMPARE(window.applyPreset(PresetValues()), QString());
    QVERIFY(window.designerSettings().planner.isEmpty());
    QCOMPARE(window.designerSettings().tabs, PageSettings::TabSide::Right);
}

// Supplies main with the application object that widgets need before they can be built. The moc
// file is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPlannerDialog)
#include "tst_plannerdialog.moc"
