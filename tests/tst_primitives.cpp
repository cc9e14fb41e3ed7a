// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "canvasfixture.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

// A filled or outlined rectangle as recorded: an invalid colour stands for no pen or no
// (solid) brush.
struct Shape
{
    // Corner and size as handed to the painter. They are later compared as stored, so a rectangle
    // with a negative width does not match its normalised twin.
    QRectF rect;
    QColor pen;
    // Also invalid for gradients and patterns. A shape filled with a gradient therefore looks
    // unfilled here, and a test that cares has to examine the recorded brush itself.
    QColor brush;
};
using Shapes = QList<Shape>;

// Both colours have unequal channels, so neither can be mistaken for white or a neutral grey. A
// shape recorded with them took over the caller's pen or brush.
const QColor callerColour(10, 100, 200);
const QColor callerFill(200, 50, 50);
constexpr qreal callerWidth = 6.0;

// The flat cap differs from QPen's default square cap. A primitive that leaves behind a pen
// rebuilt from colour and width alone thus fails the comparisons with callerPen(), because QPen
// equality includes cap and join styles.
QPen callerPen(qreal width = callerWidth)
{
    return QPen(QBrush { callerColour }, width, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
}

bool nearRect(const QRectF &a, const QRectF &b, double tolerance = 1e-6)
{
    return near(a.x(), b.x(), tolerance) && near(a.y(), b.y(), tolerance)
            && near(a.width(), b.width(), tolerance) && near(a.height(), b.height(), tolerance);
}

// Path elements can be passed too, since QPainterPath::Element converts to QPointF.
bool nearPoint(const QPointF &a, const QPointF &b, double tolerance = 1e-6)
{
    return near(a.x(), b.x(), tolerance) && near(a.y(), b.y(), tolerance);
}

QString describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Keeps the drawing order but drops lines, texts, paths and polygons. Tests that must rule those
// out compare the total number of recorded calls as well.
Shapes recordedShapes(const RecordingDevice &device)
{
    Shapes shapes;
    for (const DrawCall &call : device.select(DrawCall::Rect)) {
        const QColor brush =
                call.brush.style() == Qt::SolidPattern ? call.brush.color() : QColor();
        shapes.append({ call.rect, call.hasPen() ? call.pen.color() : QColor(), brush });
    }
    return shapes;
}

// The macros return from this helper only. A mismatch marks the running test as failed, but the
// calling test function carries on with its next statement, so code after the call must not rely
// on the shapes having matched.
void compareShapes(const Shapes &actual, const Shapes &expected)
{
    // The counts must agree first, because the loop indexes both lists by the expected size.
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY2(nearRect(actual[i].rect, expected[i].rect),
                 qPrintable(QStringLiteral("shape %1 at %2, expected %3")
                                    .arg(i)
                                    .arg(describe(actual[i].rect), describe(expected[i].rect))));
        // Colours are compared exactly, unlike the geometry. Two invalid colours are equal, so "no
        // pen" has to be met just like a real colour.
        QVERIFY2(actual[i].pen == expected[i].pen, qPrintable(QStringLiteral("pen of %1").arg(i)));
        QVERIFY2(actual[i].brush == expected[i].brush,
                 qPrintable(QStringLiteral("brush of %1").arg(i)));
    }
}

// The three rectangles of a white box with its drop shadow: shadow, erased box, framed box.
Shapes shadowBox(const QRectF &r, const QColor &frame, const QColor &shadow)
{
    // The shadow shifts equally right and down by a twentieth of the height, whatever the width: a
    // box 240 high casts it 12 dots away.
    const qreal offset = r.height() / 20;
    // The order is part of the expectation. The shadow comes first so that the white box covers
    // all of it but the strip at the right and bottom.
    return { { r.translated(offset, offset), shadow, shadow },
             { r, QColor(), Qt::white },
             { r, frame, Qt::white } };
}

// The edges count as inside, with a small allowance for rounding. The rectangle needs a
// non-negative size, otherwise no point passes.
bool inside(const QPointF &p, const QRectF &r)
{
    return p.x() >= r.left() - 1e-6 && p.x() <= r.right() + 1e-6 && p.y() >= r.top() - 1e-6
            && p.y() <= r.bottom() + 1e-6;
}

// Horizontal extent of a recorded text in device coordinates.
qreal textRight(const DrawCall &call)
{
    // The advance is measured in the font's own units and scaled by the horizontal factor of the
    // transform, which is below 1 for condensed text: an advance of 4000 at a factor of 0.7 covers
    // 2800 dots. Rotation and shear are not taken into account.
    return call.baseline.x()
            + QFontMetricsF(call.font).horizontalAdvance(call.text) * call.transform.m11();
}

} // namespace

// Lets a Shapes value travel through a test data column and QFETCH. The macro has to stand outside
// any namespace, hence after the anonymous one is closed.
Q_DECLARE_METATYPE(Shapes)

class TestPrimitives : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    // Qt Test pairs each _data slot with the slot of the same name and runs the latter once for
    // each row, so the two must be renamed together.
    void tabShapeRectangles_data();
    void tabShapeRectangles();
    void tabShapeRoundedCorner_data();
    void tabShapeRoundedCorner();
    void gradientTab_data();
    void gradientTab();
    void taskRow_data();
    void taskRow();
    void dayNumberBox_data();
    void dayNumberBox();
    void headerBand_data();
    void headerBand();
    void miniMonth_data();
    void miniMonth();
    void miniMonthsAlike_data();
    void miniMonthsAlike();
    void timeSlot_data();
    void timeSlot();
    void degenerateRectangles_data();
    void degenerateRectangles();

