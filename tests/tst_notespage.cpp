// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "output/pagedispatch.h"
#include "canvasfixture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Checks the pages drawn for templates 40 to 46 by recording the painter calls of a page and
// comparing them with geometry worked out separately here. The expected title, bar and body come
// from the canvas margins and title; line and dot positions are then stepped from that body. Each
// test builds its own engine, changes its settings, records the page through the template
// dispatcher and picks calls out by kind, colour and pen style. Settings have to be in place
// before the page is recorded, and margins and title before the expected head is measured.
const QDate someDay(2009, 6, 2);

// Where the common head puts the title, the header bar and the body, from the title's
// bounding rectangle as the painter lays it out.
struct Head
{
    // The content rectangle from the canvas margins; the other rectangles are derived from it.
    QRectF m;
    // Holds the measured text, not the strip it was laid out in, so its x and width follow the
    // alignment flags.
    QRectF br;
    QRectF bar;
    QRectF c;
    int ts = 0;
};

// Reads margins and title at the moment of the call, so change those first. Spacing is not read: a
// test may take the head, then derive a spacing from its body height. The flags must match the
// title alignment under test, or br.x() is wrong.
Head expectedHead(const PageEngine &canvas, int flags)
{
    Head head;
    head.m = canvas.margins();
    // Truncated to whole pixels because setPixelSize takes an int: a content height of 1000 gives
    // 36.36, so 36.
    head.ts = int(head.m.height() / 27.5);
    QFont font(QStringLiteral("Blue Highway"));
    font.setPixelSize(head.ts);
    // Measuring on a recording device gives the text the same kind of paint device as the recorded
    // page, so both use the same font metrics.
    RecordingDevice device;
    QPainter painter(&device);
    painter.setFont(font);
    // The strip is ts high, but a line of text may have another height. The bar below therefore
    // hangs on br.bottom() rather than on the strip's bottom.
    head.br = painter.boundingRect(QRectF(head.m.x(), head.m.y(), head.m.width(), head.ts),
                                   flags, canvas.title());
    // The gap above the bar is a twentieth of the text height. With content 4400 high the bar is
    // 100 high, and the body starts 125 below the bar's top, which leaves 25 between them.
    head.bar = QRectF(head.m.x(), head.br.bottom() + head.br.height() / 20, head.m.width(),
                      head.m.height() / 44);
    const qreal top = head.bar.y() + 1.25 * head.bar.height();
    head.c = QRectF(head.m.x(), top, head.m.width(), head.m.bottom() - top);
    return head;
}

// start + k step for k = 1, 2, ...: the first always, further ones while below limit.
QList<qreal> steps(qreal start, qreal step, qreal limit)
{
    // Step must be positive, since the loop ends only when a value reaches the limit. From 0 by 10
    // with limit 30 the result is 10, 20, as a value on the limit is left out; with limit 5 it is
    // still 10.
    QList<qreal> values;
    for (int k = 1;; ++k) {
        // Multiplying instead of adding the step repeatedly keeps rounding errors from building up
        // along a long page.
        const qreal value = start + k * step;
        if (k > 1 && value >= limit)
            break;
        values << value;
    }
    return values;
}

// Lines run from x0 to x1 in the order of ys. Direction and order both matter, because the
// comparison in rules() is by index and by end point.
QList<QLineF> horizontals(const QList<qreal> &ys, qreal x0, qreal x1)
{
    QList<QLineF> lines;
    for (qreal y : ys)
        lines << QLineF(x0, y, x1, y);
    return lines;
}

QList<QLineF> verticals(const QList<qreal> &xs, qreal y0, qreal y1)
{
    QList<QLineF> lines;
    for (qreal x : xs)
        lines << QLineF(x, y0, x, y1);
    return lines;
}

// The body cut to whole spaces and centred across the content, as the grid and dot styles
// place it.
QRectF wholeSpacesCentred(const Head &head, qreal ls)
{
    // A body 10.5 spaces wide becomes 10 wide and moves right by a quarter space. The width is cut
    // before the move because the shift is half of what the cut leaves over. A body narrower than
    // one space gets width 0 and lands on the centre line.
    QRectF c = head.c;
    c.setHeight(std::floor(c.height() / ls) * ls);
    c.setWidth(std::floor(c.width() / ls) * ls);
    c.moveLeft(c.x() + (head.m.width() - c.width()) / 2);
    return c;
}

