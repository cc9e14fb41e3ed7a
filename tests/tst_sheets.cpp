// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "settings/templatetable.h"
#include "canvasfixture.h"
#include "clirun.h"
#include "cli/batchexport.h"
#include "exportfiles.h"
#include "output/documentinfo.h"
#include "output/pageplan.h"
#include "output/sheetsink.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cmath>

// Draws planned pages onto sheet sides and checks where each page lands, what covers the area
// around it, and which files come out. A days span in a PageEngine becomes a PagePlan, and
// SheetPlan::forFile turns that and the PrintSettings into a SheetPlan. The sides are then drawn
// into a recording device, an image, PDF or SVG files, or through the command line. Pages are
// recognised by comparing recorded calls, as text, with the same page drawn alone and moved. The
// metatype declarations let the data tables carry layouts and settings as typed columns.
Q_DECLARE_METATYPE(SheetLayout)
Q_DECLARE_METATYPE(PrintSettings)

namespace {

// January 1, 2027 is a Friday. The command line table spells the same start day as text, so the
// two have to change together.
const QDate friday(2027, 1, 1);
// Statement is 5.5 x 8.5 inches: 5.5 * 25.4 = 139.7 mm here, and 5.5 * 72 = 396 points in
// statementPt below. Two of them side by side make 792 x 612 points, a Letter sheet on its side.
const QSizeF statementMm(139.7, 215.9);
const QSizeF letterLandscapePt(792, 612);
const QSizeF statementPt(396, 612);

// Days from friday in the template's span: template 1 draws right-hand pages only, template 2
// alternates starting on a left-hand page.
void setUpDays(PageEngine &engine, int number, int days)
{
    setUpCanvas(engine, friday, number);
    changeSettings(engine, [&](PageSettings &s) { s.span = defaultSpan(number); });
    // The end day is part of the span, hence the minus 1: 3 days from January 1 end on January 3.
    changeSettings(engine, [&](PageSettings &s) { s.to = friday.addDays(days - 1); });
}

// A recorded call as text, its geometry moved by offset and rounded, so that a page drawn on
// a sheet compares equal to the same page drawn alone and moved to its place.
QString describe(const DrawCall &call, const QPointF &offset)
{
    // Normalizing makes the box independent of the direction a line was drawn in. Coordinates are
    // rounded to hundredths of a dot and QString::number then keeps six significant digits, so
    // 13200.57 is written as 13200.6. Tiny differences from adding the offset before or after
    // painting vanish this way.
    const auto box = [&](const QRectF &r) {
        const QRectF moved = r.normalized().translated(offset);
        QStringList numbers;
        for (const double value : { moved.x(), moved.y(), moved.width(), moved.height() })
            numbers << QString::number(std::round(value * 100) / 100);
        return numbers.join(QLatin1Char(' '));
    };
    // Only the kind of call, its bounding box and any text are written. Pens, brushes and the
    // inner shape of a path are left out, so a test that depends on those has to look at the
    // DrawCall itself.
    switch (call.kind) {
    case DrawCall::Line:
        return QStringLiteral("line ") + box(QRectF(call.line.p1(), call.line.p2()));
    case DrawCall::Path:
        return QStringLiteral("path ") + box(call.path.boundingRect());
    case DrawCall::Polygon:
    case DrawCall::Points:
        return QStringLiteral("points ") + box(call.points.boundingRect());
    case DrawCall::Text:
        // A default QSizeF is -1 by -1, so normalizing turns it into a unit square that ends at
        // the baseline: a baseline at 100, 200 is written as 99 199 1 1. Both sides of a
        // comparison are written alike, so the shift does not matter.
        return QStringLiteral("text '%1' ").arg(call.text) + box(QRectF(call.baseline, QSizeF()));
    case DrawCall::Rect:
    case DrawCall::Ellipse:
    case DrawCall::Image:
        break;
    }
    // Calls that carry a rectangle arrive here from the break above. The number of the kind keeps
    // a rectangle, an ellipse and an image with equal boxes apart.
    return QStringLiteral("kind %1 ").arg(int(call.kind)) + box(call.rect);
}

// Keeps the order of the calls, so two lists are equal only if the same things were drawn in the
// same sequence. With the default offset the calls are written where they were recorded.
QStringList describe(const std::vector<DrawCall> &calls, const QPointF &offset = QPointF())
{
    QStringList lines;
    for (const DrawCall &call : calls)
        lines << describe(call, offset);
    return lines;
}

// The white that covers the sheet around the first page of a side, as describe writes it.
QString whiteAround(const QRectF &sheet)
{
    // describe writes a path by its bounding box alone, so a plain rectangle of the sheet's size
    // gives the same text as the real cover, which has a hole for the page. The hole itself is
    // checked in twoUpSheetGeometry.
    DrawCall call;
    call.kind = DrawCall::Path;
    call.path.addRect(sheet);
    return describe(call, QPointF());
}

// The calls of a plan page drawn alone, at the page's own origin.
std::vector<DrawCall> pageAlone(const PageEngine &engine, const PagePlan &plan, int index)
{
    // Drawing goes through a copy, so the caller's const engine stays as it was and can be used
    // for the next page.
    PageEngine copy = engine;
    RecordingDevice device;
    record(device, [&](QPainter &painter) { copy.drawPlannedPage(plan.at(index), painter); });
    return device.calls();
}

// A sheet sink that records each side and the progress reported when the side came.
class RecordingSheetSink : public SheetSink
{
public:
    // The sheet plan is handed on to the base class, which decides from it when a side is due;
    // this class sees the finished sides through addSide.
    explicit RecordingSheetSink(SheetPlan sheets)
        : SheetSink(std::move(sheets))
    {
    }

