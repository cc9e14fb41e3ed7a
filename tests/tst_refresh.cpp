// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mywindow.h"
#include "canvas/pageengine.h"
#include "settings/settingsfile.h"
#include "settings/settingsoptions.h"
#include "cli/batchexport.h"
#include "settings/embeddedsettings.h"
#include "output/pageplan.h"
#include "output/plannerrefresh.h"
#include "settings/plannersections.h"

#include "canvasfixture.h"
#include "clirun.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageLabelDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <set>

namespace {

// Each page's label, read with qpdf's own helper.
QStringList labelsOf(QPDF &pdf)
{
    QPDFPageLabelDocumentHelper helper(pdf);
    QStringList labels;
    // The list gets one entry for each page, so a position in it is also a page index. annotate
    // and the tests rely on that when they turn a label into a page.
    const int count = int(pdf.getAllPages().size());
    for (int page = 0; page < count; ++page) {
        QPDFObjectHandle label = helper.getLabelForPage(page);
        QString text;
        // A page without a label gives no dictionary and so adds an empty string, which keeps the
        // following entries in step with their pages.
        if (label.isDictionary() && label.getKey("/P").isString())
            text = QString::fromStdString(label.getKey("/P").getUTF8Value());
        // The number is written in decimal whatever style /S names. A missing /St counts as 1, so
        // the prefix "2027-" with /S and no /St gives "2027-1". Without /S the label is the prefix
        // alone.
        if (label.isDictionary() && label.getKey("/S").isName())
            text += QString::number(label.getKey("/St").isInteger()
                                            ? label.getKey("/St").getIntValue()
                                            : 1);
        labels << text;
    }
    return labels;
}

// Undoes general filters such as Flate, so two streams compare by what they say and not by how
// they were packed. The bytes are copied with their length, since the buffer has no closing zero
// and goes away with this function.
std::string streamData(QPDFObjectHandle stream)
{
    const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
    return std::string(reinterpret_cast<const char *>(data->getBuffer()), data->getSize());
}

// Gives an empty string where the key is missing or holds something other than a string. The
// caller takes that as an annotation without an identifier.
std::string name(QPDFObjectHandle annotation, const char *key)
{
    QPDFObjectHandle value = annotation.getKey(key);
    return value.isString() ? value.getUTF8Value() : std::string();
}

// What a reader adds when one writes on a page: the kind, the text and the marks that
// identify an annotation, with its appearance stream.
struct Written
{
    // Goes into the file as /NM and is the key by which the annotation is found again after a
    // refresh, so it must differ from entry to entry.
    std::string id;
    // Kept with its leading slash, because it is pasted into PDF syntax as it stands and later
    // compared as a PDF name.
    std::string subtype;
    // The label of the page to write on. A label still finds the page if its index shifts, which
    // makes it the measure of whether an annotation landed rightly.
    QString label;
    std::string body; // the annotation's own entries, in PDF syntax
    std::string appearance; // the appearance stream's content
};

// One fixed list serves both sides: annotate puts it into a file, and refreshCarriesTheHandwriting
// checks the refreshed file against it. An entry added here also changes the count of 4
// annotations that the tests expect in the program's messages.
const std::vector<Written> &writtenByHand()
{
    // Two entries share the page 2027-03-10, so carrying several annotations to one page is
    // covered, and one sits on the month page 2027-03. The days 10 and 15 are also those of the
    // events from writeEvents, so these pages get new content under the handwriting.
    static const std::vector<Written> annotations = {
        { "ink-1", "/Ink", QStringLiteral("2027-03-10"),
          "/Rect [ 100 300 220 360 ] /InkList [ [ 100 300 140 360 180 310 220 350 ] ] /C [ 0 0 1 ]"
          " /BS << /W 2 >> /Contents (ink on the tenth)",
          "0 0 1 RG 2 w 0 0 m 40 60 l 80 10 l 120 50 l S" },
        { "ink-2", "/Ink", QStringLiteral("2027-03-15"),
          "/Rect [ 60 500 160 540 ] /InkList [ [ 60 500 160 540 ] ] /C [ 1 0 0 ]"
          " /Contents (a line on the fifteenth)",
          "1 0 0 RG 1 w 0 0 m 100 40 l S" },
        { "highlight-1", "/Highlight", QStringLiteral("2027-03"),
          "/Rect [ 50 600 250 620 ] /QuadPoints [ 50 620 250 620 50 600 250 600 ] /C [ 1 1 0 ]"
          " /Contents (the month marked)",
          "1 1 0 rg 0 0 200 20 re f" },
        { "note-1", "/Text", QStringLiteral("2027-03-10"),
          "/Rect [ 300 700 320 720 ] /Name /Comment /Contents (call the dentist) /T (me)",
          "1 1 0.5 rg 0 0 20 20 re f" },
    };
    return annotations;
}

// Adds the annotations to the pages of their labels in the PDF file, each with an appearance
// stream, the note with a popup.
void annotate(const QString &fileName)
{
    QPDF pdf;
    pdf.processFile(fileName.toLocal8Bit().constData());
    const QStringList labels = labelsOf(pdf);
    std::vector<QPDFObjectHandle> pages = pdf.getAllPages();
    for (const Written &written : writtenByHand()) {
        // Finds the first page with this label, or -1 if there is none, which the check below must
        // catch before the value is used as an index.
        const int index = int(labels.indexOf(written.label));
        QVERIFY2(index >= 0, qPrintable(written.label));
        QPDFObjectHandle page = pages[size_t(index)];
        // The annotation is made an indirect object so that its popup can refer back to it and the
        // tests can recognise it by its object number.
        QPDFObjectHandle annotation = pdf.makeIndirectObject(QPDFObjectHandle::parse(
                "<< /Type /Annot /Subtype " + written.subtype + " /NM (" + written.id + ") "
                + written.body + " >>"));
        QPDFObjectHandle rect = annotation.getKey("/Rect");
        // The box of the appearance has the size of /Rect but starts at 0 0, since the drawing
        // operators count from there. For ink-1 this is 220 - 100 = 120 wide and 360 - 300 = 60
        // high.
        const double width = rect.getArrayItem(2).getNumericValue()
                - rect.getArrayItem(0).getNumericValue();
        const double height = rect.getArrayItem(3).getNumericValue()
                - rect.getArrayItem(1).getNumericValue();
        QPDFObjectHandle appearance = QPDFObjectHandle::newStream(&pdf, written.appearance);
        appearance.replaceDict(QPDFObjectHandle::parse(
                "<< /Type /XObject /Subtype /Form /BBox [ 0 0 " + std::to_string(width) + ' '
                + std::to_string(height) + " ] >>"));
        // The empty dictionary has to be in place first: getKey then returns a handle to that same
        // dictionary, and setting /N through it changes the annotation itself.
        annotation.replaceKey("/AP", QPDFObjectHandle::parse("<< >>"));
        annotation.getKey("/AP").replaceKey("/N", appearance);
        annotation.replaceKey("/P", page);
        // The existing entries, among them the program's links, are copied into a new array and
        // the annotation goes after them. Since the page is updated on each round, note-1 finds
        // ink-1 already in the list of their common page and keeps it.
        QPDFObjectHandle annots = page.getKey("/Annots");
        QPDFObjectHandle list = QPDFObjectHandle::newArray();
        if (annots.isArray()) {
            for (const QPDFObjectHandle &item : annots.getArrayAsVector())
                list.appendItem(item);
        }
        list.appendItem(annotation);
        // The note and its popup point at each other through /Popup and /Parent, and both stand in
        // the page's list. The popup gets no /NM, so the identifier checks pass over it.
        if (written.subtype == "/Text") {
            QPDFObjectHandle popup = pdf.makeIndirectObject(QPDFObjectHandle::parse(
                    "<< /Type /Annot /Subtype /Popup /Rect [ 320 600 480 720 ] /Open false >>"));
            popup.replaceKey("/Parent", annotation);
            popup.replaceKey("/P", page);
            annotation.replaceKey("/Popup", popup);
            list.appendItem(popup);
        }
        page.replaceKey("/Annots", list);
    }
    // qpdf fetches objects from the source file while it writes, so the output needs a name of its
    // own. The old file is removed before the rename because QFile::rename does not replace an
    // existing file.
    QPDFWriter writer(pdf, (fileName + QStringLiteral(".annotated")).toLocal8Bit().constData());
    writer.write();
    QFile::remove(fileName);
    QVERIFY(QFile::rename(fileName + QStringLiteral(".annotated"), fileName));
}

// The link annotations of each page: rectangle and target page, in page order.
std::vector<std::vector<std::pair<std::string, int>>> linksOf(QPDF &pdf)
{
    std::vector<QPDFObjectHandle> pages = pdf.getAllPages();
    // Links name their target page by object, so this map turns the object number into a page
    // index that can be compared between two files.
    std::map<QPDFObjGen, int> index;
    for (size_t i = 0; i < pages.size(); ++i)
        index[pages[i].getObjGen()] = int(i);
    // Sized for all pages at the start, so a page without annotations keeps an empty entry and the
    // outer index stays the page index.
    std::vector<std::vector<std::pair<std::string, int>>> links(pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        QPDFObjectHandle annots = pages[i].getKey("/Annots");
        if (!annots.isArray())
            continue;
        for (QPDFObjectHandle annotation : annots.getArrayAsVector()) {
            if (!annotation.getKey("/Subtype").isNameAndEquals("/Link"))
                continue;
            // Only an explicit destination array is resolved, by its first item. A link without
            // one, or one whose page is not in this file, gets the target -1.
            QPDFObjectHandle destination = annotation.getKey("/Dest");
            const auto target = destination.isArray()
                    ? index.find(destination.getArrayItem(0).getObjGen())
                    : index.end();
            // The rectangle is kept as its PDF text, so two links are equal only if their numbers
            // are written alike.
            links[i].emplace_back(annotation.getKey("/Rect").unparse(),
                                  target == index.end() ? -1 : target->second);
        }
    }
    return links;
}

// The words of one page (from 0), as pdftotext reads them.
QString pageText(const QString &fileName, int page)
{
    QProcess process;
    // pdftotext counts pages from 1, hence the + 1, and -f and -l with the same number limit it to
    // a single page. The last "-" sends the text to standard output. If the tool cannot be
    // started, the result is an empty string.
    process.start(QStringLiteral("pdftotext"),
                  { QStringLiteral("-f"), QString::number(page + 1), QStringLiteral("-l"),
                    QString::number(page + 1), fileName, QStringLiteral("-") });
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Returns the text of the first metadata element directly under the root, with XML escapes
// resolved. A file that cannot be opened or has no such element gives an empty array, which then
// fails the checks on the settings.
QByteArray svgMetadata(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement()) {
        // Going on without skipping makes the next call descend into the root's children.
        if (xml.name() == QLatin1String("svg"))
            continue;
        if (xml.name() == QLatin1String("metadata"))
            return xml.readElementText().toUtf8();
        // Without this the reader would go into the element's children and report the end of that
        // element as the end of the loop, missing metadata that comes later.
        xml.skipCurrentElement();
    }
    return QByteArray();
}

// The options a settings file holds, compared as the command line reads them back.
OptionValues normalised(const OptionValues &values)
{
    // Reading into fresh settings and writing them out again brings different spellings of the
    // same option to one form. An error only gives a warning here; the comparison in the calling
    // test decides.
    PageSettings settings;
    PrintSettings print;
    const QString error = SettingsOptions::read(values, settings, print);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return SettingsOptions::write(settings, print, false);
}

// Turns the JSON carried by a file into the same form as the expected values of
// settingsInEveryFile. The names collected in ignored are not looked at, and a parse error only
// warns.
OptionValues parsed(const QByteArray &json)
{
    PresetValues values;
    QStringList ignored;
    QString error;
    if (!PresetFile::parse(json, QStringLiteral("settings"), values, ignored, error))
        qWarning("%s", qPrintable(error));
    return normalised(values);
}

// Each page's content streams, decoded.
std::vector<std::string> pageContents(const QString &fileName)
{
    QPDF pdf;
    pdf.processFile(fileName.toLocal8Bit().constData());
    std::vector<std::string> contents;
    for (QPDFObjectHandle page : pdf.getAllPages()) {
        std::string text;
        QPDFObjectHandle streams = page.getKey("/Contents");
        // A page may hold one stream or an array of them. A single one is wrapped in a vector, and
        // the pieces are joined in order, so each page yields one string and the size of the
        // result is the page count.
        for (QPDFObjectHandle stream : streams.isArray() ? streams.getArrayAsVector()
                                                         : std::vector { streams })
            text += streamData(stream);
        contents.push_back(text);
    }
    return contents;
}

} // namespace

