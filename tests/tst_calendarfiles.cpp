// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mywindow.h"
#include "output/pagedispatch.h"
#include "app/renderarea.h"
#include "canvas/pageengine.h"
#include "canvasfixture.h"
#include "clirun.h"
#include "cli/batchexport.h"
#include "events/eventcalendar.h"
#include "exportfiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>


#include <sys/stat.h>

namespace {

// Ends in a slash, so a file name can be appended directly; the folder row in badInput_data
// expects that same trailing slash in the message. TESSARAYS_FIXTURES has to be a string literal,
// because it is joined to the next one at compile time.
const QString fixtures = QStringLiteral(TESSARAYS_FIXTURES "/events/");

// The command line with "{fixtures}/" standing for the calendar fixtures.
CliRun runWithCalendars(QStringList arguments, const QString &folder)
{
    // Works on the function's own copy of the list, so the test's row keeps its placeholder. A
    // "{dir}" in the arguments is left as it is and goes on to runCli together with the folder.
    arguments.replaceInStrings(QStringLiteral("{fixtures}/"), fixtures);
    return runCli(arguments, folder);
}

// Sorted by name, so the result can be compared with a fixed list. Subfolders and hidden files do
// not appear in it.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file, so a test that has
    // to tell them apart checks filesIn first.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template<class Widget>
Widget *control(const MyWindow &window, const char *name)
{
    // Searches the whole child tree and gives null when the name or the widget type does not
    // match. Most callers use the result unchecked; panelControls is where the names of the list
    // and both buttons are checked.
    return window.findChild<Widget *>(QLatin1String(name));
}

// The page texts of the window's preview at its shown date.
QStringList previewTexts(MyWindow &window)
{
    // Draws the page anew on each call and keeps the text calls, so the result follows the files
    // ticked at that moment. No event loop or visible window is involved.
    RecordingDevice device;
    PageEngine &engine = window.canvas()->engine();
    record(device, [&engine](QPainter &painter) {
        templateDispatcher(engine, engine.currentTemplate(), PageEngine::ScreenOutput, painter);
    });
    QStringList texts;
    for (const DrawCall &call : device.select(DrawCall::Text))
        texts << call.text;
    return texts;
}

// Replaces whatever the file held before. The file is closed on return, so the data can be read
// right after the call. A failed check here marks the test as failed but leaves only this helper;
// the calling test runs on.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

// The Special Dates list as the settings of the last session hold it.
QStringList rememberedSpecialDates()
{
    // Reads through a QSettings object of its own rather than through a window, so it shows what
    // was really stored. Each entry is "+" or "-" followed by the path; a key that was never
    // written gives an empty list.
    return QSettings(QStringLiteral("Quorvel"), QStringLiteral("Tessarays"))
            .value(QStringLiteral("specialDates/files"))
            .toStringList();
}

// Closes the error box the Special Dates page opened and returns its text.
QString takeErrorBox(MyWindow &window)
{
    // Without an open box the result is an empty string, which callers compare with QString() to
    // check that nothing was reported.
    auto *box = control<QMessageBox>(window, "calendarErrorBox");
    if (!box)
        return QString();
    const QString text = box->text();
    // The closed box may still be a child of the window for a while. Without its name it cannot be
    // found by the next call, which would otherwise return the old text again.
    box->setObjectName(QString());
    box->close();
    return text;
}

} // namespace

// Qt Test runs initTestCase first and then the other slots in the order declared here, calling
// each "_data" slot to fill the rows of the test it is named after. The settings folder is shared
// by the tests, so stored values carry over from one to the next; tests that care about them write
// or restore the list themselves.
class TestCalendarFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void badInput_data();
    void badInput();
    void eventsOnExportedPages_data();
    void eventsOnExportedPages();
    void configure();
    void panelControls();
    void addTickUntickRemove();
    void unreadableFileStaysUnticked();
    void settingRoundTrip();
    void restoredFileThatIsGone();
    void keptWithTheOtherSettings();
    void sameFileTwiceOnThePages();
    void crowdedHourRow();
    void warningsOnceUntilTheFileChanges();
    void pipeRefusedAndRememberedUnticked();

private:
    // Lives as long as the test object, so the folder is there for every window the tests open,
    // and is deleted with it.
    QTemporaryDir settingsDir;
};