    bool finish() override { return true; }
    void discard() override { }

    // The first three lists grow together, one entry for each accepted side, so index k means the
    // same side in all of them.
    std::vector<QStringList> sides;
    QStringList titles;
    std::vector<int> progressAtSide;
    // Set from outside by the progress callback in drawSheets. addSide copies it, which ties each
    // side to the last progress reported before it was drawn.
    int progressDone = 0;

protected:
    bool openSheets(const PageEngine &, const PagePlan &) override { return true; }
    bool addSide(int number, const QString &title,
                 const std::function<void(QPainter &)> &draw) override
    {
        // Sides must come numbered from 0 without gaps or repeats. Returning false for any other
        // number keeps the run from completing, and drawSheets then returns an empty record.
        if (number != int(sides.size()))
            return false;
        RecordingDevice device;
        // The draw function is run at once against a fresh device, so the calls of one side never
        // mix with those of another.
        record(device, draw);
        sides.push_back(describe(device.calls()));
        titles << title;
        progressAtSide.push_back(progressDone);
        return true;
    }
};

// The plan drawn through a recording sheet sink; each side written as in the page-order
// tables: "8/1" is plan page 8 in the left half and page 1 in the right, "-" a blank half, a
// side of one page has no "/", "?" is a side that shows anything else.
struct RecordedSheets
{
    // Sides are separated by single spaces, as in "1/2 3/4 5/-".
    QString order;
    std::vector<int> progressAtSide;
    std::vector<int> pagesOnSide;
    QStringList titles; // the titles the sink gave the sides
    QStringList expectedTitles; // the titles of the pages found on them, left then right
};

// Returns an empty record when there is no sheet plan, when the plan is plain, or when the run
// does not complete. The caller's comparison with a non-empty order then fails.
RecordedSheets drawSheets(const PageEngine &engine, const PrintSettings &settings)
{
    const PagePlan plan = PagePlan::forRange(engine);
    const std::optional<SheetPlan> sheets
            = SheetPlan::forFile(settings, plan, engine.page().size());
    if (!sheets || sheets->plain)
        return {};
    RecordingSheetSink sink(*sheets);
    // The callback only notes the progress and returns true, so the run goes on to its end.
    const ExportResult result = runPlan(engine, plan, sink, [&](int done, int) {
        sink.progressDone = done;
        return true;
    });
    if (result.status != ExportResult::Complete)
        return {};

    // A plan for one page on a side has an empty right rectangle. The right-hand index below then
    // stays at -1, and the side is written without a slash.
    const bool two = !sheets->rightPage.isEmpty();
    // Each plan page is described once for both places it could take, so the search below compares
    // finished lists and draws nothing again.
    std::vector<QStringList> atLeft(size_t(plan.size()));
    std::vector<QStringList> atRight(size_t(plan.size()));
    for (int i = 0; i < plan.size(); ++i) {
        const std::vector<DrawCall> calls = pageAlone(engine, plan, i);
        atLeft[size_t(i)] = describe(calls, sheets->leftPage.topLeft());
        atRight[size_t(i)] = describe(calls, sheets->rightPage.topLeft());
    }
    // Plan indexes start at 0 and the tables count from 1; -1 stands for a blank half.
    const auto number = [](int index) {
        return index < 0 ? QStringLiteral("-") : QString::number(index + 1);
    };
    RecordedSheets recorded;
    QStringList order;
    for (const QStringList &side : sink.sides) {
        QString found = QStringLiteral("?");
        int pages = 0;
        QStringList titles;
        // Tries every pairing of left and right page, with -1 for none. A wholly blank side has no
        // calls and matches the pairing -1 and -1, which gives "-/-", or "-" on a side of one
        // page. A later match would replace an earlier one, so the pages of a plan need to differ
        // in what they draw.
        for (int left = -1; left < plan.size(); ++left) {
            for (int right = -1; right < (two ? plan.size() : 0); ++right) {
                QStringList expected;
                if (left >= 0)
                    expected << atLeft[size_t(left)];
                if (right >= 0)
                    expected << atRight[size_t(right)];
                // The cover follows the first page drawn on the side: after the left page if there
                // is one, otherwise after the right. For 1/2 the list is page 1, cover, page 2;
                // for -/4 it is page 4, cover. A blank side gets no cover.
                if (left >= 0 || right >= 0)
                    expected.insert(left >= 0 ? atLeft[size_t(left)].size()
                                              : atRight[size_t(right)].size(),
                                    whiteAround(sheets->sheet));
                if (expected == side) {
                    found = two ? number(left) + QLatin1Char('/') + number(right) : number(left);
                    pages = (left >= 0) + (right >= 0);
                    titles.clear();
                    // Titles are gathered left before right and joined with a slash, the form the
                    // sink's titles are compared with. A blank half adds nothing, so 5/- has the
                    // title of page 5 alone.
                    for (const int index : { left, right }) {
                        if (index >= 0)
                            titles << DocumentInfo::pageTitle(engine, plan.at(index));
                    }
                }
            }
        }
        order << found;
        recorded.pagesOnSide.push_back(pages);
        recorded.expectedTitles << titles.join(QStringLiteral(" / "));
    }
    recorded.order = order.join(QLatin1Char(' '));
    recorded.progressAtSide = sink.progressAtSide;
    recorded.titles = sink.titles;
    return recorded;
}

// A signatureSheets of 0 leaves a booklet as one signature, as the eight-page case 8/1 2/7 6/3 4/5
// shows.
PrintSettings layoutOf(SheetLayout layout, bool duplex = false, int signatureSheets = 0)
{
    PrintSettings settings;
    settings.layout = layout;
    settings.duplex = duplex;
    settings.signatureSheets = signatureSheets;
    return settings;
}

// Sorted by name, so numbered files compare in page order, and a leftover file beside the expected
// ones makes the comparison fail.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Width and height are each held to the tolerance on their own. It is in the unit of the sizes
// passed in, points for PDF and dots for SVG.
bool nearSize(const QSizeF &a, const QSizeF &b, double tolerance)
{
    return near(a.width(), b.width(), tolerance) && near(a.height(), b.height(), tolerance);
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// and _data. A new test with a table needs both, with column names and types that match its QFETCH
// lines.
class TestSheets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots, so the shared test environment is set before any engine is
    // made.
    void initTestCase() { initTestEnvironment(); }
    void leadingBlank_data();
    void leadingBlank();
    void pagesGoToTheirHalves_data();
    void pagesGoToTheirHalves();
    void twoUpSheetGeometry();
    void cropMarksOnlyInTheMargin();
    void nothingOfAPageOutsideItsRectangle();
    void layoutsWriteFiles_data();
    void layoutsWriteFiles();
    void cancelledSheetsLeaveTheOldFile();
    void commandLine_data();
    void commandLine();
};

void TestSheets::leadingBlank_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<SheetLayout>("layout");
    QTest::addColumn<bool>("duplex");
    QTest::addColumn<bool>("blank");