// Draws whatever template the canvas currently has, so the number must be set beforehand. The
// calls are returned by value and outlive the local device.
std::vector<DrawCall> recordPage(PageEngine &canvas)
{
    RecordingDevice device;
    record(device, [&canvas](QPainter &painter) {
        templateDispatcher(canvas, canvas.currentTemplate(), PageEngine::ScreenOutput, painter);
    });
    return device.calls();
}

// Keeps the drawing order, which callers rely on when they compare by index. Qt reports a pen with
// its own dash pattern as CustomDashLine, which is how dashed rules are told from solid ones.
std::vector<DrawCall> rulesOf(const std::vector<DrawCall> &calls, const QColor &colour,
                              Qt::PenStyle style)
{
    std::vector<DrawCall> rules;
    for (const DrawCall &call : calls) {
        if (call.kind == DrawCall::Line && call.pen.color() == colour
            && call.pen.style() == style)
            rules.push_back(call);
    }
    return rules;
}

std::vector<DrawCall> callsOf(const std::vector<DrawCall> &calls, DrawCall::Kind kind)
{
    std::vector<DrawCall> selected;
    for (const DrawCall &call : calls) {
        if (call.kind == kind)
            selected.push_back(call);
    }
    return selected;
}

// End points are compared in order, so the same segment drawn the other way round does not match.
bool sameLine(const QLineF &a, const QLineF &b)
{
    return near(a.x1(), b.x1()) && near(a.y1(), b.y1()) && near(a.x2(), b.x2())
            && near(a.y2(), b.y2());
}

// The outline of the body: the last grey rectangle without a brush.
QRectF bodyOutline(const std::vector<DrawCall> &calls, const QColor &colour)
{
    // Each match overwrites the one before. Without a match the rectangle stays null, with width
    // and bottom 0, and the callers' comparisons fail.
    QRectF outline;
    for (const DrawCall &call : calls) {
        if (call.kind == DrawCall::Rect && !call.hasBrush() && call.pen.color() == colour)
            outline = call.rect;
    }
    return outline;
}

} // namespace

// Qt Test runs the slot with the suffix _data first and then the test once for each row it added.
// Column names and types there must match the QFETCH lines of the test.
class TestNotesPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }

    void rules_data();
    void rules();
    void exactMultipleLeavesBottomToOutline();
    void gridOfTenAndAHalfSpaces();
    void dotsWiderThanContent();
    void cornellFinePen_data();
    void cornellFinePen();
    void titleAlignment_data();
    void titleAlignment();
    void emptyTitleKeepsBarInContent();
    void unusableSpacingDrawsHeadOnly_data();
    void unusableSpacingDrawsHeadOnly();
    void fineSpacingPrintsAsGrey_data();
    void fineSpacingPrintsAsGrey();
    void longTitleStaysInContent();
};

