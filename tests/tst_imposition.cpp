// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/pagetables.h"
#include "canvasfixture.h"
#include "settings/imposition.h"
#include "settings/sheetgeometry.h"

#include <QPainter>
#include <QTest>

#include <map>
#include <optional>

// Lets test data columns hold a `SheetLayout`, which `addColumn` and `QFETCH` pass through
// `QVariant`. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(SheetLayout)

namespace {

// Sides written as the plan's 1-based page numbers: "8/1 2/7" is a side with page 8 in its
// left half and page 1 in its right half, then one with 2 and 7; "-" is a blank; a side of a
// single page has no "/".
std::vector<SheetSide> parseSides(const QString &text)
{
    // Converts from the 1-based numbers of the notation to the 0-based slots of `SheetSide`, so
    // "8" becomes 7.
    const auto slot = [](const QString &number) {
        return number == QLatin1String("-") ? blankPage : number.toInt() - 1;
    };
    std::vector<SheetSide> sides;
    // Skipping empty parts makes an empty text give no sides at all, which the zero-page rows rely
    // on.
    for (const QString &side : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList halves = side.split(QLatin1Char('/'));
        // "8/1" becomes { 7, 0 }, while "5" becomes 4 on the left with a blank right half, the
        // form expected of a single page side.
        sides.push_back({ slot(halves.first()), halves.size() > 1 ? slot(halves[1]) : blankPage });
    }
    return sides;
}

// The reverse of `parseSides`, used so that a failed comparison prints readable page numbers. With
// `single` set, a blank right half is left out; a right half that is unexpectedly filled is still
// printed and so shows up.
QString formatSides(const std::vector<SheetSide> &sides, bool single)
{
    const auto number = [](int slot) {
        return slot == blankPage ? QStringLiteral("-") : QString::number(slot + 1);
    };
    QStringList parts;
    for (const SheetSide &side : sides) {
        parts << (single && side.right == blankPage
                          ? number(side.left)
                          : number(side.left) + QLatin1Char('/') + number(side.right));
    }
    return parts.join(QLatin1Char(' '));
}

// Sheet and page sizes in the geometry tests are in dots, 1200 to the inch, or about 47.24 to the
// millimetre.
constexpr double inch = 1200;
constexpr double dotsPerMm = inch / 25.4;

QSizeF inchesDots(double width, double height)
{
    return QSizeF(width * inch, height * inch);
}

QSizeF mmDots(double width, double height)
{
    return QSizeF(width * dotsPerMm, height * dotsPerMm);
}

bool nearRect(const QRectF &a, const QRectF &b)
{
    return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width())
            && near(a.height(), b.height());
}

QString describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The area a recorded line covers with its flat-capped pen.
QRectF strokeOf(const DrawCall &call)
{
    // Flat caps add nothing at the ends, so the line grows by half the pen's width on each side
    // only. A horizontal line from (0, 10) to (300, 10) with a pen of 8 covers y 6 to 14 and x 0
    // to 300. The result holds for horizontal and vertical lines only.
    const double half = call.pen.widthF() / 2;
    // Normalizing allows for lines drawn right to left or upwards, which would otherwise give
    // negative sizes.
    const QRectF box = QRectF(call.line.p1(), call.line.p2()).normalized();
    return call.line.dy() == 0 ? box.adjusted(0, -half, 0, half) : box.adjusted(-half, 0, half, 0);
}

} // namespace

// Follows imposition from the order of pages to the marks on the sheet. The first tests compare
// `sheetSides` with written-out plans and then sweep it for general rules. The next ones check the
// sheet tables and the choice of a default sheet. The last ones place two pages with
// `SheetGeometry::twoPages` and feed the resulting rectangles to `drawCropMarks`, whose lines are
// recorded and measured.
class TestImposition : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void layoutNames();
    void pageOrder_data();
    void pageOrder();
    void everyPageOnceAndBlanksOnlyAsPadding_data();
    void everyPageOnceAndBlanksOnlyAsPadding();
    void sheetsAgreeWithPaperLists();
    void sheetByName();
    void defaultSheet_data();
    void defaultSheet();
    void twoPagesFit_data();
    void twoPagesFit();
    void twoPagesDoNotFit_data();
    void twoPagesDoNotFit();
    void cropMarksStayInMargin_data();
    void cropMarksStayInMargin();
    void cropMarksAtEveryCornerAndFold();
    void cropMarksShortenedToNarrowMargin();
    void cropMarksLeftOutWithoutMargin();
};

void TestImposition::initTestCase()
{
    initTestEnvironment();
}