    // Adds the same six layout cases for one template. startsLeft says whether its first page is a
    // left-hand one. Such a page needs a blank before it wherever page 1 would land on a
    // right-hand place: double-sided single pages, cut-stack and booklet.
    const auto rows = [](const char *name, int number, bool startsLeft) {
        const auto row = [&](const char *layout, SheetLayout value, bool duplex, bool blank) {
            QTest::addRow("%s, %s%s", name, layout, duplex ? ", duplex" : "")
                    << number << value << duplex << blank;
        };
        row("single", SheetLayout::Single, false, false);
        row("single", SheetLayout::Single, true, startsLeft);
        // Side by side, a left-hand page already belongs in the left half, so 2up takes no blank
        // even when double-sided and starting on the left.
        row("2up", SheetLayout::TwoUp, true, false);
        row("cut-stack", SheetLayout::CutStack, false, startsLeft);
        row("booklet", SheetLayout::Booklet, false, startsLeft);
        row("booklet", SheetLayout::Booklet, true, startsLeft);
    };
    rows("left-hand pages", 0, true);
    rows("right-hand pages", 1, false);
    rows("alternating from the left", 2, true);
    rows("spread", 120, true);
}

void TestSheets::leadingBlank()
{
    QFETCH(int, number);
    QFETCH(SheetLayout, layout);
    QFETCH(bool, duplex);
    QFETCH(bool, blank);

    PageEngine engine;
    setUpDays(engine, number, 3);
    const PagePlan plan = PagePlan::forRange(engine);
    // The leading colons are needed: inside the class the plain name means this test slot, not the
    // function under test.
    QCOMPARE(::leadingBlank(layoutOf(layout, duplex), plan), blank);

    // Without a layout and without the blank, a file is written as it always was.
    const std::optional<SheetPlan> sheets
            = SheetPlan::forFile(layoutOf(layout, duplex), plan, engine.page().size());
    QVERIFY(sheets);
    QCOMPARE(sheets->plain, layout == SheetLayout::Single && !blank);
}

void TestSheets::pagesGoToTheirHalves_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("days");
    QTest::addColumn<PrintSettings>("settings");
    QTest::addColumn<QString>("order");

    // The blank takes the front of the first sheet, so page 1 falls on its back, where a left-hand
    // page belongs. Three pages therefore give four sides.
    QTest::newRow("single, double-sided from a left-hand page")
            << 2 << 3 << layoutOf(SheetLayout::Single, true) << "- 1 2 3";
    // An odd page count leaves the last right half blank: 5 pages make 3 sides.
    QTest::newRow("2up, spreads side by side")
            << 2 << 5 << layoutOf(SheetLayout::TwoUp) << "1/2 3/4 5/-";
    QTest::newRow("2up ignores the double-sided start")
            << 2 << 4 << layoutOf(SheetLayout::TwoUp, true) << "1/2 3/4";
    // Eight pages make two sheets. Page 2 is in the right half of the back because it lies behind
    // page 1 in the left half of the front. After the cut the left stack holds 1 to 4 and the
    // right one 5 to 8, so laying one on the other gives the reading order.
    QTest::newRow("cut-stack, 8 right-hand pages")
            << 1 << 8 << layoutOf(SheetLayout::CutStack) << "1/5 6/2 3/7 8/4";
    // The two pages of a side add up to 9, one more than the page count. Folded together, the
    // outer sheet carries 8/1 and 2/7 and the inner one 6/3 and 4/5, with 4 and 5 facing each
    // other in the middle.
    QTest::newRow("booklet, 8 right-hand pages")
            << 1 << 8 << layoutOf(SheetLayout::Booklet) << "8/1 2/7 6/3 4/5";
    // A blank first, then padding to 8: pages 1 to 5 at positions 2 to 6.
    QTest::newRow("booklet from a left-hand page")
            << 2 << 5 << layoutOf(SheetLayout::Booklet) << "-/- 1/- 5/2 3/4";
    // The blank shifts each page one position: the eight-position pattern 1/5 6/2 3/7 8/4 becomes
    // -/4 5/1 2/- -/3, with positions 7 and 8 left blank as padding.
    QTest::newRow("cut-stack from a left-hand page")
            << 2 << 5 << layoutOf(SheetLayout::CutStack) << "-/4 5/1 2/- -/3";
    // One sheet holds four pages, so the eight pages form two booklets to be stacked: 4/1 2/3 and
    // then 8/5 6/7.
    QTest::newRow("booklet in signatures of one sheet")
            << 1 << 8 << layoutOf(SheetLayout::Booklet, false, 1) << "4/1 2/3 8/5 6/7";
    // Four plan pages after a blank take positions 2 to 5. Pages 1 and 2 then face each other at
    // positions 2 and 3, and 3 and 4 at positions 4 and 5, so no spread is torn apart.
    QTest::newRow("spreads in a booklet")
            << 120 << 32 << layoutOf(SheetLayout::Booklet) << "-/- 1/- -/2 3/4";
}