// Runs the command line and the designer on files in one temporary folder and reads the results
// back with qpdf, pdftotext and Qt. Qt Test calls initTestCase first and each _data slot before
// the test of the same name. The folder is shared by all tests and rows, so file names must not
// clash unless a file is meant to be reused or overwritten.
class TestRefresh : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void settingsInEveryFile_data();
    void settingsInEveryFile();
    void presetOfAWrittenPdf_data();
    void presetOfAWrittenPdf();
    void presetOfAForeignPdf();

    void refreshCarriesTheHandwriting();
    void refreshMovingPagesIsRefused_data();
    void refreshMovingPagesIsRefused();
    void laterEndAppendsPages();
    void writingAreasStayPut_data();
    void writingAreasStayPut();
    void designerSaysWhatChanges();

private:
    QString path(const QString &name) const { return folder.filePath(name); }
    QString writeEvents();

    // Removed with everything in it when the test object is destroyed.
    QTemporaryDir folder;
};

void TestRefresh::initTestCase()
{
    initTestEnvironment();
    // Without the folder no path in these tests would be usable, and a failure here stops the run
    // before the first test.
    QVERIFY(folder.isValid());
}

// Writes the calendar file on the first call and only returns its name afterwards, so any test can
// call it in any order. It holds a timed event on 10 March 2027 and an all-day event on 15 March;
// the end date of the latter, 16 March, is exclusive in iCalendar.
QString TestRefresh::writeEvents()
{
    const QString fileName = path(QStringLiteral("march.ics"));
    QFile file(fileName);
    if (!file.exists() && file.open(QIODevice::WriteOnly)) {
        file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\n"
                   "BEGIN:VEVENT\r\nUID:dentist\r\nDTSTART:20270310T090000\r\n"
                   "DTEND:20270310T100000\r\nSUMMARY:Dentist\r\nEND:VEVENT\r\n"
                   "BEGIN:VEVENT\r\nUID:review\r\nDTSTART;VALUE=DATE:20270315\r\n"
                   "DTEND;VALUE=DATE:20270316\r\nSUMMARY:Quarterly review\r\nEND:VEVENT\r\n"
                   "END:VCALENDAR\r\n");
    }
    return fileName;
}