void TestNotesPage::rules_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<QLineF>>("solid");
    QTest::addColumn<QList<QLineF>>("dashed");
    QTest::addColumn<QList<QPointF>>("dots");

    // The geometry is computed once, on template 40, and used for every row. That holds as long as
    // setUpCanvas gives the same margins, title and spacing whatever the number.
    PageEngine canvas;
    setUpCanvas(canvas, someDay, 40);
    const Head head = expectedHead(canvas, Qt::AlignLeft | Qt::AlignVCenter);
    const QRectF &m = head.m;
    const qreal ls = canvas.spacingDots();

    QRectF lined = head.c;
    lined.setHeight(std::floor(lined.height() / ls) * ls);
    // The limit is the bottom of the content: a rule that would fall exactly there is left out,
    // since the outline already runs along it.
    const QList<QLineF> rules =
            horizontals(steps(lined.y(), ls, m.bottom()), lined.x(), lined.right());
    QTest::newRow("40 plain lined") << 40 << rules << QList<QLineF>() << QList<QPointF>();
    QTest::newRow("41 grey column") << 41 << rules << QList<QLineF>() << QList<QPointF>();
    QTest::newRow("42 grey lined") << 42 << rules << QList<QLineF>() << QList<QPointF>();
    QTest::newRow("43 Cornell plain")
            << 43 << QList<QLineF>() << QList<QLineF>() << QList<QPointF>();

    const QRectF &c = head.c;
    // The grid starts after 30% of the content width and the summary after 80% of the body height.
    // Each has a band of a 44th of the content height on top, and its rules are stepped from below
    // that band.
    const qreal gridLeft = m.x() + 0.3 * m.width();
    const qreal gridTop = c.y() + m.height() / 44;
    const qreal summaryY = c.y() + 0.8 * c.height();
    const qreal summaryBottom = summaryY + m.height() / 44;
    // Verticals come before horizontals here and the other way round for template 45. The order
    // has to follow the page's drawing order, because rules() compares index by index.
    const QList<QLineF> cornellGrid =
            verticals(steps(gridLeft, ls, m.right()), gridTop, summaryY)
            + horizontals(steps(gridTop, ls, summaryY), gridLeft, c.right());
    const QList<QLineF> summaryRules =
            horizontals(steps(summaryBottom, ls, c.bottom()), m.x(), c.right());
    QTest::newRow("44 Cornell grid") << 44 << cornellGrid << summaryRules << QList<QPointF>();

    const QRectF g = wholeSpacesCentred(head, ls);
    // Stepping to the content's edge instead of the grid's keeps the rule on the grid's own right
    // side. With 10.5 spaces the grid starts at 0.25, so the tenth vertical at 10.25 is in and
    // 11.25 is out.
    const QList<QLineF> grid = horizontals(steps(g.y(), ls, m.bottom()), g.x(), g.right())
            + verticals(steps(g.x(), ls, m.right()), g.y(), g.bottom());
    QTest::newRow("45 grid") << 45 << grid << QList<QLineF>() << QList<QPointF>();

    QList<QPointF> dots;
    // Rows start one space below the top, columns on the left edge itself. A body 3 spaces wide
    // and 2 high gives 2 rows of 4, so 8 dots. The quotient is rounded, since dividing a multiple
    // of ls by ls may come out just under the whole number.
    for (int i = 1; i <= qRound(g.height() / ls); ++i) {
        for (int j = 0; j <= qRound(g.width() / ls); ++j)
            dots << QPointF(g.x() + j * ls, g.y() + i * ls);
    }
    QTest::newRow("46 dots") << 46 << QList<QLineF>() << QList<QLineF>() << dots;
}

void TestNotesPage::rules()
{
    QFETCH(int, number);
    QFETCH(QList<QLineF>, solid);
    QFETCH(QList<QLineF>, dashed);
    QFETCH(QList<QPointF>, dots);

    PageEngine canvas;
    setUpCanvas(canvas, someDay, number);
    const QColor grey2 = canvas.greys()[2];
    const auto calls = recordPage(canvas);

    const auto solidRules = rulesOf(calls, grey2, Qt::SolidLine);
    // QCOMPARE leaves the function when it fails, so the equal counts checked here keep the
    // indexing below in range. The dashed rules and dots are guarded the same way.
    QCOMPARE(int(solidRules.size()), int(solid.size()));
    for (int i = 0; i < solid.size(); ++i)
        QVERIFY2(sameLine(solidRules[i].line, solid[i]), qPrintable(QString::number(i)));

    const auto dashedRules = rulesOf(calls, grey2, Qt::CustomDashLine);
    QCOMPARE(int(dashedRules.size()), int(dashed.size()));
    for (int i = 0; i < dashed.size(); ++i)
        QVERIFY2(sameLine(dashedRules[i].line, dashed[i]), qPrintable(QString::number(i)));

    const auto points = callsOf(calls, DrawCall::Points);
    QCOMPARE(int(points.size()), int(dots.size()));
    for (int i = 0; i < dots.size(); ++i) {
        // Each dot is expected as a call of its own with a single point, so the number of calls
        // equals the number of dots.
        QCOMPARE(int(points[i].points.size()), 1);
        QVERIFY(near(points[i].points[0].x(), dots[i].x()));
        QVERIFY(near(points[i].points[0].y(), dots[i].y()));
        QCOMPARE(points[i].pen.color(), grey2);
        QCOMPARE(points[i].pen.capStyle(), Qt::RoundCap);
        // Dots are 0.3 mm across at the default line width, not the pen's 5.5 dots.
        QVERIFY(near(points[i].pen.widthF(), 0.3 * PageEngine::dotsPerMm));
    }
}