void TestSheets::pagesGoToTheirHalves()
{
    QFETCH(int, number);
    QFETCH(int, days);
    QFETCH(PrintSettings, settings);
    QFETCH(QString, order);

    PageEngine engine;
    setUpDays(engine, number, days);
    // An empty or unmatched result shows up in the order comparison first, before the titles and
    // the progress are looked at.
    const RecordedSheets recorded = drawSheets(engine, settings);
    QCOMPARE(recorded.order, order);
    QCOMPARE(recorded.titles, recorded.expectedTitles);

    // The call for plan page i has drawn sides holding at least i + 1 pages, and no side
    // came before it was needed for that.
    int drawn = 0;
    for (size_t k = 0; k < recorded.progressAtSide.size(); ++k) {
        const int done = recorded.progressAtSide[k];
        // drawn still counts only the sides before this one. With 1/2 3/4 5/-, side 3/4 may come
        // only once the progress is at 2 or more, as pages 1 and 2 are already out. The last plan
        // page is let off, because the remaining sides have no later page to wait for.
        QVERIFY2(drawn <= done || done == PagePlan::forRange(engine).size() - 1,
                 qPrintable(QStringLiteral("side %1 drawn early").arg(k)));
        drawn += recorded.pagesOnSide[k];
        // Now this side is counted too: the pages drawn so far must at least reach the progress
        // reported when it came.
        QVERIFY(drawn >= done);
    }
}

void TestSheets::twoUpSheetGeometry()
{
    // Statement pages with a wide inner margin on a Letter sheet.
    PageEngine engine;
    setUpDays(engine, 2, 2);
    const double innerMm = 19.05;
    const double outerMm = 6.35;
    // The rectangle starts at the narrow margin, so the wide one is left on its other side: 139.7
    // - 19.05 - 6.35 = 114.3 mm of width. On the first page, a left-hand one, this puts the wide
    // margin at the fold.
    changeSettings(engine, [&](PageSettings &s) { s.setMarginRectMm(QRectF(outerMm, 6.35, statementMm.width() - innerMm - outerMm,
                                statementMm.height() - 12.7)); });
    const PagePlan plan = PagePlan::forRange(engine);
    QVERIFY(plan.at(0).leftPage);
    QVERIFY(!plan.at(1).leftPage);
    const std::optional<SheetPlan> sheets
            = SheetPlan::forFile(layoutOf(SheetLayout::TwoUp), plan, engine.page().size());
    QVERIFY(sheets);

    const QRectF page = engine.page();
    // Sheet coordinates are in dots, 1200 to the inch, so Letter on its side is 13200 x 10200.
    QCOMPARE(sheets->sheet, QRectF(0, 0, 11 * 1200, 8.5 * 1200));
    // Two 5.5 inch pages fill the 11 inch sheet but for rounding in the page's millimetres.
    const QRectF sheetArea = sheets->sheet.adjusted(-1e-3, -1e-3, 1e-3, 1e-3);
    QVERIFY(sheetArea.contains(sheets->leftPage));
    QVERIFY(sheetArea.contains(sheets->rightPage));
    QCOMPARE(sheets->leftPage.size(), page.size());
    QCOMPARE(sheets->rightPage.size(), page.size());
    QVERIFY(sheets->leftPage.right() <= sheets->rightPage.left() + 1e-3);

    // The sides are drawn with a copy, so the original engine still serves for drawing the pages
    // alone and for the frames below.
    PageEngine sideEngine = engine;
    RecordingDevice device;
    record(device, [&](QPainter &painter) {
        drawSheetSide(sideEngine, plan, *sheets, sheets->sides.at(0), painter);
    });

    // Each half holds its plan page as drawn alone, only moved: at 100 %, with its margins;
    // between them the sheet around the left page is covered with white.
    const std::vector<DrawCall> left = pageAlone(engine, plan, 0);
    const std::vector<DrawCall> right = pageAlone(engine, plan, 1);
    QCOMPARE(describe(device.calls()),
             describe(left, sheets->leftPage.topLeft()) + QStringList { whiteAround(sheets->sheet) }
                     + describe(right, sheets->rightPage.topLeft()));
    // The comparison above fixed the order, so the call right after the left page's calls is the
    // cover. It has to leave the left page visible and paint over the right half before the right
    // page is drawn there, which removes whatever the left page drew beyond its edge.
    const DrawCall &cover = device.calls().at(left.size());
    QVERIFY(!cover.hasPen());
    QCOMPARE(cover.brush.color(), QColor(Qt::white));
    QVERIFY(!cover.path.contains(sheets->leftPage.center()));
    QVERIFY(cover.path.contains(sheets->rightPage.center()));

    // The white page fill is the page's own rectangle in its half.
    const auto fills = device.select([](const DrawCall &call) {
        return call.kind == DrawCall::Rect && call.hasBrush() && call.brush.color() == Qt::white;
    });
    QVERIFY(fills.size() >= 2);
    QCOMPARE(fills.front().rect, sheets->leftPage);
    // The first white fill belongs to the left page. The right page's fill is searched for by its
    // exact rectangle, as the left page's content may hold white fills of its own.
    const auto rightFill = std::find_if(fills.begin(), fills.end(), [&](const DrawCall &call) {
        return call.rect == sheets->rightPage;
    });
    QVERIFY(rightFill != fills.end());

    // Margins mirrored: the wide inner margins meet at the fold, the narrow outer ones face
    // the sheet's edges. Every rule of the pages' content keeps to its own frame.
    const QRectF leftFrame = engine.pageFrame(true).translated(sheets->leftPage.topLeft());
    const QRectF rightFrame = engine.pageFrame(false).translated(sheets->rightPage.topLeft());
    // At 1200 dots to the inch, 19.05 mm is 900 dots and 6.35 mm is 300.
    const double inner = innerMm * PageEngine::dotsPerMm;
    const double outer = outerMm * PageEngine::dotsPerMm;
    QVERIFY(near(leftFrame.left(), sheets->leftPage.left() + outer, 1e-6));
    QVERIFY(near(sheets->leftPage.right() - leftFrame.right(), inner, 1e-6));
    QVERIFY(near(rightFrame.left() - sheets->rightPage.left(), inner, 1e-6));
    QVERIFY(near(sheets->rightPage.right() - rightFrame.right(), outer, 1e-6));
    // The middle of the sheet is where the two halves meet. The centre of a stroke on one side or
    // the other of it tells which page the line belongs to.
    const double fold = sheets->sheet.center().x();
    int lines = 0;
    for (const DrawCall &call : device.select(DrawCall::Line)) {
        // Half the pen width is added around the line, so the inked area is tested and not just
        // the mathematical line. The extra 1e-6 absorbs rounding, and it also gives lines of zero
        // pen width a box that is not empty.
        const double halfPen = call.pen.widthF() / 2 + 1e-6;
        const QRectF stroke = QRectF(call.line.p1(), call.line.p2())
                                      .normalized()
                                      .adjusted(-halfPen, -halfPen, halfPen, halfPen);
        const QRectF &frame = stroke.center().x() < fold ? leftFrame : rightFrame;
        const QRectF &pageRect = stroke.center().x() < fold ? sheets->leftPage : sheets->rightPage;
        QVERIFY(pageRect.contains(stroke));
        // The credit line sits in the bottom margin; every other line keeps to the frame.
        if (stroke.top() < frame.bottom()) {
            // Allowing half a pen beyond the frame means that the line itself may lie exactly on
            // the frame's edge.
            QVERIFY2(stroke.left() >= frame.left() - halfPen
                             && stroke.right() <= frame.right() + halfPen,
                     qPrintable(QStringLiteral("line %1,%2 outside its frame")
                                        .arg(stroke.left())
                                        .arg(stroke.right())));
            ++lines;
        }
    }
    // Keeps the loop from passing with little or nothing to test, for example if the pages were
    // drawn without their rules.
    QVERIFY(lines > 20);
}