// The suffix of the output name decides how the test reads the settings back. Rows with the same
// suffix need different base names, because the test gathers image files by name pattern and would
// otherwise pick up those of an earlier row.
void TestRefresh::settingsInEveryFile_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("output");

    // The flag --moon stands last here and before --layout in the rows on sheets, which covers
    // both ways the test recognises an option without a value.
    const QStringList week = { "--template", "10", "--from", "2027-03-01", "--to", "2027-03-14",
                               "--paper", "a5", "--theme", "contrast", "--moon" };
    QTest::newRow("pdf") << week << "pages.pdf";
    QTest::newRow("pdf on sheets") << (week + QStringList { "--layout", "2up", "--crop-marks" })
                                   << "sheets.pdf";
    QTest::newRow("planner") << QStringList { "--planner", "20,0", "--from", "2027-03-01",
                                              "--to", "2027-03-31", "--paper", "remarkable2" }
                             << "planner.pdf";
    QTest::newRow("svg") << week << "pages.svg";
    QTest::newRow("svg on sheets") << (week + QStringList { "--layout", "2up" }) << "sheets.svg";
    QTest::newRow("png") << week << "pages.png";
}

// Every file written carries the settings that made it, and the program's version: read back,
// they are the settings given.
void TestRefresh::settingsInEveryFile()
{
    QFETCH(QStringList, options);
    QFETCH(QString, output);
    const QString target = path(output);
    const CliRun run = runCli(QStringList { "--export", target } + options);
    QVERIFY2(run.code == 0, qPrintable(run.err));

    PageSettings settings;
    PrintSettings print;
    QStringList arguments;
    // Joins each option to its value, so "--paper", "a5" becomes "--paper=a5", and steps over the
    // value. An option is a flag if it is the last entry or the next one starts with "--"; a value
    // that itself starts with "--" would therefore be misread.
    for (int i = 0; i < options.size(); ++i) {
        const bool flag = i + 1 == options.size() || options.at(i + 1).startsWith("--");
        arguments << (flag ? options.at(i) : options.at(i) + '=' + options.at(i + 1));
        if (!flag)
            ++i;
    }
    QVERIFY(SettingsOptions::read(SettingsOptions::fromArguments(arguments), settings, print)
                    .isEmpty());
    // The expected values come straight from the options, without the exported file. The last
    // argument must be the same as in normalised, or the two sides would not be comparable.
    const OptionValues expected = SettingsOptions::write(settings, print, false);

    std::vector<QByteArray> carried;
    if (output.endsWith(".pdf")) {
        QByteArray json;
        // readPdf returns an error message, so an empty string means that the settings were found.
        QCOMPARE(EmbeddedSettings::readPdf(target, &json), QString());
        carried.push_back(json);
        QPDF pdf;
        pdf.processFile(target.toLocal8Bit().constData());
        QPDFObjectHandle names = pdf.getRoot().getKey("/Names").getKey("/EmbeddedFiles");
        QVERIFY(names.isDictionary());
    } else {
        // The image formats give numbered or otherwise marked files, not the name asked for:
        // pages.svg is looked up as pages.*.svg. The list must not be empty, or the loop over the
        // files would pass without checking one.
        const QStringList files = QDir(folder.path())
                                          .entryList({ QFileInfo(output).completeBaseName()
                                                       + ".*." + QFileInfo(output).suffix() });
        QVERIFY(!files.isEmpty());
        for (const QString &file : files) {
            if (output.endsWith(".svg")) {
                carried.push_back(svgMetadata(path(file)));
            } else {
                QImageReader reader(path(file));
                carried.push_back(reader.text(EmbeddedSettings::pngKey()).toUtf8());
            }
        }
    }
    for (const QByteArray &json : carried) {
        // This looks at the raw text, so it also depends on the JSON having no space after the
        // colon.
        QVERIFY2(json.contains("\"program\":\""), json.constData());
        QCOMPARE(parsed(json), expected);
    }
}

