// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mywindow.h"
#include "output/pagedispatch.h"
#include "app/renderarea.h"
#include "settings/fonts.h"
#include "canvas/pageengine.h"
#include "canvasfixture.h"
#include "clirun.h"
#include "cli/batchexport.h"
#include "settings/settingsfile.h"
#include "settings/settingsoptions.h"
#include "settings/printsettings.h"
#include "dockdriver.h"
#include "output/pageplan.h"
#include "output/pdfsink.h"

#include "templates/hourroom.h"
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QListWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimeEdit>

#include <functional>
#include <memory>

namespace {

// Sets the canvas up as the command line would from arguments (an export file is added).
bool configure(const QStringList &arguments, PageEngine &canvas, QString &err)
{
    // Errors go into the caller's string, which presetOptions expects to stay empty. What the
    // command prints as normal output is collected in a local string and dropped.
    QTextStream errStream(&err);
    QString out;
    QTextStream outStream(&out);
    BatchExport command(outStream, errStream, false);
    // The list starts with the program's name, as a real command line does. The caller's arguments
    // come last and keep their order, which matters because a later option can win over an earlier
    // one.
    return command.configure(QStringList { QStringLiteral("tessarays"), QStringLiteral("--export"),
                                           QStringLiteral("plan.pdf") }
                                     + arguments,
                             canvas);
}

void writeFile(const QString &fileName, const QByteArray &contents)
{
    // The file is closed when this object goes out of scope, so the contents are on disk before
    // the caller reads them. A failed QVERIFY here marks the test as failed but leaves just this
    // helper; the calling test runs on.
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

QByteArray readFile(const QString &fileName)
{
    QFile file(fileName);
    // A file that cannot be opened gives the same empty array as an empty file, so a caller
    // comparing two files must also check that there is something in them.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PDF without its creation date, the one part that differs between two saves.
QByteArray pdfWithoutDate(const QString &fileName)
{
    // Splitting and joining on the same byte gives back the compressed parts unchanged, even where
    // they hold that byte by chance.
    QList<QByteArray> lines = readFile(fileName).split('\n');
    lines.removeIf([](const QByteArray &line) { return line.startsWith("/CreationDate"); });
    return lines.join('\n');
}

// Each page of a PDF: its size and its drawing, decoded. Two files made with settings that
// give the same pages hold the same, whatever settings they carry.
std::vector<std::string> pdfPages(const QString &fileName)
{
    // qpdf throws an exception when the file cannot be read as a PDF, so a broken file ends the
    // test instead of giving an empty list.
    QPDF pdf;
    pdf.processFile(fileName.toLocal8Bit().constData());
    std::vector<std::string> pages;
    for (QPDFObjectHandle page : pdf.getAllPages()) {
        // The page's box opens the text, so two pages with the same drawing but different sizes
        // are still unequal.
        std::string text = page.getKey("/MediaBox").unparse();
        // A PDF page may keep its drawing in one stream or in an array of them. Both are walked as
        // a vector and joined in order, so the split makes no difference to the result.
        QPDFObjectHandle contents = page.getKey("/Contents");
        for (QPDFObjectHandle stream : contents.isArray() ? contents.getArrayAsVector()
                                                          : std::vector { contents }) {
            // The streams are compared after decoding, so a different compression of the same
            // drawing does not count as a difference.
            const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
            // The length is given because the decoded data may hold zero bytes, at which a plain C
            // string would end.
            text.append(reinterpret_cast<const char *>(data->getBuffer()), data->getSize());
        }
        pages.push_back(text);
    }
    return pages;
}

// The designer's save: its canvas's plan into a PDF file, as File > Save PDF does once the
// dialog has named the file.
bool designerSavesPdf(MyWindow &window, const QString &fileName)
{
    // The engine is the window's own, so the file shows what the controls have set up to now. No
    // dialog is opened, which lets the tests run unattended.
    const PageEngine &engine = window.canvas()->engine();
    PdfSink sink(fileName);
    return runPlan(engine, PagePlan::forRange(engine), sink, {}).status == ExportResult::Complete;
}

using DockSetUp = std::function<void(const DockDriver &)>;

} // namespace

// QTest keeps the cells of a data table as meta types, so the function type must be declared as
// one before designerToCommandLine_data can use it as a column. The macro has to stand outside the
// namespace.
Q_DECLARE_METATYPE(DockSetUp)

class TestPresets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
    // Runs before each test and each data row, because QTest forgets these patterns when a test
    // function ends. A warning from QCommandLineParser, such as one about an option that was never
    // defined, then fails the test instead of just being printed.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("QCommandLineParser"))); }

    void fileRoundTrip();
    void settingsValueRoundTrip_data();
    void settingsValueRoundTrip();
    void familyWithoutFoundry_data();
    void familyWithoutFoundry();
    void printAndCalendarsKept();
    void numbersAreTaken();
    void badFiles_data();
    void badFiles();
    void unknownKeysLeftOut();
    void manyUnknownKeysNamedByTheFirst();
    void endlessFileRefused();
    void savePresetWritesWhatPresetReads_data();
    void savePresetWritesWhatPresetReads();
    void mutatedFilesNeverCrash();

    void savePresetWritesGivenOptions();
    void presetOptions_data();
    void presetOptions();
    void badPresetValueNamesKeyAndFile();
    void unknownKeysReportedByCommandLine();
    void plannerFromFile_data();
    void plannerFromFile();

    void designerToCommandLine_data();
    void designerToCommandLine();
    void commandLineToDesigner();
    void tabletTurnedInTheDesigner();
    void designerRefusesNamingKey_data();
    void designerRefusesNamingKey();
    void designerReportsUnknownKeys();
};

void TestPresets::fileRoundTrip()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("week.json"));
    // The title holds what a careless writer would spoil: quotes, which JSON must escape, a line
    // break, and "%1", which a later QString::arg would take for a place to fill.
    const PresetValues values { { "template", { "10" } },
                                { "paper", { "a5" } },
                                { "margins", { "0.5in" } },
                                { "title", { "Plans \"%1\"\n" } },
                                { "from", { "2025-03-03" } } };
    QString error;
    QVERIFY2(PresetFile::write(fileName, values, error), qPrintable(error));

    const QJsonObject object = QJsonDocument::fromJson(readFile(fileName)).object();
    QCOMPARE(object.value(QStringLiteral("version")).toInt(), PresetFile::version);
    QCOMPARE(object.value(QStringLiteral("paper")).toString(), QStringLiteral("a5"));
    // The version is the one key in the file beyond the given values, so nothing else may be added
    // to it.
    QCOMPARE(object.size(), values.size() + 1);

    PresetValues read;
    QStringList ignored;
    QVERIFY2(PresetFile::read(fileName, read, ignored, error), qPrintable(error));
    QCOMPARE(read, values);
    QVERIFY(ignored.isEmpty());
    // Each value is one option: the title's quotes, "%1" and line break stay in it.
    QCOMPARE(PresetFile::arguments(read),
             QStringList({ "--template=10", "--from=2025-03-03", "--paper=a5", "--margins=0.5in",
                           "--title=Plans \"%1\"\n" }));
}