private:
    // The index is not checked here. The tests use 0 to 6, so the canvas must offer at least seven
    // greys.
    QColor grey(int n) const { return canvas.greys()[n]; }

    // Shared by all tests. Some of them change its date or settings, which is why init() sets it
    // up before every row.
    PageEngine canvas;
    // Refilled by record(). The exact call counts in the tests depend on each recording starting
    // out empty.
    RecordingDevice device;
};

void TestPrimitives::initTestCase()
{
    initTestEnvironment();
}

// Runs before every data row, not once for the program: the warning pattern holds for the running
// test only, and the canvas may carry changes from the row before.
void TestPrimitives::init()
{
    // A degenerate size or a pixel size of 0 makes Qt warn: no primitive may cause that.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    setUpCanvas(canvas, QDate(2009, 2, 11));
}

void TestPrimitives::tabShapeRectangles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("outlined");
    QTest::addColumn<QPolygonF>("triangle");

    // The same rectangle is written out again in tabShapeRectangles(), so both must change
    // together. With a height of 600 the arrows' tips lie 300 dots outside it, halfway down: (700,
    // 2300) on the left and (4300, 2300) on the right.
    const QRectF r(1000, 2000, 3000, 600);
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    QTest::newRow("0 rectangle") << 0 << true << QPolygonF();
    QTest::newRow("3 arrow left") << 3 << true
                                  << QPolygonF({ { x, y }, { x - 0.5 * h, y + 0.5 * h },
                                                 { x, y + h } });
    QTest::newRow("4 arrow right")
            << 4 << true
            << QPolygonF({ { x + w, y }, { x + w + 0.5 * h, y + 0.5 * h }, { x + w, y + h } });
    // Style numbers without a shape must draw nothing at all. Styles 1 and 2 give paths instead of
    // rectangles and are covered by tabShapeRoundedCorner().
    QTest::newRow("7 nothing") << 7 << false << QPolygonF();
    QTest::newRow("-1 nothing") << -1 << false << QPolygonF();
}

void TestPrimitives::tabShapeRectangles()
{
    QFETCH(int, style);
    QFETCH(bool, outlined);
    QFETCH(QPolygonF, triangle);
    const QRectF r(1000, 2000, 3000, 600);

    // Filled inside the drawing function, because the painter is available only there. The other
    // tests fetch their pens, brushes and fonts in the same way.
    QBrush brushAfter;
    record(device, [&](QPainter &painter) {
        painter.setPen(callerPen());
        painter.setBrush(QBrush(callerFill, Qt::SolidPattern));
        canvas.drawTabShape(painter, r, style);
        brushAfter = painter.brush();
    });

    const Shapes expected = outlined ? Shapes { { r, callerColour, callerFill } } : Shapes {};
    compareShapes(recordedShapes(device), expected);
    const auto polygons = device.select(DrawCall::Polygon);
    QCOMPARE(polygons.size(), triangle.isEmpty() ? 0 : 1);
    // Rectangles and polygons have to account for every recorded call, so a stray line or text
    // fails too.
    QCOMPARE(int(device.calls().size()), expected.size() + int(polygons.size()));
    // Without an arrow the caller's brush must come back unchanged. With one it does not, as
    // checked at the end.
    if (triangle.isEmpty()) {
        QCOMPARE(brushAfter.color(), callerFill);
        return;
    }
    QCOMPARE(polygons[0].points.size(), 3);
    // Corners are compared one by one, so the order top, tip, bottom matters and not just the
    // outline.
    for (int i = 0; i < 3; ++i)
        QVERIFY(nearPoint(polygons[0].points[i], triangle[i]));
    // The arrow is filled with the pen's colour, and the brush stays so for the caller.
    QCOMPARE(polygons[0].brush.color(), callerColour);
    QCOMPARE(brushAfter.style(), Qt::SolidPattern);
    QCOMPARE(brushAfter.color(), callerColour);
}

void TestPrimitives::tabShapeRoundedCorner_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("arcStart");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<qreal>("arcEndDegrees");
    QTest::addColumn<QPointF>("tail1");
    QTest::addColumn<QPointF>("tail2");

    // Twice as wide as high: the corner's radius is the height.
    const qreal x = 1000, y = 2000, w = 1200, h = 600;
    // The outline runs from the square top corner along the top to the arc, then round and back
    // along the bottom. For style 1 that is (1000, 2000), (1600, 2000), an arc about (1600, 2600),
    // (2200, 2600) and (1000, 2600). Style 2 is its mirror image, so its arc ends at 180 - 2 = 178
    // degrees.
    QTest::newRow("1 top-right") << 1 << QPointF(x, y) << QPointF(x + w - h, y)
                                 << QPointF(x + w - h, y + h) << 2.0 << QPointF(x + w, y + h)
                                 << QPointF(x, y + h);
    QTest::newRow("2 top-left") << 2 << QPointF(x + w, y) << QPointF(x + h, y)
                                << QPointF(x + h, y + h) << 178.0 << QPointF(x, y + h)
                                << QPointF(x + w, y + h);
}

