// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "output/pagedispatch.h"
#include "settings/templatetable.h"
#include "templates/templateroutines.h"
#include "canvasfixture.h"
#include "output/svgformat.h"
#include "output/svgwriter.h"

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>

namespace {

using TextMode = SvgWriter::TextMode;

// One template page as the exports draw it, at the designer's start-up values; a spread's two
// pages side by side. The one place these tests reach the page drawing.
class TemplatePage
{
public:
    // A fixed date, Monday 4 January 2027, keeps the drawing the same on whatever day the tests
    // run.
    explicit TemplatePage(int number)
        : number(number)
    {
        setUpCanvas(canvas, QDate(2027, 1, 4), number);
    }
    // In dots. A template with a second routine is a spread and takes twice the width: a page of
    // 6600 by 10200 becomes 13200 by 10200.
    QSizeF size() const
    {
        const QSizeF page = canvas.page().size();
        return templateRoutines(number).second ? QSizeF(2 * page.width(), page.height()) : page;
    }
    // The SVG writer and the PDF in renderedLikePdf() both get their page through this call, so a
    // difference between them comes from the output and not from what was drawn. The painter must
    // already be active.
    void draw(QPainter &painter)
    {
        templateDispatcher(canvas, number, PageEngine::ScreenOutput, painter);
    }

private:
    PageEngine canvas;
    int number;
};

// An element of a parsed SVG file: its own attributes, its presentation as inherited from its
// groups and the root, its text and how many elements it holds.
struct SvgElement
{
    // The name is the local one, without a namespace prefix, whereas attribute names keep theirs,
    // as in xlink:href.
    QString name;
    // Tells where an attribute was written. Tests use it for geometry, and for asking whether an
    // element repeats something its group already states.
    QHash<QString, QString> own;
    // The values in force for the element. Tests read pen, brush and font from here, so they hold
    // whether the writer puts such a value on the element or on a group around it.
    QHash<QString, QString> style;
    QString text;
    // Direct children only; what those hold in turn is not counted.
    int children = 0;
};

// The file flattened into one list. The first child of an element is the entry right after it,
// which clipPaths() uses to reach the contents of a clip path.
struct SvgDocument
{
    // Empty for well-formed XML. After an error the elements read so far remain, so tests check
    // this before they look at the list.
    QString error;
    std::vector<SvgElement> elements; // in document order, the root first

    // Returns copies in document order, and an empty list when there is no such element.
    std::vector<SvgElement> named(const QString &name) const
    {
        std::vector<SvgElement> found;
        for (const SvgElement &e : elements) {
            if (e.name == name)
                found.push_back(e);
        }
        return found;
    }
    // Gives the first element with the id, or null. The pointer leads into the list, so it is good
    // only while the document lives and its list stays unchanged.
    const SvgElement *byId(const QString &id) const
    {
        for (const SvgElement &e : elements) {
            if (e.own.value(QStringLiteral("id")) == id)
                return &e;
        }
        return nullptr;
    }
};

// Attributes that do not pass from a group to what it holds.
bool inherited(const QString &name)
{
    // Names not listed here count as inherited, including geometry such as x1, rx or offset. That
    // does no harm as long as tests read those from the element's own attributes, as they do.
    static const QStringList own
        = { QStringLiteral("id"),        QStringLiteral("x"),         QStringLiteral("y"),
            QStringLiteral("width"),     QStringLiteral("height"),    QStringLiteral("d"),
            QStringLiteral("transform"), QStringLiteral("clip-path"), QStringLiteral("viewBox"),
            QStringLiteral("version") };
    return !own.contains(name);
}

// Walks the XML once and keeps a stack of the elements still open, whose top is the parent of
// whatever comes next. A malformed file ends the loop with an error instead of repeating it.
SvgDocument parseSvg(const QByteArray &bytes)
{
    SvgDocument document;
    QXmlStreamReader xml(bytes);
    // Indexes and not pointers: adding an element may move the whole list in memory.
    std::vector<size_t> open;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            SvgElement element;
            element.name = xml.name().toString();
            if (!open.empty()) {
                document.elements[open.back()].children++;
                // The parent's values are copied first and the element's own are inserted over
                // them afterwards, so the nearest setting wins, as it does in SVG.
                element.style = document.elements[open.back()].style;
            }
            for (const QXmlStreamAttribute &a : xml.attributes()) {
                element.own.insert(a.qualifiedName().toString(), a.value().toString());
                if (inherited(a.qualifiedName().toString()))
                    element.style.insert(a.qualifiedName().toString(), a.value().toString());
            }
            // The size before the element is added is the index it will get, so these two lines
            // must keep their order.
            open.push_back(document.elements.size());
            document.elements.push_back(element);
        } else if (xml.isCharacters() && !open.empty()) {
            // Appended, as the reader may deliver one text in several pieces. It goes to the
            // innermost open element only, not to those around it.
            document.elements[open.back()].text += xml.text();
        } else if (xml.isEndElement()) {
            open.pop_back();
        }
    }
    if (xml.hasError())
        document.error = xml.errorString();
    return document;
}

// Runs one drawing through a new writer and returns the file. An empty result means that begin()
// or end() reported a failure, which callers see as a parse error or an empty array.
QByteArray writeSvg(const QSizeF &size, const std::function<void(QPainter &)> &draw,
                    TextMode mode = TextMode::Text)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    SvgWriter writer;
    // The buffer is handed over unopened, and everything about the page is set before begin().
    writer.setOutputDevice(&buffer);
    writer.setPageSize(size);
    writer.setTitle(QStringLiteral("Monday, 4 January 2027 - Day page"));
    writer.setDescription(QStringLiteral("Drawn by Quorvel Tessarays"));
    writer.setTextMode(mode);
    // Declared after the writer and so destroyed before it, as a painter must not outlive its
    // device.
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    draw(painter);
    // Errors from the device come out here and not while drawing, so the result of end() decides
    // whether the bytes are complete.
    if (!painter.end())
        return {};
    return bytes;
}

QByteArray writeTemplate(int number, TextMode mode)
{
    TemplatePage page(number);
    // The page is captured by reference, which is sound because writeSvg() calls the drawing
    // before it returns.
    return writeSvg(
        page.size(), [&page](QPainter &painter) { page.draw(painter); }, mode);
}

QString appended(double value, int decimals = 2)
{
    QByteArray out;
    SvgFormat::appendNumber(out, value, decimals);
    return QString::fromLatin1(out);
}

// SVG allows spaces, commas or both between numbers, so "22 11" and "22,11" both give the list 22,
// 11, and the dash tests do not depend on the separator.
QStringList listOf(const QString &list)
{
    return list.split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
}