void TestPresets::settingsValueRoundTrip_data()
{
    // The options are what a user would type. The second column is handed to
    // SettingsOptions::write, so the rows cover writing with inches and without.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("inches");

    QTest::newRow("start-up") << QStringList { "--from=2025-03-03" } << true;
    // Units are mixed on purpose, and the four margins differ, so a swapped side or a wrongly
    // converted unit shows as unequal settings. The title's quotes must also survive.
    QTest::newRow("custom page in cm")
            << QStringList { "--size=12.3x17.1cm", "--orientation=landscape",
                             "--margins=0.5in,1cm,3mm,0.1in", "--ruling=4.2mm", "--from=2024-02-29",
                             "--to=2024-03-30", "--week-start=sunday", "--clock=24",
                             "--title-align=right", "--title=Week \"1\"", "--locale=de_DE" }
            << false;
    QTest::newRow("tablet, spread, booklet")
            << QStringList { "--paper=remarkable2", "--template=120", "--from=2025-01-01",
                             "--to=2025-06-01", "--layout=booklet", "--signature=2",
                             "--sheet=tabloid", "--crop-marks", "--timezone=Europe/Berlin" }
            << true;
    QTest::newRow("tablet turned landscape")
            << QStringList { "--paper=remarkable-paper-pro-move", "--orientation=landscape",
                             "--from=2025-01-06" }
            << false;
    QTest::newRow("2-up on a custom sheet, first appointment")
            << QStringList { "--paper=a6", "--layout=2up", "--sheet-size=300x200mm",
                             "--first-appt=06:30", "--span=week", "--line-width=0.1",
                             "--from=2025-01-06" }
            << true;
    QTest::newRow("dark theme") << QStringList { "--theme=dark", "--from=2025-01-06" } << true;
    QTest::newRow("colour theme and its accent")
            << QStringList { "--theme=colour", "--accent=#A0522D", "--from=2025-01-06" } << false;
    QTest::newRow("fonts")
            << QStringList { "--font-words=dejavu serif", "--font-numbers=Liberation Mono",
                             "--from=2025-01-06" }
            << true;
    QTest::newRow("linked planner's notes, tabs and hand")
            << QStringList { "--paper=supernote-a5x", "--notes-style=cornell-grid",
                             "--tabs=bottom", "--hand=left", "--from=2025-01-06" }
            << false;
    // The spaces around the list's entries are uneven, so the planner's sections have to be
    // understood and not just carried along by luck.
    QTest::newRow("linked planner's sections")
            << QStringList { "--planner= cover, 30,20 ,notes:2", "--tabs=left", "--from=2027-01-01" }
            << true;
    QTest::newRow("a book with its paper and tabs")
            << QStringList { "--book=lulu", "--trim=a5", "--stock=cream", "--thumb-tabs=none",
                             "--from=2027-01-01" }
            << true;
    QTest::newRow("a custom book")
            << QStringList { "--book=custom", "--trim=5x7in",
                             "--book-figures=bleed=3mm,gutter=0.6in,pages=30-300",
                             "--thumb-tabs=months", "--from=2027-01-01" }
            << false;
    // --holidays is given twice, in different letter case. It can hold several values, which is
    // why an option's value is a list of strings.
    QTest::newRow("week numbers, hour range, holidays, moon")
            << QStringList { "--week-numbers=us", "--hours=7-19", "--hour-step=30",
                             "--holidays=de-by", "--holidays=US", "--moon", "--from=2027-01-04" }
            << false;
    QTest::newRow("holiday types")
            << QStringList { "--holidays=CA-ON", "--holiday-types=observance, public,bank",
                             "--from=2027-01-04" }
            << true;
}

void TestPresets::familyWithoutFoundry_data()
{
    // The name asked for, and the installed name expected back. An empty string means that no
    // family matches.
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("found");

    // Qt names a family that two foundries give with the foundry in brackets; fontconfig and
    // fc-list name it without.
    QTest::newRow("as fc-list names it") << "URW Bookman" << "URW Bookman [UKWN]";
    // Letter case does not matter. Two installed names match here, and the expected one is the one
    // that stands first in the list.
    QTest::newRow("in other case") << "urw bookman" << "URW Bookman [UKWN]";
    // With its foundry the name is exact, so it must win although the other foundry's family
    // stands before it in the list.
    QTest::newRow("with the foundry") << "URW Bookman [URW]" << "URW Bookman [URW]";
    QTest::newRow("a family of one foundry") << "DejaVu Serif" << "DejaVu Serif";
    // Three of the installed names begin with these letters, but a family has to match as a whole.
    QTest::newRow("a part of a name is none") << "URW" << "";
    QTest::newRow("not installed") << "Bookman Old Style" << "";
}

void TestPresets::familyWithoutFoundry()
{
    QFETCH(QString, given);
    QFETCH(QString, found);
    const QStringList installed { "DejaVu Serif", "URW Bookman [UKWN]", "URW Bookman [URW]",
                                  "URW Gothic" };
    QCOMPARE(installedFamily(given, installed), found);
}