void TestPrimitives::tabShapeRoundedCorner()
{
    QFETCH(int, style);
    QFETCH(QPointF, start);
    QFETCH(QPointF, arcStart);
    QFETCH(QPointF, centre);
    QFETCH(qreal, arcEndDegrees);
    QFETCH(QPointF, tail1);
    QFETCH(QPointF, tail2);
    const QRectF r(1000, 2000, 1200, 600);
    const qreal radius = r.height();

    record(device, [&](QPainter &painter) {
        painter.setPen(callerPen());
        canvas.drawTabShape(painter, r, style);
    });

    const auto paths = device.select(DrawCall::Path);
    QCOMPARE(paths.size(), size_t(1));
    const QPainterPath &path = paths[0].path;
    QCOMPARE(paths[0].pen.color(), callerColour);
    // The path must open with a move and one straight line. Elements 0 and 1 are therefore fixed,
    // and the curves follow from element 2 on.
    QVERIFY(path.elementAt(0).isMoveTo());
    QVERIFY(nearPoint(path.elementAt(0), start));
    QVERIFY(nearPoint(path.elementAt(1), arcStart));
    // QPainterPath stores a cubic curve as one CurveToElement and two CurveToDataElements, the
    // second of which is the end point. The last data element in the path is thus where the arc
    // stops, however many curves it was split into.
    int lastCurve = -1;
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).type == QPainterPath::CurveToDataElement)
            lastCurve = i;
    }
    QVERIFY(lastCurve > 1);
    // The arc sweeps 88 degrees, so it stops 2 degrees short of the side.
    const qreal angle = qDegreesToRadians(arcEndDegrees);
    // The sine is subtracted because angles run anticlockwise while y grows downwards. At 2
    // degrees the arc ends near (2199.6, 2579.1), about 21 dots above the bottom edge.
    const QPointF arcEnd(centre.x() + radius * std::cos(angle),
                         centre.y() - radius * std::sin(angle));
    // Qt draws arcs as cubic curves, whose end point lies within 1e-3 of the radius of the
    // circle; a 90-degree sweep would end 20 dots lower.
    QVERIFY(nearPoint(path.elementAt(lastCurve), arcEnd, radius * 1e-3));
    // Exactly three points follow the arc: the two bottom corners and an explicit return to the
    // start, which closes the outline.
    QCOMPARE(path.elementCount(), lastCurve + 4);
    QVERIFY(nearPoint(path.elementAt(lastCurve + 1), tail1));
    QVERIFY(nearPoint(path.elementAt(lastCurve + 2), tail2));
    QVERIFY(nearPoint(path.elementAt(lastCurve + 3), start));
}

void TestPrimitives::gradientTab_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");

    // The corner functions of QRectF give the true edges, so bottomLeft() is (1000, 2600), without
    // the one-dot difference that the integer QRect has.
    const QRectF r(1000, 2000, 3000, 600);
    QTest::newRow("0 up") << 0 << r.bottomLeft() << r.topLeft();
    QTest::newRow("1 down") << 1 << r.topLeft() << r.bottomLeft();
    QTest::newRow("2 leftwards") << 2 << r.topRight() << r.topLeft();
    QTest::newRow("3 rightwards") << 3 << r.topLeft() << r.topRight();
    // An unknown direction must leave the gradient's points alone. The expected values are read
    // from a fresh gradient instead of being written out.
    const QLinearGradient unset;
    QTest::newRow("9 default points") << 9 << unset.start() << unset.finalStop();
}

void TestPrimitives::gradientTab()
{
    QFETCH(int, direction);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    const QRectF r(1000, 2000, 3000, 600);

    QBrush brushAfter;
    record(device, [&](QPainter &painter) {
        painter.setPen(callerPen());
        painter.setBrush(QBrush(callerFill, Qt::SolidPattern));
        canvas.drawGradientTab(painter, r, grey(2), grey(5), direction, 0);
        brushAfter = painter.brush();
    });

    const auto rects = device.select(DrawCall::Rect);
    QCOMPARE(rects.size(), size_t(1));
    QVERIFY(nearRect(rects[0].rect, r));
    QCOMPARE(rects[0].pen.color(), callerColour);
    // gradient() returns null for a plain brush, and the cast keeps it null for the check below.
    // type() belongs to the base class, so it is compared before the members of the linear
    // gradient are read.
    const auto *gradient = static_cast<const QLinearGradient *>(rects[0].brush.gradient());
    QVERIFY(gradient);
    QCOMPARE(gradient->type(), QGradient::LinearGradient);
    QVERIFY(nearPoint(gradient->start(), from));
    QVERIFY(nearPoint(gradient->finalStop(), to));
    const QGradientStops stops = gradient->stops();
    // Exactly two stops, with the first colour at the starting point. The direction turns the
    // colours round by swapping the points, not by swapping the stops.
    QCOMPARE(stops.size(), 2);
    QCOMPARE(stops[0], qMakePair(qreal(0), grey(2)));
    QCOMPARE(stops[1], qMakePair(qreal(1), grey(5)));
    // Here the caller's solid brush has to be restored, unlike after the arrows of drawTabShape().
    QCOMPARE(brushAfter.color(), callerFill);
}