void TestCalendarFiles::initTestCase()
{
    initTestEnvironment();
    // The kept settings go to a folder of the test's own.
    QStandardPaths::setTestModeEnabled(true);
    // Checked before the path is used: without a valid folder the settings would have no place of
    // their own.
    QVERIFY(settingsDir.isValid());
    // Has to come before the first QSettings object is made, since setPath does not affect
    // existing ones. Both formats are redirected, so the folder is used whichever of the two a
    // settings object asks for.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
}

// The arguments carry the placeholder while the messages carry the real path, because
// runWithCalendars replaces it in the arguments alone.
void TestCalendarFiles::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString missing = fixtures + QStringLiteral("missing.ics");
    QTest::newRow("a file that does not exist")
            << QStringList { "--events", "{fixtures}/missing.ics" }
            << QStringLiteral("Calendar file %1 does not exist.").arg(missing);
    QTest::newRow("a line that is not iCalendar, with its number")
            << QStringList { "--events", "{fixtures}/badline.ics" }
            << fixtures + QStringLiteral("badline.ics, line 6: not an iCalendar line.");
    QTest::newRow("not a calendar")
            << QStringList { "--events", "{fixtures}/notcalendar.ics" }
            << fixtures + QStringLiteral("notcalendar.ics is not an iCalendar file.");
    QTest::newRow("a file cut short")
            << QStringList { "--events", "{fixtures}/truncated.ics" }
            << fixtures + QStringLiteral("truncated.ics, line 6: the file ends before the "
                                         "calendar does.");
    // The first file is a good one that other tests read, so this row shows that one bad file is
    // enough to stop the export, and that the message names the right one.
    QTest::newRow("the second file of two")
            << QStringList { "--events", "{fixtures}/allday.ics", "--events",
                             "{fixtures}/notcalendar.ics" }
            << fixtures + QStringLiteral("notcalendar.ics is not an iCalendar file.");
    // "{fixtures}/" with nothing after it becomes the folder path itself, with its slash.
    QTest::newRow("a folder") << QStringList { "--events", "{fixtures}/" }
                              << QStringLiteral("Cannot read calendar file %1.").arg(fixtures);
    QTest::newRow("an unknown time zone")
            << QStringList { "--events", "{fixtures}/allday.ics", "--timezone", "Mars/Olympus" }
            << QStringLiteral("invalid value 'Mars/Olympus' for --timezone; allowed: an IANA "
                              "time zone name such as Europe/Berlin");
    // badInput puts the row's arguments last, so "--events" really is the end of the command line
    // here.
    QTest::newRow("no file after --events")
            << QStringList { "--events" } << QStringLiteral("Missing value after '--events'.");
    QTest::newRow("an empty file name")
            << QStringList { "--events", "" }
            << QStringLiteral("No calendar file given: the file name is empty.");
    // Reading this device never reaches an end, so the refusal has to come from the kind of file
    // and not from its contents.
    QTest::newRow("a device without end")
            << QStringList { "--events", "/dev/zero" }
            << QStringLiteral("Calendar file /dev/zero is a pipe, a device or a socket, not a "
                              "file; it is not read.");
    QTest::newRow("an END with nothing open")
            << QStringList { "--events", "{fixtures}/end-before-begin.ics" }
            << fixtures + QStringLiteral("end-before-begin.ics, line 11: the END value cannot "
                                         "be read.");
}

// Exit 2 with one line naming the file (and line), and nothing written.
void TestCalendarFiles::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const CliRun run = runWithCalendars(QStringList { "--export", "{dir}/plan.pdf", "--from", "2027-03-01",
                                            "--to", "2027-03-31" }
                                      + arguments,
                              dir.path());
    // The enum value is cast because QCOMPARE wants the same type on both sides.
    QCOMPARE(run.code, int(BatchExport::BadInput));
    // Compares the whole error output, so an extra warning or a second line fails the row as well
    // as a wrong text.
    QCOMPARE(run.err, QCoreApplication::applicationName() + QStringLiteral(": ") + message
                     + QLatin1Char('\n'));
    QCOMPARE(run.out, QString());
    QCOMPARE(filesIn(dir.path()), QStringList());
}

