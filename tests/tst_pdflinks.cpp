// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/translation.h"
#include "output/pdfcontent.h"
#include "output/pdflinks.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFOutlineObjectHelper.hh>

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <limits>

namespace {

// Builds small PDFs in memory with Qt's writer, sends them through addPdfExtras and reads the
// result back with qpdf, checking links, bookmarks, page labels and document info. Failing calls
// must give empty bytes and an exact or leading reason text. The six-page document that most tests
// share is made once, before the first table is filled. Page numbers in the input count from zero,
// while the error texts count pages and links from one. A last pair of functions checks
// shortenContentNumbers on plain content streams without a PDF around them.
struct TestPage
{
    // Width and height in upright form. A landscape orientation swaps them, so 612 x 792 becomes a
    // page 792 wide and 612 high.
    QSizeF points;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// Sizes are in points, 72 to the inch: 612 x 792 is 8.5 x 11 inches, and 396 x 612 below is 5.5 x
// 8.5.
const QSizeF letter(612, 792);
const QSizeF statement(396, 612);

// ExactMatch keeps a nearly equal size from snapping to a standard one. The empty margins put the
// painter's origin at the paper's corner, so dots can be converted to page coordinates without an
// offset.
QPageLayout layoutFor(const TestPage &page)
{
    return QPageLayout(QPageSize(page.points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                       page.orientation, QMarginsF());
}

// A PDF from Qt's writer at 1200 dpi with a frame and the page number on every page.
QByteArray makePdf(const std::vector<TestPage> &pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    // documentInfo() looks for this text again, to show that a new title and subject leave the
    // writer's own entry in place.
    writer.setCreator(QStringLiteral("writer side"));
    // The painter opens the first page as it starts, so the first layout has to be set before it.
    // This also means that the list must not be empty.
    writer.setPageLayout(layoutFor(pages.front()));
    QPainter painter(&writer);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            // A layout set while painting applies from the next page on, hence before newPage().
            // The other way round, each page would get the size of the one before it.
            writer.setPageLayout(layoutFor(pages[i]));
            writer.newPage();
        }
        // The frame starts half an inch from the left and top edges and is 2 x 1 inches large. The
        // first link of sampleExtras() covers the same rectangle.
        painter.drawRect(QRect(600, 600, 2400, 1200));
        painter.drawText(QPoint(900, 1400), QString::number(i + 1));
    }
    // Ending the painter makes the writer finish the file with its cross-reference table and
    // trailer. This must happen before the bytes are returned, as the painter's destructor would
    // run too late.
    painter.end();
    return bytes;
}

// Upright Statement pages only. The count must be at least 1, because the other overload reads the
// first page's layout unconditionally.
QByteArray makePdf(int pageCount)
{
    return makePdf(std::vector<TestPage>(size_t(pageCount), TestPage { statement }));
}

// The result read back with qpdf, independently of the code under test.
class Readback
{
public:
    // qpdf reads from the caller's buffer for as long as the QPDF object lives, so the bytes are
    // kept in a member and parsed from there, not from the argument.
    explicit Readback(const QByteArray &bytes)
        : data(bytes)
    {
        pdf.processMemoryFile("result", data.constData(), size_t(data.size()));
    }

    const std::vector<QPDFObjectHandle> &pages() { return pdf.getAllPages(); }

    // The index of a page object of the file, or -1 for anything else.
    int pageIndex(QPDFObjectHandle object)
    {
        // A direct object has no object number of its own and so cannot be told apart by one. A
        // destination has to refer to its page indirectly.
        if (!object.isIndirect())
            return -1;
        const std::vector<QPDFObjectHandle> &all = pages();
        for (size_t i = 0; i < all.size(); ++i) {
            // Compares identity, not content: a copy of a page under another object number does
            // not count as a page of the file.
            if (all[i].getObjGen() == object.getObjGen())
                return int(i);
        }
        return -1;
    }

    // Gives the links in the order of the page's /Annots array, which linksLeadToPagesOfTheFile()
    // relies on. The page index must be in range.
    std::vector<QPDFObjectHandle> linkAnnotations(int page)
    {
        std::vector<QPDFObjectHandle> links;
        QPDFObjectHandle pageObject = pages()[size_t(page)];
        QPDFObjectHandle annots = pageObject.getKey("/Annots");
        // A page without annotations yields a null object here, which ends in an empty list and
        // not in an error.
        if (!annots.isArray())
            return links;
        for (QPDFObjectHandle annotation : annots.getArrayAsVector()) {
            if (annotation.getKey("/Subtype").isNameAndEquals("/Link"))
                links.push_back(annotation);
        }
        return links;
    }