// A page image at 100 dpi made from one rendered at 400 dpi, each pixel the mean of its 4 x 4
// block. Renderers snap thin strokes and glyph baselines to their pixel grid in their own ways
// (poppler widens strokes below a pixel to a whole pixel and sets baselines on whole pixels,
// librsvg does neither); a pixel grid four times finer puts those choices below what one
// pixel of the compared image shows, so what differs is what the files draw.
QImage at100Dpi(const QString &fileName)
{
    QImageReader reader(fileName);
    // One grey byte per pixel makes the sums below plain additions. An unreadable file stays a
    // null image through the conversion and is caught by the check that follows.
    const QImage rendered = reader.read().convertToFormat(QImage::Format_Grayscale8);
    if (rendered.isNull())
        return {};
    constexpr int factor = 4;
    // The division drops up to three pixels at the right and bottom edges: a width of 2201 gives
    // 550.
    QImage image(rendered.width() / factor, rendered.height() / factor, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            int sum = 0;
            for (int dy = 0; dy < factor; ++dy) {
                // Each row is fetched by itself because image rows may be padded to a longer
                // length than their pixels need.
                const uchar *source = rendered.constScanLine(factor * y + dy) + factor * x;
                for (int dx = 0; dx < factor; ++dx)
                    sum += source[dx];
            }
            // Half the divisor is added for rounding. Eight white and eight black pixels sum to 8
            // * 255 = 2040, and (2040 + 8) / 16 is 128. Sixteen white ones give 4088 / 16 = 255,
            // so the value always fits a byte.
            row[x] = uchar((sum + factor * factor / 2) / (factor * factor));
        }
    }
    return image;
}

// The share of pixels whose grey levels differ by more than 64, over the area both images
// have; 1 when their sizes differ by more than a pixel.
double differingShare(const QImage &a, const QImage &b)
{
    // A missing image counts as wholly different, so a failed rendering can never look like a
    // match. One pixel of difference in size is let through, as two renderers may round a page
    // size differently.
    if (a.isNull() || b.isNull() || std::abs(a.width() - b.width()) > 1
        || std::abs(a.height() - b.height()) > 1)
        return 1;
    const int width = qMin(a.width(), b.width());
    const int height = qMin(a.height(), b.height());
    qint64 differing = 0;
    for (int y = 0; y < height; ++y) {
        const uchar *rowA = a.constScanLine(y);
        const uchar *rowB = b.constScanLine(y);
        for (int x = 0; x < width; ++x)
            differing += std::abs(rowA[x] - rowB[x]) > 64;
    }
    // The cast comes before the product, so the pixel count is worked out in 64 bits.
    return double(differing) / (qint64(width) * height);
}

// Starts a program directly, without a shell, so file names need no quoting. It is false when the
// program does not start, runs longer than 120 seconds, crashes or returns anything but 0.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

} // namespace

// Checks the SVG output on three levels: the SvgFormat functions by their exact text, the writer
// by parsing back small drawings made with QPainter, and whole template pages by their structure,
// their size and a comparison with the PDF. Reading parsed attributes instead of raw bytes leaves
// the writer free in attribute order and grouping, except where a test is about just that.
class TestSvgWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void numbers_data();
    void numbers();
    void escaping_data();
    void escaping();
    void pathData_data();
    void pathData();
    void pageFrame();
    void templatePages_data();
    void templatePages();
    void fontFamilies_data();
    void fontFamilies();
    void stateOncePerRun();
    void foldedTransforms();
    void clipPaths();
    void gradients();
    void dashes();
    void outlineText();
    void clipShapes();
    void imagesAndOpacity();
    void seriesOnOneWriter();
    void titleEscaped();
    void writeErrors();
    void compact_data();
    void compact();
    void renderedLikePdf_data();
    void renderedLikePdf();
};

void TestSvgWriter::initTestCase()
{
    initTestEnvironment();
    // A spread rendered at 400 dpi is larger than Qt reads by default.
    QImageReader::setAllocationLimit(1024);
}

// The shortest form of each number is expected: no trailing zeros, no zero before the point and no
// minus sign on zero. A page holds very many coordinates, so each saved character counts towards
// the limits in compact().
void TestSvgWriter::numbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 6600.0 << 2 << "6600";
    QTest::newRow("two decimals") << 1234.5678 << 2 << "1234.57";
    QTest::newRow("trailing zero") << 12.50 << 2 << "12.5";
    QTest::newRow("below one") << 0.25 << 2 << ".25";
    QTest::newRow("negative below one") << -0.25 << 2 << "-.25";
    // The sign is decided after rounding; otherwise this would come out as "-0".
    QTest::newRow("rounds to zero") << -0.004 << 2 << "0";
    // Rounding to two decimals carries into the whole part, 1.00, and the decimals then vanish
    // altogether.
    QTest::newRow("rounds up to one") << 0.999 << 2 << "1";
    // Only zeros at the end and before the point may go; this one holds the place of the tenths.
    QTest::newRow("hundredth") << 0.05 << 2 << ".05";
    QTest::newRow("six decimals") << 0.123456789 << 6 << ".123457";
    // Half is rounded up here, not to the even neighbour, which would be 2.
    QTest::newRow("no decimals") << 2.5 << 0 << "3";
    // SVG has no notation for it, so a zero keeps the attribute readable.
    QTest::newRow("not a number") << qQNaN() << 2 << "0";
}

void TestSvgWriter::numbers()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(appended(value, decimals), expected);
}

void TestSvgWriter::escaping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    // Quotes are escaped along with the markup characters, so the same function serves for
    // attribute values and for text.
    QTest::newRow("markup") << QStringLiteral("a<b>&\"c\"")
                            << QByteArray("a&lt;b&gt;&amp;&quot;c&quot;");
    // XML 1.0 admits tab, line feed and carriage return but no other control character below the
    // space, not even escaped. The literal is in two pieces because the b would otherwise be read
    // as another hex digit of \x1f.
    QTest::newRow("controls dropped") << QStringLiteral("a\x01\x1f"
                                                        "b\tc")
                                      << QByteArray("ab\tc");
    QTest::newRow("umlaut") << QStringLiteral("M\u00e4rz") << QByteArray("M\xc3\xa4rz");
    QTest::newRow("euro") << QStringLiteral("\u20ac") << QByteArray("\xe2\x82\xac");
    // The two UTF-16 halves have to be joined into one character of four UTF-8 bytes. Encoding
    // each half by itself would give invalid UTF-8.
    QTest::newRow("pair") << QString::fromUcs4(U"\U0001F600") << QByteArray("\xf0\x9f\x98\x80");
    // Half a pair has no valid encoding and is left out, with the text around it kept. The same
    // goes for the two non-characters below, which XML forbids.
    QTest::newRow("lone surrogate")
        << (QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b")) << QByteArray("ab");
    QTest::newRow("non-characters")
        << (QStringLiteral("a") + QChar(0xfffe) + QChar(0xffff)) << QByteArray("a");
}