void TestCalendarFiles::eventsOnExportedPages_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("absent");

    // Both rows share the file and the day, and differ in the time zone. On 17 March 2027 New York
    // is already on summer time (UTC-4) and Berlin is not yet (UTC+1), so 9:00 am there is 13:00
    // UTC and 2:00 pm in Berlin: five hours apart instead of the usual six.
    const QStringList newYork { "--events", "{fixtures}/newyork.ics", "--from", "2027-03-17" };
    QTest::newRow("in New York") << newYork + QStringList { "--timezone", "America/New_York" }
                                 << QStringList { "9:00 am Stand-up" }
                                 << QStringList { "2:00 pm Stand-up" };
    QTest::newRow("in Berlin") << newYork + QStringList { "--timezone", "Europe/Berlin" }
                               << QStringList { "2:00 pm Stand-up" }
                               << QStringList { "9:00 am Stand-up" };
    QTest::newRow("two files on a month page")
            << QStringList { "--events", "{fixtures}/allday.ics", "--events",
                             "{fixtures}/cancelled.ics", "--template", "20", "--from",
                             "2027-03-01", "--timezone", "Europe/Berlin" }
            << QStringList { "Holiday", "Kept", "No end given" }
            << QStringList { "Called off" };
}

// The events reach the written pages: SVG pages hold their texts.
void TestCalendarFiles::eventsOnExportedPages()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, absent);
    QTemporaryDir dir;
    const CliRun run =
            runWithCalendars(QStringList { "--export", "{dir}/plan.svg", "--quiet" } + arguments, dir.path());
    QCOMPARE(run.code, int(BatchExport::Success));
    // The page number and the extension are added to the full name given, so "plan.svg" becomes
    // "plan.svg.000.svg". The exact list also checks that a single page was written.
    QCOMPARE(filesIn(dir.path()), QStringList { "plan.svg.000.svg" });
    const QString svg = QString::fromUtf8(contents(dir.filePath(QStringLiteral("plan.svg.000.svg"))));
    // The search needs each text to stand in the SVG in one piece; QVERIFY2 prints the text that
    // failed.
    for (const QString &text : shown)
        QVERIFY2(svg.contains(text), qPrintable(text));
    for (const QString &text : absent)
        QVERIFY2(!svg.contains(text), qPrintable(text));
}

void TestCalendarFiles::configure()
{
    PageEngine canvas;
    QString err;
    QTextStream errStream(&err);
    QTextStream outStream(stdout);
    // One command object serves both calls below, each with a canvas of its own.
    BatchExport command(outStream, errStream, false);
    QVERIFY(command.configure({ "tessarays", "--export", "plan.pdf", "--events",
                                fixtures + "allday.ics", "--events", fixtures + "birthday.ics",
                                "--timezone", "Asia/Tokyo" },
                              canvas));
    QCOMPARE(canvas.eventCalendar().fileCount(), 2);
    QCOMPARE(canvas.eventCalendar().timeZone().id(), QByteArray("Asia/Tokyo"));
    QCOMPARE(err, QString());

    // The second call names no calendars. The files of the first call must not show up on this
    // canvas, even though the command object is the same.
    PageEngine plain;
    QVERIFY(command.configure({ "tessarays", "--export", "plan.pdf" }, plain));
    QCOMPARE(plain.eventCalendar().fileCount(), 0);
    QVERIFY(!plain.showsEvents());
}

void TestCalendarFiles::panelControls()
{
    MyWindow window;
    QVERIFY(control<QListWidget>(window, "calendarList"));
    QVERIFY(control<QPushButton>(window, "addCalendarButton"));
    auto *remove = control<QPushButton>(window, "removeCalendarButton");
    QVERIFY(remove);
    // The list is still empty, so there is no row to remove.
    QVERIFY(!remove->isEnabled());
    QCOMPARE(window.specialDatesSetting(), QStringList());
    QVERIFY(!window.canvas()->engine().showsEvents());
}

