// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "settings/templatetable.h"
#include "canvas/textcache.h"
#include "canvasfixture.h"
#include "output/pageplan.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTest>

namespace {

// Glyph metrics are kept in 1/64 of a pixel.
constexpr double inkTolerance = 0.5;

bool within(const QRectF &inner, const QRectF &outer, double tolerance)
{
    return inner.left() >= outer.left() - tolerance && inner.right() <= outer.right() + tolerance
            && inner.top() >= outer.top() - tolerance
            && inner.bottom() <= outer.bottom() + tolerance;
}

// Gives the position and then the size, not the far corner: a box reaching from 1000 to 7000
// prints a width of 6000.
QString describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// Texts fitted to their boxes: every glyph whole inside the box and never clipped, a text
// that fits where QPainter would put it, and the shaped-text cache drawing the same as
// shaping afresh.
class TestFittedText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
    // QTest pairs a test with its rows by name: wholeGlyphs() runs once for each row that
    // wholeGlyphs_data() adds, so both must be renamed together.
    void wholeGlyphs_data();
    void wholeGlyphs();
    void placedAsQPainterWhereItFits_data();
    void placedAsQPainterWhereItFits();
    void wholeTextKeepsThePaintersFont();
    void cachedPagesDrawTheSame_data();
    void cachedPagesDrawTheSame();
    void cacheIsBounded();
    void copiedCacheStartsEmpty();
};

void TestFittedText::wholeGlyphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<int>("flags");
    QTest::addColumn<double>("fraction");
    // True where the box forces a font below the size asked for, which is the fraction of the box
    // height. False demands exactly that size.
    QTest::addColumn<bool>("smaller");

    const QString blue = QStringLiteral("Blue Highway");
    const QString monaco = QStringLiteral("Monaco");
    // The band is 300 high, so a fraction of 1.0 asks for a font of 300 pixels and 0.9 for one of
    // 270.
    const QRectF band(1000, 2000, 6000, 300);
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    const int centred = Qt::AlignHCenter | Qt::AlignVCenter;
    QTest::newRow("descenders of a title as tall as its box")
            << QStringLiteral("Monthly Planning:") << blue << band << left << 1.0 << false;
    QTest::newRow("descenders of a label at 0.9")
            << QStringLiteral("Daily Tasks") << blue << band << left << 0.9 << false;
    QTest::newRow("descender at the right end")
            << QStringLiteral("Monday") << blue << band << right << 1.0 << false;
    QTest::newRow("descender from the top") << QStringLiteral("January") << blue << band
                                            << int(Qt::AlignHCenter | Qt::AlignTop) << 1.0 << false;
    QTest::newRow("from the bottom") << QStringLiteral("August") << blue << band
                                     << int(Qt::AlignLeft | Qt::AlignBottom) << 1.0 << false;
    QTest::newRow("glyph left of its origin")
            << QStringLiteral("jeudi") << blue << band << left << 1.0 << false;
    // The one row that expects a smaller font: an accent above the capital and descenders below
    // the baseline cannot both fit at the full height.
    QTest::newRow("accent and descender taller than the box")
            << QStringLiteral("Égypte") << blue << band << left << 1.0 << true;
    // Too wide, yet the font must keep its 120 pixels. The ink has to come inside the 200 wide box
    // by other means than the font size.
    QTest::newRow("wider than its box") << QStringLiteral("December") << blue
                                        << QRectF(500, 500, 200, 120) << centred << 1.0 << false;
    QTest::newRow("day number at 0.95") << QStringLiteral("28") << monaco
                                        << QRectF(300, 400, 140, 140) << centred << 0.95 << false;
}