void TestSvgWriter::escaping()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QByteArray out;
    SvgFormat::appendEscaped(out, text);
    QCOMPARE(out, expected);
}

// Paths are written in relative steps, with h and v for level and upright lines. Each expected
// string can be followed by adding its steps to the current point, starting from 0 0.
void TestSvgWriter::pathData_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<QString>("expected");
    QPainterPath rect;
    rect.addRect(10, 20, 30, 40);
    // From 10 20 the steps go 30 right, 40 down and 30 left; z draws the last side, so no v-40 is
    // written.
    QTest::newRow("closed rectangle") << rect << "m10 20h30v40h-30z";
    QPainterPath open;
    open.moveTo(1.5, 2);
    open.lineTo(4, 6.25);
    open.lineTo(4, 1);
    // Numbers after the first pair of an m are lines without a letter of their own: from 1.5 2 the
    // step 2.5 4.25 reaches 4 6.25, and v-5.25 ends at 4 1.
    QTest::newRow("open polyline") << open << "m1.5 2 2.5 4.25v-5.25";
    QPainterPath curve;
    curve.moveTo(0, 0);
    curve.cubicTo(10, 0, 20, 10, 20, 20);
    QTest::newRow("curve") << curve << "m0 0c10 0 20 10 20 20";
    QPainterPath two;
    two.addRect(0, 0, 1, 1);
    two.addRect(5, 5, 1, 1);
    // After z the current point is the start of the closed shape, 0 0, and not its last corner.
    // The second m is therefore 5 5 and not 5 4.
    QTest::newRow("second subpath from the first's start") << two << "m0 0h1v1h-1zm5 5h1v1h-1z";
    QPainterPath fine;
    fine.moveTo(0.004, 0);
    fine.lineTo(0.006, 0.004);
    fine.lineTo(0.014, 0.004);
    // The points are rounded first and then subtracted: x goes 0, .01, .01, so the steps are .01
    // and 0. Rounding the steps themselves, .002 and .008, would put the error in each step, and
    // it could add up along a path. The second step needs no letter, as it continues the h.
    QTest::newRow("steps of rounded points") << fine << "m0 0h.01 0";
}

void TestSvgWriter::pathData()
{
    QFETCH(QPainterPath, path);
    QFETCH(QString, expected);
    QByteArray out;
    SvgFormat::appendPathData(out, path);
    QCOMPARE(QString::fromLatin1(out), expected);
}

void TestSvgWriter::pageFrame()
{
    SvgWriter writer;
    writer.setPageSize(QSizeF(6600, 10200));
    QCOMPARE(writer.logicalDpiX(), 1200);
    QCOMPARE(writer.logicalDpiY(), 1200);
    QCOMPARE(writer.width(), 6600);
    QCOMPARE(writer.height(), 10200);
    // The metric of a paint device is a whole number, so 139.7 is rounded; the file below carries
    // the exact size.
    QCOMPARE(writer.widthMM(), 140);

    // Nothing is drawn, so what remains is the frame that every file has.
    const SvgDocument svg = parseSvg(writeSvg(QSizeF(6600, 10200), [](QPainter &) {}));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    const SvgElement &root = svg.elements.front();
    QCOMPARE(root.name, QStringLiteral("svg"));
    QCOMPARE(root.own.value(QStringLiteral("version")), QStringLiteral("1.1"));
    // 6600 dots at 1200 to the inch are 5.5 inches, or 139.7 mm. With the viewBox in dots, the
    // drawing can use dots as its unit and still print at its true size.
    QCOMPARE(root.own.value(QStringLiteral("width")), QStringLiteral("139.7mm"));
    QCOMPARE(root.own.value(QStringLiteral("height")), QStringLiteral("215.9mm"));
    QCOMPARE(root.own.value(QStringLiteral("viewBox")), QStringLiteral("0 0 6600 10200"));
    QCOMPARE(svg.named(QStringLiteral("title")).at(0).text,
             QStringLiteral("Monday, 4 January 2027 - Day page"));
    QCOMPARE(svg.named(QStringLiteral("desc")).at(0).text,
             QStringLiteral("Drawn by Quorvel Tessarays"));
    // Groups are opened by what is drawn; an empty page must not leave one behind.
    QVERIFY(svg.named(QStringLiteral("g")).empty());
}

// Each template is written twice, with its text as text elements and with it as outlines.
void TestSvgWriter::templatePages_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<TextMode>("mode");
    for (int number : { 0, 10, 20, 30, 46, 100, 120, 130 }) {
        QTest::addRow("%d text", number) << number << TextMode::Text;
        QTest::addRow("%d outline", number) << number << TextMode::Outline;
    }
}

// Holds for whatever a template draws, so it checks the rules of the file and not its contents:
// well-formed XML, one title and description, no empty groups, no dangling references, and text in
// the form that was asked for.
void TestSvgWriter::templatePages()
{
    QFETCH(int, number);
    QFETCH(TextMode, mode);
    const SvgDocument svg = parseSvg(writeTemplate(number, mode));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    QCOMPARE(svg.named(QStringLiteral("title")).size(), size_t(1));
    QCOMPARE(svg.named(QStringLiteral("desc")).size(), size_t(1));

    const std::vector<SvgElement> groups = svg.named(QStringLiteral("g"));
    QVERIFY(!groups.empty());
    for (const SvgElement &g : groups)
        QVERIFY2(g.children > 0, "an empty group");

    // Every reference is to a gradient or clip path of the file.
    const QRegularExpression reference(QStringLiteral("url\\(#([^)]+)\\)"));
    for (const SvgElement &e : svg.elements) {
        // All attributes are searched, so fills, strokes and clips are covered alike, whichever
        // element or group carries them.
        for (const QString &value : e.own) {
            const QRegularExpressionMatch match = reference.match(value);
            if (match.hasMatch())
                QVERIFY2(svg.byId(match.captured(1)), qPrintable(match.captured(1)));
        }
    }

    const std::vector<SvgElement> texts = svg.named(QStringLiteral("text"));
    // No text element may remain in this mode, and the glyphs have to turn up as paths. The font
    // checks that follow make sense only for text.
    if (mode == TextMode::Outline) {
        QVERIFY(texts.empty());
        QVERIFY(!svg.named(QStringLiteral("path")).empty());
        return;
    }
    QVERIFY(!texts.empty());
    for (const SvgElement &text : texts) {
        // Read from the inherited values, since a group may set the font for several texts.
        const QStringList families
            = text.style.value(QStringLiteral("font-family")).split(QStringLiteral(", "));
        // At least the family asked for and the generic one at the end. A third name may stand
        // between them, as fontFamilies() shows.
        QVERIFY2(families.size() >= 2, qPrintable(text.text));
        QVERIFY(families.constFirst() == QStringLiteral("'Blue Highway'")
                || families.constFirst() == QStringLiteral("'Monaco'"));
        QVERIFY(families.constLast() == QStringLiteral("sans-serif")
                || families.constLast() == QStringLiteral("monospace"));
        QVERIFY(!text.style.value(QStringLiteral("font-size")).isEmpty());
    }
}