void TestPrimitives::taskRow_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("withBox");
    QTest::addColumn<Shapes>("expected");

    const QRectF r(1000, 2000, 4000, 400);
    const qreal h = r.height();
    // The check box is 240 dots square, centred in the height of the row: (1000, 2080) to (1240,
    // 2320).
    const QRectF box(r.x(), r.y() + 0.2 * h, 0.6 * h, 0.6 * h);
    for (const bool withBox : { false, true }) {
        // With a box the row starts 0.3 of its height further right, which is half the box's
        // width. The box therefore straddles the row's left edge: 1120 lies midway between 1000
        // and 1240.
        const QRectF b = withBox ? QRectF(r.x() + 0.3 * h, r.y(), r.width() - 0.3 * h, h) : r;
        // The left end cap. Its right edge stays at 1500, an eighth of the full width, so the cap
        // shrinks from 500 to 380 dots when a box moves the row's start.
        const QRectF c(b.x(), b.y(), r.x() + 0.125 * r.width() - b.x(), h);
        const QRectF d(b.right() - 0.125 * r.width(), b.y(), 0.125 * r.width(), h);
        const QColor none;
        // Indexed by style and listed in drawing order: the filled caps first, then the unfilled
        // frame on top. The data function runs before init() does for these rows, so the greys
        // read here must equal those that setUpCanvas() leaves in the canvas.
        const QList<Shapes> rows = {
            { { b, callerColour, callerFill } },
            { { b, grey(3), grey(5) } },
            { { c, grey(5), grey(5) }, { b, grey(3), none } },
            { { c, grey(5), grey(5) }, { d, grey(5), grey(5) }, { b, grey(3), none } },
        };
        // The box is drawn after the row, because it overlaps the row's left edge. Style 1 uses a
        // lighter pair of grey indices for it than the others, 2 and 3 instead of 0 and 1.
        for (int style = 0; style < 4; ++style) {
            Shapes expected = rows[style];
            if (withBox)
                expected += style == 1 ? shadowBox(box, grey(2), grey(3))
                                       : shadowBox(box, grey(0), grey(1));
            QTest::addRow("style %d%s", style, withBox ? " with box" : "")
                    << style << withBox << expected;
        }
        // An unknown style draws nothing, not even the box that was asked for.
        QTest::addRow("style 5%s", withBox ? " with box" : "") << 5 << withBox << Shapes();
    }
}

void TestPrimitives::taskRow()
{
    QFETCH(int, style);
    QFETCH(bool, withBox);
    QFETCH(Shapes, expected);
    const QRectF r(1000, 2000, 4000, 400);

    QPen penAfter;
    QBrush brushAfter;
    record(device, [&](QPainter &painter) {
        painter.setPen(callerPen());
        painter.setBrush(QBrush(callerFill, Qt::SolidPattern));
        canvas.drawTaskRow(painter, r, style, withBox);
        penAfter = painter.pen();
        brushAfter = painter.brush();
    });

    compareShapes(recordedShapes(device), expected);
    // Every call has to be a rectangle already compared, which rules out extra lines or texts.
    QCOMPARE(int(device.calls().size()), expected.size());
    // Colours change, the caller's pen width stays.
    for (const DrawCall &call : device.calls()) {
        if (call.hasPen())
            QCOMPARE(call.pen.widthF(), callerWidth);
    }
    // Compares the whole pen, so cap, join and width must survive as well as the colour.
    QCOMPARE(penAfter, callerPen());
    QCOMPARE(brushAfter.color(), callerFill);
}

void TestPrimitives::dayNumberBox_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("emphasis");

    QTest::newRow("7th plain") << QDate(2009, 2, 7) << false;
    QTest::newRow("7th emphasised") << QDate(2009, 2, 7) << true;
    QTest::newRow("28th emphasised") << QDate(2009, 2, 28) << true;
}

void TestPrimitives::dayNumberBox()
{
    QFETCH(QDate, date);
    QFETCH(bool, emphasis);
    const QRectF r(1000, 2000, 1500, 1000);
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();

    record(device, [&](QPainter &painter) {
        painter.setPen(callerPen());
        painter.setFont(QFont(QStringLiteral("Monaco")));
        canvas.drawDayNumberBox(r, date, painter, emphasis);
    });

    // A fifth of the width and of the height, starting halfway down: (1000, 2500), 300 by 200. The
    // grey strip behind it has the same top and height but runs the full width.
    const QRectF box(x, y + h / 2, w / 5, h / 5);
    // Emphasis changes the shadow and the ink, which is shared by frame, number and line. The
    // strip and the white fill stay the same.
    const QColor shadow = emphasis ? grey(2) : grey(4);
    const QColor ink = emphasis ? grey(1) : grey(4);
    // Written out instead of using shadowBox(), since this shadow is offset by a share of the
    // whole rectangle and differently in each direction: 1500 / 75 = 20 across and 1000 / 75 =
    // 13.3 down.
    compareShapes(recordedShapes(device),
                  { { QRectF(x, y + h / 2, w, h / 5), grey(5), grey(5) },
                    { QRectF(x + w / 75, y + h / 2 + h / 75, w / 5, h / 5), shadow, shadow },
                    { box, QColor(), Qt::white },
                    { box, ink, Qt::white } });

    const auto texts = device.select(DrawCall::Text);
    QCOMPARE(texts.size(), size_t(1));
    QCOMPARE(texts[0].text, QString::number(date.day()));
    QCOMPARE(texts[0].pen.color(), ink);
    QCOMPARE(texts[0].font.pixelSize(), int(0.95 * box.height()));
    // Only the start of the baseline is tested, not the extent of the digits.
    QVERIFY(inside(texts[0].baseline, box));

    const auto lines = device.select(DrawCall::Line);
    QCOMPARE(lines.size(), size_t(1));
    QVERIFY(nearPoint(lines[0].line.p1(), QPointF(x, y + h / 2)));
    QVERIFY(nearPoint(lines[0].line.p2(), QPointF(x + w, y + h / 2)));
    QCOMPARE(lines[0].pen.color(), ink);
    QVERIFY(!lines[0].hasBrush());
}

void TestPrimitives::headerBand_data()
{
    QTest::addColumn<bool>("labelRight");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("penWidth");
    // Compared with the width measured in the test. If the font in use made the long caption fit,
    // the row would fail instead of silently no longer covering condensed text.
    QTest::addColumn<bool>("widerThanRow");

    const QString longText = QStringLiteral("A caption far wider than the whole band it sits on");
    QTest::newRow("right") << true << QStringLiteral("Appointments") << 5.5 << false;
    QTest::newRow("left") << false << QStringLiteral("Daily Tasks") << 5.5 << false;
    QTest::newRow("right, descenders") << true << QStringLiteral("Journey, Typing") << 5.5 << false;
    QTest::newRow("right, thin pen") << true << QStringLiteral("Notes") << 2.4 << false;
    QTest::newRow("left, thin pen") << false << QStringLiteral("Notes") << 2.4 << false;
    QTest::newRow("right, wider than the row") << true << longText << 5.5 << true;
    QTest::newRow("left, wider than the row") << false << longText << 5.5 << true;
}