// Whatever the options set, the settings written as options read back to the same value.
void TestPresets::settingsValueRoundTrip()
{
    QFETCH(QStringList, options);
    QFETCH(bool, inches);
    PageSettings settings;
    PrintSettings print;
    // The first leg goes from options to settings. readPageOptions reports by its return value: an
    // empty string is success, anything else is the message.
    QString error = readPageOptions(SettingsOptions::fromArguments(options), settings, print);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The second leg writes the settings out as options and reads them into fresh objects, so no
    // value can be left over from the first reading.
    const OptionValues written = SettingsOptions::write(settings, print, inches);
    PageSettings again;
    PrintSettings printAgain;
    error = readPageOptions(written, again, printAgain);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Writing the settings just read must give the same options again, so repeated saving does not
    // make values drift by rounding.
    QCOMPARE(SettingsOptions::arguments(SettingsOptions::write(again, printAgain, inches)),
             SettingsOptions::arguments(written));
    // The options alone cannot prove this. A setting that the writer forgot would be missing from
    // both lists, and they would agree; here it shows, as the fresh object still has its default.
    QVERIFY(again == settings);
    QVERIFY(printAgain == print);
}

// Print settings and calendar files go into a settings file and come back out of it, on the
// command line and in the designer.
void TestPresets::printAndCalendarsKept()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("print.json"));
    const QString calendar = QStringLiteral(TESSARAYS_FIXTURES "/events/allday.ics");
    // The preset is saved without an export, so this run's one product is the settings file.
    const CliRun run = runCli({ "--template", "20", "--layout", "2up", "--crop-marks", "--events",
                                calendar, "--save-preset", fileName });
    QCOMPARE(run.code, 0);

    PresetValues values;
    QStringList ignored;
    QString error;
    QVERIFY2(PresetFile::read(fileName, values, ignored, error), qPrintable(error));
    PageSettings settings;
    PrintSettings print;
    error = readPageOptions(values, settings, print);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(print.layout, SheetLayout::TwoUp);
    QVERIFY(print.cropMarks);
    QCOMPARE(settings.calendarFiles, QStringList { calendar });

    const QString pdf = dir.filePath(QStringLiteral("month.pdf"));
    // Neither the layout nor the calendar is given here. Sheet sides in the output can therefore
    // come only from the 2-up layout in the file.
    const CliRun exported = runCli({ "--preset", fileName, "--from", "2025-01-01", "--to",
                                     "2025-02-01", "--export", pdf });
    QCOMPARE(exported.code, 0);
    QVERIFY2(exported.out.contains(QStringLiteral("sheet sides")), qPrintable(exported.out));

    MyWindow window;
    QVERIFY2(window.openSettingsFile(fileName, ignored, error), qPrintable(error));
    const DockDriver dock(window);
    // The combo box's index is compared with the enumeration's value, so its entries must stand in
    // the order of SheetLayout.
    QCOMPARE(dock.control<QComboBox>("layoutCombo")->currentIndex(), int(SheetLayout::TwoUp));
    QVERIFY(dock.control<QCheckBox>("cropMarksCheck")->isChecked());
    const auto *list = dock.control<QListWidget>("calendarList");
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->checkState(), Qt::Checked);
    // The controls above could be right while the canvas still has the old layout, so the canvas
    // is asked as well.
    QCOMPARE(window.canvas()->printing().layout, SheetLayout::TwoUp);
    // This closes the circle: what the window would save next must hold the same print options and
    // calendar as the file it opened.
    const PresetValues again = window.presetValues();
    QCOMPARE(again.value(QStringLiteral("layout")), QStringList { "2up" });
    QVERIFY(again.contains(QStringLiteral("crop-marks")));
    QCOMPARE(again.value(QStringLiteral("events")), QStringList { calendar });
}

void TestPresets::numbersAreTaken()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("numbers.json"));
    // A hand-written file may leave out the quotes. Numbers become the text a user would type, so
    // 110 gives "110" with no decimals and 2.5 gives "2.5".
    writeFile(fileName, R"({"version": 1, "template": 110, "line-width": 2.5})");
    PresetValues values;
    QStringList ignored;
    QString error;
    QVERIFY2(PresetFile::read(fileName, values, ignored, error), qPrintable(error));
    QCOMPARE(values.value(QStringLiteral("template")), QStringList { "110" });
    QCOMPARE(values.value(QStringLiteral("line-width")), QStringList { "2.5" });
}

void TestPresets::badFiles_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");

    QTest::newRow("not json") << QByteArray("template = 3") << "is not a settings file";
    QTest::newRow("a list") << QByteArray("[1, 2]") << "a JSON object was expected";
    QTest::newRow("no version") << QByteArray(R"({"template": "3"})") << "no version number";
    // The version has to be a JSON number. As text it counts as absent, so this row expects the
    // same message as the one before.
    QTest::newRow("version as text")
            << QByteArray(R"({"version": "1", "template": "3"})") << "no version number";
    // Version 1 files are still read, as other tests here show; a newer one is refused because its
    // settings may mean something unknown to this program.
    QTest::newRow("newer version")
            << QByteArray(R"({"version": 3, "template": "3"})")
            << "is a settings file of version 3; this program reads version 2";
    QTest::newRow("value not text") << QByteArray(R"({"version": 1, "ruling": ["wide"]})")
                                    << "the value of \"ruling\" is not text or a number";
}

void TestPresets::badFiles()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("bad.json"));
    writeFile(fileName, contents);
    PresetValues values;
    QStringList ignored;
    QString error;
    // The message must say what is wrong and in which file, since the same text reaches the user
    // from the command line and from the designer.
    QVERIFY(!PresetFile::read(fileName, values, ignored, error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("bad.json")), qPrintable(error));
    // A refused file hands over nothing, even when some of its keys are fine, as the template is
    // in the rows about the version.
    QVERIFY(values.isEmpty());

    // A file that is not there gets a message of its own kind, different from that for a file with
    // bad contents.
    QVERIFY(!PresetFile::read(dir.filePath(QStringLiteral("missing.json")), values, ignored,
                              error));
    QVERIFY2(error.startsWith(QStringLiteral("cannot read")), qPrintable(error));
}