void TestImposition::layoutNames()
{
    const QStringList expected = { QStringLiteral("single"), QStringLiteral("2up"),
                                   QStringLiteral("cut-stack"), QStringLiteral("booklet") };
    QCOMPARE(sheetLayoutNames(), expected);
    const SheetLayout layouts[] = { SheetLayout::Single, SheetLayout::TwoUp,
                                    SheetLayout::CutStack, SheetLayout::Booklet };
    // Each name has to map to its layout and back, with the names listed in the same order as the
    // layouts.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(sheetLayoutName(layouts[i]), expected[i]);
        QCOMPARE(sheetLayoutFromName(expected[i]), std::optional<SheetLayout>(layouts[i]));
    }
    // Lookup ignores case, but an unknown or an empty name gives no layout instead of a default.
    QCOMPARE(sheetLayoutFromName(QStringLiteral("Cut-Stack")),
             std::optional<SheetLayout>(SheetLayout::CutStack));
    QCOMPARE(sheetLayoutFromName(QStringLiteral("2UP")),
             std::optional<SheetLayout>(SheetLayout::TwoUp));
    QVERIFY(!sheetLayoutFromName(QStringLiteral("4up")));
    QVERIFY(!sheetLayoutFromName(QString()));
}

// A leading blank takes the first slot and moves every page on by one. Two-up simply pairs the
// slots, so five pages give 1/2 3/4 5/-, and with the blank -/1 2/3 4/5. Zero pages give no sides,
// even when a leading blank is asked for.
void TestImposition::pageOrder_data()
{
    QTest::addColumn<SheetLayout>("layout");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("leadingBlank");
    // The number of sheets folded together, which changes the booklet order only. The two-up and
    // cut-stack rows that set it expect the same order as without it.
    QTest::addColumn<int>("signature");
    QTest::addColumn<QString>("expected");

    struct Row
    {
        SheetLayout layout;
        int pages;
        bool lead;
        int signature;
        const char *expected;
    };
    // Cut-stack fills two sheets for eight pages: 1/5 backed by 6/2, then 3/7 backed by 8/4. The
    // back is mirrored, so page 2 lies behind page 1. After the cut the left pile reads 1 to 4 and
    // the right pile 5 to 8, and one goes on top of the other. Five pages keep these positions and
    // leave those of 6, 7 and 8 blank.
    const SheetLayout single = SheetLayout::Single, twoUp = SheetLayout::TwoUp,
                      cutStack = SheetLayout::CutStack, booklet = SheetLayout::Booklet;
    // Booklet sheets nest when folded. Eight pages put 8/1 and 2/7 on the outer sheet and 6/3 and
    // 4/5 on the inner one. A signature of 0 or -1 folds all sheets together; with 1, each sheet
    // folds alone, giving 4/1 2/3 8/5 6/7. A last signature uses just the sheets it needs: 13
    // pages at three sheets fill twelve slots, and page 13 gets one sheet of its own.
    const Row rows[] = {
        { single, 1, false, 0, "1" },
        { single, 1, true, 0, "- 1" },
        { single, 2, false, 0, "1 2" },
        { single, 2, true, 0, "- 1 2" },
        { single, 5, false, 0, "1 2 3 4 5" },
        { single, 5, true, 0, "- 1 2 3 4 5" },
        { single, 8, false, 0, "1 2 3 4 5 6 7 8" },
        { single, 8, true, 0, "- 1 2 3 4 5 6 7 8" },
        { single, 13, false, 0, "1 2 3 4 5 6 7 8 9 10 11 12 13" },
        { single, 13, true, 0, "- 1 2 3 4 5 6 7 8 9 10 11 12 13" },

        { twoUp, 1, false, 0, "1/-" },
        { twoUp, 1, true, 0, "-/1" },
        { twoUp, 2, false, 0, "1/2" },
        { twoUp, 2, true, 0, "-/1 2/-" },
        { twoUp, 5, false, 0, "1/2 3/4 5/-" },
        { twoUp, 5, true, 0, "-/1 2/3 4/5" },
        { twoUp, 8, false, 0, "1/2 3/4 5/6 7/8" },
        { twoUp, 8, true, 0, "-/1 2/3 4/5 6/7 8/-" },
        { twoUp, 13, false, 0, "1/2 3/4 5/6 7/8 9/10 11/12 13/-" },
        { twoUp, 13, true, 0, "-/1 2/3 4/5 6/7 8/9 10/11 12/13" },
        { twoUp, 5, false, 2, "1/2 3/4 5/-" },

        { cutStack, 1, false, 0, "1/- -/-" },
        { cutStack, 1, true, 0, "-/- -/1" },
        { cutStack, 2, false, 0, "1/- -/2" },
        { cutStack, 2, true, 0, "-/2 -/1" },
        { cutStack, 5, false, 0, "1/5 -/2 3/- -/4" },
        { cutStack, 5, true, 0, "-/4 5/1 2/- -/3" },
        { cutStack, 8, false, 0, "1/5 6/2 3/7 8/4" },
        { cutStack, 8, true, 0, "-/6 7/1 2/8 -/3 4/- -/5" },
        { cutStack, 13, false, 0, "1/9 10/2 3/11 12/4 5/13 -/6 7/- -/8" },
        { cutStack, 13, true, 0, "-/8 9/1 2/10 11/3 4/12 13/5 6/- -/7" },
        { cutStack, 8, false, 1, "1/5 6/2 3/7 8/4" },

        { booklet, 1, false, 0, "-/1 -/-" },
        { booklet, 1, true, 0, "-/- 1/-" },
        { booklet, 2, false, 0, "-/1 2/-" },
        { booklet, 2, true, 0, "-/- 1/2" },
        { booklet, 5, false, 0, "-/1 2/- -/3 4/5" },
        { booklet, 5, true, 0, "-/- 1/- 5/2 3/4" },
        { booklet, 8, false, 0, "8/1 2/7 6/3 4/5" },
        { booklet, 8, true, 0, "-/- 1/- -/2 3/8 7/4 5/6" },
        { booklet, 13, false, 0, "-/1 2/- -/3 4/13 12/5 6/11 10/7 8/9" },
        { booklet, 13, true, 0, "-/- 1/- 13/2 3/12 11/4 5/10 9/6 7/8" },

        { booklet, 2, false, 3, "-/1 2/-" },
        { booklet, 5, false, 1, "4/1 2/3 -/5 -/-" },
        { booklet, 8, false, 1, "4/1 2/3 8/5 6/7" },
        { booklet, 8, false, 2, "8/1 2/7 6/3 4/5" },
        { booklet, 8, false, 3, "8/1 2/7 6/3 4/5" },
        { booklet, 8, false, -1, "8/1 2/7 6/3 4/5" },
        { booklet, 8, true, 2, "7/- 1/6 5/2 3/4 -/8 -/-" },
        { booklet, 13, false, 1, "4/1 2/3 8/5 6/7 12/9 10/11 -/13 -/-" },
        { booklet, 13, false, 2, "8/1 2/7 6/3 4/5 -/9 10/- -/11 12/13" },
        { booklet, 13, false, 3, "12/1 2/11 10/3 4/9 8/5 6/7 -/13 -/-" },
        { booklet, 13, true, 3, "11/- 1/10 9/2 3/8 7/4 5/6 -/12 13/-" },

        { single, 0, true, 0, "" },
        { twoUp, 0, true, 0, "" },
        { cutStack, 0, true, 0, "" },
        { booklet, 0, true, 2, "" },
    };
    // The row name is built from the inputs, for example "booklet n=8 lead sig=2", so a failure
    // identifies its case.
    for (const Row &row : rows) {
        QTest::addRow("%s n=%d%s sig=%d", qPrintable(sheetLayoutName(row.layout)), row.pages,
                      row.lead ? " lead" : "", row.signature)
                << row.layout << row.pages << row.lead << row.signature
                << QString::fromLatin1(row.expected);
    }
}