void TestFittedText::wholeGlyphs()
{
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(QRectF, rect);
    QFETCH(int, flags);
    QFETCH(double, fraction);
    QFETCH(bool, smaller);

    PageEngine canvas;
    RecordingDevice device;
    record(device, [&](QPainter &p) {
        // The font brings only its family. The pixel size checked below has to come from the box
        // height and the fraction.
        p.setFont(QFont(family));
        canvas.drawFittedText(rect, text, p, flags, fraction);
    });

    const auto texts = device.select(DrawCall::Text);
    // A text drawn in several pieces would fail here. QCOMPARE leaves the function on failure, so
    // front() below never meets an empty list.
    QCOMPARE(texts.size(), size_t(1));
    const DrawCall &call = texts.front();
    QCOMPARE(call.text, text);
    // A clip could hide glyphs that overshoot the box, so its absence is checked apart from the
    // ink rectangle.
    QVERIFY(!call.clipped);
    const QRectF ink = device.inkRect(call);
    QVERIFY2(within(ink, rect, inkTolerance),
             qPrintable(describe(ink) + QStringLiteral(" in ") + describe(rect)));
    // The conversion cuts off any fraction of a pixel. The day number row gives 0.95 of 140, which
    // is 133.
    const int pixelSize = int(fraction * rect.height());
    if (smaller)
        QVERIFY(call.font.pixelSize() < pixelSize);
    else
        QCOMPARE(call.font.pixelSize(), pixelSize);
}

void TestFittedText::placedAsQPainterWhereItFits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");

    QTest::newRow("left") << QStringLiteral("Notes") << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("right") << QStringLiteral("Expenses") << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("centred") << QStringLiteral("Summary") << int(Qt::AlignCenter);
    QTest::newRow("bottom") << QStringLiteral("2027") << int(Qt::AlignHCenter | Qt::AlignBottom);
    QTest::newRow("top") << QStringLiteral("Week 5") << int(Qt::AlignLeft | Qt::AlignTop);
    // Spaces take up width without leaving ink, so a start worked out from the visible glyphs
    // alone would differ from one worked out from the whole text.
    QTest::newRow("spaces at both ends")
            << QStringLiteral(" Weekly Planning: 2027 ") << int(Qt::AlignRight | Qt::AlignVCenter);
}

// A text whose glyphs lie inside its box starts where QPainter::drawText starts it.
void TestFittedText::placedAsQPainterWhereItFits()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    const QRectF rect(1200, 3400, 5000, 400);
    QFont font(QStringLiteral("Blue Highway"));
    // 300 pixels in a box 400 high, which leaves room above and below so that nothing has to move
    // or shrink.
    font.setPixelSize(int(0.75 * rect.height()));

    PageEngine canvas;
    RecordingDevice fitted;
    record(fitted, [&](QPainter &p) {
        p.setFont(font);
        canvas.drawWholeText(rect, text, p, flags);
    });
    RecordingDevice plain;
    record(plain, [&](QPainter &p) {
        p.setFont(font);
        p.drawText(rect, flags, text);
    });

    const auto expected = plain.select(DrawCall::Text);
    const auto actual = fitted.select(DrawCall::Text);
    QCOMPARE(expected.size(), size_t(1));
    QCOMPARE(actual.size(), size_t(1));
    // The comparison only means something if QPainter itself found room for the text. Otherwise
    // the fitted text would be right to start elsewhere.
    QVERIFY(!expected.front().clipped);
    QCOMPARE(actual.front().text, text);
    QVERIFY(near(actual.front().baseline.x(), expected.front().baseline.x()));
    QVERIFY(near(actual.front().baseline.y(), expected.front().baseline.y()));
    // A text that fits must also leave with the font it came with, neither shrunk nor replaced.
    QCOMPARE(actual.front().font, expected.front().font);
}

// The line is drawn in its own font: the painter's font, transform and pen stay as they were.
void TestFittedText::wholeTextKeepsThePaintersFont()
{
    PageEngine canvas;
    RecordingDevice device;
    QFont font(QStringLiteral("Blue Highway"));
    font.setPixelSize(90);
    QFont fontAfter;
    QTransform transformAfter;
    record(device, [&](QPainter &p) {
        p.setFont(font);
        // The line asks for 0.9 of 200, so 180 pixels, while the painter holds 90. The two sizes
        // differ, which lets the checks below tell the line's own font from the painter's.
        canvas.drawFittedText(QRectF(0, 0, 300, 200), QStringLiteral("A heading condensed"), p,
                              Qt::AlignLeft, 0.9);
        // Read inside the callback, where the painter is at hand and just after the drawing, so
        // that any state left behind would show.
        fontAfter = p.font();
        transformAfter = p.worldTransform();
    });
    QCOMPARE(fontAfter.pixelSize(), 90);
    QVERIFY(transformAfter.isIdentity());
    const auto texts = device.select(DrawCall::Text);
    QCOMPARE(texts.size(), size_t(1));
    QCOMPARE(texts.front().font.pixelSize(), 180);
    // At 180 pixels the heading is wider than its 300 wide box. A horizontal scale below 1 shows
    // that it was condensed while the font kept its full size.
    QVERIFY(texts.front().transform.m11() < 1);
}