void TestNotesPage::exactMultipleLeavesBottomToOutline()
{
    PageEngine canvas;
    setUpCanvas(canvas, someDay, 40);
    const Head head = expectedHead(canvas, Qt::AlignLeft | Qt::AlignVCenter);
    const int spaces = 16;
    // The head does not depend on the spacing, so it stays valid after this change.
    changeSettings(canvas, [&](PageSettings &s) { s.spacingMm = head.c.height() / spaces / PageEngine::dotsPerMm; });
    const qreal ls = canvas.spacingDots();
    // A quotient of 15.999 would floor to 15 and the test would quietly cover another case, so the
    // exact multiple is checked first.
    QVERIFY2(std::floor(head.c.height() / ls) * ls == head.c.height(),
             "the body must be a whole number of spaces in floating point");

    const auto calls = recordPage(canvas);
    const auto rules = rulesOf(calls, canvas.greys()[2], Qt::SolidLine);
    // Sixteen spaces have 15 rules between them; the sixteenth would lie on the bottom edge, which
    // belongs to the outline.
    QCOMPARE(int(rules.size()), spaces - 1);
    for (const DrawCall &rule : rules)
        QVERIFY(rule.line.y1() < head.m.bottom() - 1);
    QVERIFY(near(bodyOutline(calls, canvas.greys()[2]).bottom(), head.m.bottom()));
}

void TestNotesPage::gridOfTenAndAHalfSpaces()
{
    PageEngine canvas;
    setUpCanvas(canvas, someDay, 45);
    // Ten whole spaces fit and half a space is left, so the grid must stand a quarter space in
    // from either side.
    changeSettings(canvas, [&](PageSettings &s) { s.spacingMm = canvas.margins().width() / 10.5 / PageEngine::dotsPerMm; });
    const qreal ls = canvas.spacingDots();
    const QRectF m = canvas.margins();

    const auto calls = recordPage(canvas);
    std::vector<qreal> xs;
    for (const DrawCall &rule : rulesOf(calls, canvas.greys()[2], Qt::SolidLine)) {
        // Both ends of a vertical have the same x, while a horizontal spans the width, so an exact
        // comparison separates them.
        if (rule.line.x1() == rule.line.x2())
            xs.push_back(rule.line.x1());
    }
    const QRectF outline = bodyOutline(calls, canvas.greys()[2]);
    QVERIFY(near(outline.width(), 10 * ls));
    QVERIFY(near(outline.left() - m.left(), 0.25 * ls));
    QVERIFY(near(m.right() - outline.right(), 0.25 * ls));
    QCOMPARE(int(xs.size()), 10);
    for (int k = 1; k <= 10; ++k)
        QVERIFY(near(xs[k - 1], outline.left() + k * ls));
    QVERIFY(near(xs.back(), outline.right()));
}

void TestNotesPage::dotsWiderThanContent()
{
    PageEngine canvas;
    setUpCanvas(canvas, someDay, 46);
    changeSettings(canvas, [&](PageSettings &s) { s.setPageSizeKeepingContent((QRectF(0, 0, 100, 300)).size()); });
    changeSettings(canvas, [&](PageSettings &s) { s.setMarginRectMm(QRectF(10, 10, 80, 280)); });
    // 85 mm is wider than the 80 mm of content, so no whole space fits across. The width is cut to
    // 0, and one column of dots remains on the centre line.
    changeSettings(canvas, [&](PageSettings &s) { s.spacingMm = 85; });
    const qreal ls = canvas.spacingDots();
    const Head head = expectedHead(canvas, Qt::AlignLeft | Qt::AlignVCenter);
    const int rows = int(std::floor(head.c.height() / ls));
    // At least two rows are needed for the loop to check the distance between dots and not just
    // the first position.
    QVERIFY(rows >= 2);

    const auto points = callsOf(recordPage(canvas), DrawCall::Points);
    QCOMPARE(int(points.size()), rows);
    for (int i = 0; i < rows; ++i) {
        QVERIFY(near(points[i].points[0].x(), head.m.center().x()));
        QVERIFY(near(points[i].points[0].y(), head.c.y() + (i + 1) * ls));
    }
}