void TestImposition::pageOrder()
{
    QFETCH(SheetLayout, layout);
    QFETCH(int, pages);
    QFETCH(bool, leadingBlank);
    QFETCH(int, signature);
    QFETCH(QString, expected);

    const std::vector<SheetSide> sides = sheetSides(pages, layout, leadingBlank, signature);
    const bool single = layout == SheetLayout::Single;
    // The expected text goes through the same parser and formatter as the result, so differences
    // in notation cannot fail the test. This comparison comes first for its readable output; the
    // next one compares the slots themselves.
    QCOMPARE(formatSides(sides, single), formatSides(parseSides(expected), single));
    QVERIFY(sides == parseSides(expected));
}

void TestImposition::everyPageOnceAndBlanksOnlyAsPadding_data()
{
    QTest::addColumn<SheetLayout>("layout");
    QTest::addColumn<int>("multiple"); // the page count the layout pads to a multiple of
    QTest::newRow("single") << SheetLayout::Single << 1;
    QTest::newRow("2up") << SheetLayout::TwoUp << 2;
    QTest::newRow("cut-stack") << SheetLayout::CutStack << 4;
    QTest::newRow("booklet") << SheetLayout::Booklet << 4;
}

// Runs every page count from 0 to 41 with and without a leading blank and with signatures 0 to 4,
// checking rules that hold whatever the order. It catches lost, repeated or invented pages in
// sizes the written-out plans don't cover.
void TestImposition::everyPageOnceAndBlanksOnlyAsPadding()
{
    QFETCH(SheetLayout, layout);
    QFETCH(int, multiple);

    for (int pages = 0; pages <= 41; ++pages) {
        for (const bool lead : { false, true }) {
            for (int signature = 0; signature <= 4; ++signature) {
                const QString label = QStringLiteral("%1 pages%2, signature %3")
                                              .arg(pages)
                                              .arg(lead ? QStringLiteral(", leading blank")
                                                        : QString())
                                              .arg(signature);
                const std::vector<SheetSide> sides = sheetSides(pages, layout, lead, signature);
                std::map<int, int> seen;
                int blanks = 0;
                for (const SheetSide &side : sides) {
                    for (const int slot : { side.left, side.right }) {
                        if (slot == blankPage)
                            ++blanks;
                        else
                            ++seen[slot];
                    }
                    // A single page side uses the left half only; the right one has to be marked
                    // blank.
                    if (layout == SheetLayout::Single)
                        QVERIFY2(side.right == blankPage, qPrintable(label));
                }
                // As many different slots as pages, each in range and seen once, together mean
                // that every page is placed exactly once.
                QVERIFY2(int(seen.size()) == pages, qPrintable(label));
                for (const auto &[page, count] : seen) {
                    QVERIFY2(page >= 0 && page < pages && count == 1, qPrintable(label));
                }
                // The leading blank counts as a used slot, except when there are no pages to put
                // it before.
                const int used = pages == 0 ? 0 : pages + (lead ? 1 : 0);
                // Rounds up to the layout's multiple: five pages with a leading blank use 6 slots,
                // and a booklet pads them to (6 + 3) / 4 * 4 = 8.
                const int padded = (used + multiple - 1) / multiple * multiple;
                // Single puts one slot on a side, the other layouts two. Doubling both sides of
                // the comparison avoids a division: eight booklet slots need four sides, and eight
                // single slots need eight.
                const int halves = layout == SheetLayout::Single ? 2 : 1;
                QVERIFY2(int(sides.size()) * 2 == padded * halves, qPrintable(label));
                // The unused right halves of single sides are blanks too, but not padding, so they
                // are taken off first. What remains includes the leading blank: five booklet pages
                // with one leave 8 - 5 = 3.
                const int singleRights = layout == SheetLayout::Single ? int(sides.size()) : 0;
                QVERIFY2(blanks - singleRights == padded - pages, qPrintable(label));
            }
        }
    }
}