void TestRefresh::presetOfAWrittenPdf_data()
{
    QTest::addColumn<QStringList>("options");

    // writeEvents runs while the rows are built, so the calendar file exists before the test
    // passes its path to the program.
    QTest::newRow("day pages with events")
            << QStringList { "--template", "0", "--from", "2027-03-08", "--to", "2027-03-16",
                             "--events", writeEvents(), "--holidays", "us", "--ruling",
                             "wide", "--margins", "0.5in", "--theme", "colour" };
    QTest::newRow("planner") << QStringList { "--planner", "20,0,notes:1", "--from", "2027-03-01",
                                              "--to", "2027-03-20", "--paper", "remarkable2",
                                              "--week-numbers", "none" };
}

// Options read from a PDF the program wrote give the same pages as the options given.
void TestRefresh::presetOfAWrittenPdf()
{
    QFETCH(QStringList, options);
    const QString first = path(QStringLiteral("given.pdf"));
    const QString second = path(QStringLiteral("again.pdf"));
    CliRun run = runCli(QStringList { "--export", first } + options);
    QVERIFY2(run.code == 0, qPrintable(run.err));
    run = runCli({ "--preset", first, "--export", second });
    QVERIFY2(run.code == 0, qPrintable(run.err));
    // A zero exit code is not enough: a preset taken from the program's own file must not give a
    // single message either.
    QCOMPARE(run.err, QString());
    const std::vector<std::string> expected = pageContents(first);
    // Guards the comparison below, which would say little about a file with one page or none. The
    // drawn content of the pages is compared, not the bytes of the files.
    QVERIFY(expected.size() > 1);
    QCOMPARE(pageContents(second), expected);
}