void TestPrimitives::headerBand()
{
    QFETCH(bool, labelRight);
    QFETCH(QString, text);
    QFETCH(qreal, penWidth);
    QFETCH(bool, widerThanRow);
    const QRectF r(1000, 2000, 3000, 340);
    const QFont font(QStringLiteral("Blue Highway"));

    QPen penAfter;
    record(device, [&](QPainter &painter) {
        painter.setPen(callerPen(penWidth));
        painter.setBrush(Qt::NoBrush);
        painter.setFont(font);
        if (labelRight)
            canvas.drawHeaderBandRight(painter, r, text);
        else
            canvas.drawHeaderBandLeft(painter, r, text);
        penAfter = painter.pen();
    });

    QFont measured = font;
    // The label's width comes from the text at the full row height, plus half that height as
    // padding: 170 dots here. The text itself is drawn smaller, at 0.9 of the height or less.
    measured.setPixelSize(int(r.height()));
    const qreal textWidth = QFontMetrics(measured).horizontalAdvance(text) + 0.5 * r.height();
    const qreal labelWidth = qMin(textWidth, r.width());
    // The right-hand label ends at the right edge of the row, the left-hand one starts at its left
    // edge. Once the width is capped, both cover the whole row.
    const qreal labelX = labelRight ? r.right() - labelWidth : r.x();
    const QRectF label(labelX, r.y(), labelWidth, r.height());
    // The band leaves the top sixth of the row free and reaches its bottom, from about 2056.7 to
    // 2340, so the label stands out above it.
    const QRectF band(r.x(), r.y() + r.height() / 6, r.width(), 5 * r.height() / 6);
    // QPen::width() yields an integer, so the width loses its fraction before it is doubled: a pen
    // of 2.4 gives an offset of 4, not 4.8.
    const int offset = 2 * callerPen(penWidth).width();

    const auto paths = device.select(DrawCall::Path);
    QCOMPARE(paths.size(), size_t(1));
    QVERIFY(nearRect(paths[0].path.boundingRect(), band));
    // Rounded at the end away from the label.
    QVERIFY(nearPoint(paths[0].path.elementAt(0), labelRight ? band.topRight() : band.topLeft()));
    const auto *gradient = static_cast<const QLinearGradient *>(paths[0].brush.gradient());
    QVERIFY(gradient);
    // The gradient runs straight down over the band, not over the row, from dark at the top to
    // light at the foot.
    QVERIFY(nearPoint(gradient->start(), band.topLeft()));
    QVERIFY(nearPoint(gradient->finalStop(), band.bottomLeft()));
    QCOMPARE(gradient->stops().first().second, grey(1));
    QCOMPARE(gradient->stops().last().second, grey(6));

    // The shadow ends with the band.
    QRectF shadow = label.translated(offset, offset);
    // setRight() keeps the left edge and shortens the shadow. Under a right-hand label with an
    // offset of 4 it would reach 4004 and is cut at 4000, while a short left-hand label keeps its
    // full shadow.
    shadow.setRight(qMin(shadow.right(), r.right()));
    compareShapes(recordedShapes(device),
                  { { shadow, QColor(), grey(4) }, { label, callerColour, Qt::white } });
    // A text wider than the row gets a label as wide as the row, condensed in it.
    QCOMPARE(textWidth > r.width(), widerThanRow);

    const auto texts = device.select(DrawCall::Text);
    QCOMPARE(texts.size(), size_t(1));
    QCOMPARE(texts[0].text, text);
    QCOMPARE(texts[0].pen.color(), grey(0));
    // An upper limit only: 306 dots for this row, and smaller if descenders would otherwise come
    // too near the rule.
    QVERIFY(texts[0].font.pixelSize() <= int(0.9 * r.height()));
    // The letters, descenders too, keep a gap from the label box's rules.
    const QRectF ink = device.inkRect(texts[0]);
    const qreal rule = penWidth / 2;
    // Half the pen's width lies inside the label. Below the letters a further whole width must
    // stay free: with a pen of 5.5 the ink has to end above 2340 - 2.75 - 5.5 = 2331.75. At the
    // top it only has to clear the rule.
    QVERIFY2(ink.bottom() < label.bottom() - rule - penWidth && ink.top() > label.top() + rule,
             qPrintable(QStringLiteral("%1 to %2").arg(ink.bottom()).arg(label.bottom())));
    // The padding is not shared out alike. A right-hand text ends half a label height (170 dots)
    // before the edge, a left-hand one starts a quarter (85 dots) after it.
    if (labelRight)
        QVERIFY(std::abs(textRight(texts[0]) - (label.right() - 0.5 * label.height())) < 2);
    else
        QVERIFY(std::abs(texts[0].baseline.x() - (label.x() + 0.25 * label.height())) < 2);
    QCOMPARE(penAfter, callerPen(penWidth));
}