void TestSheets::cropMarksOnlyInTheMargin()
{
    // Statement pages on a Tabloid sheet leave a wide margin for the marks.
    PageEngine engine;
    setUpDays(engine, 2, 2);
    PrintSettings settings = layoutOf(SheetLayout::TwoUp);
    // Given upright as 11 x 17 inches. Two Statement pages take 11 x 8.5 inches, so on the sheet
    // laid sideways 6 inches of width and 2.5 inches of height remain.
    settings.sheetMm = QSizeF(11 * 25.4, 17 * 25.4);
    settings.cropMarks = true;
    const PagePlan plan = PagePlan::forRange(engine);
    const std::optional<SheetPlan> sheets
            = SheetPlan::forFile(settings, plan, engine.page().size());
    QVERIFY(sheets);
    QVERIFY(sheets->cropMarks);

    PageEngine sideEngine = engine;
    RecordingDevice withMarks;
    record(withMarks, [&](QPainter &painter) {
        drawSheetSide(sideEngine, plan, *sheets, sheets->sides.at(0), painter);
    });
    // The same plan with only the marks switched off. Whatever the marked side has beyond this one
    // must be the marks.
    SheetPlan unmarked = *sheets;
    unmarked.cropMarks = false;
    RecordingDevice withoutMarks;
    record(withoutMarks, [&](QPainter &painter) {
        drawSheetSide(sideEngine, plan, unmarked, unmarked.sides.at(0), painter);
    });

    // The marks come after both pages, all of them lines in the sheet margin.
    const std::vector<DrawCall> &all = withMarks.calls();
    const size_t pageCalls = withoutMarks.calls().size();
    QVERIFY(all.size() > pageCalls);
    // The calls up to the unmarked count must be the same, which shows that the marks are added at
    // the end and change nothing about the pages.
    QCOMPARE(describe({ all.begin(), all.begin() + long(pageCalls) }),
             describe(withoutMarks.calls()));
    // Eight at each page's corners and two at the fold.
    QCOMPARE(all.size() - pageCalls, size_t(18));
    for (auto call = all.begin() + long(pageCalls); call != all.end(); ++call) {
        QCOMPARE(call->kind, DrawCall::Line);
        const double halfPen = call->pen.widthF() / 2;
        // A level or upright line has a box without area, and QRectF answers false to both
        // contains and intersects for such a box. Widening by half the pen gives it area and tests
        // the real ink.
        const QRectF box = QRectF(call->line.p1(), call->line.p2())
                                   .normalized()
                                   .adjusted(-halfPen, -halfPen, halfPen, halfPen);
        QVERIFY(sheets->sheet.contains(box));
        QVERIFY(!box.intersects(sheets->leftPage));
        QVERIFY(!box.intersects(sheets->rightPage));
    }
}