// Sheets and page papers are kept in separate tables. Where both use the same name, the sizes have
// to agree, or a page would not match the sheet named after it.
void TestImposition::sheetsAgreeWithPaperLists()
{
    int matched = 0;
    for (const StandardSheet &sheet : standardSheets()) {
        for (const auto *list : { &usPaperSizes(), &euroPaperSizes() }) {
            for (const PaperSize &paper : *list) {
                if (qstrcmp(paper.name, sheet.name) != 0)
                    continue;
                ++matched;
                QVERIFY2(near(paper.sizeMm.width(), sheet.sizeMm.width())
                                 && near(paper.sizeMm.height(), sheet.sizeMm.height()),
                         sheet.name);
            }
        }
    }
    // Without this count the test would also pass if the names stopped matching and nothing was
    // compared.
    QCOMPARE(matched, 7); // Statement, Letter, Legal, Tabloid, A7, A5, A4
}

// Lookup ignores case and returns the table's own spelling. Sizes are stored upright, with the
// width as the shorter side.
void TestImposition::sheetByName()
{
    const std::optional<StandardSheet> a3 = standardSheetNamed(QStringLiteral("a3"));
    QVERIFY(a3);
    QCOMPARE(QString::fromLatin1(a3->name), QStringLiteral("A3"));
    QCOMPARE(a3->sizeMm, QSizeF(297, 420));
    const std::optional<StandardSheet> tabloid = standardSheetNamed(QStringLiteral("TABLOID"));
    QVERIFY(tabloid);
    QCOMPARE(tabloid->family, PaperFamily::Us);
    // Sizes converted from inches are compared with a tolerance, as the products are not exact in
    // floating point.
    QVERIFY(near(tabloid->sizeMm.width(), 11 * 25.4));
    QVERIFY(near(tabloid->sizeMm.height(), 17 * 25.4));
    QVERIFY(!standardSheetNamed(QStringLiteral("A10")));
}