// Only settings become options: a file cannot make the command line write files.
void TestPresets::manyUnknownKeysNamedByTheFirst()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("many.json"));
    QByteArray json = R"({"version": 2, "template": "20")";
    // Each key adds at most 15 bytes, so the file stays near 300 KB. That is under the size limit,
    // and the test is about the number of keys alone.
    for (int i = 0; i < 20000; ++i)
        json += ", \"key" + QByteArray::number(i) + "\": 1";
    writeFile(fileName, json + "}");
    PresetValues values;
    QStringList ignored;
    QString error;
    QVERIFY2(PresetFile::read(fileName, values, ignored, error), qPrintable(error));
    QCOMPARE(ignored.size(), 20000);
    const QString message = PresetFile::ignoredMessage(fileName, ignored);
    // The message may be no more than 120 characters longer than the file's name, however many
    // keys are unknown. It names the first ones and gives the total, so it still fits a dialog or
    // a terminal.
    QVERIFY2(message.size() < fileName.size() + 120, qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("20000")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("key0, key1")), qPrintable(message));
}

// A device that never ends, or a file far larger than settings take, is refused after
// reading no more than the limit.
// A device is refused before it is read; a file larger than any settings file is not read.
void TestPresets::endlessFileRefused()
{
    PresetValues values;
    QStringList ignored;
    QString error;
    QVERIFY(!PresetFile::read(QStringLiteral("/dev/zero"), values, ignored, error));
    QVERIFY2(error.contains(QStringLiteral("a pipe, a device or a socket")), qPrintable(error));

    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("large.json"));
    {
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over the limit is the smallest size that must be refused. Setting the size
        // avoids writing a megabyte of data.
        QVERIFY(file.resize(PresetFile::largestFile + 1));
    }
    QVERIFY(!PresetFile::read(large, values, ignored, error));
    QVERIFY2(error.contains(QStringLiteral("larger than 1024 KB")), qPrintable(error));

    // The same refusal has to reach the command line as bad input with the file named, and must
    // not leave the program waiting on the device.
    const CliRun run = runCli({ "--preset", "/dev/zero", "--export", "plan.pdf" });
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains(QStringLiteral("cannot read /dev/zero: it is a pipe")),
             qPrintable(run.err));
}

void TestPresets::savePresetWritesWhatPresetReads_data()
{
    QTest::addColumn<int>("titleLength");
    QTest::addColumn<bool>("written");

    // The title is 1024 bytes under the limit, which leaves room for the braces, the key names and
    // the version around it.
    QTest::newRow("a long title that fits") << int(PresetFile::largestFile) - 1024 << true;
    // The title alone is 1024 + 100 = 1124 KB. The JSON around it takes the file a little over
    // that, and rounding up gives the 1125 KB in the expected message.
    QTest::newRow("a title larger than a settings file")
            << int(PresetFile::largestFile) + 100 * 1024 << false;
}

// --save-preset writes no file that --preset would refuse: one that fits reads back, one too
// large is refused with its size and nothing is written.
void TestPresets::savePresetWritesWhatPresetReads()
{
    QFETCH(int, titleLength);
    QFETCH(bool, written);

    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("long.json"));
    const QString title(titleLength, QLatin1Char('x'));
    const CliRun save = runCli({ "--title", title, "--save-preset", fileName });
    if (!written) {
        QCOMPARE(save.code, int(BatchExport::WriteFailed));
        QVERIFY2(save.err.contains(QStringLiteral("the settings take 1125 KB, more than a "
                                                  "settings file may hold (1024 KB)")),
                 qPrintable(save.err));
        // The refusal must come before the file is created, or a useless empty or cut file would
        // be left under the preset's name.
        QVERIFY(QDir(dir.path()).isEmpty());
        return;
    }
    QCOMPARE(save.code, 0);
    PresetValues values;
    QStringList ignored;
    QString error;
    QVERIFY2(PresetFile::read(fileName, values, ignored, error), qPrintable(error));
    // Success is judged by reading the file back, so the limits for writing and for reading cannot
    // drift apart unnoticed.
    QCOMPARE(values.value(QStringLiteral("title")), QStringList { title });
}

// Bytes of a good settings file flipped, dropped, doubled and cut: each mutant is read, and
// when it reads as settings its page is drawn; nothing crashes or hangs.
void TestPresets::mutatedFilesNeverCrash()
{
    // The sample uses many kinds of value, among them dates, lengths, lists, times and true, so
    // that the changes below reach many of the readers.
    const QByteArray good = R"({"version": 2, "template": "120", "from": "2025-01-06",
        "to": "2025-03-01", "paper": "a5", "orientation": "landscape",
        "margins": "0.5in,0.3in,0.7in,0.2in", "ruling": "wide", "line-width": "2.5",
        "first-appt": "07:00", "clock": "24", "title": "Plans", "title-align": "center",
        "layout": "booklet", "signature": "2", "crop-marks": true, "duplex": true})";
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("mutant.json"));
    // The seed is fixed, so every run makes the same mutants and a failure can be repeated.
    quint32 seed = 20261216;
    const auto next = [&seed](quint32 bound) {
        // A linear congruential generator: the unsigned product wraps at 32 bits, as it should.
        // The low eight bits are dropped because they repeat after short cycles in such a
        // generator.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    // Mostly JSON's own signs, digits and escape letters. A byte changed to one of these more
    // often gives a file that is nearly right, which reaches deeper into the reader than random
    // bytes would.
    const QByteArray alphabet = "{}[]\",:0123456789.-eE tfnux\\/";
    int read = 0;
    for (int round = 0; round < 300; ++round) {
        QByteArray mutant = good;
        // One to four changes pile up on the same text, so faults can combine.
        for (int change = 0, changes = 1 + int(next(4)); change < changes; ++change) {
            const int at = int(next(quint32(mutant.size())));
            switch (next(4)) {
            case 0:
                mutant[at] = alphabet.at(int(next(quint32(alphabet.size()))));
                break;
            case 1:
                mutant.remove(at, 1 + int(next(8)));
                break;
            case 2:
                // A piece of 1 to 16 bytes is repeated in place, which can double a sign, a digit
                // or part of a key.
                mutant.insert(at, mutant.mid(at, 1 + int(next(16))));
                break;
            default:
                mutant.truncate(at);
                break;
            }
        }
        writeFile(fileName, mutant);
        PresetValues values;
        QStringList ignored;
        QString error;
        if (!PresetFile::read(fileName, values, ignored, error)) {
            // A refusal is a fine outcome, but it has to say why. The mutant itself is printed if
            // it does not.
            QVERIFY2(!error.isEmpty(), mutant.constData());
            continue;
        }
        PageSettings settings;
        PrintSettings print;
        // The text may be sound JSON with a value that is no valid setting, such as a broken date.
        // This is refused one step later and has nothing to draw.
        if (!readPageOptions(values, settings, print).isEmpty())
            continue;
        ++read;
        PageEngine engine;
        engine.setSettings(settings);
        // The page drawn is that of the range's first date, whatever the mutated range has become.
        engine.setDate(settings.from);
        RecordingDevice device;
        // The drawing goes to a recording device instead of a file. What is drawn is not checked;
        // the point is that odd but accepted settings can be drawn at all.
        record(device, [&engine, &settings](QPainter &painter) {
            templateDispatcher(engine, settings.templateNumber, PageEngine::PdfOutput, painter);
        });
    }
    // Some mutants keep to the form, so drawing from them is tried too.
    QVERIFY(read > 0);
}