void TestCalendarFiles::addTickUntickRemove()
{
    MyWindow window;
    auto *list = control<QListWidget>(window, "calendarList");
    auto *remove = control<QPushButton>(window, "removeCalendarButton");
    // The preview draws the pages at this date, and "Holiday" is looked for on them; another date
    // could make the checks below fail with the files read correctly.
    window.canvas()->setDate(QDate(2027, 3, 10));

    window.addCalendarFiles({ fixtures + "allday.ics", fixtures + "birthday.ics" });
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("allday.ics"));
    QCOMPARE(list->item(0)->checkState(), Qt::Checked);
    QCOMPARE(window.canvas()->engine().eventCalendar().fileCount(), 2);
    QVERIFY(previewTexts(window).contains(QStringLiteral("Holiday")));

    // The same file again is not listed twice.
    window.addCalendarFiles({ fixtures + "allday.ics" });
    QCOMPARE(list->count(), 2);

    // Changing the check state in code sends the same item signal as a click, and the window acts
    // on it before the call returns, so the engine can be checked on the next line. The row stays
    // in the list; only the engine's count drops, from 2 to 1.
    list->item(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(window.canvas()->engine().eventCalendar().fileCount(), 1);
    QVERIFY(!previewTexts(window).contains(QStringLiteral("Holiday")));
    list->item(0)->setCheckState(Qt::Checked);
    QCOMPARE(window.canvas()->engine().eventCalendar().fileCount(), 2);
    QVERIFY(previewTexts(window).contains(QStringLiteral("Holiday")));

    // The button becomes usable once a row is current. This matters for the click below, since a
    // disabled button ignores it.
    list->setCurrentRow(0);
    QVERIFY(remove->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(list->count(), 1);
    // The remaining file has moved up to row 0, which shows that the selected row was removed and
    // not the last one.
    QCOMPARE(list->item(0)->text(), QStringLiteral("birthday.ics"));
    QCOMPARE(window.canvas()->engine().eventCalendar().fileCount(), 1);
    QVERIFY(!previewTexts(window).contains(QStringLiteral("Holiday")));
    QCOMPARE(takeErrorBox(window), QString());
}

// A file that cannot be read gives a message naming it and its line, and stays unticked; the
// other files stay shown.
void TestCalendarFiles::unreadableFileStaysUnticked()
{
    MyWindow window;
    auto *list = control<QListWidget>(window, "calendarList");
    window.addCalendarFiles({ fixtures + "allday.ics" });
    // Added in a second call, when the good file is already shown, so the failure has something it
    // could disturb.
    window.addCalendarFiles({ fixtures + "badline.ics" });
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->checkState(), Qt::Unchecked);
    // Taking the box here also clears the way for the second report: the check after ticking again
    // must find a new box, not this one.
    QCOMPARE(takeErrorBox(window),
             fixtures + QStringLiteral("badline.ics, line 6: not an iCalendar line."));
    QCOMPARE(window.canvas()->engine().eventCalendar().fileCount(), 1);

    // Ticking it again reports it again.
    list->item(1)->setCheckState(Qt::Checked);
    // The tick is taken back within the setCheckState call itself, so the row already reads as
    // unticked here.
    QCOMPARE(list->item(1)->checkState(), Qt::Unchecked);
    QVERIFY(takeErrorBox(window).contains(QLatin1String("badline.ics, line 6")));
    QCOMPARE(window.canvas()->engine().eventCalendar().fileCount(), 1);
}

void TestCalendarFiles::settingRoundTrip()
{
    // One entry per file, in list order: "+" for ticked, "-" for unticked, then the path. These
    // three give three rows but two files in the engine, as the middle one is unticked.
    const QStringList setting { "+" + fixtures + "allday.ics", "-" + fixtures + "birthday.ics",
                                "+" + fixtures + "multiday.ics" };
    MyWindow window;
    window.restoreSpecialDates(setting);
    auto *list = control<QListWidget>(window, "calendarList");
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(1)->checkState(), Qt::Unchecked);
    QCOMPARE(window.canvas()->engine().eventCalendar().fileCount(), 2);
    QCOMPARE(window.specialDatesSetting(), setting);

    MyWindow next;
    next.restoreSpecialDates(window.specialDatesSetting());
    QCOMPARE(next.specialDatesSetting(), setting);
    QCOMPARE(next.canvas()->engine().eventCalendar().fileCount(), 2);
    // Restoring replaces the list instead of adding to it, so an empty setting clears the rows and
    // the events.
    next.restoreSpecialDates({});
    QCOMPARE(control<QListWidget>(next, "calendarList")->count(), 0);
    QVERIFY(!next.canvas()->engine().showsEvents());
}