// The sheet has to hold two pages side by side when turned landscape. Two Statement pages measure
// 11 x 8.5 inches, which is exactly Letter. Turned landscape they need 17 x 5.5, so the choice
// moves up to Tabloid. Two Legal pages would need 17 x 14, more than Tabloid offers, and so have
// no default.
void TestImposition::defaultSheet_data()
{
    QTest::addColumn<QSizeF>("pageMm");
    QTest::addColumn<QString>("sheet"); // empty: none

    const auto in = [](double width, double height) {
        return QSizeF(width * 25.4, height * 25.4);
    };
    QTest::newRow("Statement") << in(5.5, 8.5) << "Letter";
    QTest::newRow("Statement landscape") << in(8.5, 5.5) << "Tabloid";
    QTest::newRow("Letter") << in(8.5, 11) << "Tabloid";
    QTest::newRow("Legal") << in(8.5, 14) << "";
    QTest::newRow("Tabloid") << in(11, 17) << "";
    QTest::newRow("5x8") << in(5, 8) << "Letter";
    // Side by side these need 8 x 6 inches, too tall for a landscape Statement of 8.5 x 5.5.
    QTest::newRow("4x6 Postcard") << in(4, 6) << "Letter";
    QTest::newRow("3x5") << in(3, 5) << "Statement";
    QTest::newRow("US Business Card") << in(3.5, 2) << "Statement";
    QTest::newRow("A4") << QSizeF(210, 297) << "A3";
    QTest::newRow("A5") << QSizeF(148, 210) << "A4";
    QTest::newRow("A6") << QSizeF(105, 148) << "A5";
    QTest::newRow("A7") << QSizeF(74, 105) << "A6";
    QTest::newRow("A8") << QSizeF(52, 74) << "A7";
    // Orientation matters: 2 * 148 = 296 mm fits the 297 mm of A4, while the upright A6 above
    // needs only A5.
    QTest::newRow("A6 landscape") << QSizeF(148, 105) << "A4";
    QTest::newRow("Credit Card, in both lists") << QSizeF(85.6, 53.98) << "B6";
    QTest::newRow("B5, an ISO size") << QSizeF(176, 250) << "B4";
    QTest::newRow("A3, an ISO size") << QSizeF(297, 420) << "";
    // Two of these take 200 x 100 mm, within a landscape Statement of 215.9 x 139.7 mm.
    QTest::newRow("custom 100x100 mm") << QSizeF(100, 100) << "Statement";
    QTest::newRow("custom 80x120 mm") << QSizeF(80, 120) << "B6";
    QTest::newRow("custom 300x300 mm") << QSizeF(300, 300) << "";
}

void TestImposition::defaultSheet()
{
    QFETCH(QSizeF, pageMm);
    QFETCH(QString, sheet);

    // The leading colons are needed because the test method of the same name hides the function.
    // No sheet becomes an empty string, the way the table writes it.
    const std::optional<StandardSheet> found = ::defaultSheet(pageMm);
    QCOMPARE(found ? QString::fromLatin1(found->name) : QString(), sheet);
}

// Each page is centred in its own half of the landscape sheet, not pushed against the fold. A
// sheet given upright or landscape has to give the same rectangles.
void TestImposition::twoPagesFit_data()
{
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<QSizeF>("sheet");
    QTest::addColumn<QRectF>("left");
    QTest::addColumn<QRectF>("right");

    QTest::newRow("Statement on Letter")
            << inchesDots(5.5, 8.5) << inchesDots(8.5, 11)
            << QRectF(0, 0, 5.5 * inch, 8.5 * inch) << QRectF(5.5 * inch, 0, 5.5 * inch, 8.5 * inch);
    QTest::newRow("Statement on Letter given landscape")
            << inchesDots(5.5, 8.5) << inchesDots(11, 8.5)
            << QRectF(0, 0, 5.5 * inch, 8.5 * inch) << QRectF(5.5 * inch, 0, 5.5 * inch, 8.5 * inch);
    // Half of A4 is 148.5 mm wide, so a 148 mm page has 0.25 mm on each side: the left one starts
    // at 0.25 and the right one at 148.5 + 0.25 = 148.75.
    QTest::newRow("A5 on A4") << mmDots(148, 210) << mmDots(210, 297)
                              << QRectF(QPointF(0.25 * dotsPerMm, 0), mmDots(148, 210))
                              << QRectF(QPointF(148.75 * dotsPerMm, 0), mmDots(148, 210));
    // Half of A3 is 210 mm wide, so the side margin is (210 - 100) / 2 = 55 and the right page
    // starts at 210 + 55 = 265. The margin above is (297 - 150) / 2 = 73.5.
    QTest::newRow("100x150 mm on A3")
            << mmDots(100, 150) << mmDots(297, 420)
            << QRectF(QPointF(55 * dotsPerMm, 73.5 * dotsPerMm), mmDots(100, 150))
            << QRectF(QPointF(265 * dotsPerMm, 73.5 * dotsPerMm), mmDots(100, 150));
    // Within half a point: a page size that came back from a PDF in whole points.
    QTest::newRow("overhang of 8 dots")
            << QSizeF(6604, 10208) << inchesDots(8.5, 11) << QRectF(-2, -4, 6604, 10208)
            << QRectF(6598, -4, 6604, 10208);
}