void TestPresets::unknownKeysLeftOut()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("more.json"));
    // "export" is a real option of the command line but not a setting. Were it taken, opening a
    // file could make the program write to a path of that file's choosing.
    writeFile(fileName,
              R"({"version": 1, "ruling": "wide", "export": "/tmp/x.pdf", "colour": "red"})");
    PresetValues values;
    QStringList ignored;
    QString error;
    QVERIFY2(PresetFile::read(fileName, values, ignored, error), qPrintable(error));
    QCOMPARE(values, PresetValues({ { "ruling", { "wide" } } }));
    // The ignored keys come back sorted by name, not in the file's order, where "export" stands
    // first.
    QCOMPARE(ignored, QStringList({ "colour", "export" }));
}

void TestPresets::savePresetWritesGivenOptions()
{
    // Both options run the command line, not the designer.
    QVERIFY(BatchExport::requested({ "tessarays", "--save-preset", "a.json" }));
    // The option is recognised with its value attached by an equals sign as well as standing
    // apart.
    QVERIFY(BatchExport::requested({ "tessarays", "--preset=a.json" }));

    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("a5.json"));
    const CliRun run = runCli(
            { "--template", "10", "--paper", "A5", "--margins=0.5in", "--save-preset", fileName });
    QCOMPARE(run.code, 0);
    QCOMPARE(run.err, QString());
    QVERIFY2(run.out.contains(fileName), qPrintable(run.out));
    // With no --export there is no PDF: the settings file is the folder's one entry.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "a5.json" });

    PresetValues values;
    QStringList ignored;
    QString error;
    QVERIFY2(PresetFile::read(fileName, values, ignored, error), qPrintable(error));
    // Just the three given options are saved, without defaults, and as they were typed: the paper
    // stays "A5" in capitals. Options that are not in the file are then left to whoever loads it.
    QCOMPARE(values,
             PresetValues({ { "template", { "10" } },
                            { "paper", { "A5" } },
                            { "margins", { "0.5in" } } }));

    // A bad value writes nothing.
    const CliRun bad = runCli(
            { "--ruling", "huge", "--save-preset", dir.filePath(QStringLiteral("bad.json")) });
    // The settings are checked before the file is opened for writing, so the earlier file remains
    // alone in the folder.
    QCOMPARE(bad.code, int(BatchExport::BadInput));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "a5.json" });
}

void TestPresets::presetOptions_data()
{
    QTest::addColumn<QByteArray>("preset");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QSizeF>("pageMm");
    QTest::addColumn<double>("topMarginMm");
    QTest::addColumn<int>("templateNumber");

    // The half inch margin is 12.7 mm, the value expected in each row where no later option
    // changes it.
    const QByteArray a5 = R"({"version": 1, "paper": "a5", "template": "10",
                              "margins": "0.5in"})";
    const QByteArray custom = R"({"version": 1, "size": "100x150mm", "margins": "1cm"})";
    QTest::newRow("the preset alone")
            << a5 << QStringList { "--preset", "{file}" } << QSizeF(148, 210) << 12.7 << 10;
    // A preset acts as if its options stood in its place on the command line, so what follows
    // replaces it: 2cm gives 20 mm, and template 11 replaces 10.
    QTest::newRow("options after it win")
            << a5 << QStringList { "--preset={file}", "--margins", "2cm", "--template", "11" }
            << QSizeF(148, 210) << 20.0 << 11;
    // The same rule the other way round: the margin stands before the preset, so the preset's 12.7
    // mm wins over 20 mm.
    QTest::newRow("it wins over options before it")
            << a5 << QStringList { "--margins", "2cm", "--preset", "{file}" } << QSizeF(148, 210)
            << 12.7 << 10;
    // --size and --paper both set the page, so the later must replace the earlier although the
    // names differ. 5 x 8 inches are 127 x 203.2 mm.
    QTest::newRow("a size after its paper")
            << a5 << QStringList { "--preset", "{file}", "--size", "5x8in" } << QSizeF(127, 203.2)
            << 12.7 << 10;
    QTest::newRow("a paper after its size")
            << custom << QStringList { "--preset", "{file}", "--paper", "a4" } << QSizeF(210, 297)
            << 10.0 << 0;
    // The preset comes last, so its own size replaces the A4 page. It names no template, which
    // leaves the default, 0.
    QTest::newRow("its size after a paper")
            << custom << QStringList { "--paper", "a4", "--preset", "{file}" } << QSizeF(100, 150)
            << 10.0 << 0;
}