void TestCalendarFiles::restoredFileThatIsGone()
{
    QTemporaryDir dir;
    // The path is never created, so the file is missing for certain.
    const QString gone = dir.filePath(QStringLiteral("gone.ics"));
    MyWindow window;
    window.restoreSpecialDates({ "+" + gone, "+" + fixtures + "allday.ics" });
    // The missing file keeps its place in the list and changes from "+" to "-", while the entry
    // after it is still read and ticked.
    QCOMPARE(window.specialDatesSetting(),
             QStringList({ "-" + gone, "+" + fixtures + "allday.ics" }));
    QCOMPARE(takeErrorBox(window), QStringLiteral("Calendar file %1 does not exist.").arg(gone));
    QCOMPARE(window.canvas()->engine().eventCalendar().fileCount(), 1);
    // Remembered unticked at once, not only when the window closes.
    QCOMPARE(rememberedSpecialDates(), window.specialDatesSetting());
}

// The list is kept when the window closes and comes back at the next start; resetting the
// settings empties it.
void TestCalendarFiles::keptWithTheOtherSettings()
{
    const QStringList setting { "+" + fixtures + "allday.ics", "-" + fixtures + "birthday.ics" };
    {
        MyWindow window;
        window.addCalendarFiles({ fixtures + "allday.ics", fixtures + "birthday.ics" });
        control<QListWidget>(window, "calendarList")->item(1)->setCheckState(Qt::Unchecked);
        window.close();
    }
    MyWindow next;
    next.restoreSettings();
    QCOMPARE(next.specialDatesSetting(), setting);
    QCOMPARE(next.canvas()->engine().eventCalendar().fileCount(), 1);

    next.findChild<QAction *>(QStringLiteral("actionResetSettings"))->trigger();
    QCOMPARE(next.specialDatesSetting(), QStringList());
    QVERIFY(!next.canvas()->engine().showsEvents());
    // Closing after the reset must not store the old list again; the third window checks that.
    next.close();
    MyWindow third;
    third.restoreSettings();
    QCOMPARE(third.specialDatesSetting(), QStringList());
}

// The same file given twice, under two names, shows its events once.
void TestCalendarFiles::sameFileTwiceOnThePages()
{
    QTemporaryDir dir;
    // The second path runs through ".../events/../events/allday.ics": a different string for the
    // same file, so comparing the given names would not be enough to spot the repeat.
    const CliRun run = runWithCalendars(
            QStringList { "--export", "{dir}/plan.svg", "--quiet", "--template", "20", "--from",
                          "2027-03-01", "--events", "{fixtures}/allday.ics", "--events",
                          "{fixtures}/../events/allday.ics" },
            dir.path());
    QCOMPARE(run.code, int(BatchExport::Success));
    const QString svg =
            QString::fromUtf8(contents(dir.filePath(QStringLiteral("plan.svg.000.svg"))));
    QCOMPARE(svg.count(QStringLiteral("Holiday")), 1);
}

// Thousands of events in one hour of one day: the row's last line shows as many as fit and
// the count of the rest, worked out without joining them all for each try.
void TestCalendarFiles::crowdedHourRow()
{
    // The names run from "Event 00000" to "Event 19999". Padding to five digits makes them equally
    // long and keeps their alphabetical order the same as their numeric order.
    constexpr int count = 20000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("crowded.ics"));
    QByteArray events;
    for (int i = 0; i < count; ++i) {
        // Each event has its own UID, so they count as separate events, though all start at the
        // same minute. The start has no time zone and therefore means 9:30 wherever the file is
        // read.
        events += "BEGIN:VEVENT\r\nUID:c" + QByteArray::number(i)
                + "\r\nDTSTART:20250102T093000\r\nSUMMARY:Event "
                + QByteArray::number(i).rightJustified(5, '0') + "\r\nEND:VEVENT\r\n";
    }
    writeFile(path, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\n" + events
                      + "END:VCALENDAR\r\n");
    EventCalendar calendar;
    QString error;
    QVERIFY2(calendar.addFile(path, &error), qPrintable(error));
    const QDate date(2025, 1, 2);
    // Expands just the day being drawn, before the calendar is given to the engine.
    calendar.expand(date, date);
    PageEngine engine;
    setUpCanvas(engine, date);
    engine.setEventCalendar(calendar);
    RecordingDevice device;
    record(device, [&engine, date](QPainter &painter) {
        engine.drawHourRowEvents(painter, date, QRectF(0, 0, 6000, 400), 400, 4, 1, 2,
                                 PageEngine::EventKinds::Timed, Qt::black);
    });
    QStringList texts;
    for (const DrawCall &call : device.select(DrawCall::Text))
        texts << call.text;
    // The row has two lines: the first holds one event, the second holds the joined rest.
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.first(), QStringLiteral("9:30 am Event 00000"));
    const QString separator = QStringLiteral(" \u00b7 ");
    const QStringList parts = texts.last().split(separator);
    QVERIFY2(parts.size() >= 2, qPrintable(texts.last()));
    // Event 0 is on the first line, so part i of the last line is event i + 1. The loop stops
    // before the last part, which is the count.
    for (int i = 0; i < parts.size() - 1; ++i)
        QCOMPARE(parts[i], QStringLiteral("9:30 am Event %1").arg(i + 1, 5, 10, QLatin1Char('0')));
    // The first line shows one event and the last line parts.size() - 1, which makes parts.size()
    // in all. With five parts, for example, five events are shown and the text is "+19995 more".
    QCOMPARE(parts.last(), QStringLiteral("+%1 more").arg(count - parts.size()));
}