void TestNotesPage::cornellFinePen_data()
{
    QTest::addColumn<int>("tenths");
    QTest::addColumn<qreal>("fineWidth");

    // The pen is given in tenths of a dot. The fine width is half the pen rounded to whole dots:
    // 55 is 5.5, rounds to 6 and gives 3.0; 3 is 0.3, rounds to 0 and gives 0.
    QTest::newRow("0.3 rounds to 0: cosmetic") << 3 << 0.0;
    QTest::newRow("0.5 rounds to 1") << 5 << 0.5;
    QTest::newRow("5.5 rounds to 6") << 55 << 3.0;
}

void TestNotesPage::cornellFinePen()
{
    QFETCH(int, tenths);
    QFETCH(qreal, fineWidth);

    PageEngine canvas;
    setUpCanvas(canvas, someDay, 44);
    changeSettings(canvas, [&](PageSettings &s) { s.penWidth = tenths; });
    const QColor grey2 = canvas.greys()[2];
    const auto calls = recordPage(canvas);

    const auto grid = rulesOf(calls, grey2, Qt::SolidLine);
    const auto dashed = rulesOf(calls, grey2, Qt::CustomDashLine);
    // Loops over empty lists would pass without checking anything, and grid.front() needs an
    // element.
    QVERIFY(!grid.empty());
    QVERIFY(!dashed.empty());
    for (const DrawCall &rule : grid)
        QCOMPARE(rule.pen.widthF(), fineWidth);
    for (const DrawCall &rule : dashed) {
        QCOMPARE(rule.pen.widthF(), fineWidth);
        // Qt measures dash patterns in pen widths, so the dashes scale with the fine pen while the
        // pattern stays the same.
        QCOMPARE(rule.pen.dashPattern(), QList<qreal>({ 4, 4, 4, 4 }));
    }
    // Qt treats a pen of width 0 as cosmetic, drawn one device pixel wide whatever the scale.
    QCOMPARE(grid.front().pen.isCosmetic(), fineWidth == 0);

    // The cue column and the outlines keep the full pen width.
    for (const DrawCall &call : calls) {
        if (call.kind == DrawCall::Rect && call.pen.color() == grey2)
            QCOMPARE(call.pen.widthF(), canvas.pen());
    }
}

void TestNotesPage::titleAlignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("flags");

    // The flags are the horizontal alignment with Qt::AlignVCenter added: 1 with 128 is 129 on the
    // left, 2 with 128 is 130 on the right. The centred row stores 132, which already holds both
    // parts, so adding it again changes nothing.
    QTest::newRow("left") << int(Qt::AlignLeft) << 129;
    QTest::newRow("centred") << 132 << 132;
    QTest::newRow("right") << int(Qt::AlignRight) << (2 | Qt::AlignVCenter);
}