void TestPresets::presetOptions()
{
    QFETCH(QByteArray, preset);
    QFETCH(QStringList, arguments);
    QFETCH(QSizeF, pageMm);
    QFETCH(double, topMarginMm);
    QFETCH(int, templateNumber);

    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("preset.json"));
    writeFile(fileName, preset);
    // The preset's path is known only now, so the rows carry {file} in its place.
    arguments.replaceInStrings(QStringLiteral("{file}"), fileName);
    PageEngine canvas;
    QString err;
    QVERIFY2(configure(arguments, canvas, err), qPrintable(err));
    QCOMPARE(err, QString());
    // The canvas measures in its own dots, so the expected millimetres are converted first. The
    // small tolerance allows for rounding in floating point.
    QVERIFY(near(canvas.page().width(), pageMm.width() * PageEngine::dotsPerMm, 1e-6));
    QVERIFY(near(canvas.page().height(), pageMm.height() * PageEngine::dotsPerMm, 1e-6));
    QVERIFY(near(canvas.margins().y(), topMarginMm * PageEngine::dotsPerMm, 1e-6));
    QCOMPARE(canvas.currentTemplate(), templateNumber);
}

void TestPresets::badPresetValueNamesKeyAndFile()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("bad.json"));
    writeFile(fileName, R"({"version": 1, "ruling": "huge"})");
    const CliRun run = runCli({ "--preset", fileName, "--export", dir.filePath("plan.pdf") });
    QCOMPARE(run.code, int(BatchExport::BadInput));
    // The message is the one for a bad option with the file's name before it. Without the name a
    // user would look for the mistake in what was typed.
    QVERIFY2(run.err.contains(fileName + QStringLiteral(": invalid value 'huge' for --ruling")),
             qPrintable(run.err));
    QVERIFY(!QFile::exists(dir.filePath("plan.pdf")));
}

void TestPresets::plannerFromFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    // January 2027 from Friday the 1st: the file's year and month pages with a notes page
    // for the month, or the days of its template.
    QTest::newRow("the file's planner")
            << QStringList { "--preset", "{file}" } << 0 << "Wrote a planner of 3 pages";
    // The list given replaces the file's and is not added to it: one page for each of January's 31
    // days.
    QTest::newRow("--planner wins over the file's")
            << QStringList { "--preset", "{file}", "--planner", "0" } << 0
            << "Wrote a planner of 31 pages";
    // Again 31 pages, but the message lacks "a planner of". That tells a plain export of the
    // template from a planner made of the same pages.
    QTest::newRow("a template given asks for its pages")
            << QStringList { "--preset", "{file}", "--template", "0" } << 0
            << "Wrote 31 pages";
    QTest::newRow("a span given asks for the template's pages")
            << QStringList { "--preset", "{file}", "--span", "day" } << 0 << "Wrote 31 pages";
    // Both options are typed here, so they contradict each other. The template from the file never
    // counts as such a conflict, as the first two rows show.
    QTest::newRow("--planner with a template given")
            << QStringList { "--preset", "{file}", "--planner", "0", "--template", "0" }
            << int(BatchExport::BadInput) << "--planner and --template cannot be used together";
}

// A settings file's planner list makes the planner, as --planner would; its template is
// the designer's and no objection to the list.
void TestPresets::plannerFromFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("planner.json"));
    writeFile(fileName, R"({"version": 2, "template": "0", "from": "2027-01-01",
                           "to": "2027-01-31", "planner": "30,20,notes:1"})");
    // The file's text is the same for every row; what changes is the options that stand after it.
    arguments.replaceInStrings(QStringLiteral("{file}"), fileName);
    const QString target = dir.filePath(QStringLiteral("plan.pdf"));
    const CliRun run = runCli(arguments + QStringList { "--export", target });
    QCOMPARE(run.code, code);
    // Success is reported on the normal output and refusal on the error output, so the message is
    // looked for in the one that fits the expected code. Both are printed on failure.
    QVERIFY2((code == 0 ? run.out : run.err).contains(message), qPrintable(run.out + run.err));
    QCOMPARE(QFile::exists(target), code == 0);
}

void TestPresets::unknownKeysReportedByCommandLine()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("more.json"));
    writeFile(fileName, R"({"version": 1, "colour": "red", "template": "40"})");
    const CliRun run = runCli(
            { "--preset", fileName, "--export", dir.filePath("plan.pdf"), "--from", "2025-03-03" });
    QCOMPARE(run.code, 0);
    // An unknown key is a notice, not an error: the run ends with 0 and the PDF is written, so a
    // file with settings from elsewhere stays usable.
    QVERIFY2(run.err.contains(fileName + QStringLiteral(": unknown settings ignored: colour")),
             qPrintable(run.err));
    QVERIFY(QFile::exists(dir.filePath("plan.pdf")));
}