void TestImposition::twoPagesFit()
{
    QFETCH(QSizeF, page);
    QFETCH(QSizeF, sheet);
    QFETCH(QRectF, left);
    QFETCH(QRectF, right);

    QString error;
    const std::optional<SheetGeometry> geometry = SheetGeometry::twoPages(page, sheet, &error);
    QVERIFY2(geometry, qPrintable(error));
    // A page slightly larger than its half is accepted without a message. A 6604 dot page in a
    // half of 6600 is still centred, so it starts at -2, and the right one at 6600 - 2 = 6598.
    QVERIFY(error.isEmpty());
    const QRectF landscapeSheet(0, 0, qMax(sheet.width(), sheet.height()),
                                qMin(sheet.width(), sheet.height()));
    QVERIFY2(nearRect(geometry->sheet, landscapeSheet), qPrintable(describe(geometry->sheet)));
    QVERIFY2(nearRect(geometry->leftPage, left), qPrintable(describe(geometry->leftPage)));
    QVERIFY2(nearRect(geometry->rightPage, right), qPrintable(describe(geometry->rightPage)));
}

// The message has to give the page's size, the sheet as turned landscape and the smallest sheet
// that would do. For A4 pages that is 2 * 210 = 420 by 297 mm.
void TestImposition::twoPagesDoNotFit_data()
{
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<QSizeF>("sheet");
    QTest::addColumn<QStringList>("mentioned");

    QTest::newRow("A4 on A4") << mmDots(210, 297) << mmDots(210, 297)
                              << QStringList { "210 x 297 mm (8.27 x 11.69 in)",
                                               "landscape sheet of 297 x 210 mm",
                                               "at least 420 x 297 mm" };
    QTest::newRow("Letter on Letter") << inchesDots(8.5, 11) << inchesDots(8.5, 11)
                                      << QStringList { "215.9 x 279.4 mm (8.5 x 11 in)",
                                                       "279.4 x 215.9 mm (11 x 8.5 in)",
                                                       "431.8 x 279.4 mm (17 x 11 in)" };
    // The width would do, 279.4 of 297 mm, but the pages are 215.9 mm tall and the sheet only 210.
    QTest::newRow("Statement on A4, too tall")
            << inchesDots(5.5, 8.5) << mmDots(210, 297)
            << QStringList { "139.7 x 215.9 mm", "297 x 210 mm", "279.4 x 215.9 mm" };
    QTest::newRow("9 dots too wide") << QSizeF(6605, 10200) << inchesDots(8.5, 11)
                                     << QStringList { "Two pages of" };
    // Half a point is 1200 / 72 / 2 = 8.33 dots, so 8 dots over still pass and 9 do not.
    QTest::newRow("9 dots too tall") << QSizeF(6600, 10209) << inchesDots(8.5, 11)
                                     << QStringList { "Two pages of" };
}

void TestImposition::twoPagesDoNotFit()
{
    QFETCH(QSizeF, page);
    QFETCH(QSizeF, sheet);
    QFETCH(QStringList, mentioned);

    QString error;
    QVERIFY(!SheetGeometry::twoPages(page, sheet, &error));
    for (const QString &text : mentioned)
        QVERIFY2(error.contains(text), qPrintable(error));
    // The error pointer may be left out, also when the pages don't fit.
    QVERIFY(!SheetGeometry::twoPages(page, sheet));
}