void TestSvgWriter::fontFamilies_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("generic");
    QTest::newRow("Blue Highway") << QStringLiteral("Blue Highway") << "sans-serif";
    QTest::newRow("Monaco") << QStringLiteral("Monaco") << "monospace";
}

void TestSvgWriter::fontFamilies()
{
    QFETCH(QString, family);
    QFETCH(QString, generic);
    QFont font(family);
    // A size in pixels is a size in dots on the page, so 120 appears unchanged as the font size.
    font.setPixelSize(120);
    const SvgDocument svg = parseSvg(writeSvg(QSizeF(6600, 10200), [&font](QPainter &painter) {
        painter.setFont(font);
        painter.drawText(QPointF(300, 300), QStringLiteral("Daily Tasks"));
    }));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    // The family the text was measured with, as this machine resolves it.
    const QString used = QFontInfo(font).family();
    // The name asked for comes first, for viewers that have the font. The font that this machine
    // measured with follows if it is another one, and the generic family closes the list, without
    // quotes as it is a keyword.
    QString expected = QLatin1Char('\'') + family + QLatin1Char('\'');
    if (used != family)
        expected += QStringLiteral(", '") + used + QLatin1Char('\'');
    expected += QStringLiteral(", ") + generic;
    const std::vector<SvgElement> texts = svg.named(QStringLiteral("text"));
    QCOMPARE(texts.size(), size_t(1));
    QCOMPARE(texts[0].style.value(QStringLiteral("font-family")), expected);
    QCOMPARE(texts[0].style.value(QStringLiteral("font-size")), QStringLiteral("120"));
    QCOMPARE(texts[0].text, QStringLiteral("Daily Tasks"));
}