void TestFittedText::cachedPagesDrawTheSame_data()
{
    QTest::addColumn<int>("number");
    for (int number : { 0, 20, 31, 121, 130 })
        QTest::addRow("%d", number) << number;
}

// A page drawn again from a warm cache, or by a copied engine whose cache starts empty, gives
// the same calls.
void TestFittedText::cachedPagesDrawTheSame()
{
    QFETCH(int, number);
    PageEngine engine;
    setUpCanvas(engine, QDate(2027, 3, 1), number);
    // One plan serves all three drawings, so a difference between them can only come from the
    // engine that draws it.
    const PagePlan plan = PagePlan::forStep(engine, number, engine.shownDate());

    const auto draw = [&plan](PageEngine &e, RecordingDevice &device) {
        record(device, [&](QPainter &p) {
            for (const PlannedPage &page : plan.pages())
                e.drawPlannedPage(page, p);
        });
    };
    RecordingDevice first;
    draw(engine, first);
    RecordingDevice again;
    draw(engine, again);
    // Copied after two drawings, when the engine has already shaped these texts. A copy taken
    // before them would not test copying from a used cache.
    PageEngine copy = engine;
    RecordingDevice copied;
    draw(copy, copied);

    for (const RecordingDevice *other : { &again, &copied }) {
        // The counts come first because the loop below indexes both lists by the length of the
        // first.
        QCOMPARE(other->calls().size(), first.calls().size());
        for (size_t i = 0; i < first.calls().size(); ++i) {
            const DrawCall &a = first.calls()[i];
            const DrawCall &b = other->calls()[i];
            QCOMPARE(b.kind, a.kind);
            QCOMPARE(b.text, a.text);
            QCOMPARE(b.baseline, a.baseline);
            QCOMPARE(b.transform, a.transform);
            QCOMPARE(b.font, a.font);
        }
    }
}

void TestFittedText::cacheIsBounded()
{
    TextCache cache;
    RecordingDevice device;
    QFont font(QStringLiteral("Blue Highway"));
    font.setPixelSize(100);
    // Every number is a new text, so the loop asks for 200 more than the cache may hold.
    for (int i = 0; i < TextCache::maxEntries + 200; ++i) {
        const QString text = QString::number(i);
        const ShapedText &shaped = cache.shaped(font, text, &device);
        // Checked on every round, so texts that come after the cache is full must be measured just
        // as correctly as the first ones.
        QCOMPARE(shaped.advance, QFontMetrics(font).horizontalAdvance(text));
        QVERIFY(cache.size() <= TextCache::maxEntries);
    }
    // The limit alone would also hold for a cache that kept nothing. Ending at exactly maxEntries
    // shows that it fills up and stays full.
    QCOMPARE(cache.size(), TextCache::maxEntries);
}

void TestFittedText::copiedCacheStartsEmpty()
{
    TextCache cache;
    RecordingDevice device;
    cache.shaped(QFont(QStringLiteral("Monaco")), QStringLiteral("31"), &device);
    QCOMPARE(cache.size(), 1);
    const TextCache copy = cache;
    QCOMPARE(copy.size(), 0);
    TextCache assigned;
    // The target gets an entry of its own first. Its size of 0 after the assignment then shows
    // both that the old entry went and that none came over from the source.
    assigned.shaped(QFont(QStringLiteral("Monaco")), QStringLiteral("30"), &device);
    assigned = cache;
    QCOMPARE(assigned.size(), 0);
    QCOMPARE(cache.size(), 1);
}

// Fonts and font metrics need a GUI application object, which QTEST_MAIN creates before the first
// test. The moc include follows because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestFittedText)
#include "tst_fittedtext.moc"