void TestPresets::designerToCommandLine_data()
{
    // A row's first cell is a function that works the dock's controls as a user would. The second
    // is the key under which the page must be saved: "paper" for a named size, or "size" for
    // measures.
    QTest::addColumn<DockSetUp>("setUp");
    QTest::addColumn<QString>("pageKey");

    QTest::newRow("alternating day pages") << DockSetUp([](const DockDriver &dock) {
        dock.choose("onePageDayVariants", 2);
        dock.range(QDate(2025, 3, 3), QDate(2025, 3, 5));
    }) << "paper";
    // In inches the boxes round A5 to 5.8268 x 8.2677 in, which the page keeps; switching
    // units rounds the college ruling the same way.
    QTest::newRow("A5 in inches, weeks from Sunday") << DockSetUp([](const DockDriver &dock) {
        dock.choose("unitCombo", 0);
        dock.choose("unitCombo", 1);
        dock.choose("pageTypeCombo", 1);
        dock.choose("euroSizeCombo", 4);
        dock.choose("spanCombo", 1);
        dock.choose("weekStartCombo", 0);
        // A margin that differs from its default, set after the units are switched, so it has to
        // survive the way through the file with the rounded sizes.
        dock.type("innerMarginSpin", 0.6);
        dock.control<QSlider>("penWidthSlider")->setValue(30);
        dock.range(QDate(2025, 3, 2), QDate(2025, 3, 16));
    }) << "size";
    // The page is 6 wide and 4.25 high, so it is landscape by its measures. No named paper fits,
    // and the file must hold its size.
    QTest::newRow("custom landscape notes by the week") << DockSetUp([](const DockDriver &dock) {
        dock.choose("spanCombo", 1);
        dock.choose("familyCombo", 1);
        dock.choose("notesStyleCombo", 4);
        dock.choose("notesAlignmentCombo", 1);
        dock.control<QLineEdit>("titleEdit")->setText(QStringLiteral("Ideas"));
        dock.choose("pageTypeCombo", 2);
        dock.type("customWidthSpin", 6);
        dock.type("customHeightSpin", 4.25);
        dock.choose("rulingCombo", 3);
        dock.type("customSpacingSpin", 0.3);
        dock.range(QDate(2025, 3, 3), QDate(2025, 3, 17));
    }) << "size";
    QTest::newRow("month spreads on A4 landscape in centimetres")
            << DockSetUp([](const DockDriver &dock) {
                   // In centimetres A4 is exactly 21.0 x 29.7, so the boxes round nothing and the
                   // paper keeps its name, unlike the A5 page in inches above.
                   dock.choose("unitCombo", 0);
                   dock.choose("pageTypeCombo", 1);
                   dock.choose("euroSizeCombo", 5);
                   dock.choose("orientationCombo", 0);
                   dock.choose("pagesCombo", 1);
                   dock.choose("spanCombo", 2);
                   dock.choose("twoPageMonthVariants", 1);
                   dock.range(QDate(2025, 1, 1), QDate(2025, 3, 1));
               })
            << "paper";
    QTest::newRow("habit trackers by the month") << DockSetUp([](const DockDriver &dock) {
        dock.choose("familyCombo", 2);
        dock.choose("checklistsCombo", 0);
        dock.range(QDate(2025, 3, 1), QDate(2025, 5, 1));
    }) << "paper";
    // The command line's "business card" is the US one.
    QTest::newRow("European business card, 24 hour clock") << DockSetUp([](const DockDriver &dock) {
        dock.choose("pageTypeCombo", 1);
        dock.choose("euroSizeCombo", 1);
        dock.choose("apptClockCombo", 2);
        dock.control<QTimeEdit>("firstApptTimeEdit")->setTime(QTime(6, 0));
        dock.range(QDate(2025, 3, 3), QDate(2025, 3, 4));
    }) << "size";
}

// A settings file saved in the designer and exported by the command line gives the designer's
// own save, byte for byte but for the creation date.
void TestPresets::designerToCommandLine()
{
    QFETCH(DockSetUp, setUp);
    QFETCH(QString, pageKey);

    QTemporaryDir dir;
    MyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    setUp(DockDriver(window));

    const QString presetFile = dir.filePath(QStringLiteral("designer.json"));
    QString error;
    QVERIFY2(window.saveSettingsFile(presetFile, error), qPrintable(error));
    // Checked apart from the PDFs, since a page saved under the wrong kind of key could still
    // happen to give the same drawing.
    QVERIFY(window.presetValues().contains(pageKey));
    const QString designerPdf = dir.filePath(QStringLiteral("designer.pdf"));
    QVERIFY(designerSavesPdf(window, designerPdf));

    const QString cliPdf = dir.filePath(QStringLiteral("cli.pdf"));
    const CliRun run = runCli({ "--preset", presetFile, "--export", cliPdf });
    QVERIFY2(run.code == 0, qPrintable(run.err));
    // Nothing may be reported, not even an ignored key: the designer must write no setting that
    // the command line does not know.
    QCOMPARE(run.err, QString());

    const QByteArray designerPages = pdfWithoutDate(designerPdf);
    // Two files that could not be read would both be empty and compare equal, so the designer's
    // file must first prove to have contents.
    QVERIFY(designerPages.size() > 1000);
    // Proves that a date line was found and taken out. Otherwise the comparison below would pass
    // or fail with the clock.
    QVERIFY(designerPages != readFile(designerPdf));
    QCOMPARE(pdfWithoutDate(cliPdf), designerPages);
}

// A file the command line wrote opens in the designer, which then saves the same pages.
// A settings file of a tablet turned landscape shows that tablet, landscape, on the Page Size
// page, and the designer keeps the tablet's name for the images' density.
void TestPresets::tabletTurnedInTheDesigner()
{
    QTemporaryDir dir;
    const QString presetFile = dir.filePath(QStringLiteral("turned.json"));
    // The tablet and its orientation are given as two options, and both must be in the file for
    // the designer to show them.
    QCOMPARE(runCli({ "--paper", "remarkable2", "--orientation", "landscape", "--save-preset",
                      presetFile })
                     .code,
             0);

    MyWindow window;
    QStringList ignored;
    QString error;
    QVERIFY2(window.openSettingsFile(presetFile, ignored, error), qPrintable(error));
    const DockDriver dock(window);
    QCOMPARE(dock.control<QComboBox>("pageTypeCombo")->currentText(), QStringLiteral("Tablets"));
    QCOMPARE(dock.control<QComboBox>("tabletSizeCombo")->currentText(),
             QStringLiteral("reMarkable 2"));
    QCOMPARE(dock.control<QComboBox>("orientationCombo")->currentText(),
             QStringLiteral("Landscape"));
    const PageSettings &settings = window.canvas()->engine().settings();
    QCOMPARE(settings.paper, QStringLiteral("remarkable2"));
    // The longer side comes first, as the tablet is turned: 1872 pixels at 226 per inch are 210.4
    // mm, and 1404 are 157.8 mm.
    QCOMPARE(settings.pageMm, QSizeF(210.4, 157.8));
    // Margins pass through the boxes' four decimals of an inch.
    QVERIFY(std::abs(settings.outerMm - 12.0) < 0.005);
    // Rounding to 0.0001 inch shifts a length by at most 0.00127 mm, well within the 0.005
    // allowed. 6 mm become 0.2362 inches, which are 5.9995 mm.
    QVERIFY(std::abs(settings.topMm - 6.0) < 0.005);
}