// A PDF from elsewhere holds no settings: --preset says so and writes nothing.
void TestRefresh::presetOfAForeignPdf()
{
    QPDF pdf;
    pdf.emptyPDF();
    const QString foreign = path(QStringLiteral("foreign.pdf"));
    QPDFWriter writer(pdf, foreign.toLocal8Bit().constData());
    writer.write();
    const QString target = path(QStringLiteral("from-foreign.pdf"));
    const CliRun run = runCli({ "--preset", foreign, "--export", target });
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains(QStringLiteral("holds no settings")), qPrintable(run.err));
    QVERIFY(!QFile::exists(target));
}

// Works with three files: the old planner with annotations, its refreshed version with events and
// another theme, and a fresh export with the same settings. The refreshed file is checked against
// the old one for labels and handwriting, and against the fresh one for links, so both losses and
// doublings show.
void TestRefresh::refreshCarriesTheHandwriting()
{
    const QString old = path(QStringLiteral("written-in.pdf"));
    const QString refreshed = path(QStringLiteral("refreshed.pdf"));
    const QString fresh = path(QStringLiteral("fresh.pdf"));
    const QStringList planner = { "--planner", "20,0", "--from", "2027-03-01", "--to",
                                  "2027-03-31", "--paper", "remarkable2" };
    CliRun run = runCli(QStringList { "--export", old } + planner);
    QVERIFY2(run.code == 0, qPrintable(run.err));
    annotate(old);
    // A failed check inside annotate returns from annotate alone, so this test has to stop by
    // itself.
    if (QTest::currentTestFailed())
        return;
    // Neither change moves a page; one that did would be refused, as refreshMovingPagesIsRefused
    // shows.
    const QStringList changes = { "--events", writeEvents(), "--theme", "colour" };
    run = runCli(QStringList { "--refresh", old, "--export", refreshed } + changes);
    QVERIFY2(run.code == 0, qPrintable(run.err));
    // The count is that of writtenByHand. The note's popup is a fifth annotation in the file but
    // is not counted by itself.
    QVERIFY2(run.out.contains(QStringLiteral("Carried 4 annotations over, 0 without a page")),
             qPrintable(run.out));
    // The same settings written without a file to refresh.
    run = runCli(QStringList { "--preset", old, "--export", fresh } + changes);
    QVERIFY2(run.code == 0, qPrintable(run.err));

    QPDF before;
    before.processFile(old.toLocal8Bit().constData());
    QPDF after;
    after.processFile(refreshed.toLocal8Bit().constData());
    QPDF plain;
    plain.processFile(fresh.toLocal8Bit().constData());
    const QStringList oldLabels = labelsOf(before);
    const QStringList newLabels = labelsOf(after);
    // With equal labels a page index means the same day in both files, which the checks on page
    // text below rely on.
    QCOMPARE(newLabels, oldLabels);

    // Every annotation but the program's links on one page only (links with the same place
    // and target may be one annotation that several pages list), and every written one on
    // its label's page.
    std::vector<QPDFObjectHandle> pages = after.getAllPages();
    std::map<QPDFObjGen, int> pageOf;
    std::map<std::string, QPDFObjectHandle> byId;
    std::map<std::string, int> idPage;
    for (size_t i = 0; i < pages.size(); ++i) {
        QPDFObjectHandle annots = pages[i].getKey("/Annots");
        if (!annots.isArray())
            continue;
        for (QPDFObjectHandle annotation : annots.getArrayAsVector()) {
            // Direct objects all have the object number 0, so the map below could not tell them
            // apart.
            QVERIFY(annotation.isIndirect());
            if (annotation.getKey("/Subtype").isNameAndEquals("/Link"))
                continue;
            // emplace reports false if the object is already in the map, which happens when a
            // second page lists it or the same page lists it twice.
            QVERIFY2(pageOf.emplace(annotation.getObjGen(), int(i)).second,
                     "an annotation is on two pages");
            const std::string id = name(annotation, "/NM");
            if (!id.empty()) {
                // Catches an annotation that was copied twice: the copies have different object
                // numbers but the same identifier.
                QVERIFY2(byId.emplace(id, annotation).second, id.c_str());
                idPage[id] = int(i);
            }
        }
    }
    QCOMPARE(byId.size(), writtenByHand().size());
    for (const Written &written : writtenByHand()) {
        QPDFObjectHandle annotation = byId.at(written.id);
        const int page = idPage.at(written.id);
        QCOMPARE(newLabels.at(page), written.label);
        QVERIFY(annotation.getKey("/Subtype").isNameAndEquals(written.subtype));
        // /P must name the page in the new file, not a copy of the old page brought along with the
        // annotation.
        QVERIFY(annotation.getKey("/P").getObjGen() == pages[size_t(page)].getObjGen());
        // Built from the same text as in annotate, so the two must be changed together. Parsing it
        // gives both sides the same number and string formatting when they are unparsed.
        QPDFObjectHandle original = QPDFObjectHandle::parse(
                "<< /Type /Annot /Subtype " + written.subtype + " /NM (" + written.id + ") "
                + written.body + " >>");
        // A key that the subtype does not use is null on both sides and compares equal, such as
        // /QuadPoints for ink.
        for (const char *key : { "/Rect", "/Contents", "/InkList", "/QuadPoints", "/C" })
            QCOMPARE(annotation.getKey(key).unparse(), original.getKey(key).unparse());
        QCOMPARE(streamData(annotation.getKey("/AP").getKey("/N")), written.appearance);
        if (written.subtype == "/Text") {
            QPDFObjectHandle popup = annotation.getKey("/Popup");
            QVERIFY(popup.isDictionary());
            QVERIFY(popup.getKey("/Parent").getObjGen() == annotation.getObjGen());
            // pageOf is filled from the /Annots lists, so this also proves that the popup is
            // listed on the page and not merely reachable from the note.
            QCOMPARE(pageOf.at(popup.getObjGen()), page);
            QVERIFY(popup.getKey("/P").getObjGen() == pages[size_t(page)].getObjGen());
        }
    }

    // The links are those of the same planner written afresh, none doubled.
    QCOMPARE(linksOf(after), linksOf(plain));
    // Equal lists could still share a broken link, so each target must also be a page of the file
    // and not the -1 of linksOf.
    for (const auto &links : linksOf(after)) {
        for (const auto &link : links)
            QVERIFY(link.second >= 0);
    }

    // The events are on their pages.
    const int tenth = int(newLabels.indexOf(QStringLiteral("2027-03-10")));
    const int fifteenth = int(newLabels.indexOf(QStringLiteral("2027-03-15")));
    QVERIFY(pageText(refreshed, tenth).contains(QStringLiteral("Dentist")));
    QVERIFY(pageText(refreshed, fifteenth).contains(QStringLiteral("Quarterly review")));
    // Shows that the event came with the refresh. The search minds upper and lower case, so the
    // handwritten note "call the dentist" cannot be taken for the event.
    QVERIFY(!pageText(old, tenth).contains(QStringLiteral("Dentist")));

    // The refreshed file carries its new settings, to be refreshed again.
    QByteArray json;
    QCOMPARE(EmbeddedSettings::readPdf(refreshed, &json), QString());
    // Only the file name is looked for, since the temporary folder differs from run to run.
    QVERIFY(json.contains("march.ics"));
    QVERIFY(json.contains("\"theme\":\"colour\""));
}