// Elements drawn one after the other with the same pen and brush share one group that states them
// once. A change of pen colour is the only thing that starts a new group here.
void TestSvgWriter::stateOncePerRun()
{
    const QPen grey(QColor(0x14, 0x14, 0x14), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const SvgDocument svg = parseSvg(writeSvg(QSizeF(6600, 10200), [&grey](QPainter &painter) {
        painter.setPen(grey);
        painter.setBrush(Qt::white);
        for (int i = 0; i < 3; ++i) {
            // Saving and restoring without a change in between must not end the run. Code that
            // draws between save() and restore() would otherwise get a group for each element.
            painter.save();
            painter.drawRect(QRectF(100, 100 + 200 * i, 1000, 150));
            painter.restore();
        }
        painter.drawLine(QPointF(100, 800), QPointF(1100, 800));
        QPen light = grey;
        light.setColor(QColor(0xb3, 0xb3, 0xb3));
        painter.setPen(light);
        painter.drawRect(QRectF(100, 900, 1000, 150));
        painter.drawRect(QRectF(100, 1100, 1000, 150));
    }));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    const std::vector<SvgElement> groups = svg.named(QStringLiteral("g"));
    QCOMPARE(groups.size(), size_t(2));
    // Three rectangles and the line. The line joins them although a fill is set, as an open
    // straight line has no area to fill.
    QCOMPARE(groups[0].children, 4);
    QCOMPARE(groups[1].children, 2);
    QCOMPARE(groups[0].own.value(QStringLiteral("stroke")), QStringLiteral("#141414"));
    QCOMPARE(groups[0].own.value(QStringLiteral("stroke-width")), QStringLiteral("5.5"));
    QCOMPARE(groups[0].own.value(QStringLiteral("fill")), QStringLiteral("#fff"));
    QCOMPARE(groups[1].own.value(QStringLiteral("stroke")), QStringLiteral("#b3b3b3"));
    for (const SvgElement &rect : svg.named(QStringLiteral("rect"))) {
        // Stated by the group and not repeated on the element, while the two checks below read the
        // inherited values.
        QVERIFY(!rect.own.contains(QStringLiteral("stroke")));
        QCOMPARE(rect.style.value(QStringLiteral("stroke-linecap")), QStringLiteral("round"));
        QCOMPARE(rect.style.value(QStringLiteral("stroke-linejoin")), QStringLiteral("round"));
    }
    const std::vector<SvgElement> paths = svg.named(QStringLiteral("path"));
    QCOMPARE(paths.size(), size_t(1));
    QCOMPARE(paths[0].own.value(QStringLiteral("d")), QStringLiteral("m100 800h1000"));
}

// The writer works a transform into the coordinates wherever the picture stays the same, and
// writes a transform attribute only where it would not: for a stroke scaled unevenly and for text
// whose shape is squeezed.
void TestSvgWriter::foldedTransforms()
{
    const SvgDocument svg = parseSvg(writeSvg(QSizeF(6600, 10200), [](QPainter &painter) {
        painter.setPen(QPen(Qt::black, 1.5));
        painter.translate(100, 50);
        painter.scale(2, 2);
        // The scale applies first and then the shift: x = 100 + 2 * 10 = 120, y = 50 + 2 * 10 =
        // 70, with sides of 40 and 60. An even scale also folds into the stroke, 2 * 1.5 = 3.
        painter.drawRect(QRectF(10, 10, 20, 30));
        painter.resetTransform();
        // A stroke under an uneven scale keeps its transform.
        painter.scale(3, 1);
        painter.drawEllipse(QRectF(10, 10, 20, 30));
        // Without a stroke the scale folds into the coordinates.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        // Only x is tripled: 10 becomes 30 and the width of 20 becomes 60. This is allowed because
        // there is no stroke that would grow thicker on one side only.
        painter.drawRect(QRectF(10, 100, 20, 30));
        painter.resetTransform();
        painter.setPen(QPen(Qt::black, 1.5));
        painter.translate(1000, 1000);
        // A quarter turn takes the step of 100 to the right into one of 100 downwards, so the line
        // becomes m1000 1000v100.
        painter.rotate(90);
        painter.drawLine(QPointF(0, 0), QPointF(100, 0));
        painter.resetTransform();
        QFont font(QStringLiteral("Blue Highway"));
        font.setPixelSize(100);
        painter.setFont(font);
        painter.translate(500, 2000);
        painter.scale(0.5, 1);
        painter.drawText(QPointF(0, 0), QStringLiteral("Condensed"));
    }));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    const std::vector<SvgElement> rects = svg.named(QStringLiteral("rect"));
    QCOMPARE(rects.size(), size_t(2));
    QCOMPARE(rects[0].own.value(QStringLiteral("x")), QStringLiteral("120"));
    QCOMPARE(rects[0].own.value(QStringLiteral("y")), QStringLiteral("70"));
    QCOMPARE(rects[0].own.value(QStringLiteral("width")), QStringLiteral("40"));
    QCOMPARE(rects[0].own.value(QStringLiteral("height")), QStringLiteral("60"));
    QCOMPARE(rects[0].style.value(QStringLiteral("stroke-width")), QStringLiteral("3"));
    QVERIFY(!rects[0].own.contains(QStringLiteral("transform")));
    QCOMPARE(rects[1].own.value(QStringLiteral("x")), QStringLiteral("30"));
    QCOMPARE(rects[1].own.value(QStringLiteral("width")), QStringLiteral("60"));
    QVERIFY(!rects[1].own.contains(QStringLiteral("transform")));

    const std::vector<SvgElement> ellipses = svg.named(QStringLiteral("ellipse"));
    QCOMPARE(ellipses.size(), size_t(1));
    // The attribute lists both columns of the matrix and then the shift: 3 across, 1 down, no
    // shift. Radius and stroke width keep their untransformed values, since the viewer applies the
    // matrix to both.
    QCOMPARE(ellipses[0].own.value(QStringLiteral("transform")),
             QStringLiteral("matrix(3 0 0 1 0 0)"));
    QCOMPARE(ellipses[0].own.value(QStringLiteral("rx")), QStringLiteral("10"));
    QCOMPARE(ellipses[0].style.value(QStringLiteral("stroke-width")), QStringLiteral("1.5"));

    // A rotation keeps a stroke's shape: the line is mapped onto the page.
    const std::vector<SvgElement> paths = svg.named(QStringLiteral("path"));
    QCOMPARE(paths.size(), size_t(1));
    QCOMPARE(paths[0].own.value(QStringLiteral("d")), QStringLiteral("m1000 1000v100"));
    QVERIFY(!paths[0].own.contains(QStringLiteral("transform")));

    const std::vector<SvgElement> texts = svg.named(QStringLiteral("text"));
    QCOMPARE(texts.size(), size_t(1));
    // A font size has only one dimension and cannot express half the width at full height, so the
    // scale stays in the matrix and the size stays 100.
    QCOMPARE(texts[0].own.value(QStringLiteral("transform")),
             QStringLiteral("matrix(.5 0 0 1 500 2000)"));
    QCOMPARE(texts[0].style.value(QStringLiteral("font-size")), QStringLiteral("100"));
}

// A clip costs a reference on each element, so it is written only for what crosses its edge. What
// lies inside goes without one, and what lies outside is left out of the file.
void TestSvgWriter::clipPaths()
{
    const SvgDocument svg = parseSvg(writeSvg(QSizeF(6600, 10200), [](QPainter &painter) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setClipRect(QRectF(100, 100, 200, 200));
        painter.drawRect(QRectF(150, 150, 10, 10)); // inside: no clip needed
        painter.drawRect(QRectF(250, 150, 100, 10)); // crosses the edge
        painter.drawLine(QPointF(50, 200), QPointF(400, 200)); // crosses too
        painter.drawRect(QRectF(1000, 1000, 10, 10)); // outside: not drawn at all
        painter.setClipping(false);
        painter.drawRect(QRectF(2000, 2000, 10, 10));
    }));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    const std::vector<SvgElement> clips = svg.named(QStringLiteral("clipPath"));
    // One definition serves both elements that need the clip.
    QCOMPARE(clips.size(), size_t(1));
    const QString id = clips[0].own.value(QStringLiteral("id"));
    // The clip path holds one rectangle, the element after it.
    size_t at = 0;
    // Looks for the position in the document, which named() does not give. The loop ends because
    // the id was taken from this same list.
    while (svg.elements[at].own.value(QStringLiteral("id")) != id)
        ++at;
    const SvgElement &clipRect = svg.elements[at + 1];
    QCOMPARE(clipRect.name, QStringLiteral("rect"));
    QCOMPARE(clipRect.own.value(QStringLiteral("x")), QStringLiteral("100"));
    QCOMPARE(clipRect.own.value(QStringLiteral("width")), QStringLiteral("200"));

    const QString reference = QStringLiteral("url(#%1)").arg(id);
    std::vector<SvgElement> drawn;
    for (const SvgElement &e : svg.elements) {
        if (e.name == QStringLiteral("rect") || e.name == QStringLiteral("path"))
            drawn.push_back(e);
    }
    // The clip's own rectangle, then what the page drew.
    QCOMPARE(drawn.size(), size_t(5));
    QVERIFY(!drawn[1].own.contains(QStringLiteral("clip-path")));
    QCOMPARE(drawn[2].own.value(QStringLiteral("clip-path")), reference);
    QCOMPARE(drawn[3].own.value(QStringLiteral("clip-path")), reference);
    QCOMPARE(drawn[4].own.value(QStringLiteral("x")), QStringLiteral("2000"));
    QVERIFY(!drawn[4].own.contains(QStringLiteral("clip-path")));
}