void TestSheets::nothingOfAPageOutsideItsRectangle()
{
    // Day pages on a business card with a 30 mm ruling run far past their page; on a sheet
    // nothing of them may reach the other page or the sheet margin.
    PageEngine engine;
    setUpDays(engine, 2, 3);
    const QSizeF cardMm(85.6, 53.98);
    changeSettings(engine, [&](PageSettings &s) { s.setPageSizeKeepingContent((QRectF(QPointF(0, 0), cardMm)).size()); });
    changeSettings(engine, [&](PageSettings &s) { s.setMarginRectMm(QRectF(1, 1, cardMm.width() - 2, cardMm.height() - 2)); });
    changeSettings(engine, [&](PageSettings &s) { s.spacingMm = 30; });
    PrintSettings settings = layoutOf(SheetLayout::TwoUp);
    // Two cards take 171.2 x 53.98 mm of the 250 x 100 mm sheet, so there is a margin all around
    // in which stray ink would show.
    settings.sheetMm = QSizeF(250, 100);
    const PagePlan plan = PagePlan::forRange(engine);
    const std::optional<SheetPlan> sheets
            = SheetPlan::forFile(settings, plan, engine.page().size());
    QVERIFY(sheets);
    QCOMPARE(sheets->sides.size(), size_t(2)); // 1/2 and 3/-

    RecordingDevice overflow;
    PageEngine pageEngine = engine;
    record(overflow, [&](QPainter &painter) { pageEngine.drawPlannedPage(plan.at(0), painter); });
    const QRectF page = engine.page();
    // Makes sure that the set-up does what the test needs: drawn alone, the page has lines ending
    // beyond its edge. Without that the pixel test would pass without testing anything.
    const bool runsOver = std::any_of(
            overflow.calls().begin(), overflow.calls().end(), [&](const DrawCall &call) {
                return call.kind == DrawCall::Line && !page.contains(call.line.p2());
            });
    QVERIFY(runsOver);

    // At 1200 dots to the inch this gives 60 pixels to the inch, so the sheet becomes an image of
    // about 591 x 236 pixels, small enough to look at each pixel.
    constexpr double scale = 0.05; // a pixel is 20 dots
    for (const SheetSide &side : sheets->sides) {
        QImage image(sheets->sheet.size().toSize() * scale, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            painter.scale(scale, scale);
            PageEngine sideEngine = engine;
            drawSheetSide(sideEngine, plan, *sheets, side, painter);
        }
        // One pixel of slack for antialiasing at the pages' edges.
        const auto inside = [&](const QRectF &rect, int x, int y) {
            // Pixels are turned back into dots by dividing by the scale: pixel 100 is dot 2000.
            // The 20 dots added on each side are the one pixel of slack. An empty rectangle never
            // matches, even when grown.
            return !rect.isEmpty()
                    && rect.adjusted(-20, -20, 20, 20).contains(x / scale, y / scale);
        };
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool onLeft = inside(sheets->leftPage, x, y);
                // Where the right half is blank it does not count as a page, so on the side 3/-
                // ink there fails the test as ink in the margin would.
                const bool onRight = side.right != blankPage && inside(sheets->rightPage, x, y);
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    QVERIFY2(onLeft || onRight,
                             qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
                    ++inked;
                }
            }
        }
        // Guards against an image left white, for which the loop above would have nothing to
        // object to.
        QVERIFY(inked > 100);
    }
}

void TestSheets::layoutsWriteFiles_data()
{
    QTest::addColumn<bool>("svg");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("days");
    QTest::addColumn<PrintSettings>("settings");
    QTest::addColumn<int>("outputPages");
    QTest::addColumn<QSizeF>("sizePt");

    // Seven days of alternating pages start on a left-hand page; cut-stack and booklet put a
    // blank first and pad 8 pages to 8.
    const auto row = [](const char *name, bool svg, SheetLayout layout, bool duplex, int pages,
                        const QSizeF &size) {
        // Each row has template 2 and 7 days, that is 7 pages. Double-sided single pages become 8
        // with the blank, 2up needs 4 sides for 7 pages, and cut-stack and booklet fill 8
        // positions on 4 sides.
        QTest::newRow(name) << svg << 2 << 7 << layoutOf(layout, duplex) << pages << size;
    };
    row("single pdf", false, SheetLayout::Single, false, 7, statementPt);
    row("single pdf, double-sided", false, SheetLayout::Single, true, 8, statementPt);
    row("2up pdf", false, SheetLayout::TwoUp, false, 4, letterLandscapePt);
    row("cut-stack pdf", false, SheetLayout::CutStack, false, 4, letterLandscapePt);
    row("booklet pdf", false, SheetLayout::Booklet, false, 4, letterLandscapePt);
    row("single svg, double-sided", true, SheetLayout::Single, true, 8, statementPt);
    row("2up svg", true, SheetLayout::TwoUp, false, 4, letterLandscapePt);
    row("booklet svg", true, SheetLayout::Booklet, false, 4, letterLandscapePt);

    // Template 1 draws right-hand pages, so there is no blank first. 13 pages are padded to 16,
    // which makes 4 sheets of 4 pages and so 8 sides. A3 is given upright and expected sideways:
    // 420 / 25.4 * 72 = 1190.55 points.
    PrintSettings a3 = layoutOf(SheetLayout::Booklet, false, 1);
    a3.sheetMm = QSizeF(297, 420);
    QTest::newRow("booklet of one-sheet signatures on A3, 13 pages")
            << false << 1 << 13 << a3 << 8 << QSizeF(1190.55, 841.89);
}