void TestPresets::commandLineToDesigner()
{
    QTemporaryDir dir;
    const QString presetFile = dir.filePath(QStringLiteral("notes.json"));
    // The list is used twice, once to save the preset and once to export directly, so both PDFs at
    // the end come from the same options.
    const QStringList settings
            = { "--template",    "45",       "--paper", "letter",       "--orientation",
                "Landscape",     "--ruling", "narrow",  "--title",      "Ideas",
                "--title-align", "right",    "--from",  "2025-03-03",   "--to",
                "2025-03-05",    "--span",   "week",    "--week-start", "sunday",
                "--locale",      "pl_PL" };
    QCOMPARE(runCli(settings + QStringList { "--save-preset", presetFile }).code, 0);

    MyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList ignored;
    QString error;
    QVERIFY2(window.openSettingsFile(presetFile, ignored, error), qPrintable(error));
    QVERIFY(ignored.isEmpty());

    const DockDriver dock(window);
    // The controls are checked one by one before the pages are compared. A control left at its old
    // value would not show in the PDF, but would spoil the settings at the user's next change.
    QCOMPARE(dock.control<QComboBox>("familyCombo")->currentIndex(), 1);
    QCOMPARE(dock.control<QComboBox>("notesStyleCombo")->currentText(), QStringLiteral("Grid"));
    QCOMPARE(dock.control<QComboBox>("usSizeCombo")->currentText(), QStringLiteral("Letter"));
    QCOMPARE(dock.control<QComboBox>("orientationCombo")->currentText(),
             QStringLiteral("Landscape"));
    QCOMPARE(dock.control<QComboBox>("rulingCombo")->currentText(), QStringLiteral("Narrow Ruled"));
    QCOMPARE(dock.control<QComboBox>("notesAlignmentCombo")->currentText(),
             QStringLiteral("Align Right"));
    QCOMPARE(dock.control<QLineEdit>("titleEdit")->text(), QStringLiteral("Ideas"));
    QCOMPARE(dock.control<QComboBox>("spanCombo")->currentText(), QStringLiteral("Week"));
    QCOMPARE(dock.control<QComboBox>("weekStartCombo")->currentText(), QStringLiteral("Sunday"));
    // The page language by its language: the designer lists "pl".
    QCOMPARE(dock.control<QComboBox>("pageLanguageComboBox")->currentData().toString(),
             QStringLiteral("pl"));
    // The dates start their weeks, Sundays, as the command line takes them.
    QCOMPARE(dock.control<QDateEdit>("startDateEdit")->date(), QDate(2025, 3, 2));
    // Monday the 3rd and Wednesday the 5th lie in the same week from Sunday the 2nd, so both ends
    // of the range become that day and one page results.
    QCOMPARE(dock.control<QDateEdit>("stopDateEdit")->date(), QDate(2025, 3, 2));
    QCOMPARE(window.canvas()->engine().shownDate(), QDate(2025, 3, 2));

    const QString designerPdf = dir.filePath(QStringLiteral("designer.pdf"));
    QVERIFY(designerSavesPdf(window, designerPdf));
    // This export takes the options directly and does not read the preset, so the designer's pages
    // are measured against the command line's own.
    const QString cliPdf = dir.filePath(QStringLiteral("cli.pdf"));
    QCOMPARE(runCli(settings + QStringList { "--export", cliPdf }).code, 0);
    // The designer starts the range on the first day of its week, the command line on the
    // day given: the settings the files carry differ, their pages do not.
    const std::vector<std::string> pages = pdfPages(cliPdf);
    QCOMPARE(pages.size(), size_t(1));
    // Sizes and decoded drawings are compared here. Comparing bytes, as designerToCommandLine
    // does, would fail on the differing settings carried in the files.
    QCOMPARE(pdfPages(designerPdf), pages);
}

void TestPresets::designerRefusesNamingKey_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");

    QTest::newRow("bad ruling") << QByteArray(R"({"version": 1, "ruling": "huge"})")
                                << "invalid value 'huge' for --ruling";
    QTest::newRow("bad date") << QByteArray(R"({"version": 1, "from": "March"})")
                              << "invalid value 'March' for --from";
    // The value is a proper number, so it is the designer's list of templates that refuses it, not
    // the reading of options.
    QTest::newRow("template the designer lacks")
            << QByteArray(R"({"version": 1, "template": "999"})") << "template 999:";
    // Each value is valid by itself. They are refused together, because the designer would have to
    // show a span that its template does not step by.
    QTest::newRow("span against the template")
            << QByteArray(R"({"version": 1, "template": "0", "span": "week"})")
            << "span week: the designer steps template 0 by day";
    // The range covers seventeen months. The message names the end date, the value a user would
    // have to change.
    QTest::newRow("more than a year in year span")
            << QByteArray(R"({"version": 1, "template": "30", "from": "2025-01-01",
                              "to": "2026-06-01"})")
            << "to 2026-06-01:";
}

// A value the designer cannot take changes nothing and is named in the message.
void TestPresets::designerRefusesNamingKey()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("bad.json"));
    writeFile(fileName, contents);
    MyWindow window;
    // Taken before the file is opened, so the comparison at the end shows whether any part of the
    // refused file was applied.
    const PresetValues before = window.presetValues();
    QStringList ignored;
    QString error;
    QVERIFY(!window.openSettingsFile(fileName, ignored, error));
    QVERIFY2(error.startsWith(fileName + QStringLiteral(": ")), qPrintable(error));
    QVERIFY2(error.contains(message), qPrintable(error));
    // A half-applied file would show here. Every value has to be checked before the first control
    // is changed.
    QCOMPARE(window.presetValues(), before);
}

void TestPresets::designerReportsUnknownKeys()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("more.json"));
    writeFile(fileName, R"({"version": 1, "colour": "red", "ink": "blue", "template": "11"})");
    MyWindow window;
    QStringList ignored;
    QString error;
    QVERIFY2(window.openSettingsFile(fileName, ignored, error), qPrintable(error));
    // The window does not fail on unknown keys but hands them to the caller, sorted by name, to be
    // reported.
    QCOMPARE(ignored, QStringList({ "colour", "ink" }));
    // The known setting in the same file is still applied.
    QCOMPARE(window.canvas()->engine().currentTemplate(), 11);
    // The text has the same form as the command line's notice, as both are expected to name the
    // file first and then the keys.
    QCOMPARE(PresetFile::ignoredMessage(fileName, ignored),
             fileName + QStringLiteral(": unknown settings ignored: colour, ink"));
}

QTEST_MAIN(TestPresets)
#include "tst_presets.moc"