void TestSvgWriter::gradients()
{
    const SvgDocument svg = parseSvg(writeSvg(QSizeF(6600, 10200), [](QPainter &painter) {
        // Runs upwards, from y = 100 to y = 0, so that start and end cannot be exchanged
        // unnoticed. With the shift of 300, 200 they land at 300 300 and 300 200 on the page.
        QLinearGradient gradient(0, 100, 0, 0);
        gradient.setColorAt(0, QColor(0x59, 0x59, 0x59));
        gradient.setColorAt(1, QColor(245, 245, 245, 128));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        // Called after setBrush() on purpose: the gradient follows the transform in force when the
        // shape is drawn, not the one from when the brush was set.
        painter.translate(300, 200);
        painter.drawRect(QRectF(0, 0, 500, 100));
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(QRectF(0, 0, 500, 100));
    }));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    const std::vector<SvgElement> gradients = svg.named(QStringLiteral("linearGradient"));
    // Both rectangles use the same gradient at the same place, so it is defined once, although the
    // pen changed between them.
    QCOMPARE(gradients.size(), size_t(1));
    const SvgElement &g = gradients[0];
    QCOMPARE(g.own.value(QStringLiteral("gradientUnits")), QStringLiteral("userSpaceOnUse"));
    QCOMPARE(g.own.value(QStringLiteral("x1")), QStringLiteral("300"));
    QCOMPARE(g.own.value(QStringLiteral("y1")), QStringLiteral("300"));
    QCOMPARE(g.own.value(QStringLiteral("x2")), QStringLiteral("300"));
    QCOMPARE(g.own.value(QStringLiteral("y2")), QStringLiteral("200"));
    const std::vector<SvgElement> stops = svg.named(QStringLiteral("stop"));
    QCOMPARE(stops.size(), size_t(2));
    QCOMPARE(stops[0].own.value(QStringLiteral("stop-color")), QStringLiteral("#595959"));
    QCOMPARE(stops[1].own.value(QStringLiteral("offset")), QStringLiteral("1"));
    // 128 / 255 is 0.50196, written with three decimals; two would be too coarse for 256 levels of
    // opacity.
    QCOMPARE(stops[1].own.value(QStringLiteral("stop-opacity")), QStringLiteral(".502"));

    const QString reference = QStringLiteral("url(#%1)").arg(g.own.value(QStringLiteral("id")));
    const std::vector<SvgElement> rects = svg.named(QStringLiteral("rect"));
    QCOMPARE(rects.size(), size_t(2));
    for (const SvgElement &rect : rects)
        QCOMPARE(rect.style.value(QStringLiteral("fill")), reference);
}