void TestPrimitives::miniMonth_data()
{
    QTest::addColumn<QDate>("month");
    QTest::addColumn<int>("weekStart");
    QTest::addColumn<QDate>("current");
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<bool>("alternative");
    QTest::addColumn<int>("rows");
    // 0 means that no day may be highlighted. Otherwise the test uses it only as a yes, and takes
    // the expected cell from the current date.
    QTest::addColumn<int>("highlightedDay");

    const QDate february(2009, 2, 11);
    // 1 February 2009 is a Sunday, so its 28 days fill exactly four weeks from Sunday. Counted
    // from Monday, that first day is alone at the end of a row that starts on 26 January, which
    // makes five rows.
    QTest::newRow("February 2009 from Sunday: four rows")
            << february << 7 << february << true << false << 4 << 11;
    QTest::newRow("February 2009 from Monday: five rows")
            << february << 1 << QDate(2009, 2, 1) << true << false << 5 << 1;
    // 1 December 2030 is a Sunday too. From Monday the grid starts on 25 November, so the 31st has
    // index 36 and falls in the sixth row.
    QTest::newRow("December 2030 from Monday: six rows")
            << QDate(2030, 12, 5) << 1 << QDate(2030, 12, 31) << true << false << 6 << 31;
    // The same day number in March: the highlight must depend on the full date, not just on the
    // day.
    QTest::newRow("current date in another month")
            << february << 7 << QDate(2009, 3, 11) << true << false << 4 << 0;
    QTest::newRow("no highlight") << february << 7 << february << false << false << 4 << 0;
    QTest::newRow("alternative, February 2009 from Sunday")
            << february << 7 << february << false << true << 4 << 0;
    QTest::newRow("alternative, December 2030 from Monday")
            << QDate(2030, 12, 5) << 1 << february << false << true << 6 << 0;
}

void TestPrimitives::miniMonth()
{
    QFETCH(QDate, month);
    QFETCH(int, weekStart);
    QFETCH(QDate, current);
    QFETCH(bool, highlight);
    QFETCH(bool, alternative);
    QFETCH(int, rows);
    QFETCH(int, highlightedDay);
    const QRectF r(1000, 2000, 1400, 1200);
    const qreal w = r.width(), h = r.height();
    // The canvas date decides the highlight, while the month to draw is passed separately.
    canvas.setDate(current);
    changeSettings(canvas, [&](PageSettings &s) { s.weekStart = Qt::DayOfWeek(weekStart); });

    QPen penAfter;
    record(device, [&](QPainter &painter) {
        painter.setPen(callerPen());
        painter.setFont(QFont(QStringLiteral("Blue Highway")));
        if (alternative)
            canvas.drawMiniMonthAlt(painter, month, r);
        else
            canvas.drawMiniMonth(painter, month, r, highlight);
        penAfter = painter.pen();
    });

    // Steps back to the first day of the week in which the month begins, six days at most.
    // weekStart has to be 1 to 7, or the loop would not end.
    QDate start(month.year(), month.month(), 1);
    while (start.dayOfWeek() != weekStart)
        start = start.addDays(-1);
    // Seven columns by eight rows, of which the first two belong to the title and the day names (h
    // / 6 + h / 12 = h / 4). Cells are 200 by 150 here: 11 February from Sunday has index 10, so
    // column 3 and row 1, with its corner at (1600, 2450).
    const auto cellOf = [&](const QDate &day) {
        const int index = int(start.daysTo(day));
        return QRectF(r.x() + index % 7 * w / 7, r.y() + (index / 7 + 2) * h / 8, w / 7, h / 8);
    };

    // Every month's numbers, six rows or fewer, at one size and centred alike in their cells,
    // the highlighted one too.
    int lastRow = -1;
    // Negative until day 1 has set it. The baseline is known to lie in its cell by then, so a real
    // offset is not mistaken for unset.
    qreal baselineInCell = -1;
    for (int day = 1; day <= month.daysInMonth(); ++day) {
        // Exactly one match also shows that the neighbouring months' days are left out: from
        // Monday, February 2009 starts its grid on 26 January, and a number there would make a
        // second "26".
        const auto texts = device.texts(QString::number(day));
        QCOMPARE(texts.size(), size_t(1));
        const QDate date(month.year(), month.month(), day);
        QVERIFY2(inside(texts[0].baseline, cellOf(date)), qPrintable(QString::number(day)));
        QCOMPARE(texts[0].font.family(), QStringLiteral("Monaco"));
        // 0.8 of a cell 150 high gives 120, and the alternative's 0.4 gives 60.
        QCOMPARE(texts[0].font.pixelSize(), int((alternative ? 0.4 : 0.8) * h / 8));
        const qreal offset = texts[0].baseline.y() - cellOf(date).y();
        if (baselineInCell < 0)
            baselineInCell = offset;
        QVERIFY2(std::abs(offset - baselineInCell) < 1, qPrintable(QString::number(day)));
        // The highlighted number stays dark on its light grey cell.
        QCOMPARE(texts[0].pen.color(), alternative ? callerColour : grey(0));
        lastRow = qMax(lastRow, int(start.daysTo(date)) / 7);
    }
    QCOMPARE(lastRow + 1, rows);

    for (int k = 0; k < 7; ++k) {
        // The names have to follow the week's first day, so they are taken from the seven dates
        // that start the grid.
        const QString name = PageEngine::formatDate(start.addDays(k), QStringLiteral("ddd"));
        const auto texts = device.texts(name);
        QCOMPARE(texts.size(), size_t(1));
        QVERIFY(inside(texts[0].baseline, QRectF(r.x() + k * w / 7, r.y() + h / 6, w / 7, h / 12)));
    }
    const auto titles = device.texts(PageEngine::formatDate(month, QStringLiteral("MMMM")));
    QCOMPARE(titles.size(), size_t(1));
    QVERIFY(inside(titles[0].baseline, QRectF(r.x(), r.y(), w, h / 6)));

    // The height is tested as well as the colour, so a rectangle of another height in the same
    // grey does not count as a highlighted cell.
    const auto filled = device.select([&](const DrawCall &call) {
        return call.kind == DrawCall::Rect && call.brush.color() == grey(4)
                && near(call.rect.height(), h / 8);
    });
    // The alternative form draws no rectangles, neither title bar nor highlight, and writes its
    // title in the caller's colour.
    if (alternative) {
        QVERIFY(device.select(DrawCall::Rect).empty());
        QCOMPARE(titles[0].pen.color(), callerColour);
    } else {
        QCOMPARE(titles[0].pen.color(), QColor(Qt::white));
        // The month's name is set by its font's line, which fits the bar.
        const QFontMetricsF title(titles[0].font, &device);
        QVERIFY(titles[0].font.pixelSize() <= int(h / 6));
        QVERIFY(title.ascent() + title.descent() <= h / 6);
        QCOMPARE(filled.size(), size_t(highlightedDay ? 1 : 0));
        if (highlightedDay) {
            QVERIFY(nearRect(filled[0].rect, cellOf(current)));
            QCOMPARE(filled[0].pen.color(), grey(4));
        }
    }
    QCOMPARE(penAfter, callerPen());
}