// What is left out of a file is said when the file is read; ticking another file does not
// read it again, so says nothing; a changed file is read again.
void TestCalendarFiles::warningsOnceUntilTheFileChanges()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("weeks.ics"));
    // Builds calendars that differ in the repeat rule alone, so a changed message can come from
    // nothing else.
    const auto calendarWithRule = [](const QByteArray &rule) {
        return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\nBEGIN:VEVENT\r\n"
               "UID:w\r\nDTSTART;VALUE=DATE:20250101\r\nRRULE:"
                + rule + "\r\nSUMMARY:Weeks\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    };
    writeFile(path, calendarWithRule("FREQ=YEARLY;BYWEEKNO=-53"));
    // %1 is the path and %2 the part of the rule that varies. Both are filled by a single arg()
    // call, so a "%2" occurring in the path would not be replaced.
    const QString left = QStringLiteral("%1: the repeat rule FREQ=YEARLY;%2 of the event \"Weeks\" "
                                        "cannot be followed safely and is left out.");
    MyWindow window;
    window.addCalendarFiles({ path });
    QCOMPARE(takeErrorBox(window), left.arg(path, QStringLiteral("BYWEEKNO=-53")));
    // Unlike a file that cannot be read, one with a rule left out still counts as shown.
    QCOMPARE(window.canvas()->engine().eventCalendar().fileCount(), 1);

    window.addCalendarFiles({ fixtures + "allday.ics" });
    QCOMPARE(takeErrorBox(window), QString());
    QCOMPARE(window.canvas()->engine().eventCalendar().fileCount(), 2);

    // The new rule is two characters longer, so the size of the file changes along with its
    // contents, even if both writes get the same time stamp.
    writeFile(path, calendarWithRule("FREQ=YEARLY;BYWEEKNO=-53,1"));
    // Row 1 is allday.ics. Unticking it makes the window go over its files again, and that is when
    // the change in weeks.ics is noticed.
    control<QListWidget>(window, "calendarList")->item(1)->setCheckState(Qt::Unchecked);
    QCOMPARE(takeErrorBox(window), left.arg(path, QStringLiteral("BYWEEKNO=-53,1")));
}

// A pipe is refused at once rather than waited on: the window says so and remembers it
// unticked, with the other files read and ticked.
void TestCalendarFiles::pipeRefusedAndRememberedUnticked()
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.ics"));
    // Nothing ever opens the pipe for writing, so an ordinary blocking open for reading would wait
    // forever and hang the test.
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString allday = fixtures + QStringLiteral("allday.ics");
    MyWindow window;
    window.addCalendarFiles({ allday, pipe });
    QCOMPARE(takeErrorBox(window),
             QStringLiteral("Calendar file %1 is a pipe, a device or a socket, not a file; it "
                            "is not read.")
                     .arg(pipe));
    // Read while the window is still open, so the list must have been stored by the adding itself.
    QCOMPARE(rememberedSpecialDates(), QStringList({ "+" + allday, "-" + pipe }));
    QCOMPARE(window.canvas()->engine().eventCalendar().fileCount(), 1);
}

// Supplies main() with the application object the windows need. The .moc file has to be included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestCalendarFiles)
#include "tst_calendarfiles.moc"