void TestSvgWriter::dashes()
{
    const SvgDocument svg = parseSvg(writeSvg(QSizeF(6600, 10200), [](QPainter &painter) {
        QPen pen(Qt::black, 5.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        // Qt measures dashes in pen widths and SVG in units of the page, so each number is
        // multiplied by 5.5: 4 and 2 become 22 and 11, and the offset of 1 becomes 5.5.
        pen.setDashPattern({ 4, 2 });
        pen.setDashOffset(1);
        painter.setPen(pen);
        painter.drawLine(QPointF(0, 10), QPointF(1000, 10));
        // A dotted line is Qt's pattern of one width on and two off, which at a width of 2 gives 2
        // and 4.
        painter.setPen(QPen(Qt::black, 2, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(QPointF(0, 20), QPointF(1000, 20));
    }));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    const std::vector<SvgElement> paths = svg.named(QStringLiteral("path"));
    QCOMPARE(paths.size(), size_t(2));
    QCOMPARE(listOf(paths[0].style.value(QStringLiteral("stroke-dasharray"))),
             QStringList({ "22", "11" }));
    QCOMPARE(paths[0].style.value(QStringLiteral("stroke-dashoffset")), QStringLiteral("5.5"));
    QCOMPARE(paths[0].style.value(QStringLiteral("stroke-linecap")), QStringLiteral("butt"));
    QCOMPARE(paths[0].style.value(QStringLiteral("stroke-linejoin")), QStringLiteral("miter"));
    // Qt's default limit. SVG assumes 4 when nothing is said, so the value has to be written out
    // for sharp corners to be cut at the same angle.
    QCOMPARE(paths[0].style.value(QStringLiteral("stroke-miterlimit")), QStringLiteral("2"));
    const QStringList dots = listOf(paths[1].style.value(QStringLiteral("stroke-dasharray")));
    QCOMPARE(dots, QStringList({ "2", "4" }));
    QCOMPARE(paths[1].style.value(QStringLiteral("stroke-linecap")), QStringLiteral("square"));
    QCOMPARE(paths[1].style.value(QStringLiteral("stroke-linejoin")), QStringLiteral("bevel"));
}

void TestSvgWriter::outlineText()
{
    QFont font(QStringLiteral("Blue Highway"));
    font.setPixelSize(200);
    const auto draw = [&font](QPainter &painter) {
        // Text takes the colour of the pen. As outlines it becomes the fill of the shapes, and a
        // stroke would make the letters bolder than Qt draws them.
        painter.setPen(QColor(0x8c, 0x8c, 0x8c));
        painter.setFont(font);
        painter.drawText(QPointF(300, 500), QStringLiteral("Notes"));
    };
    const SvgDocument svg = parseSvg(writeSvg(QSizeF(6600, 10200), draw, TextMode::Outline));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    QVERIFY(svg.named(QStringLiteral("text")).empty());
    const std::vector<SvgElement> paths = svg.named(QStringLiteral("path"));
    QCOMPARE(paths.size(), size_t(1));
    QCOMPARE(paths[0].style.value(QStringLiteral("fill")), QStringLiteral("#8c8c8c"));
    QVERIFY(!paths[0].style.contains(QStringLiteral("stroke")));
    QVERIFY(!paths[0].style.contains(QStringLiteral("font-family")));

    // The outlines cover the glyphs Qt sets: five letters' worth of closed shapes from the
    // baseline start.
    QPainterPath glyphs;
    glyphs.addText(QPointF(300, 500), font, QStringLiteral("Notes"));
    const QString d = paths[0].own.value(QStringLiteral("d"));
    // One z for each closed contour. Letters with a hole have more than one, so the number is
    // taken from Qt's own outlines instead of the number of letters.
    QCOMPARE(d.count(QLatin1Char('z')), glyphs.toSubpathPolygons().size());
}

void TestSvgWriter::clipShapes()
{
    const SvgDocument svg = parseSvg(writeSvg(QSizeF(6600, 10200), [](QPainter &painter) {
        QPainterPath oval;
        oval.addEllipse(QRectF(100, 100, 400, 200));
        painter.setClipPath(oval);
        painter.fillRect(QRectF(0, 0, 1000, 1000), Qt::black);
        // Intersecting makes a new shape from the oval and the rectangle, so the second fill needs
        // a clip path of its own.
        painter.setClipRect(QRectF(0, 0, 300, 1000), Qt::IntersectClip);
        painter.fillRect(QRectF(0, 0, 1000, 1000), Qt::gray);
    }));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    const std::vector<SvgElement> clips = svg.named(QStringLiteral("clipPath"));
    QCOMPARE(clips.size(), size_t(2));
    const std::vector<SvgElement> rects = svg.named(QStringLiteral("rect"));
    // Only the two fills are rectangles in the file; both clips are curved and therefore written
    // as paths.
    QCOMPARE(rects.size(), size_t(2));
    for (size_t i = 0; i < 2; ++i) {
        QCOMPARE(clips[i].children, 1);
        QCOMPARE(rects[i].own.value(QStringLiteral("clip-path")),
                 QStringLiteral("url(#%1)").arg(clips[i].own.value(QStringLiteral("id"))));
    }
    // The clip paths hold the oval and its intersection with the rectangle, in page dots.
    QPainterPath oval;
    oval.addEllipse(QRectF(100, 100, 400, 200));
    QPainterPath left;
    left.addRect(QRectF(0, 0, 300, 1000));
    const QPainterPath expected[2] = { oval, oval.intersected(left) };
    const std::vector<SvgElement> shapes = svg.named(QStringLiteral("path"));
    QCOMPARE(shapes.size(), size_t(2));
    for (size_t i = 0; i < 2; ++i) {
        QByteArray d;
        // The expected text comes from the function that pathData() tests by itself, so a failure
        // here points to the shape and not to its notation.
        SvgFormat::appendPathData(d, expected[i]);
        QCOMPARE(shapes[i].own.value(QStringLiteral("d")), QString::fromLatin1(d));
        // The rule is compared in both directions: it has to be present for an odd-even path and
        // absent for any other. The fill rule of the intersection is left for Qt to decide.
        QCOMPARE(shapes[i].own.value(QStringLiteral("clip-rule")) == QStringLiteral("evenodd"),
                 expected[i].fillRule() == Qt::OddEvenFill);
    }
}

void TestSvgWriter::imagesAndOpacity()
{
    // Two different pixels side by side show an exchange of colour channels as well as a mirrored
    // row.
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 0, 255));
    const SvgDocument svg = parseSvg(writeSvg(QSizeF(6600, 10200), [&image](QPainter &painter) {
        painter.translate(100, 0);
        painter.drawImage(QRectF(0, 200, 40, 20), image);
        // Set after the image was drawn, so it affects the rectangle alone.
        painter.setOpacity(0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 128));
        painter.drawRect(QRectF(0, 0, 10, 10));
    }));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    const std::vector<SvgElement> images = svg.named(QStringLiteral("image"));
    QCOMPARE(images.size(), size_t(1));
    const SvgElement &e = images[0];
    QCOMPARE(e.own.value(QStringLiteral("x")), QStringLiteral("100"));
    QCOMPARE(e.own.value(QStringLiteral("y")), QStringLiteral("200"));
    QCOMPARE(e.own.value(QStringLiteral("width")), QStringLiteral("40"));
    QCOMPARE(e.own.value(QStringLiteral("height")), QStringLiteral("20"));
    // The image has to fill its target rectangle; without this a viewer keeps the proportions and
    // leaves a margin whenever the two differ.
    QCOMPARE(e.own.value(QStringLiteral("preserveAspectRatio")), QStringLiteral("none"));
    const QString prefix = QStringLiteral("data:image/png;base64,");
    const QString href = e.own.value(QStringLiteral("xlink:href"));
    QVERIFY(href.startsWith(prefix));
    // Decoding the embedded PNG, which loses nothing, allows exact pixel comparisons.
    const QImage decoded
        = QImage::fromData(QByteArray::fromBase64(href.mid(prefix.size()).toLatin1()));
    QCOMPARE(decoded.size(), QSize(2, 1));
    QCOMPARE(decoded.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(decoded.pixel(1, 0), qRgb(0, 0, 255));

    // The painter's opacity multiplies the colour's.
    const std::vector<SvgElement> rects = svg.named(QStringLiteral("rect"));
    QCOMPARE(rects.size(), size_t(1));
    QCOMPARE(rects[0].style.value(QStringLiteral("fill")), QStringLiteral("#000"));
    // 0.5 * 128 / 255 is 0.25098, rounded to three decimals.
    QCOMPARE(rects[0].style.value(QStringLiteral("fill-opacity")), QStringLiteral(".251"));
}

// One writer drawing page after page, as a series is written: each file stands alone.
void TestSvgWriter::seriesOnOneWriter()
{
    SvgWriter writer;
    writer.setPageSize(QSizeF(6600, 10200));
    writer.setTextMode(TextMode::Outline);
    QByteArray pages[2];
    for (QByteArray &bytes : pages) {
        // A buffer for each page, set before the painter begins. The writer keeps its page size
        // and text mode from one page to the next.
        QBuffer buffer(&bytes);
        writer.setOutputDevice(&buffer);
        QPainter painter(&writer);
        QLinearGradient gradient(0, 0, 0, 100);
        gradient.setColorAt(0, Qt::black);
        gradient.setColorAt(1, Qt::white);
        painter.setBrush(gradient);
        painter.setClipRect(QRectF(0, 0, 50, 50));
        painter.drawRect(QRectF(10, 10, 100, 100));
        painter.setFont(QFont(QStringLiteral("Monaco")));
        painter.drawText(QPointF(10, 40), QStringLiteral("12"));
        // Ended by hand, so that the result can be checked before the buffer is read; the
        // destructor would end it silently.
        QVERIFY(painter.end());
    }
    // Equal to the byte, so the numbering of ids starts over and no state of pen, font or clip is
    // carried across.
    QCOMPARE(pages[1], pages[0]);
    const SvgDocument svg = parseSvg(pages[1]);
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    // A definition left over from the first page would show as a second one here.
    QCOMPARE(svg.named(QStringLiteral("linearGradient")).size(), size_t(1));
    QCOMPARE(svg.named(QStringLiteral("clipPath")).size(), size_t(1));
    // Both digits share one path, and the clipped rectangle is not a path.
    QCOMPARE(svg.named(QStringLiteral("path")).size(), size_t(1));
}

void TestSvgWriter::titleEscaped()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    SvgWriter writer;
    writer.setOutputDevice(&buffer);
    writer.setPageSize(QSizeF(100, 100));
    writer.setTitle(QStringLiteral("Notes <A & B> \"x\"\x01"));
    // An empty description leaves the element out altogether instead of writing an empty one.
    writer.setDescription(QString());
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("Blue Highway")));
    painter.drawText(QPointF(10, 50), QStringLiteral("a < b & c"));
    QVERIFY(painter.end());
    // The parser undoes the escaping, so the texts are compared with what was passed in, less the
    // control character that XML cannot hold.
    const SvgDocument svg = parseSvg(bytes);
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    QCOMPARE(svg.named(QStringLiteral("title")).at(0).text, QStringLiteral("Notes <A & B> \"x\""));
    QVERIFY(svg.named(QStringLiteral("desc")).empty());
    QCOMPARE(svg.named(QStringLiteral("text")).at(0).text, QStringLiteral("a < b & c"));
}