void TestSheets::layoutsWriteFiles()
{
    QFETCH(bool, svg);
    QFETCH(int, number);
    QFETCH(int, days);
    QFETCH(PrintSettings, settings);
    QFETCH(int, outputPages);
    QFETCH(QSizeF, sizePt);

    PageEngine engine;
    setUpDays(engine, number, days);
    const PagePlan plan = PagePlan::forRange(engine);
    const std::optional<SheetPlan> sheets
            = SheetPlan::forFile(settings, plan, engine.page().size());
    QVERIFY(sheets);
    // The count is promised before anything is written, and the files below have to agree with it.
    QCOMPARE(sheets->outputPages(plan), outputPages);

    QTemporaryDir dir;
    // The SVG name has no suffix: it is the stem to which a number and the suffix are added, as in
    // plan.000.svg. A PDF is written under exactly the given name.
    const QString name = dir.filePath(svg ? QStringLiteral("plan") : QStringLiteral("plan.pdf"));
    const std::unique_ptr<PageSink> sink
            = fileSink(svg ? FileKind::Svg : FileKind::Pdf, name, *sheets);
    const ExportResult result = runPlan(engine, plan, *sink);
    QCOMPARE(result.status, ExportResult::Complete);
    // The result counts plan pages, not sides: 7 pages as a booklet report 7 although the file has
    // 4 pages.
    QCOMPARE(result.pages, days);

    if (!svg) {
        // One file only, so nothing temporary may remain beside the finished PDF.
        QCOMPARE(filesIn(dir.path()), QStringList { "plan.pdf" });
        const PdfInfo info = readPdfInfo(name);
        QCOMPARE(info.pages, outputPages);
        QVERIFY2(nearSize(info.pageSizePt, sizePt, 0.5),
                 qPrintable(QStringLiteral("%1 x %2 pt")
                                    .arg(info.pageSizePt.width())
                                    .arg(info.pageSizePt.height())));
        return;
    }
    QStringList expected;
    for (int i = 0; i < outputPages; ++i)
        expected << QStringLiteral("plan.%1.svg").arg(i, 3, 10, QLatin1Char('0'));
    QCOMPARE(filesIn(dir.path()), expected);
    // The view box is in dots and the table in points: 396 points * 1200 / 72 = 6600 dots. The
    // tolerance of half a point is converted in the same way, to about 8.3 dots.
    const QSizeF sizeDots = sizePt * (1200.0 / 72);
    for (const QString &file : expected) {
        const QRectF box = svgViewBox(dir.filePath(file));
        QCOMPARE(box.topLeft(), QPointF(0, 0));
        QVERIFY(nearSize(box.size(), sizeDots, 0.5 * 1200 / 72));
    }
}

void TestSheets::cancelledSheetsLeaveTheOldFile()
{
    PageEngine engine;
    setUpDays(engine, 2, 8);
    const PagePlan plan = PagePlan::forRange(engine);
    const std::optional<SheetPlan> sheets
            = SheetPlan::forFile(layoutOf(SheetLayout::TwoUp), plan, engine.page().size());
    QVERIFY(sheets);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("plan.pdf"));
    {
        // The block closes the file, so the old content is on disk before the sink is made for the
        // same name.
        QFile old(name);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old plan");
    }
    const std::unique_ptr<PageSink> sink = fileSink(FileKind::Pdf, name, *sheets);
    // The run is stopped when the progress reaches 5 of 8 pages. By then 2up sides have been
    // drawn, so the sink has output to throw away.
    const ExportResult result
            = runPlan(engine, plan, *sink, [](int done, int) { return done < 5; });
    QCOMPARE(result.status, ExportResult::Cancelled);
    // The old file must be alone in the folder and unchanged, which means that a cancelled export
    // neither replaces it nor leaves a partial file.
    QCOMPARE(filesIn(dir.path()), QStringList { "plan.pdf" });
    QFile old(name);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old plan"));
}