// The old planner has the month on page 1 and the days from page 2 on, and the messages count
// pages from 1. So 21 March is page 22, the first one lost when the end moves to 20 March. With an
// end in April the second month page takes place 2, where 1 March was.
void TestRefresh::refreshMovingPagesIsRefused_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("message");

    QTest::newRow("later start") << QStringList { "--from", "2027-03-02" }
                                 << "page 1 (2027-03) would move, since --from changed";
    QTest::newRow("earlier end") << QStringList { "--to", "2027-03-20" }
                                 << "page 22 (2027-03-21) would have no page in the new file";
    QTest::newRow("other paper") << QStringList { "--paper", "a5" }
                                 << "page 1 (2027-03) would move, since --paper changed";
    QTest::newRow("other ruling") << QStringList { "--ruling", "wide" }
                                  << "page 1 (2027-03) would move, since --ruling changed";
    QTest::newRow("other sections") << QStringList { "--planner", "0,20" }
                                    << "page 1 (2027-03) would move, since --planner changed";
    QTest::newRow("later end in a planner")
            << QStringList { "--to", "2027-04-30" }
            << "page 2 (2027-03-01) would move; the new file has 2027-04 there";
}

// A change that would move pages is refused, and nothing is written.
void TestRefresh::refreshMovingPagesIsRefused()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, message);
    const QString old = path(QStringLiteral("march-planner.pdf"));
    // The first row writes the old planner and later rows reuse it. The refresh reads it and
    // writes elsewhere, so the rows do not affect each other.
    if (!QFile::exists(old)) {
        const CliRun run = runCli({ "--export", old, "--planner", "20,0", "--from", "2027-03-01",
                                    "--to", "2027-03-31", "--paper", "remarkable2" });
        QVERIFY2(run.code == 0, qPrintable(run.err));
    }
    const QString target = path(QStringLiteral("refused.pdf"));
    const CliRun run = runCli(QStringList { "--refresh", old, "--export", target } + changes);
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // All rows share this target name, so a file left by one row would also fail the rows after
    // it.
    QVERIFY(!QFile::exists(target));
}