    // The page a destination array opens whole; -1 when it is not such a destination.
    int fitDestination(QPDFObjectHandle dest)
    {
        // Accepts exactly the form [page /Fit]. The array test comes first because the other two
        // conditions read array items.
        if (!dest.isArray() || dest.getArrayNItems() != 2
            || !dest.getArrayItem(1).isNameAndEquals("/Fit"))
            return -1;
        return pageIndex(dest.getArrayItem(0));
    }

    // Declared before pdf so that it is filled first and destroyed last, since pdf keeps reading
    // from it.
    QByteArray data;
    QPDF pdf;
};

QString utf8(QPDFObjectHandle text)
{
    return text.isString() ? QString::fromStdString(text.getUTF8Value()) : QStringLiteral("<none>");
}

// Integers and reals are read alike, so a border written as 0 0 0 equals one written with decimal
// places.
std::vector<double> numbers(QPDFObjectHandle array)
{
    std::vector<double> values;
    for (QPDFObjectHandle item : array.getArrayAsVector())
        values.push_back(item.getNumericValue());
    return values;
}

// One line per bookmark, indented by level: title, target page and /Count.
void describeOutline(Readback &result, const std::vector<QPDFOutlineObjectHelper> &items, int depth,
                     QStringList &lines)
{
    // Each item's line comes before those of its children, so the list follows the order of a
    // fully unfolded tree. A bookmark without a usable destination shows -1 as its page.
    for (QPDFOutlineObjectHelper item : items) {
        // At depth 1, an item "März" for page 1 with a count of 2 gives "  März -> 1 (2)". An item
        // without /Count shows 0.
        lines << QStringLiteral("%1%2 -> %3 (%4)")
                         .arg(QString(depth * 2, QLatin1Char(' ')),
                              QString::fromStdString(item.getTitle()))
                         .arg(result.fitDestination(item.getDest()))
                         .arg(item.getCount());
        describeOutline(result, item.getKids(), depth + 1, lines);
    }
}

// Checks the links between the outline items under parent: each names parent as its parent,
// its predecessor as /Prev, and parent's /Last is the final one.
void checkOutlineChain(QPDFObjectHandle parent)
{
    // Stays uninitialized until the first item has been checked, which is how the loop tells the
    // first item, the one that must have no /Prev, from the others.
    QPDFObjectHandle previous;
    // A missing /Next reads as null and ends the walk. A chain that ran back to an earlier item
    // would stop at the /Prev comparison, because that item names a different predecessor.
    for (QPDFObjectHandle item = parent.getKey("/First"); !item.isNull();
         item = item.getKey("/Next")) {
        QVERIFY(item.isIndirect());
        QCOMPARE(item.getKey("/Parent").getObjGen(), parent.getObjGen());
        if (previous.isInitialized())
            QCOMPARE(item.getKey("/Prev").getObjGen(), previous.getObjGen());
        else
            QVERIFY(!item.hasKey("/Prev"));
        checkOutlineChain(item);
        // A failed check leaves just the function it stands in, so after the recursive call the
        // failure has to be looked up to end this level too.
        if (QTest::currentTestFailed())
            return;
        previous = item;
    }
    // With no items there is nothing for /Last to point to, so leaves of the tree pass without
    // this check.
    if (previous.isInitialized())
        QCOMPARE(parent.getKey("/Last").getObjGen(), previous.getObjGen());
}

// Bookmarks in German and French for a six-page document.
std::vector<PdfOutlineItem> sampleOutline(bool yearOpen, bool monthOpen)
{
    // The six bookmarks lead to pages 0 to 5 in reading order, one each, so that a mixed-up target
    // shows. The items are copied into their parents, so the children must be complete before
    // that.
    PdfOutlineItem march { QStringLiteral("März"), 1, {}, monthOpen };
    march.children = { { QStringLiteral("Woche 10"), 2, {}, false },
                       { QStringLiteral("Mittwoch, 10. März"), 3, {}, false } };
    PdfOutlineItem year { QStringLiteral("Jahr 2027"), 0, {}, yearOpen };
    year.children = { march, { QStringLiteral("Décembre"), 4, {}, false } };
    // The pencil sign is not in PDFDocEncoding, so this title comes back intact only if it was
    // stored as Unicode text.
    return { year, { QStringLiteral("Notizen ✎"), 5, {}, false } };
}

// The links are sorted by page because the test that reads them back goes page by page and
// compares in that order. They cover two links on one page, a jump forward, a jump back and a link
// to its own page.
PdfExtras sampleExtras()
{
    PdfExtras extras;
    extras.links = { { 0, QRectF(600, 600, 2400, 1200), 3 },
                     { 0, QRectF(3000, 600, 1200, 1200), 5 },
                     { 2, QRectF(100, 100, 50, 50), 0 },
                     { 5, QRectF(0, 0, 1200, 1200), 5 } };
    extras.outline = sampleOutline(true, false);
    extras.labels = { { 1, QStringLiteral("Janvier") } };
    extras.title = QStringLiteral("Planer 2027");
    return extras;
}

} // namespace