// The cases run from wide margins down to none, as the marks have to adapt to each or be left out.
void TestImposition::cropMarksStayInMargin_data()
{
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<QSizeF>("sheet");

    QTest::newRow("100x150 mm on A3") << mmDots(100, 150) << mmDots(297, 420);
    QTest::newRow("5x8 in on Letter") << inchesDots(5, 8) << inchesDots(8.5, 11);
    QTest::newRow("5.2x8.2 in on Letter") << inchesDots(5.2, 8.2) << inchesDots(8.5, 11);
    QTest::newRow("5.4x8 in on Letter") << inchesDots(5.4, 8) << inchesDots(8.5, 11);
    QTest::newRow("A6 on Letter") << mmDots(105, 148) << inchesDots(8.5, 11);
    QTest::newRow("A5 on A4") << mmDots(148, 210) << mmDots(210, 297);
    QTest::newRow("Statement on Letter") << inchesDots(5.5, 8.5) << inchesDots(8.5, 11);
}

void TestImposition::cropMarksStayInMargin()
{
    QFETCH(QSizeF, page);
    QFETCH(QSizeF, sheet);

    const std::optional<SheetGeometry> geometry = SheetGeometry::twoPages(page, sheet);
    QVERIFY(geometry);
    // Drawn with the sheet away from the device's origin, as a sink with a margin would.
    const QPointF offset(500, 700);
    const QRectF sheetRect = geometry->sheet.translated(offset);
    const QRectF left = geometry->leftPage.translated(offset);
    const QRectF right = geometry->rightPage.translated(offset);
    RecordingDevice device;
    QPen before;
    QPen after;
    record(device, [&](QPainter &painter) {
        // The pen is captured on both sides of the call because `drawCropMarks` has to leave the
        // caller's pen as it found it.
        before = painter.pen();
        drawCropMarks(painter, sheetRect, left, right);
        after = painter.pen();
    });
    QCOMPARE(after, before);
    // Equal counts mean that nothing but lines was drawn.
    QCOMPARE(device.calls().size(), device.select(DrawCall::Line).size());
    for (const DrawCall &call : device.calls()) {
        const QString where = describe(strokeOf(call));
        // Marks are horizontal or vertical, which the area computed by `strokeOf` depends on.
        QVERIFY2(call.line.dx() == 0 || call.line.dy() == 0, qPrintable(where));
        QCOMPARE(call.pen.capStyle(), Qt::FlatCap);
        // The pen may be at most half a point wide, about 8.3 dots, and not zero, which Qt draws
        // as a cosmetic line of one device pixel.
        QVERIFY(call.pen.widthF() > 0 && call.pen.widthF() <= inch / 72 / 2);
        QCOMPARE(call.pen.color(), QColor(Qt::black));
        // The stroke's full width is tested, not just its centre line, so a mark along a sheet
        // edge or page edge cannot spill over by half a pen.
        QVERIFY2(sheetRect.contains(strokeOf(call)), qPrintable(where));
        QVERIFY2(!strokeOf(call).intersects(left), qPrintable(where));
        QVERIFY2(!strokeOf(call).intersects(right), qPrintable(where));
        // A quarter of an inch is the longest a mark gets; the small addition absorbs rounding.
        QVERIFY2(call.line.length() <= inch / 4 + 1e-6, qPrintable(where));
    }
}

// Uses a sheet with ample margins, 55 mm at the sides and 73.5 mm above and below, so that no mark
// has to be shortened or dropped.
void TestImposition::cropMarksAtEveryCornerAndFold()
{
    const std::optional<SheetGeometry> geometry =
            SheetGeometry::twoPages(mmDots(100, 150), mmDots(297, 420));
    QVERIFY(geometry);
    RecordingDevice device;
    record(device, [&](QPainter &painter) {
        drawCropMarks(painter, geometry->sheet, geometry->leftPage, geometry->rightPage);
    });
    const std::vector<DrawCall> lines = device.select(DrawCall::Line);
    // Two pages with four corners and two marks at each make 16, and the fold adds one above and
    // one below.
    QCOMPARE(lines.size(), size_t(18));
    for (const DrawCall &call : lines)
        QVERIFY(near(call.line.length(), inch / 4));

    // Each corner has a mark on the extension of both edges that meet there.
    const auto markAlong = [&](bool horizontal, double at, double from, double to) {
        // Tells whether some mark lies on the line at `at` and wholly between `from` and `to`,
        // given in either order. For a horizontal mark `at` is a y and the limits are x values;
        // for a vertical one it is the other way round.
        return std::any_of(lines.begin(), lines.end(), [&](const DrawCall &call) {
            const QLineF &l = call.line;
            if (horizontal ? l.dy() != 0 : l.dx() != 0)
                return false;
            const double across = horizontal ? l.y1() : l.x1();
            const double lo = horizontal ? qMin(l.x1(), l.x2()) : qMin(l.y1(), l.y2());
            const double hi = horizontal ? qMax(l.x1(), l.x2()) : qMax(l.y1(), l.y2());
            return near(across, at) && lo >= qMin(from, to) && hi <= qMax(from, to);
        });
    };
    const QRectF &sheet = geometry->sheet;
    for (const QRectF &page : { geometry->leftPage, geometry->rightPage }) {
        for (const double y : { page.top(), page.bottom() }) {
            QVERIFY(markAlong(true, y, sheet.left(), page.left()));
            QVERIFY(markAlong(true, y, page.right(), sheet.right()));
            // The mark continues the page's edge outside it and must not run along the edge
            // itself, where it would remain on the cut page.
            QVERIFY(!markAlong(true, y, page.left(), page.right()));
        }
        for (const double x : { page.left(), page.right() }) {
            QVERIFY(markAlong(false, x, sheet.top(), page.top()));
            QVERIFY(markAlong(false, x, page.bottom(), sheet.bottom()));
        }
    }
    // The fold is at the middle of the sheet, where the two halves meet, and its marks stay above
    // and below the pages.
    const double middle = sheet.width() / 2;
    QVERIFY(markAlong(false, middle, sheet.top(), geometry->leftPage.top()));
    QVERIFY(markAlong(false, middle, geometry->leftPage.bottom(), sheet.bottom()));
}