// In one section a later end only adds pages after those of the old file.
void TestRefresh::laterEndAppendsPages()
{
    const QString old = path(QStringLiteral("days.pdf"));
    const QString target = path(QStringLiteral("days-longer.pdf"));
    CliRun run = runCli({ "--export", old, "--template", "0", "--from", "2027-03-01", "--to",
                          "2027-03-10" });
    QVERIFY2(run.code == 0, qPrintable(run.err));
    run = runCli({ "--refresh", old, "--export", target, "--to", "2027-03-14", "--events",
                   writeEvents() });
    QVERIFY2(run.code == 0, qPrintable(run.err));
    // The old file has one page for each day from 1 to 10 March. An end on 14 March adds four,
    // which makes the 14 pages checked below.
    QVERIFY2(run.out.contains(QStringLiteral("10 pages in their places, 4 added")),
             qPrintable(run.out));
    QCOMPARE(pageContents(target).size(), size_t(14));
    // Index 9 is 10 March, one of the old pages: pages that keep their places are still drawn anew
    // with the events.
    QVERIFY(pageText(target, 9).contains(QStringLiteral("Dentist")));
}

// Each range includes 10 March, because the test demands at least one page with the event
// "Dentist" printed on it.
void TestRefresh::writingAreasStayPut_data()
{
    QTest::addColumn<QStringList>("options");

    QTest::newRow("planner")
            << QStringList { "--planner", "30,20,10,0,notes:1", "--from", "2027-03-01", "--to",
                             "2027-03-31", "--paper", "remarkable2" };
    QTest::newRow("week pages") << QStringList { "--template", "10", "--from", "2027-03-01",
                                                 "--to", "2027-03-21" };
    QTest::newRow("day pages with hours")
            << QStringList { "--template", "0", "--from", "2027-03-08", "--to", "2027-03-16",
                             "--hours", "7-19", "--paper", "a5" };
}