void TestNotesPage::titleAlignment()
{
    QFETCH(int, alignment);
    QFETCH(int, flags);

    PageEngine canvas;
    setUpCanvas(canvas, someDay, 40);
    changeSettings(canvas, [&](PageSettings &s) { s.title = QStringLiteral("Lecture notes, week 3"); });
    changeSettings(canvas, [&](PageSettings &s) { s.titleAlignment = alignment; });
    // Measured after the title and alignment are set, because the bounding rectangle depends on
    // the title and must be given matching flags.
    const Head head = expectedHead(canvas, flags);
    const auto calls = recordPage(canvas);

    std::vector<DrawCall> titles;
    for (const DrawCall &call : calls) {
        if (call.kind == DrawCall::Text && call.text == canvas.title())
            titles.push_back(call);
    }
    QCOMPARE(int(titles.size()), 1);
    const DrawCall &title = titles.front();
    QCOMPARE(title.font.pixelSize(), head.ts);
    QCOMPARE(title.pen.color(), QColor(Qt::black));
    // Text positions pass through the text engine's fixed point of 1/64 dot.
    const qreal textTolerance = 1.0 / 64;
    QVERIFY(near(title.baseline.x(), head.br.x(), textTolerance));
    // The recorded position is the baseline, which lies one font ascent below the top of the
    // measured text.
    QVERIFY(near(title.baseline.y(), head.br.y() + QFontMetricsF(title.font).ascent(),
                 textTolerance));

    const auto bars = callsOf(calls, DrawCall::Rect);
    // The bar is recognised by its linear gradient brush; its outline is a separate rectangle
    // call.
    const auto bar = std::find_if(bars.begin(), bars.end(), [](const DrawCall &call) {
        return call.brush.style() == Qt::LinearGradientPattern;
    });
    QVERIFY(bar != bars.end());
    QVERIFY(near(bar->rect.x(), head.bar.x()));
    QVERIFY(near(bar->rect.y(), head.bar.y()));
    QVERIFY(near(bar->rect.width(), head.bar.width()));
    QVERIFY(near(bar->rect.height(), head.bar.height()));
    const QGradientStops stops = bar->brush.gradient()->stops();
    QCOMPARE(stops.size(), 2);
    QCOMPARE(stops.first().second, canvas.greys()[4]);
    QCOMPARE(stops.last().second, canvas.greys()[0]);
}

void TestNotesPage::emptyTitleKeepsBarInContent()
{
    PageEngine canvas;
    setUpCanvas(canvas, someDay, 40);
    changeSettings(canvas, [&](PageSettings &s) { s.title = QString(); });
    const auto rects = callsOf(recordPage(canvas), DrawCall::Rect);
    const auto bar = std::find_if(rects.begin(), rects.end(), [](const DrawCall &call) {
        return call.brush.style() == Qt::LinearGradientPattern;
    });
    QVERIFY(bar != rects.end());
    // An empty title takes up no height, so the bar moves up to the very top of the content and
    // not above it.
    QVERIFY(near(bar->rect.y(), canvas.margins().y()));
}

void TestNotesPage::unusableSpacingDrawsHeadOnly_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<qreal>("spacing");

    QTest::newRow("40 zero") << 40 << 0.0;
    QTest::newRow("41 negative") << 41 << -7.1;
    QTest::newRow("42 zero") << 42 << 0.0;
    QTest::newRow("44 zero") << 44 << 0.0;
    // NaN compares false with everything, so a test for zero or less would not catch it; this row
    // covers that case.
    QTest::newRow("45 not a number") << 45 << qQNaN();
    QTest::newRow("46 negative") << 46 << -1.0;
}

void TestNotesPage::unusableSpacingDrawsHeadOnly()
{
    QFETCH(int, number);
    QFETCH(qreal, spacing);

    PageEngine canvas;
    setUpCanvas(canvas, someDay, number);
    changeSettings(canvas, [&](PageSettings &s) { s.spacingMm = spacing; });
    const auto calls = recordPage(canvas);
    QVERIFY(callsOf(calls, DrawCall::Line).empty());
    QVERIFY(callsOf(calls, DrawCall::Points).empty());
    // The white page, the header bar's fill and its outline.
    QCOMPARE(int(callsOf(calls, DrawCall::Rect).size()), 3);
    QVERIFY(std::any_of(calls.begin(), calls.end(), [&canvas](const DrawCall &call) {
        return call.kind == DrawCall::Text && call.text == canvas.title();
    }));
}