// With the margin equal to a full mark's length, the gap kept between mark and page has to come
// off the mark, so all 18 are still drawn but shorter.
void TestImposition::cropMarksShortenedToNarrowMargin()
{
    // 5 x 8 inch pages on Letter leave a quarter inch around each page in its half.
    const std::optional<SheetGeometry> geometry =
            SheetGeometry::twoPages(inchesDots(5, 8), inchesDots(8.5, 11));
    QVERIFY(geometry);
    RecordingDevice device;
    record(device, [&](QPainter &painter) {
        drawCropMarks(painter, geometry->sheet, geometry->leftPage, geometry->rightPage);
    });
    const std::vector<DrawCall> lines = device.select(DrawCall::Line);
    QCOMPARE(lines.size(), size_t(18));
    const QRectF &sheet = geometry->sheet;
    for (const DrawCall &call : lines) {
        const QLineF &l = call.line;
        QVERIFY(l.length() < inch / 4);
        // Marks towards the sheet's edges run to the edge; the inner ones stop short of the
        // middle, apart from the fold marks on it.
        const bool toEdge = near(l.x1(), sheet.left()) || near(l.x2(), sheet.left())
                || near(l.x1(), sheet.right()) || near(l.x2(), sheet.right())
                || near(l.y1(), sheet.top()) || near(l.y2(), sheet.top())
                || near(l.y1(), sheet.bottom()) || near(l.y2(), sheet.bottom());
        // An inner mark lies in the gutter, here between 5.25 and 5.75 inches across, and touches
        // neither page.
        const bool inner = l.dy() == 0 && qMin(l.x1(), l.x2()) > geometry->leftPage.right()
                && qMax(l.x1(), l.x2()) < geometry->rightPage.left();
        // Comparing the two flags for inequality demands exactly one of them: a mark reaches the
        // sheet's edge or lies in the gutter, not both and not neither.
        QVERIFY2(toEdge != inner, qPrintable(describe(strokeOf(call))));
        // Each page's inner marks stay in its own half, so those of the left and right page don't
        // run together across the fold at 5.5 inches.
        if (inner)
            QVERIFY(!(qMin(l.x1(), l.x2()) < sheet.width() / 2
                      && qMax(l.x1(), l.x2()) > sheet.width() / 2));
    }
}

void TestImposition::cropMarksLeftOutWithoutMargin()
{
    // Statement fills a Letter sheet; 5.3 x 8.3 inch pages leave a tenth of an inch, too little
    // for a mark clear of the page.
    for (const QSizeF &page : { inchesDots(5.5, 8.5), inchesDots(5.3, 8.3) }) {
        const std::optional<SheetGeometry> geometry =
                SheetGeometry::twoPages(page, inchesDots(8.5, 11));
        // The pages do fit, so the empty recording below comes from the narrow margin and not from
        // a failed placement.
        QVERIFY(geometry);
        RecordingDevice device;
        record(device, [&](QPainter &painter) {
            drawCropMarks(painter, geometry->sheet, geometry->leftPage, geometry->rightPage);
        });
        // Counts calls of every kind, so the fold marks have to be gone along with the corner
        // marks.
        QCOMPARE(device.calls().size(), size_t(0));
    }
}

// Supplies `main` with the application object that Qt needs for painting, then runs the private
// slots in the order of their declaration.
QTEST_MAIN(TestImposition)
#include "tst_imposition.moc"