// Qt Test runs the slots in the order of declaration, initTestCase() first. A slot whose name ends
// in _data fills the table for the slot of the same name without it, which then runs once per row.
class TestPdfLinks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void passesQpdfCheck_data();
    void passesQpdfCheck();
    void linksLeadToPagesOfTheFile();
    void rectanglesInPoints_data();
    void rectanglesInPoints();
    void outlineTree_data();
    void outlineTree();
    void pageLabels_data();
    void pageLabels();
    void documentInfo();
    void refusesInputThatIsNoPdf_data();
    void refusesInputThatIsNoPdf();
    void refusesPagesOutOfRange_data();
    void refusesPagesOutOfRange();
    void refusesLinksOnAPageWithoutSize();
    void reasonsInTheCatalogues_data();
    void reasonsInTheCatalogues();
    void partsPutTogether_data();
    void partsPutTogether();
    void refusesSourcesThatAreNotGiven_data();
    void refusesSourcesThatAreNotGiven();
    void contentNumbersShortened_data();
    void contentNumbersShortened();

private:
    // Filled in initTestCase() and only read afterwards. Tests that need a damaged file change a
    // copy, so the order of the tests does not matter.
    QByteArray sixPages;
};

// A failure here stops the remaining tests, which would otherwise all work on unusable input.
void TestPdfLinks::initTestCase()
{
    sixPages = makePdf(6);
    QVERIFY(sixPages.startsWith("%PDF-"));
}

// The row without extras checks that rewriting the file alone already gives a valid PDF.
void TestPdfLinks::passesQpdfCheck_data()
{
    QTest::addColumn<bool>("withExtras");
    QTest::newRow("nothing added") << false;
    QTest::newRow("links, outline, labels, title") << true;
}

void TestPdfLinks::passesQpdfCheck()
{
    QFETCH(bool, withExtras);
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (qpdf.isEmpty())
        QSKIP("the qpdf program is not installed");

    QString error;
    const QByteArray result
            = addPdfExtras(sixPages, withExtras ? sampleExtras() : PdfExtras(), &error);
    // Empty bytes are the sign of failure, and the error text then explains it. On success the
    // text must stay empty.
    QVERIFY2(!result.isEmpty(), qPrintable(error));
    QVERIFY(error.isEmpty());

    // Removes itself with its content when the function is left, also by a failed check.
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("result.pdf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(result), result.size());
    // Closing writes out what is still buffered, so that the other program sees the complete file.
    file.close();
    QProcess check;
    check.start(qpdf, { QStringLiteral("--check"), file.fileName() });
    QVERIFY(check.waitForFinished());
    const QByteArray report = check.readAllStandardOutput() + check.readAllStandardError();
    // The qpdf program exits with 3 when it has only warnings, so requiring 0 rules those out as
    // well.
    QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
             report.constData());
    QVERIFY2(report.contains("No syntax or stream encoding errors found"), report.constData());

    // Readers that know only plain PDF 1.4 still open the file.
    QVERIFY(result.startsWith("%PDF-1.4"));
    Readback readback(result);
    QCOMPARE(readback.pages().size(), size_t(6));
}