void TestNotesPage::fineSpacingPrintsAsGrey_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<qreal>("spacingMm");
    QTest::addColumn<QSizeF>("pageMm");
    QTest::addColumn<int>("penTenths");

    const QSizeF statement(139.7, 215.9);
    const QSizeF largest(2540, 2540);
    QTest::newRow("40 at 0.01 mm") << 40 << 0.01 << statement << 55;
    QTest::newRow("42 at 0.1 mm") << 42 << 0.1 << statement << 55;
    QTest::newRow("44 at 0.01 mm") << 44 << 0.01 << statement << 55;
    QTest::newRow("45 at 0.0254 mm") << 45 << 0.0254 << statement << 55;
    QTest::newRow("46 at 0.01 mm") << 46 << 0.01 << statement << 55;
    QTest::newRow("46 at 0.5 mm") << 46 << 0.5 << statement << 55;
    // Apart on paper, but tens of thousands of rules or millions of dots.
    QTest::newRow("45 at 0.07 mm, finest pen, largest page") << 45 << 0.07 << largest << 1;
    QTest::newRow("46 at 1 mm on the largest page") << 46 << 1.0 << largest << 55;
}

// Rules and dots too close to print apart, or too many to draw one by one, come out as the
// grey they print as: a bounded number of calls, and a fill lighter than the ink.
void TestNotesPage::fineSpacingPrintsAsGrey()
{
    QFETCH(int, number);
    QFETCH(qreal, spacingMm);
    QFETCH(QSizeF, pageMm);
    QFETCH(int, penTenths);

    PageEngine canvas;
    setUpCanvas(canvas, someDay, number);
    changeSettings(canvas, [&](PageSettings &s) { s.penWidth = penTenths; });
    changeSettings(canvas, [&](PageSettings &s) { s.setPageSizeKeepingContent((QRectF(QPointF(0, 0), pageMm)).size()); });
    changeSettings(canvas, [&](PageSettings &s) { s.setMarginRectMm(QRectF(6.35, 6.35, pageMm.width() - 12.7, pageMm.height() - 12.7)); });
    changeSettings(canvas, [&](PageSettings &s) { s.spacingMm = spacingMm; });
    const auto calls = recordPage(canvas);

    // One call for each rule or dot would far exceed this bound on the dense rows, so staying
    // below it shows that the body was not drawn piece by piece.
    QVERIFY2(calls.size() < 200, qPrintable(QString::number(calls.size())));
    const QColor ink = canvas.greys()[2];
    // The fill must be neutral grey, at least as light as the ink and darker than white. That
    // rules out the white page, and the height rules out small filled boxes.
    const bool greyFill = std::any_of(calls.begin(), calls.end(), [&](const DrawCall &call) {
        const QColor fill = call.brush.color();
        return call.kind == DrawCall::Rect && call.brush.style() == Qt::SolidPattern
                && fill.red() == fill.green() && fill.green() == fill.blue()
                && fill.red() >= ink.red() && fill.red() < 255 && call.rect.height() > 1000;
    });
    QVERIFY(greyFill);
}

// A title wider than the content is condensed into it instead of running off the page.
void TestNotesPage::longTitleStaysInContent()
{
    PageEngine canvas;
    setUpCanvas(canvas, someDay, 40);
    changeSettings(canvas, [&](PageSettings &s) { s.title = QString(300, QLatin1Char('W')); });
    const auto calls = recordPage(canvas);
    const auto title = std::find_if(calls.begin(), calls.end(), [&](const DrawCall &call) {
        return call.kind == DrawCall::Text && call.text == canvas.title();
    });
    QVERIFY(title != calls.end());
    // The advance is in the font's own units, before any scaling; the recorded transform then
    // turns it into the width on the page. The height of 1 only keeps the rectangle from being
    // empty.
    const qreal width = QFontMetricsF(title->font).horizontalAdvance(title->text);
    const QRectF drawn = title->transform.mapRect(QRectF(0, 0, width, 1));
    const QRectF m = canvas.margins();
    // A horizontal scale below 1 shows that the title was squeezed, not merely cut short or
    // clipped.
    QVERIFY(title->transform.m11() < 1);
    QVERIFY2(drawn.width() <= m.width() + 1e-6, qPrintable(QString::number(drawn.width())));
}

// The class is declared in this source file, so its moc output has to be included here to supply
// the meta-object through which Qt Test finds the slots.
QTEST_MAIN(TestNotesPage)
#include "tst_notespage.moc"