namespace {

// A device that takes nothing.
class FullDevice : public QIODevice
{
protected:
    qint64 readData(char *, qint64) override { return -1; }
    // A result of -1 is how a QIODevice reports an error; 0 would only say that nothing was taken
    // this time.
    qint64 writeData(const char *, qint64) override { return -1; }
};

} // namespace

// A device that cannot be used at all is refused by begin(); one that fails while writing is
// reported by end(). Callers have to check both.
void TestSvgWriter::writeErrors()
{
    SvgWriter writer;
    writer.setPageSize(QSizeF(100, 100));
    QPainter painter;
    // QPainter prints this warning when a device refuses. Announcing it keeps the log clean and
    // also makes the test fail if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!painter.begin(&writer));

    QByteArray bytes;
    QBuffer readOnly(&bytes);
    // The buffer is already open, but only for reading, so the writer cannot simply open it for
    // itself and has to refuse it.
    readOnly.open(QIODevice::ReadOnly);
    writer.setOutputDevice(&readOnly);
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!painter.begin(&writer));

    FullDevice full;
    writer.setOutputDevice(&full);
    // Accepted, since nothing has yet shown that writes will fail. The same painter can be used
    // again after the two refusals.
    QVERIFY(painter.begin(&writer));
    painter.drawRect(QRectF(10, 10, 20, 20));
    QVERIFY(!painter.end());
}

// Limits in units of 1024 bytes. They guard the sharing of groups and the short numbers, as a loss
// of either shows first in the file size.
void TestSvgWriter::compact_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("limitKb");
    QTest::newRow("day page") << 0 << 40;
    QTest::newRow("year page") << 30 << 120;
}

void TestSvgWriter::compact()
{
    QFETCH(int, number);
    QFETCH(int, limitKb);
    const QByteArray bytes = writeTemplate(number, TextMode::Text);
    // A failed write gives no bytes at all and would pass any upper limit.
    QVERIFY(!bytes.isEmpty());
    // Logged on success too, so that growth towards the limit can be seen before it is reached.
    qInfo("template %d: %.1f KB", number, bytes.size() / 1024.0);
    QVERIFY2(bytes.size() <= limitKb * 1024, QByteArray::number(bytes.size()));
}

// The limit is a share of the pixels: on a page of 550 by 850, which has 467500, 0.02 allows 9350
// and 0.005 allows 2337. Outlines carry their own glyph shapes and get the tighter one, while text
// is set by the renderer, whose hinting and font choice may differ.
void TestSvgWriter::renderedLikePdf_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<TextMode>("mode");
    QTest::addColumn<double>("limit");
    for (int number : { 0, 10, 20, 30, 46, 120 }) {
        QTest::addRow("%d text", number) << number << TextMode::Text << 0.02;
        QTest::addRow("%d outline", number) << number << TextMode::Outline << 0.005;
    }
}

// Renders the page's SVG with librsvg and its PDF with poppler and compares them at 100 dpi.
void TestSvgWriter::renderedLikePdf()
{
    QFETCH(int, number);
    QFETCH(TextMode, mode);
    QFETCH(double, limit);
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // Both tools are needed, and without them the row is reported as skipped and not as passed.
    if (rsvg.isEmpty() || pdftoppm.isEmpty())
        QSKIP("rsvg-convert (librsvg2-bin) or pdftoppm (poppler-utils) is not installed");

    // Removes the folder with all images when the row ends, also after a failure.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString svgFile = folder.filePath(QStringLiteral("page.svg"));
    const QString pdfFile = folder.filePath(QStringLiteral("page.pdf"));
    {
        // The block closes the file, so that its last bytes are on disk before the renderer reads
        // it.
        QFile file(svgFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray svg = writeTemplate(number, mode);
        QVERIFY(!svg.isEmpty());
        QCOMPARE(file.write(svg), svg.size());
    }
    {
        // The block matters here too: the PDF is complete only once the painter and then the
        // writer have been destroyed, in that order.
        TemplatePage page(number);
        QPdfWriter pdf(pdfFile);
        // The same dots per inch as in the SVG, so one drawing in dots has the same size in both
        // files. Like the page size and margins, it is set before the painter begins.
        pdf.setResolution(SvgWriter::resolution);
        // ExactMatch keeps the given size; the fuzzy default may snap it to a standard size close
        // by and so shift the whole comparison.
        pdf.setPageSize(QPageSize(page.size() / PageEngine::dotsPerMm, QPageSize::Millimeter,
                                  QString(), QPageSize::ExactMatch));
        // Without margins the origin is the corner of the sheet, as in the SVG.
        pdf.setPageMargins(QMarginsF());
        QPainter painter(&pdf);
        page.draw(painter);
    }
    // Four times the 100 dpi of the comparison; it has to change together with the factor in
    // at100Dpi().
    const QString dpi = QStringLiteral("400");
    const QString svgImage = folder.filePath(QStringLiteral("svg.png"));
    // The page may leave its background transparent, which would not come out as white paper after
    // the conversion to grey, so a white one is asked for.
    QVERIFY(run(rsvg,
                { QStringLiteral("-d"), dpi, QStringLiteral("-p"), dpi, QStringLiteral("-b"),
                  QStringLiteral("white"), QStringLiteral("-o"), svgImage, svgFile }));
    // The tool adds the extension to the name it is given: with grey output and a single file, pdf
    // becomes pdf.pgm, the name read below.
    QVERIFY(run(pdftoppm,
                { QStringLiteral("-r"), dpi, QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                  pdfFile, folder.filePath(QStringLiteral("pdf")) }));
    const QImage fromSvg = at100Dpi(svgImage);
    const QImage fromPdf = at100Dpi(folder.filePath(QStringLiteral("pdf.pgm")));
    // differingShare() would also reject a missing image, but as a difference of 100 per cent;
    // these checks tell which of the two renderings failed.
    QVERIFY(!fromSvg.isNull());
    QVERIFY(!fromPdf.isNull());
    const double share = differingShare(fromSvg, fromPdf);
    qInfo("template %d: %.3f %% of pixels differ", number, 100 * share);
    // The limit is a fraction, while the message and the log line give per cent.
    QVERIFY2(share <= limit, qPrintable(QString::number(100 * share, 'f', 3)));
}

QTEST_MAIN(TestSvgWriter)
#include "tst_svgwriter.moc"