void TestSheets::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("pages"); // PDF pages or SVG files
    QTest::addColumn<QSizeF>("sizePt");
    QTest::addColumn<QString>("message"); // in the summary, or in the error

    // Seven days of template 2, the same span as in layoutsWriteFiles_data, so the page and side
    // counts can be compared between the two tables.
    const QStringList days = { "--from", "2027-01-01", "--to", "2027-01-07", "--template", "2" };
    const auto row = [&](const char *name, const QStringList &options, int code,
                         const QStringList &files, int pages, const QSizeF &size,
                         const char *message) {
        // {dir} stands for the temporary folder, which is not known until the test runs. The row's
        // own options come after the common ones.
        QTest::newRow(name) << QStringList { "--export", "{dir}/plan.pdf" } + days + options << code
                            << files << pages << size << QString::fromUtf8(message);
    };
    const QStringList pdf = { "plan.pdf" };
    // A size for rows that fail. It is not compared, as commandLine returns before the size checks
    // when the code is not 0.
    const QSizeF none;
    row("single", {}, 0, pdf, 7, statementPt, "Wrote 7 pages");
    row("double-sided", { "--duplex" }, 0, pdf, 8, statementPt, "sheet sides: 8");
    row("2up", { "--layout", "2up" }, 0, pdf, 4, letterLandscapePt, "sheet sides: 4");
    // Written in capitals to show that layout names are matched without regard to case. The
    // message counts plan pages, so it says 7 although the file has 4 sides.
    row("cut-stack", { "--layout", "CUT-STACK" }, 0, pdf, 4, letterLandscapePt, "Wrote 7 pages");
    row("booklet with crop marks", { "--layout", "booklet", "--crop-marks" }, 0, pdf, 4,
        letterLandscapePt, "sheet sides: 4");
    row("booklet in signatures", { "--layout", "booklet", "--signature", "1" }, 0, pdf, 4,
        letterLandscapePt, "sheet sides: 4");
    row("2up on tabloid", { "--layout", "2up", "--sheet", "tabloid" }, 0, pdf, 4, QSizeF(1224, 792),
        "sheet sides: 4");
    // A paper name may contain a space and differ in case. Two A7 pages are 2 * 74 = 148 mm wide
    // and fill the sideways A6 sheet exactly, so this is also the tightest fit.
    row("2up on a paper of the lists",
        { "--layout", "2up", "--sheet", "A6 Postcard", "--paper", "a7" }, 0, pdf, 4,
        QSizeF(419.53, 297.64), "sheet sides: 4");
    row("2up on a custom sheet", { "--layout", "2up", "--sheet-size", "30x22cm" }, 0, pdf, 4,
        QSizeF(850.39, 623.62), "sheet sides: 4");
    // Without a sheet option one is chosen that holds both pages: two A5 pages need 296 mm, and A4
    // on its side has 297.
    row("A5 on A4 by default", { "--layout", "2up", "--paper", "a5" }, 0, pdf, 4,
        QSizeF(841.89, 595.28), "sheet sides: 4");
    // Two Letter pages need 17 inches of width and the sheet has 11 at most. Pages are not scaled
    // down to fit, so this is an error with code 2 and no file.
    row("does not fit", { "--layout", "2up", "--paper", "letter", "--sheet", "letter" }, 2, {}, 0,
        none, "do not fit side by side");
    row("no standard sheet holds two", { "--layout", "booklet", "--size", "12x17in" }, 2, {}, 0,
        none, "choose a larger sheet");
    row("unknown layout", { "--layout", "4up" }, 2, {}, 0, none, "'4up' for --layout");
    row("unknown sheet", { "--layout", "2up", "--sheet", "A2" }, 2, {}, 0, none,
        "'A2' for --sheet");
    row("sheet size without a unit", { "--layout", "2up", "--sheet-size", "11x8.5" }, 2, {}, 0,
        none, "'11x8.5' for --sheet-size");
    row("sheet size over the largest", { "--layout", "2up", "--sheet-size", "200x100in" }, 2, {}, 0,
        none, "'200x100in' for --sheet-size");
    // A width of 0 is accepted as a size and fails only when the pages are placed, so the message
    // differs from that for a size that cannot be read, such as 11x8.5 without a unit.
    row("sheet of no width", { "--layout", "2up", "--sheet-size", "0x8.5in" }, 2, {}, 0, none,
        "do not fit side by side");
    row("sheet and sheet size", { "--layout", "2up", "--sheet", "a3", "--sheet-size", "1x1in" }, 2,
        {}, 0, none, "--sheet and --sheet-size");
    row("crop marks on single pages", { "--crop-marks" }, 2, {}, 0, none, "--crop-marks needs");
    row("sheet for single pages", { "--sheet", "a3" }, 2, {}, 0, none, "--sheet needs");
    row("signature outside a booklet", { "--layout", "cut-stack", "--signature", "2" }, 2, {}, 0,
        none, "--signature needs --layout booklet");
    row("signature of no sheets", { "--layout", "booklet", "--signature", "0" }, 2, {}, 0, none,
        "'0' for --signature");

    // The SVG summary names the first and the last file. The expected text starts in the middle of
    // the first path, which works because the message only has to be contained in the output.
    QTest::newRow("booklet as svg")
            << QStringList { "--export", "{dir}/plan", "--format", "svg", "--layout", "booklet" }
                    + days
            << 0 << QStringList { "plan.000.svg", "plan.001.svg", "plan.002.svg", "plan.003.svg" }
            << 4 << letterLandscapePt << "plan.000.svg ... {dir}/plan.003.svg";
}

void TestSheets::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QStringList, files);
    QFETCH(int, pages);
    QFETCH(QSizeF, sizePt);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const CliRun run = runCli(arguments, dir.path());
    // The expected message gets the real folder here, as the SVG summary contains full paths.
    message.replace(QStringLiteral("{dir}"), dir.path());

    QCOMPARE(run.code, code);
    // Compared for failing runs too, where the list is empty: an error must not leave any file
    // behind.
    QCOMPARE(filesIn(dir.path()), files);
    if (code != 0) {
        // Errors go to the error stream alone and summaries to the output alone, so in each case
        // the other stream has to be empty.
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        return;
    }
    QCOMPARE(run.err, QString());
    QVERIFY2(run.out.contains(message), qPrintable(run.out));
    if (files.first().endsWith(QLatin1String(".svg"))) {
        // For SVG the page count is the number of files, and the folder has already been compared
        // with that list. Only the first file is measured.
        QCOMPARE(files.size(), pages);
        const QRectF box = svgViewBox(dir.filePath(files.first()));
        QVERIFY(nearSize(box.size(), sizePt * (1200.0 / 72), 0.5 * 1200 / 72));
        return;
    }
    const PdfInfo info = readPdfInfo(dir.filePath(files.first()));
    QCOMPARE(info.pages, pages);
    QVERIFY2(nearSize(info.pageSizePt, sizePt, 0.5),
             qPrintable(QStringLiteral("%1 x %2 pt")
                                .arg(info.pageSizePt.width())
                                .arg(info.pageSizePt.height())));
}

// Supplies main for the test program. The include after it is needed because a class with Q_OBJECT
// is defined in a source file and not in a header, so moc's code for it has to be compiled here.
QTEST_MAIN(TestSheets)
#include "tst_sheets.moc"