void TestPrimitives::miniMonthsAlike_data()
{
    QTest::addColumn<int>("weekStart");
    QTest::addColumn<QRectF>("block");
    QTest::newRow("from Monday") << int(Qt::Monday) << QRectF(1000, 2000, 1400, 1200);
    QTest::newRow("from Sunday, a small block") << int(Qt::Sunday) << QRectF(50, 80, 420, 360);
}

// The twelve months of a year drawn in one block: their titles and numbers stand at the same
// size and height whatever their names' letters and their count of week rows.
void TestPrimitives::miniMonthsAlike()
{
    QFETCH(int, weekStart);
    QFETCH(QRectF, block);
    changeSettings(canvas, [&](PageSettings &s) { s.weekStart = Qt::DayOfWeek(weekStart); });
    std::vector<DrawCall> titles;
    std::vector<DrawCall> numbers;
    for (int month = 1; month <= 12; ++month) {
        const QDate first(2027, month, 1);
        // Each recording replaces the one before, so the wanted calls are copied out month by
        // month and compared after the loop.
        record(device, [&](QPainter &painter) { canvas.drawMiniMonth(painter, first, block, false); });
        titles.push_back(device.texts(PageEngine::formatDate(first, QStringLiteral("MMMM")))[0]);
        // "1" is in the first week row and "30" in one of the last, so the rows at both ends are
        // covered. February has no 30, hence the check for an empty result.
        for (const char *day : { "1", "30" }) {
            const auto found = device.texts(QString::fromLatin1(day));
            if (!found.empty())
                numbers.push_back(found.back());
        }
    }
    const qreal rowHeight = block.height() / 8;
    // Height of the baseline within its own week row. In a block at 2000 with rows of 150,
    // baselines at 2420 and 3020 both give 120, so numbers from different weeks can be compared.
    const auto inRow = [&](const DrawCall &call) {
        return std::fmod(call.baseline.y() - block.y(), rowHeight);
    };
    for (const DrawCall &title : titles) {
        QCOMPARE(title.font.pixelSize(), titles.front().font.pixelSize());
        QVERIFY2(std::abs(title.baseline.y() - titles.front().baseline.y()) < 0.05,
                 qPrintable(title.text));
    }
    for (const DrawCall &number : numbers) {
        QCOMPARE(number.font.pixelSize(), numbers.front().font.pixelSize());
        QVERIFY2(std::abs(inRow(number) - inRow(numbers.front())) < 1, qPrintable(number.text));
        // The numbers of the last row keep a gap above the foot of the block.
        QVERIFY(device.inkRect(number).bottom() < block.bottom() - canvas.pen());
    }
}

void TestPrimitives::timeSlot_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");

    // 7 is an unknown type and is expected to look like type 1: one hour box of full height
    // without dividing lines.
    for (const int type : { 0, 1, 2, 3, 7 }) {
        QTest::addRow("type %d labelled", type) << type << QStringLiteral("9");
        QTest::addRow("type %d unlabelled", type) << type << QString();
    }
}