// New events, holidays and the moon change what is printed, not where one writes: the lines
// and boxes of every page are where they were.
void TestRefresh::writingAreasStayPut()
{
    QFETCH(QStringList, options);
    const QStringList changes = { "--events", writeEvents(), "--holidays", "us", "--moon" };
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    PageEngine before;
    PageEngine after;
    // Both exports are only configured, to fill an engine from a command line. The pages are then
    // drawn in memory, and the output name in the arguments just completes the command line.
    BatchExport first(outStream, errStream, false);
    BatchExport second(outStream, errStream, false);
    const QStringList base = QStringList { "tessarays", "--export", "x.pdf" } + options;
    QVERIFY2(first.configure(base, before), qPrintable(err));
    QVERIFY2(second.configure(base + changes, after), qPrintable(err));
    std::vector<SectionRequest> sections;
    // The sections are read from the first engine and used for both plans, which is right because
    // the changes do not touch --planner. Without that option the plan follows the date range.
    const bool planner = options.contains("--planner");
    if (planner)
        QCOMPARE(PlannerSections::read(before.settings().planner, sections), QString());
    const PagePlan plan = planner ? PagePlan::forSections(before, sections)
                                  : PagePlan::forRange(before);
    const PagePlan planAfter = planner ? PagePlan::forSections(after, sections)
                                       : PagePlan::forRange(after);
    // Must hold before the loop below, which pairs the pages of the two plans by index.
    QCOMPARE(planAfter.size(), plan.size());
    int withEvents = 0;

    // The ruled geometry of a page: its lines and the outlines of its boxes and cells.
    QStringList printed;
    // Draws one page into a recording device and returns its outlined shapes as text. Coordinates
    // are rounded to three decimals, so tiny rounding differences do not count. As a side effect
    // the printed words are added to the list captured from outside.
    const auto geometry = [&printed](PageEngine &engine, const PlannedPage &page) {
        RecordingDevice device;
        record(device, [&](QPainter &painter) { engine.drawPlannedPage(page, painter); });
        std::vector<QString> shapes;
        for (const DrawCall &call : device.calls()) {
            // Shapes without a pen are left out, so a plain fill may come, go or change without
            // failing the comparison.
            if (call.kind == DrawCall::Line && call.hasPen())
                shapes.push_back(QStringLiteral("line %1 %2 %3 %4")
                                         .arg(call.line.x1(), 0, 'f', 3)
                                         .arg(call.line.y1(), 0, 'f', 3)
                                         .arg(call.line.x2(), 0, 'f', 3)
                                         .arg(call.line.y2(), 0, 'f', 3));
            else if (call.kind == DrawCall::Rect && call.hasPen())
                shapes.push_back(QStringLiteral("box %1 %2 %3 %4")
                                         .arg(call.rect.x(), 0, 'f', 3)
                                         .arg(call.rect.y(), 0, 'f', 3)
                                         .arg(call.rect.width(), 0, 'f', 3)
                                         .arg(call.rect.height(), 0, 'f', 3));
            else if (call.kind == DrawCall::Text)
                printed << call.text;
        }
        // Sorting makes the comparison independent of the order of painting, while a shape drawn
        // twice still counts twice.
        std::sort(shapes.begin(), shapes.end());
        return shapes;
    };
    for (int i = 0; i < plan.size(); ++i) {
        const PlannedPage &page = plan.at(i);
        QCOMPARE(planAfter.at(i).date, page.date);
        QCOMPARE(planAfter.at(i).templateNumber, page.templateNumber);
        const std::vector<QString> old = geometry(before, page);
        // Two pages without any shapes would compare equal and prove nothing.
        QVERIFY(!old.empty());
        // Drops the words of the old page just drawn, so that the search below sees only those of
        // the page with the changes.
        printed.clear();
        QCOMPARE(geometry(after, planAfter.at(i)), old);
        if (printed.join(' ').contains(QStringLiteral("Dentist")))
            ++withEvents;
    }
    // The comparison means something only where the events are printed.
    QVERIFY(withEvents > 0);
}

// The designer's refresh takes the old file's settings with the designer's calendar files
// and looks, and says what stays, what is added and what is carried over.
void TestRefresh::designerSaysWhatChanges()
{
    const QString old = path(QStringLiteral("designer-old.pdf"));
    CliRun run = runCli({ "--export", old, "--planner", "20,0", "--from", "2027-03-01", "--to",
                          "2027-03-31", "--paper", "remarkable2" });
    QVERIFY2(run.code == 0, qPrintable(run.err));
    annotate(old);
    MyWindow window;
    QAction *action = window.findChild<QAction *>(QStringLiteral("actionRefreshPlanner"));
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    // Starts from the window's present values and replaces two of them, so that the look and the
    // calendar files come from the designer while the rest can be seen to come from the old file.
    PresetValues look = window.presetValues();
    look.insert(QStringLiteral("theme"), { QStringLiteral("dark") });
    look.insert(QStringLiteral("events"), { writeEvents() });
    QCOMPARE(window.applyPreset(look), QString());

    PlannerRefresh refresh;
    PageEngine engine;
    PagePlan plan;
    PrintSettings print;
    // Fills the engine, the plan and the print settings for the calls below; an empty string means
    // that the refresh is possible.
    QCOMPARE(window.prepareRefresh(old, refresh, engine, plan, print), QString());
    // One month page and 31 day pages.
    QCOMPARE(plan.size(), 32);
    QCOMPARE(engine.settings().planner, QStringLiteral("20,0"));
    QCOMPARE(engine.settings().from, QDate(2027, 3, 1));
    const QString summary = window.refreshSummary(refresh, engine, plan, print);
    QVERIFY2(summary.contains(QStringLiteral("32 pages stay in their places, 0 pages are added")),
             qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("4 annotations")), qPrintable(summary));
    // The summary names the options that differ from the old file. --paper must be missing,
    // because the paper is taken from that file and not from the window.
    QVERIFY2(summary.contains(QStringLiteral("--events")) && summary.contains("--theme")
                     && !summary.contains("--paper"),
             qPrintable(summary));

    PlannerRefresh::Carried carried;
    const QString target = path(QStringLiteral("designer-new.pdf"));
    // Writes with the same engine and plan that prepareRefresh filled, so the file matches what
    // the summary announced.
    const ExportResult result = refresh.write(engine, plan, target, &carried);
    QCOMPARE(result.status, ExportResult::Complete);
    QCOMPARE(carried.annotations, 4);
    // Index 10 is 10 March here, since the month page comes first at index 0 and 1 March is at
    // index 1.
    QVERIFY(pageText(target, 10).contains(QStringLiteral("Dentist")));
}

// Supplies main() with the application object that the designer's window needs. The moc file is
// included at the end because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestRefresh)
#include "tst_refresh.moc"