void TestPdfLinks::linksLeadToPagesOfTheFile()
{
    const PdfExtras extras = sampleExtras();
    QString error;
    Readback result(addPdfExtras(sixPages, extras, &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    std::vector<std::pair<int, int>> found;
    for (int page = 0; page < 6; ++page) {
        for (QPDFObjectHandle link : result.linkAnnotations(page)) {
            QVERIFY(link.isIndirect());
            QVERIFY(link.getKey("/Type").isNameAndEquals("/Annot"));
            // A border of width zero keeps viewers from drawing a frame around the link.
            QCOMPARE(numbers(link.getKey("/Border")), std::vector<double>({ 0, 0, 0 }));
            const int target = result.fitDestination(link.getKey("/Dest"));
            // Both a destination of another form and one to an object outside the page tree give
            // -1.
            QVERIFY2(target >= 0, "the destination is not a page of the file");
            found.emplace_back(page, target);
        }
    }
    std::vector<std::pair<int, int>> expected;
    for (const PdfLink &link : extras.links)
        expected.emplace_back(link.page, link.targetPage);
    // Comparing the whole lists also catches links that are missing, doubled or on the wrong page.
    QCOMPARE(found, expected);
}

void TestPdfLinks::rectanglesInPoints_data()
{
    QTest::addColumn<QSizeF>("pagePoints");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QRectF>("dots");
    QTest::addColumn<QRectF>("expected"); // left, bottom, right, top as x, y, width, height

    // One dot is 0.06 pt; PDF's y runs up from the page's bottom edge.
    QTest::newRow("letter, top-left inch")
            << letter << false << QRectF(0, 0, 1200, 1200) << QRectF(0, 720, 72, 792);
    // Left is 100.5 x 0.06 = 6.03 and right 350.5 x 0.06 = 21.03. The top edge lies 33.3 x 0.06 =
    // 1.998 below 792, the bottom edge 50 x 0.06 = 3 below it.
    QTest::newRow("letter, fractional dots") << letter << false << QRectF(100.5, 33.3, 250, 16.7)
                                             << QRectF(6.03, 789, 21.03, 790.002);
    // The page is 612 high when turned, so y is measured from 612: 612 - 72 = 540 for the top and
    // 612 - 144 = 468 for the bottom.
    QTest::newRow("letter landscape, middle")
            << letter << true << QRectF(2400, 1200, 600, 1200) << QRectF(144, 468, 180, 540);
    QTest::newRow("letter landscape, bottom-right corner")
            << letter << true << QRectF(12000, 8400, 1200, 1800) << QRectF(720, 0, 792, 108);
    QTest::newRow("statement, bottom-right corner")
            << statement << false << QRectF(6000, 9000, 600, 1200) << QRectF(360, 0, 396, 72);
    // A rectangle drawn backwards from (1200, 1200) covers the page's first inch both ways. Its
    // corners must come out in order, lower left first.
    QTest::newRow("statement, negative size")
            << statement << false << QRectF(1200, 1200, -1200, -1200) << QRectF(0, 540, 72, 612);
}

void TestPdfLinks::rectanglesInPoints()
{
    QFETCH(QSizeF, pagePoints);
    QFETCH(bool, landscape);
    QFETCH(QRectF, dots);
    QFETCH(QRectF, expected);

    // The measured page sits between pages of other sizes and orientations.
    const TestPage measured { pagePoints,
                              landscape ? QPageLayout::Landscape : QPageLayout::Portrait };
    // With different neighbours, using the height of the wrong page would shift the rectangle and
    // fail the comparison.
    const QByteArray pdf = makePdf({ { statement }, measured, { letter, QPageLayout::Landscape } });
    PdfExtras extras;
    extras.links = { { 1, dots, 0 } };
    QString error;
    Readback result(addPdfExtras(pdf, extras, &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    std::vector<QPDFObjectHandle> links = result.linkAnnotations(1);
    QCOMPARE(links.size(), size_t(1));
    const std::vector<double> rect = numbers(links.front().getKey("/Rect"));
    QCOMPARE(rect.size(), size_t(4));
    const double want[] = { expected.x(), expected.y(), expected.width(), expected.height() };
    // The tolerance of a thousandth of a point allows for the rounding of coordinates written as
    // decimals.
    for (int i = 0; i < 4; ++i)
        QVERIFY2(qAbs(rect[size_t(i)] - want[i]) <= 0.001,
                 qPrintable(QStringLiteral("coordinate %1 is %2, expected %3")
                                    .arg(i)
                                    .arg(rect[size_t(i)])
                                    .arg(want[i])));
}

void TestPdfLinks::outlineTree_data()
{
    QTest::addColumn<bool>("yearOpen");
    QTest::addColumn<bool>("monthOpen");
    QTest::addColumn<int>("rootCount");
    QTest::addColumn<int>("yearCount");
    QTest::addColumn<int>("monthCount");

    // An open item counts every item shown below it, a folded one minus those it would show.
    QTest::newRow("all folded") << false << false << 2 << -2 << -2;
    QTest::newRow("year open") << true << false << 4 << 2 << -2;
    // The year shows März, its two children and Décembre, which makes 4. With the two top items
    // the root counts 6.
    QTest::newRow("year and month open") << true << true << 6 << 4 << 2;
    // The folded year still counts what unfolding it would show, the open month's children
    // included, so it has -4. The root counts just the two top items.
    QTest::newRow("month open in a folded year") << false << true << 2 << -4 << 2;
}

void TestPdfLinks::outlineTree()
{
    QFETCH(bool, yearOpen);
    QFETCH(bool, monthOpen);
    QFETCH(int, rootCount);
    QFETCH(int, yearCount);
    QFETCH(int, monthCount);

    PdfExtras extras;
    extras.outline = sampleOutline(yearOpen, monthOpen);
    QString error;
    Readback result(addPdfExtras(sixPages, extras, &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QPDFObjectHandle root = result.pdf.getRoot().getKey("/Outlines");
    QVERIFY(root.isDictionary());
    QCOMPARE(root.getKey("/Count").getIntValueAsInt(), rootCount);
    // The raw links are checked before the helper below, which walks along the same links to build
    // its tree.
    checkOutlineChain(root);
    if (QTest::currentTestFailed())
        return;

    QPDFOutlineDocumentHelper outline(result.pdf);
    QStringList lines;
    describeOutline(result, outline.getTopLevelOutlines(), 0, lines);
    const QStringList expected = {
        QStringLiteral("Jahr 2027 -> 0 (%1)").arg(yearCount),
        QStringLiteral("  März -> 1 (%1)").arg(monthCount),
        QStringLiteral("    Woche 10 -> 2 (0)"),
        QStringLiteral("    Mittwoch, 10. März -> 3 (0)"),
        QStringLiteral("  Décembre -> 4 (0)"),
        QStringLiteral("Notizen ✎ -> 5 (0)"),
    };
    QCOMPARE(lines, expected);
}

void TestPdfLinks::pageLabels_data()
{
    QTest::addColumn<std::vector<PdfPageLabel>>("labels");
    QTest::addColumn<QStringList>("expected"); // the /Nums pairs: first page, then label

    QTest::newRow("from the first page")
            << std::vector<PdfPageLabel> { { 0, QStringLiteral("2027") },
                                           { 1, QStringLiteral("März") },
                                           { 2, QStringLiteral("Woche 10") } }
            << QStringList { QStringLiteral("0 P=2027"), QStringLiteral("1 P=März"),
                             QStringLiteral("2 P=Woche 10") };
    // The entries must come out sorted by page. The PDF format also requires an entry for page 0,
    // so when none is given one with decimal numbers, S=D, is expected in front.
    QTest::newRow("given out of order, first page numbered")
            << std::vector<PdfPageLabel> { { 5, QStringLiteral("Notes") },
                                           { 2, QStringLiteral("Décembre") } }
            << QStringList { QStringLiteral("0 S=D"), QStringLiteral("2 P=Décembre"),
                             QStringLiteral("5 P=Notes") };
}

void TestPdfLinks::pageLabels()
{
    QFETCH(std::vector<PdfPageLabel>, labels);
    QFETCH(QStringList, expected);

    PdfExtras extras;
    extras.labels = labels;
    QString error;
    Readback result(addPdfExtras(sixPages, extras, &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QPDFObjectHandle nums = result.pdf.getRoot().getKey("/PageLabels").getKey("/Nums");
    QVERIFY(nums.isArray());
    QStringList found;
    // /Nums alternates between page index and label dictionary, hence the step of 2. The test on i
    // + 1 keeps a lone last key from being read as a pair.
    for (int i = 0; i + 1 < nums.getArrayNItems(); i += 2) {
        QPDFObjectHandle label = nums.getArrayItem(i + 1);
        // An entry with a number style is shown by that style, its name without the slash, any
        // other by its prefix text.
        const QString style = label.hasKey("/S")
                ? QStringLiteral("S=") + QString::fromStdString(label.getKey("/S").getName()).mid(1)
                : QStringLiteral("P=") + utf8(label.getKey("/P"));
        found << QStringLiteral("%1 %2").arg(nums.getArrayItem(i).getIntValueAsInt()).arg(style);
    }
    QCOMPARE(found, expected);
}

void TestPdfLinks::documentInfo()
{
    PdfExtras extras;
    extras.title = QStringLiteral("Planer für März");
    extras.subject = QStringLiteral("Année 2027");
    QString error;
    Readback result(addPdfExtras(sixPages, extras, &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QPDFObjectHandle info = result.pdf.getTrailer().getKey("/Info");
    QCOMPARE(utf8(info.getKey("/Title")), extras.title);
    QCOMPARE(utf8(info.getKey("/Subject")), extras.subject);
    // Setting title and subject must add to the existing info entries and not replace the whole
    // dictionary.
    QCOMPARE(utf8(info.getKey("/Creator")), QStringLiteral("writer side"));
}

void TestPdfLinks::refusesInputThatIsNoPdf_data()
{
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("Dear diary, today I planned nothing.\n");
    QTest::newRow("header only") << QByteArray("%PDF-1.4\n");
    QTest::newRow("first half of a PDF") << sixPages.left(sixPages.size() / 2);
    // The end of a PDF holds the pointer to the cross-reference table, so without the last 40
    // bytes the table cannot be found in the regular way.
    QTest::newRow("cross-reference table cut off") << sixPages.chopped(40);
    // Two bytes more in the first line move everything after it, so the offsets in the table are
    // each off by two. qpdf can rebuild such a table by itself, but here the file has to be
    // refused.
    QTest::newRow("offsets shifted") << QByteArray(sixPages).insert(sixPages.indexOf('\n'), "  ");
    // The replacement is as long as the original, so the offsets stay right and the object's
    // header is the only damage.
    QTest::newRow("an object's header damaged")
            << QByteArray(sixPages).replace("\n4 0 obj", "\n4 0 xyz");
    QTest::newRow("every object's end damaged") << QByteArray(sixPages).replace("endobj", "endjbo");
}

void TestPdfLinks::refusesInputThatIsNoPdf()
{
    QFETCH(QByteArray, data);

    PdfExtras extras;
    // The link would be valid in any document with at least one page, so the refusal can only come
    // from the data.
    extras.links = { { 0, QRectF(0, 0, 10, 10), 0 } };
    QString error;
    QVERIFY(addPdfExtras(data, extras, &error).isEmpty());
    // Only the start is compared, which leaves room for details after it.
    QVERIFY(error.startsWith(QStringLiteral("the data is not a readable PDF")));
    // Callers who do not want the reason may pass a null pointer.
    QVERIFY(addPdfExtras(data, extras, nullptr).isEmpty());
}

void TestPdfLinks::refusesPagesOutOfRange_data()
{
    QTest::addColumn<PdfExtras>("extras");
    QTest::addColumn<QString>("expected");

    const QRectF rect(0, 0, 100, 100);
    // Valid links placed before the bad one show that the number in the message is the link's
    // position in the list. Each row stores its own copy of extras, so the variable can be reused.
    const PdfLink fine { 0, rect, 1 };
    PdfExtras extras;

    extras.links = { fine, { 6, rect, 0 } };
    QTest::newRow("link on the page after the last")
            << extras << QStringLiteral("link 2 is on page 7, which is not in the document");
    extras.links = { { -1, rect, 0 } };
    QTest::newRow("link on a negative page")
            << extras << QStringLiteral("link 1 is on page 0, which is not in the document");
    extras.links = { fine, fine, { 3, rect, 6 } };
    QTest::newRow("link to the page after the last")
            << extras << QStringLiteral("link 3 leads to page 7, which is not in the document");
    extras.links = { { 3, rect, -2 } };
    QTest::newRow("link to a negative page")
            << extras << QStringLiteral("link 1 leads to page -1, which is not in the document");
    // Comparisons with NaN are false, so a plain range test would not notice such a coordinate.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    extras.links = { { 3, QRectF(0, nan, 100, 100), 1 } };
    QTest::newRow("link rectangle not a number")
            << extras << QStringLiteral("link 1 has a rectangle that is not finite");

    // Starts afresh, as the bad link of the row before would otherwise be reported in place of the
    // bookmark.
    extras = PdfExtras();
    extras.outline = sampleOutline(true, true);
    // Adds a third child below März, two levels down, so the check has to descend into the whole
    // tree. Page index 9 is reported as page 10.
    extras.outline[0].children[0].children.push_back({ QStringLiteral("Sonntag"), 9, {}, false });
    QTest::newRow("bookmark deep in the tree")
            << extras
            << QStringLiteral("the bookmark \"Sonntag\" leads to page 10, which is not in the "
                              "document");

    extras = PdfExtras();
    extras.labels = { { 0, QStringLiteral("2027") }, { 6, QStringLiteral("Notes") } };
    QTest::newRow("label after the last page")
            << extras
            << QStringLiteral("the page label \"Notes\" starts on page 7, which is not in the "
                              "document");
    extras.labels = { { 2, QStringLiteral("März") }, { 2, QStringLiteral("Mars") } };
    QTest::newRow("two labels on one page")
            << extras << QStringLiteral("two page labels start on page 3");
}

void TestPdfLinks::refusesPagesOutOfRange()
{
    QFETCH(PdfExtras, extras);
    QFETCH(QString, expected);

    QString error;
    QVERIFY(addPdfExtras(sixPages, extras, &error).isEmpty());
    QCOMPARE(error, expected);
}

void TestPdfLinks::refusesLinksOnAPageWithoutSize()
{
    // The same length keeps every offset of the file right.
    const QByteArray sizeless = QByteArray(sixPages).replace("/MediaBox", "/MediaBoz");
    // Makes sure that the key was found and replaced. If it were not in the file as plain text,
    // the test would run on an intact document.
    QVERIFY(sizeless != sixPages);
    PdfExtras extras;
    extras.links = { { 2, QRectF(0, 0, 100, 100), 0 } };
    QString error;
    QVERIFY(addPdfExtras(sizeless, extras, &error).isEmpty());
    QCOMPARE(error, QStringLiteral("page 3 has no page size"));

    // Without links the page size is not needed.
    extras.links.clear();
    extras.title = QStringLiteral("Planer");
    QVERIFY(!addPdfExtras(sizeless, extras, &error).isEmpty());
}

void TestPdfLinks::reasonsInTheCatalogues_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("German") << "de_DE"
                            << QStringLiteral("Verweis 1 führt zu Seite 8, die es im Dokument "
                                              "nicht gibt");
    QTest::newRow("French") << "fr_FR"
                            << QStringLiteral("le lien 1 mène à la page 8, qui n'existe pas dans "
                                              "le document");
}

void TestPdfLinks::reasonsInTheCatalogues()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);

    // Page index 7 must appear as page 8 in both languages, which also shows that the numbers are
    // filled into the translated text.
    QTranslator translator;
    QVERIFY(loadCatalogue(translator, locale,
                          QString::fromLocal8Bit(qgetenv("TESSARAYS_BIN_DIR"))));
    // The reason is translated at the time of the call, so the translator has to be installed
    // before addPdfExtras() runs.
    QCoreApplication::installTranslator(&translator);
    PdfExtras extras;
    extras.links = { { 0, QRectF(0, 0, 100, 100), 7 } };
    QString error;
    const QByteArray result = addPdfExtras(sixPages, extras, &error);
    // Removed before the checks, as these can leave the function early and other tests compare the
    // English texts.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(result.isEmpty());
    QCOMPARE(error, expected);
}

// Lets a table column hold a list of page sources. In each source the first number selects the PDF
// and the second a page in it, both counted from zero.
Q_DECLARE_METATYPE(std::vector<PdfPageSource>)

void TestPdfLinks::partsPutTogether_data()
{
    QTest::addColumn<std::vector<PdfPageSource>>("sources");
    QTest::addColumn<QList<QSizeF>>("sizes"); // of the result's pages, in points

    // Part 0 has three Statement pages, part 1 two Letter pages and a landscape one.
    QTest::newRow("part after part")
            << std::vector<PdfPageSource>()
            << QList<QSizeF> { statement, statement, statement, letter, letter, letter };
    // The last page of part 1 is not named and therefore left out, so five of the six pages
    // remain.
    QTest::newRow("interleaved")
            << std::vector<PdfPageSource> { { 1, 0 }, { 0, 0 }, { 0, 2 }, { 1, 1 }, { 0, 1 } }
            << QList<QSizeF> { letter, statement, statement, letter, statement };
    // Pages may come in reverse order, and a part may contribute nothing at all.
    QTest::newRow("second part only")
            << std::vector<PdfPageSource> { { 1, 1 }, { 1, 0 } }
            << QList<QSizeF> { letter, letter };
}

void TestPdfLinks::partsPutTogether()
{
    QFETCH(std::vector<PdfPageSource>, sources);
    QFETCH(QList<QSizeF>, sizes);

    const std::vector<QByteArray> parts = {
        makePdf(3), makePdf({ { letter }, { letter }, { letter, QPageLayout::Landscape } })
    };
    const int pageCount = int(sizes.size());
    PdfExtras extras;
    // Links count the pages of the result, not those of the parts. With five pages they run 0 to
    // 4, 1 to 3, 2 to itself and so on, which crosses the borders between the parts.
    for (int page = 0; page < pageCount; ++page)
        extras.links.push_back({ page, QRectF(600, 600, 1200, 1200), pageCount - 1 - page });
    extras.outline = { { QStringLiteral("last"), pageCount - 1, {}, false } };
    QString error;
    Readback result(addPdfExtras(parts, sources, extras, &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QCOMPARE(int(result.pages().size()), pageCount);
    for (int page = 0; page < pageCount; ++page) {
        QPDFObjectHandle object = result.pages()[size_t(page)];
        QPDFObjectHandle::Rectangle box = object.getKey("/MediaBox").getArrayAsRectangle();
        // The landscape page is the only one wider than high.
        QSizeF size(box.urx - box.llx, box.ury - box.lly);
        // Turned upright so that it can be compared with the table, which lists the landscape page
        // by its upright size.
        if (size.width() > size.height())
            size.transpose();
        QCOMPARE(size, sizes[page]);
        std::vector<QPDFObjectHandle> links = result.linkAnnotations(page);
        QCOMPARE(links.size(), size_t(1));
        QCOMPARE(result.fitDestination(links.front().getKey("/Dest")), pageCount - 1 - page);
    }
}

void TestPdfLinks::refusesSourcesThatAreNotGiven_data()
{
    QTest::addColumn<std::vector<PdfPageSource>>("sources");
    QTest::addColumn<QString>("expected");

    // Both parts have two pages, so index 2 is one too far for a part and, in the next row, for a
    // page. The message names the position in the result, here the second entry.
    QTest::newRow("no such part") << std::vector<PdfPageSource> { { 0, 0 }, { 2, 0 } }
                                  << QStringLiteral("page 2 comes from a page that is not given");
    QTest::newRow("no such page") << std::vector<PdfPageSource> { { 1, 2 } }
                                  << QStringLiteral("page 1 comes from a page that is not given");
    QTest::newRow("negative page") << std::vector<PdfPageSource> { { 0, -1 } }
                                   << QStringLiteral("page 1 comes from a page that is not given");
    // The third entry names the same page as the first. Each source page may be used once.
    QTest::newRow("a page twice")
            << std::vector<PdfPageSource> { { 1, 0 }, { 0, 1 }, { 1, 0 } }
            << QStringLiteral("page 3 repeats a page of the document");
}

void TestPdfLinks::refusesSourcesThatAreNotGiven()
{
    QFETCH(std::vector<PdfPageSource>, sources);
    QFETCH(QString, expected);

    QString error;
    QVERIFY(addPdfExtras({ makePdf(2), makePdf(2) }, sources, PdfExtras(), &error).isEmpty());
    QCOMPARE(error, expected);
    // The type is written out so that the call goes to the overload for several PDFs. Without any
    // part there is nothing to work on, and the new reason replaces the one from the call before.
    QVERIFY(addPdfExtras(std::vector<QByteArray>(), {}, PdfExtras(), &error).isEmpty());
    QCOMPARE(error, QStringLiteral("there is no PDF to add to"));
}

// The generated main function creates the application object that drawing text in makePdf() and
// installing a translator depend on.
QTEST_MAIN(TestPdfLinks)
void TestPdfLinks::contentNumbersShortened_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("expected");

    // The operator follows its numbers and decides how they are rounded: four places for cm and
    // SCN, two for re. Zeros at the end are dropped, so 0.5490 is written as 0.549.
    QTest::newRow("coordinates to hundredths of a dot, scales and colours to four places")
            << QByteArray("0.060000000 0 0 -0.060000000 0 596 cm\n"
                          "0.549019634 0.549019634 0.549019634 SCN\n"
                          "566.929137 665.205975 5943.30712 213.027918 re S")
            << QByteArray("0.06 0 0 -0.06 0 596 cm\n0.549 0.549 0.549 SCN\n"
                          "566.93 665.21 5943.31 213.03 re S");
    // A value that rounds to zero loses its minus sign, a plus sign is dropped, and .5 gets its
    // leading zero.
    QTest::newRow("signs, and what rounds to zero")
            << QByteArray("-12.345678 -0.00001 +3.5 .5 -.25 m")
            << QByteArray("-12.35 0 3.5 0.5 -0.25 m");
    // The string ends only at its last bracket, since the inner pair is nested and the next one is
    // escaped. Of the numbers here, just the one after /MCID is a real operand that needs
    // shortening.
    QTest::newRow("names, strings, comments and dictionaries")
            << QByteArray("/Pat178 scn /F7 340 Tf (1.23456 (2.5)\\) 0.5) Tj <0001> Tj % 1.23456\n"
                          "/Span << /MCID 0.123456 /ActualText (9.87654) >> BDC")
            << QByteArray("/Pat178 scn /F7 340 Tf (1.23456 (2.5)\\) 0.5) Tj <0001> Tj % 1.23456\n"
                          "/Span << /MCID 0.1235 /ActualText (9.87654) >> BDC");
    // Each glyph's move is rounded from where the line truly is, so that a line of equal
    // glyphs does not drift: its places 67.734375, 125.46875 and 183.203125 become 67.73,
    // 125.47 and 183.2.
    QTest::newRow("text moves do not add up their rounding")
            << QByteArray("BT 1 0 0 -1 0 0 Tm 10 -5.006 Td <01> Tj 57.7343750 0 Td <02> Tj "
                          "57.7343750 0 Td <03> Tj 57.7343750 0 Td <04> Tj ET "
                          "BT 0.004 0 Td <05> Tj ET")
            << QByteArray("BT 1 0 0 -1 0 0 Tm 10 -5.01 Td <01> Tj 57.73 0 Td <02> Tj "
                          "57.74 0 Td <03> Tj 57.73 0 Td <04> Tj ET BT 0 0 Td <05> Tj ET");
    // Image bytes can look like numbers or operators, so content with an inline image comes back
    // unchanged as a whole, even the numbers before the image.
    QTest::newRow("inline image data is left alone")
            << QByteArray("q 10.123456 0 0 10.123456 0 0 cm BI /W 1 /H 1 /BPC 8 /CS /G ID \x80 EI Q")
            << QByteArray("q 10.123456 0 0 10.123456 0 0 cm BI /W 1 /H 1 /BPC 8 /CS /G ID \x80 EI Q");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

// Compares byte for byte, so spaces and line breaks must survive as well. In the row on text moves
// each written move is the difference of two rounded places: 125.47 - 67.73 gives 57.74, while its
// neighbours are 57.73.
void TestPdfLinks::contentNumbersShortened()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, expected);
    QCOMPARE(shortenContentNumbers(content), expected);
}

#include "tst_pdflinks.moc"