void TestPrimitives::timeSlot()
{
    QFETCH(int, type);
    QFETCH(QString, label);
    const QRectF r(1000, 2000, 3000, 800);
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // Side of the square hour box: the full 800 dots, half of it for type 2 and a quarter for type
    // 3. The offsets, the lines and the font sizes below all follow from it.
    const qreal s = type == 2 ? h / 2 : type == 3 ? h / 4 : h;
    // The row starts an eighth of the box's side further right, so the box juts out beyond it: by
    // 100 dots for type 1, 50 for type 2 and 25 for type 3.
    const QRectF row(x + s / 8, y, w - s / 8, h);
    const QRectF hourBox(x, y, s, s);

    QPen penAfter;
    record(device, [&](QPainter &painter) {
        painter.setPen(callerPen());
        painter.setBrush(QBrush(callerFill, Qt::SolidPattern));
        painter.setFont(QFont(QStringLiteral("Blue Highway")));
        canvas.drawTimeSlot(painter, r, type, label);
        penAfter = painter.pen();
    });

    Shapes expected { { row, callerColour, callerFill } };
    // The box belongs to every type but 0 and is drawn even when there is no label.
    if (type != 0)
        expected += shadowBox(hourBox, grey(0), grey(1));
    compareShapes(recordedShapes(device), expected);

    QList<QLineF> dashed;
    QList<QLineF> solid;
    // Type 2 is divided once, halfway down. The dashed line starts a box's side after the row's
    // edge, at 1450, which leaves room for the ":30".
    if (type == 2)
        dashed << QLineF(row.x() + s, y + s, x + w, y + s);
    // Type 3 has its quarters at 2200, 2400 and 2600. The half-hour line is solid and starts at
    // the row's own edge, the other two are dashed and start after the box column.
    if (type == 3) {
        dashed << QLineF(row.x() + s, y + s, x + w, y + s)
               << QLineF(row.x() + s, y + 3 * s, x + w, y + 3 * s);
        solid << QLineF(row.x(), y + 2 * s, x + w, y + 2 * s);
    }
    const auto lines = device.select(DrawCall::Line);
    QCOMPARE(int(lines.size()), dashed.size() + solid.size());
    int nextDashed = 0;
    int nextSolid = 0;
    for (const DrawCall &call : lines) {
        QCOMPARE(call.pen.color(), callerColour);
        const bool isDashed = call.pen.style() == Qt::CustomDashLine;
        // Qt counts dash patterns in pen widths, so with the caller's pen of 6 each dash and each
        // gap is 24 dots long.
        if (isDashed)
            QCOMPARE(call.pen.dashPattern(), QList<qreal>({ 4, 4, 4, 4 }));
        // Lines are matched in order within their own kind, so how dashed and solid ones alternate
        // is left open. value() returns a null line past the end, so a surplus line fails the
        // comparison instead of indexing out of range.
        const QLineF expectedLine =
                isDashed ? dashed.value(nextDashed++) : solid.value(nextSolid++);
        QVERIFY(nearPoint(call.line.p1(), expectedLine.p1()));
        QVERIFY(nearPoint(call.line.p2(), expectedLine.p2()));
    }
    // Together with the total compared above, this also settles the number of solid lines.
    QCOMPARE(nextDashed, dashed.size());

    const auto halves = device.texts(QStringLiteral(":30"));
    const bool halfMark = !label.isEmpty() && (type == 2 || type == 3);
    QCOMPARE(halves.size(), size_t(halfMark ? 1 : 0));
    if (halfMark) {
        // In both types the mark stands just below the middle of the row: y + s for type 2 and y +
        // 2 * s for type 3 are both 2400.
        QVERIFY(inside(halves[0].baseline, QRectF(row.x(), y + (type == 2 ? s : 2 * s), s, s)));
        QCOMPARE(halves[0].font.pixelSize(), int(0.75 * s));
    }
    // With an empty label this looks for empty texts, so the primitive must not issue a text call
    // for a missing label.
    const auto hours = device.texts(label);
    const bool hourText = !label.isEmpty() && type != 0;
    QCOMPARE(hours.size(), size_t(hourText ? 1 : 0));
    if (hourText) {
        QVERIFY(inside(hours[0].baseline, hourBox));
        QCOMPARE(hours[0].pen.color(), grey(0));
        QCOMPARE(hours[0].font.pixelSize(), int(0.9 * s));
    }
    QCOMPARE(penAfter, callerPen());
}

void TestPrimitives::degenerateRectangles_data()
{
    QTest::addColumn<QRectF>("r");

    QTest::newRow("empty") << QRectF(100, 100, 0, 0);
    // Fractions of so low a rectangle truncate to nothing: a month's number would get int(0.8 * 3
    // / 8) = 0 pixels, a size Qt warns about.
    QTest::newRow("three dots high") << QRectF(100, 100, 40, 3);
    // Negative width and height turn derived sizes negative as well, which Qt refuses just like 0.
    QTest::newRow("negative size") << QRectF(500, 500, -300, -200);
}

// Nothing warns, and no text is handed on at a pixel size Qt would refuse.
void TestPrimitives::degenerateRectangles()
{
    QFETCH(QRectF, r);
    const QDate date(2009, 2, 11);

    QFont fontBefore;
    QFont fontAfter;
    record(device, [&](QPainter &painter) {
        painter.setPen(callerPen());
        painter.setFont(QFont(QStringLiteral("Blue Highway")));
        // Read back from the painter, so that both fonts compared at the end have been through it.
        fontBefore = painter.font();
        // The result is ignored. The call is there for the warnings it might cause, which init()
        // turns into failures.
        canvas.fittedLabelRect(r, QStringLiteral("Label"), painter, 1.0);
        // The one counter serves as tab style, row style and slot type in turn.
        for (int style = 0; style < 5; ++style) {
            canvas.drawGradientTab(painter, r, grey(1), grey(6), 1, style);
            canvas.drawTaskRow(painter, r, style, true);
            canvas.drawTimeSlot(painter, r, style, QStringLiteral("8"));
        }
        canvas.drawShadowBox(painter, r, grey(0), grey(1));
        canvas.drawDayNumberBox(r, date, painter, true);
        canvas.drawHeaderBandRight(painter, r, QStringLiteral("Appointments"));
        canvas.drawHeaderBandLeft(painter, r, QStringLiteral("Daily Tasks"));
        canvas.drawMiniMonth(painter, date, r, true);
        canvas.drawMiniMonthAlt(painter, date, r);
        fontAfter = painter.font();
    });

    // Drawing no text at all is acceptable for such sizes, but a text that is drawn needs at least
    // one pixel.
    for (const DrawCall &call : device.select(DrawCall::Text))
        QVERIFY(call.font.pixelSize() >= 1);
    // Each primitive may set its own font while drawing, but the caller's must be back after the
    // whole series.
    QCOMPARE(fontAfter, fontBefore);
}

// The class with Q_OBJECT is defined in a source file, so moc's output has to be included here,
// after the definition, or its meta-object would be missing at link time.
QTEST_MAIN(TestPrimitives)
#include "tst_primitives.moc"
