// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvasfixture.h"
#include "clirun.h"
#include "recordingdevice.h"

#include "app/printingpanel.h"
#include "canvas/pageengine.h"
#include "cli/batchexport.h"
#include "output/bookcover.h"
#include "output/bookinterior.h"
#include "output/booklayout.h"
#include "output/pageplan.h"
#include "settings/printsettings.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QComboBox>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cmath>

namespace {

// Checks books for print services from the chosen options to the finished files. Options configure
// a PageEngine, PagePlan lists the pages of its date range, and BookLayout places them in a trim
// size with gutter, bleed, notes pages and tabs. BookInterior and BookCover then draw the result,
// which is examined either as recorded calls in dots or as PDF page boxes in points. The last
// tests go through the whole command line and the printing panel, which must lead to the same kind
// of request.
constexpr double dpi = 1200;
// Layout rectangles are in dots and PDF boxes in points: a width of 6 inches is 7200 dots but 432
// points.
constexpr double pointsPerInch = 72;
// PDF boxes are written to the thousandth of a point.
constexpr double boxTolerance = 0.002;

// The engine as the command line sets it up for the pages of a template from first to last.
PageEngine bookEngine(int templateNumber, const QDate &first, const QDate &last,
                      const QStringList &options = {})
{
    PageEngine engine;
    QString messages;
    QTextStream stream(&messages);
    // Output and errors share one stream, so messages holds whatever configure said. Just
    // configure is called here, never run.
    BatchExport command(stream, stream, false);
    const bool ok = command.configure(
            QStringList { QStringLiteral("tessarays"), QStringLiteral("--export"),
                          QStringLiteral("x.pdf"), QStringLiteral("--template"),
                          QString::number(templateNumber), QStringLiteral("--from"),
                          first.toString(Qt::ISODate), QStringLiteral("--to"),
                          last.toString(Qt::ISODate) }
                    + options,
            engine);
    // A refusal is only reported; the test goes on with the engine as configure left it, and this
    // warning explains the comparisons that then fail.
    if (!ok)
        qWarning("%s", qPrintable(messages));
    return engine;
}

BookRequest request(const QString &profile, const QString &trim, BookStock stock = BookStock::White,
                    ThumbTabs tabs = ThumbTabs::Auto)
{
    // Fills only the book's part of the print settings; BookRequest::of checks the names and turns
    // them into a profile and a trim.
    PrintSettings print;
    print.book = profile;
    print.bookTrim = trim;
    print.bookStock = stock;
    print.thumbTabs = tabs;
    QString error;
    const std::optional<BookRequest> result = BookRequest::of(print, &error);
    if (!result)
        qWarning("%s", qPrintable(error));
    // A refused request becomes a default one, so the warning above is the place to look when a
    // layout test fails oddly.
    return result.value_or(BookRequest());
}

struct Box
{
    double x0, y0, x1, y1;
};

// The four numbers are the lower left and upper right corners in points. A missing or malformed
// box gives -1 throughout, which matches no expected box, since those start at 0 or more.
Box boxOf(QPDFObjectHandle page, const char *key)
{
    QPDFObjectHandle array = page.getKey(key);
    if (!array.isArray() || array.getArrayNItems() != 4)
        return { -1, -1, -1, -1 };
    return { array.getArrayItem(0).getNumericValue(), array.getArrayItem(1).getNumericValue(),
             array.getArrayItem(2).getNumericValue(), array.getArrayItem(3).getNumericValue() };
}

bool boxNear(const Box &box, double x0, double y0, double x1, double y1)
{
    // Each coordinate is compared by itself, because the writer rounds each one by itself.
    return std::abs(box.x0 - x0) < boxTolerance && std::abs(box.y0 - y0) < boxTolerance
            && std::abs(box.x1 - x1) < boxTolerance && std::abs(box.y1 - y1) < boxTolerance;
}

// Whether every font of the page's resources carries its glyphs.
bool fontsEmbedded(QPDFPageObjectHelper page)
{
    // getAttribute also finds resources inherited from the page tree, which a plain key lookup on
    // the page would miss.
    QPDFObjectHandle fonts = page.getAttribute("/Resources", false).getKey("/Font");
    // A page without fonts has nothing to embed and passes.
    if (!fonts.isDictionary())
        return true;
    for (const std::string &key : fonts.getKeys()) {
        QPDFObjectHandle font = fonts.getKey(key);
        // A composite font has no descriptor of its own; it is in the descendant font, so the
        // check moves on to that one.
        if (font.getKey("/Subtype").getName() == "/Type0")
            font = font.getKey("/DescendantFonts").getArrayItem(0);
        // Type 3 glyphs are drawing instructions within the font itself, so there is no font file
        // to look for.
        if (font.getKey("/Subtype").getName() == "/Type3")
            continue;
        QPDFObjectHandle descriptor = font.getKey("/FontDescriptor");
        // Which key is used depends on the kind of font program, and one of the three is enough.
        if (!descriptor.hasKey("/FontFile") && !descriptor.hasKey("/FontFile2")
            && !descriptor.hasKey("/FontFile3"))
            return false;
    }
    return true;
}

// The inside margin the service publishes for a page count.
double kdpGutter(int pages)
{
    // Each limit belongs to the narrower gutter: 150 pages take 0.375 in and 151 take 0.5 in. The
    // table is kept apart from the profile's own figures so that the test can compare the two.
    if (pages <= 150)
        return 0.375;
    if (pages <= 300)
        return 0.5;
    if (pages <= 500)
        return 0.625;
    if (pages <= 700)
        return 0.75;
    return 0.875;
}

} // namespace

// The tests share nothing but the temporary folder. Each builds its own engine, plan and layout,
// and the PDF names contain the profile and trim or the page count and paper, so that one row does
// not overwrite another's file.
class TestBook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void gutterAtBandEdges_data();
    void gutterAtBandEdges();
    void pageCountPadding_data();
    void pageCountPadding();
    void interiorFile_data();
    void interiorFile();
    void thumbTabs();
    void thumbTabsChoice_data();
    void thumbTabsChoice();
    void coverSize_data();
    void coverSize();
    void spineText_data();
    void spineText();
    void commandLine_data();
    void commandLine();
    void refused_data();
    void refused();
    void printingPage();

private:
    // The folder and the PDFs in it are removed together with the test object.
    QTemporaryDir folder;
};

void TestBook::initTestCase()
{
    initTestEnvironment();
    QVERIFY(folder.isValid());
}

// A book of a plan of days pages: the right-hand day template has no leading page, so the
// plan's pages are the book's until the padding.
void TestBook::gutterAtBandEdges_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("pages");
    // The counts lie on both sides of each change of gutter, with 24 and 828 as the ends. An odd
    // count gains one page, so 151 days make a book of 152 pages.
    for (const int pages : { 24, 150, 151, 300, 301, 500, 501, 700, 701, 828 }) {
        QTest::addRow("%d pages", pages) << pages << pages + pages % 2;
    }
}

// Compares the gutter with the published table and then draws one right-hand and one left-hand
// page, to see that the content keeps within the margins which that gutter leaves.
void TestBook::gutterAtBandEdges()
{
    QFETCH(int, days);
    QFETCH(int, pages);
    const QDate first(2027, 1, 1);
    // Both ends of the range count, so 24 days from 1 January end on the 24th.
    PageEngine engine = bookEngine(1, first, first.addDays(days - 1));
    const PagePlan plan = PagePlan::forRange(engine);
    QCOMPARE(plan.size(), days);
    QString error;
    const std::optional<BookLayout> layout
            = BookLayout::make(request(QStringLiteral("kdp"), QStringLiteral("6x9in")),
                               engine.settings(), plan, &error);
    QVERIFY2(layout, qPrintable(error));
    QCOMPARE(layout->pageCount(), pages);
    // The profile is asked about the count before padding. Padding never crosses a band here (301
    // becomes 302), so the gutter of the final count is the same.
    QCOMPARE(layout->request().profile.gutterFor(days), kdpGutter(days));
    // For 152 pages this is 0.5 in or 600 dots, and the safety margin below is 450 dots.
    const double gutter = kdpGutter(pages) * dpi;
    const double safety = 0.375 * dpi;

    // The content of a right-hand and a left-hand page lies in the trim less the gutter at
    // the spine and the safety margin elsewhere, and reaches both.
    PageEngine pageEngine = engine;
    // The pages have to be drawn with the settings the layout made for its live area; they are put
    // on a copy, so the engine the plan came from stays as it was.
    pageEngine.setSettings(layout->contentSettings());
    // Index 0 is a right-hand page and index 1 a left-hand one, which covers both places of the
    // gutter.
    for (const int index : { 0, 1 }) {
        const QRectF trim = layout->trimRect(index);
        const bool right = BookLayout::rightHand(index);
        const QRectF live = layout->liveRect(index);
        // The spine is at the left of a right-hand page and at the right of a left-hand one, so
        // the gutter and the safety margin change sides.
        QVERIFY(near(right ? live.left() - trim.left() : trim.right() - live.right(), gutter));
        QVERIFY(near(right ? trim.right() - live.right() : live.left() - trim.left(), safety));
        QVERIFY(near(live.top() - trim.top(), safety));
        QVERIFY(near(trim.bottom() - live.bottom(), safety));
        RecordingDevice device;
        record(device, [&](QPainter &painter) {
            BookInterior::drawPage(pageEngine, *layout, index, painter);
        });
        // The content is drawn under the live area's clip; only the page's fill and its tab
        // are drawn outside it.
        const QRectF whole(QPointF(0, 0), layout->pageDots());
        const QRectF tab = layout->tabRect(index);
        int content = 0;
        QRectF drawn;
        for (const DrawCall &call : device.calls()) {
            // Text is measured by its ink and a line by its two ends, normalized because a line
            // may run left or up and would give a rectangle of negative size.
            const QRectF bounds = call.kind == DrawCall::Text ? device.inkRect(call)
                    : call.kind == DrawCall::Line
                    ? QRectF(call.line.p1(), call.line.p2()).normalized()
                    : call.rect;
            if (!call.clipped) {
                // Without a clip only two things may appear: the fill of the whole page and what
                // lies in the tab, with one dot of slack.
                QVERIFY(bounds == whole || tab.adjusted(-1, -1, 1, 1).contains(bounds));
                continue;
            }
            ++content;
            // The clip itself must lie in the live area, so whatever is drawn under it cannot
            // reach the gutter or the margins.
            QVERIFY(live.adjusted(-1e-3, -1e-3, 1e-3, 1e-3).contains(call.clip));
            if (call.kind == DrawCall::Text)
                drawn |= bounds;
        }
        // A page that drew next to nothing would pass the checks in the loop, so a least number of
        // calls is asked for.
        QVERIFY(content > 10);
        QVERIFY(live.adjusted(-1, -1, 1, 1).contains(drawn));
    }
}

void TestBook::pageCountPadding_data()
{
    QTest::addColumn<int>("templateNumber");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<int>("leading");
    QTest::addColumn<int>("pages");
    // Template 2 alternates and starts on a left-hand page: one notes page goes before it.
    QTest::newRow("5 right-hand days to the least count") << 1 << QDate(2027, 1, 5) << 0 << 24;
    // One leading page and five days make 6 pages, so 18 more are added to reach 24.
    QTest::newRow("5 alternating days to the least count") << 2 << QDate(2027, 1, 5) << 1 << 24;
    // 365 days from page 1 on need one page at the end, which makes 366.
    QTest::newRow("2027's right-hand days, one to even") << 1 << QDate(2027, 12, 31) << 0 << 366;
    // The leading page already makes 365 days even, so no padding follows.
    QTest::newRow("2027's alternating days, even with the lead")
            << 2 << QDate(2027, 12, 31) << 1 << 366;
    // 2028 is a leap year: 366 days and the leading page are 367, and one more makes 368.
    QTest::newRow("2028's alternating days, one more to even")
            << 2 << QDate(2028, 12, 31) << 1 << 368;
}

void TestBook::pageCountPadding()
{
    QFETCH(int, templateNumber);
    QFETCH(QDate, last);
    QFETCH(int, leading);
    QFETCH(int, pages);
    const QDate first(last.year(), 1, 1);
    const PageEngine engine = bookEngine(templateNumber, first, last);
    const PagePlan plan = PagePlan::forRange(engine);
    QString error;
    const std::optional<BookLayout> layout
            = BookLayout::make(request(QStringLiteral("kdp"), QStringLiteral("6x9in")),
                               engine.settings(), plan, &error);
    QVERIFY2(layout, qPrintable(error));
    QCOMPARE(layout->pageCount(), pages);
    QCOMPARE(layout->leadingPages(), leading);
    // The three parts must add up to the whole book, so that no page is counted twice or lost.
    QCOMPARE(layout->leadingPages() + plan.size() + layout->paddingPages(), pages);
    const int notes = PagePlan::notesTemplate(engine.settings().notesStyle);
    // With one leading page and 365 planned ones, index 0 is a notes page, indexes 1 to 365 come
    // from the plan and later ones are notes again.
    for (int i = 0; i < layout->pageCount(); ++i) {
        const bool planned = i >= leading && i < leading + plan.size();
        QCOMPARE(layout->fromPlan(i), planned);
        if (!planned) {
            QCOMPARE(layout->plannedPage(i).templateNumber, notes);
            // Added pages get their side from their place in the book, since no plan gives them
            // one.
            QCOMPARE(layout->plannedPage(i).leftPage, !BookLayout::rightHand(i));
        } else {
            // A left-hand page of the plan is a left-hand page of the book.
            const PlannedPage &page = plan.at(i - leading);
            // Only template 2 alternates sides; template 1 is planned as right-hand pages,
            // wherever they fall in the book.
            if (templateNumber == 2)
                QCOMPARE(page.leftPage, !BookLayout::rightHand(i));
        }
    }
}

void TestBook::interiorFile_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("trim");
    QTest::addColumn<int>("templateNumber");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QSizeF>("trimInches");
    QTest::addColumn<double>("bleedInner");
    QTest::addColumn<double>("bleed");
    QTest::addColumn<int>("pages");
    QTest::newRow("kdp 6x9 day pages of 2027")
            << QStringLiteral("kdp") << QStringLiteral("6x9in") << 2 << QDate(2027, 12, 31)
            << QSizeF(6, 9) << 0.0 << 0.125 << 366;
    QTest::newRow("kdp a5 week pages of 2027")
            << QStringLiteral("kdp") << QStringLiteral("a5") << 10 << QDate(2027, 12, 31)
            << QSizeF(148 / 25.4, 210 / 25.4) << 0.0 << 0.125 << 54;
    // Twelve month pages are far below the least count, so half the book is padding.
    QTest::newRow("kdp 8.5x11 month pages of 2027")
            << QStringLiteral("kdp") << QStringLiteral("8.5x11in") << 20 << QDate(2027, 12, 31)
            << QSizeF(8.5, 11) << 0.0 << 0.125 << 24;
    // The trim is given without its unit here and must still lead to 6 by 9 inches. The inner
    // bleed of 0.125 in makes the page wider on the spine side as well.
    QTest::newRow("lulu 6x9 month pages, bleed at the spine too")
            << QStringLiteral("lulu") << QStringLiteral("6x9") << 20 << QDate(2027, 12, 31)
            << QSizeF(6, 9) << 0.125 << 0.125 << 32;
}

void TestBook::interiorFile()
{
    QFETCH(QString, profile);
    QFETCH(QString, trim);
    QFETCH(int, templateNumber);
    QFETCH(QDate, last);
    QFETCH(QSizeF, trimInches);
    QFETCH(double, bleedInner);
    QFETCH(double, bleed);
    QFETCH(int, pages);
    const PageEngine engine = bookEngine(templateNumber, QDate(2027, 1, 1), last);
    const PagePlan plan = PagePlan::forRange(engine);
    QString error;
    const std::optional<BookLayout> layout
            = BookLayout::make(request(profile, trim), engine.settings(), plan, &error);
    QVERIFY2(layout, qPrintable(error));
    // The name contains both profile and trim as given, so the rows leave separate files.
    const QString file = folder.filePath(QStringLiteral("%1-%2.pdf").arg(profile, trim));
    const ExportResult result = BookInterior::write(engine, plan, *layout, file);
    QVERIFY2(result.status == ExportResult::Complete, qPrintable(result.reason));

    QPDF pdf;
    pdf.processFile(file.toLocal8Bit().constData());
    const std::vector<QPDFObjectHandle> &all = pdf.getAllPages();
    QCOMPARE(int(all.size()), pages);
    QCOMPARE(int(all.size()) % 2, 0);
    // At 6 x 9 in with bleed at the outer edge only, the page is 6.125 x 9.25 in, or 441 x 666
    // points. With bleed at the spine too it is 450 points wide.
    const double width = (trimInches.width() + bleed + bleedInner) * pointsPerInch;
    const double height = (trimInches.height() + 2 * bleed) * pointsPerInch;
    for (size_t i = 0; i < all.size(); ++i) {
        QPDFObjectHandle page = all[i];
        // The bleed reaches the edge of the sheet, so the media box and the bleed box are equal.
        QVERIFY(boxNear(boxOf(page, "/MediaBox"), 0, 0, width, height));
        QVERIFY(boxNear(boxOf(page, "/BleedBox"), 0, 0, width, height));
        // The bleed is at the outer edge: at the right of a right-hand page, the spine at
        // its left.
        const double left = (i % 2 == 0 ? bleedInner : bleed) * pointsPerInch;
        QVERIFY2(boxNear(boxOf(page, "/TrimBox"), left, bleed * pointsPerInch,
                         left + trimInches.width() * pointsPerInch, height - bleed * pointsPerInch),
                 qPrintable(QStringLiteral("page %1").arg(i)));
        // Without a crop box a viewer falls back on the media box and shows the page with its
        // bleed.
        QVERIFY(!page.hasKey("/CropBox"));
        // A print service cannot be expected to have the fonts, so the file has to carry them on
        // each page.
        QVERIFY(fontsEmbedded(QPDFPageObjectHelper(page)));
    }
}

// First checks the place of each page's tab by calculation, then draws a few tabs to see that the
// ink follows that place.
void TestBook::thumbTabs()
{
    const PageEngine engine = bookEngine(2, QDate(2027, 1, 1), QDate(2027, 12, 31));
    const PagePlan plan = PagePlan::forRange(engine);
    QString error;
    const std::optional<BookLayout> layout
            = BookLayout::make(request(QStringLiteral("kdp"), QStringLiteral("6x9in")),
                               engine.settings(), plan, &error);
    QVERIFY2(layout, qPrintable(error));
    QCOMPARE(layout->tabPlaces(), 12);
    const double safety = 0.375 * dpi;
    // The trim is 10800 dots high; less 450 at top and bottom, twelve tabs get 825 dots each.
    // March, the third, starts 450 + 2 * 825 = 2100 dots below the top of the trim.
    const double step = (9 * dpi - 2 * safety) / 12;
    PageEngine pageEngine = engine;
    pageEngine.setSettings(layout->contentSettings());
    for (int i = 0; i < layout->pageCount(); ++i) {
        const QRectF tab = layout->tabRect(i);
        // Leading and padding pages belong to no month and must have an empty tab.
        if (!layout->fromPlan(i)) {
            QVERIFY(tab.isEmpty());
            continue;
        }
        const int month = layout->plannedPage(i).date.month();
        const QRectF trim = layout->trimRect(i);
        QVERIFY(near(tab.top(), trim.top() + safety + (month - 1) * step, 1e-6));
        QVERIFY(near(tab.height(), step));
        // Past the trim to the bleed's edge at the outer side, into the outer margin only.
        if (BookLayout::rightHand(i)) {
            // The tab runs from the live area to the edge of the sheet: 450 dots of margin and 150
            // of bleed. Reaching past the trim leaves no white strip when the cut is a little off.
            QVERIFY(near(tab.right(), layout->pageDots().width()));
            QVERIFY(tab.right() > trim.right());
            QVERIFY(near(tab.left(), layout->liveRect(i).right()));
        } else {
            QVERIFY(near(tab.left(), 0));
            QVERIFY(tab.left() < trim.left());
            QVERIFY(near(tab.right(), layout->liveRect(i).left()));
        }
    }
    // What the painter draws: the tab in the theme's title bar colour, and the month's name
    // inside the trim.
    for (const int index : { 1, 2, 200 }) {
        // Pages 1 and 2 are a left-hand and a right-hand page of January. Page 200 is 19 July,
        // since one notes page comes before the plan, and shows a tab further down.
        RecordingDevice device;
        record(device, [&](QPainter &painter) {
            BookInterior::drawTab(pageEngine, *layout, index, painter);
        });
        const std::vector<DrawCall> rects = device.select(DrawCall::Rect);
        QCOMPARE(int(rects.size()), 1);
        // The drawn rectangle must cover the whole tab; the small margin only absorbs rounding.
        QVERIFY(rects.front()
                        .rect.adjusted(-1e-3, -1e-3, 1e-3, 1e-3)
                        .contains(layout->tabRect(index)));
        QCOMPARE(rects.front().brush.color(), engine.theme().titleBar);
        // The default locale was set to US English in initTestCase, so the expected names do not
        // depend on the machine.
        const QString month = QLocale().standaloneMonthName(layout->plannedPage(index).date.month(),
                                                            QLocale::ShortFormat);
        const std::vector<DrawCall> texts = device.texts(month);
        QCOMPARE(int(texts.size()), 1);
        // The name must lie inside the trim as well as the tab, because the part of the tab in the
        // bleed is cut away.
        QVERIFY(layout->trimRect(index).contains(device.inkRect(texts.front())));
        QVERIFY(layout->tabRect(index).contains(device.inkRect(texts.front())));
    }
}

void TestBook::thumbTabsChoice_data()
{
    QTest::addColumn<QDate>("last");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("places");
    QTest::newRow("a year, by default") << QDate(2027, 12, 31) << int(ThumbTabs::Auto) << 12;
    // Left to itself, the layout gives half a year no tabs; the next row gets six for the same
    // range by asking for them.
    QTest::newRow("half a year, by default") << QDate(2027, 6, 30) << int(ThumbTabs::Auto) << 0;
    QTest::newRow("half a year, asked for") << QDate(2027, 6, 30) << int(ThumbTabs::Months) << 6;
    QTest::newRow("a year, none") << QDate(2027, 12, 31) << int(ThumbTabs::None) << 0;
    // The second January to June fall on the places of the first, so a longer range adds no
    // places.
    QTest::newRow("eighteen months, twelve places")
            << QDate(2028, 6, 30) << int(ThumbTabs::Auto) << 12;
}

void TestBook::thumbTabsChoice()
{
    QFETCH(QDate, last);
    QFETCH(int, tabs);
    QFETCH(int, places);
    const PageEngine engine = bookEngine(20, QDate(2027, 1, 1), last);
    const PagePlan plan = PagePlan::forRange(engine);
    // The error argument is null here, as the test needs no more than whether a layout came back.
    const std::optional<BookLayout> layout
            = BookLayout::make(request(QStringLiteral("kdp"), QStringLiteral("6x9in"),
                                       BookStock::White, ThumbTabs(tabs)),
                               engine.settings(), plan, nullptr);
    QVERIFY(layout);
    QCOMPARE(layout->tabPlaces(), places);
    int tabbed = 0;
    for (int i = 0; i < layout->pageCount(); ++i) {
        if (!layout->tabRect(i).isEmpty())
            ++tabbed;
    }
    // Every planned page has a tab or none has, and the notes pages never count: eighteen month
    // pages give 18 tabs on twelve places.
    QCOMPARE(tabbed, places > 0 ? plan.size() : 0);
}

void TestBook::coverSize_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("trim");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("stock");
    QTest::addColumn<double>("spine");
    QTest::addColumn<QSizeF>("trimInches");
    // The spine is the page count times the thickness of a page: 24 * 0.002252 is about 0.054 in.
    QTest::newRow("kdp 6x9, 24 pages, white")
            << QStringLiteral("kdp") << QStringLiteral("6x9in") << 24 << int(BookStock::White)
            << 24 * 0.002252 << QSizeF(6, 9);
    QTest::newRow("kdp 6x9, 366 pages, cream")
            << QStringLiteral("kdp") << QStringLiteral("6x9in") << 366 << int(BookStock::Cream)
            << 366 * 0.0025 << QSizeF(6, 9);
    QTest::newRow("kdp 8.5x11, 590 pages, colour")
            << QStringLiteral("kdp") << QStringLiteral("8.5x11in") << 590 << int(BookStock::Colour)
            << 590 * 0.002347 << QSizeF(8.5, 11);
    QTest::newRow("kdp a5, 828 pages, white")
            << QStringLiteral("kdp") << QStringLiteral("a5") << 828 << int(BookStock::White)
            << 828 * 0.002252 << QSizeF(148 / 25.4, 210 / 25.4);
    // This service's figure has a fixed part as well: 120 / 444 + 0.06 is about 0.330 in.
    QTest::newRow("lulu 6x9, 120 pages")
            << QStringLiteral("lulu") << QStringLiteral("6x9in") << 120 << int(BookStock::Cream)
            << 120 / 444.0 + 0.06 << QSizeF(6, 9);
}

void TestBook::coverSize()
{
    QFETCH(QString, profile);
    QFETCH(QString, trim);
    QFETCH(int, pages);
    QFETCH(int, stock);
    QFETCH(double, spine);
    QFETCH(QSizeF, trimInches);
    // The cover is made from the request and a page count alone, so sizes can be tested without
    // laying out an interior of that length.
    const BookCover cover(request(profile, trim, BookStock(stock)), pages);
    QVERIFY(cover.unavailable().isEmpty());
    // The engine's date range has no bearing on the spine; the page count comes from the row.
    const PageEngine engine = bookEngine(20, QDate(2027, 1, 1), QDate(2027, 12, 31));
    const QString file = folder.filePath(QStringLiteral("cover-%1-%2.pdf").arg(pages).arg(stock));
    const ExportResult result
            = cover.write(engine, file, QStringLiteral("Planner"), QStringLiteral("2027"));
    QVERIFY2(result.status == ExportResult::Complete, qPrintable(result.reason));
    QPDF pdf;
    pdf.processFile(file.toLocal8Bit().constData());
    QCOMPARE(int(pdf.getAllPages().size()), 1);
    QPDFObjectHandle page = pdf.getAllPages().front();
    const double bleed = 0.125 * pointsPerInch;
    // Back, spine and front lie side by side in one page. For 24 white pages at 6 x 9 in that is
    // 18 + 864 + 3.89 = 885.89 points wide and 18 + 648 = 666 high.
    const double width = 2 * bleed + (2 * trimInches.width() + spine) * pointsPerInch;
    const double height = 2 * bleed + trimInches.height() * pointsPerInch;
    QVERIFY(boxNear(boxOf(page, "/MediaBox"), 0, 0, width, height));
    // The cover has bleed on all four sides, so its trim box is inset evenly, unlike that of an
    // interior page.
    QVERIFY(boxNear(boxOf(page, "/TrimBox"), bleed, bleed, width - bleed, height - bleed));
    QVERIFY(boxNear(boxOf(page, "/BleedBox"), 0, 0, width, height));
    QVERIFY(near(cover.spineRect().width(), spine * dpi, 1e-6));
    // The gap between back and front must be exactly the spine, so that neither panel overlaps it
    // or leaves a strip.
    QVERIFY(near(cover.frontRect().left() - cover.backRect().right(), spine * dpi, 1e-6));
    QVERIFY(fontsEmbedded(QPDFPageObjectHelper(page)));
}

void TestBook::spineText_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("text");
    // 78 and 79 pages are the two sides of this profile's limit for text on the spine.
    QTest::newRow("kdp 78 pages") << QStringLiteral("kdp") << 78 << false;
    QTest::newRow("kdp 79 pages") << QStringLiteral("kdp") << 79 << true;
    QTest::newRow("kdp 366 pages") << QStringLiteral("kdp") << 366 << true;
    // Lulu publishes no count: a spine of a quarter inch, (0.25 - 0.06) * 444 = 84.36 pages.
    QTest::newRow("lulu 84 pages") << QStringLiteral("lulu") << 84 << false;
    // 86 / 444 + 0.06 is 0.2537 in, just over the quarter inch, while 84 pages come to 0.2492 in.
    QTest::newRow("lulu 86 pages") << QStringLiteral("lulu") << 86 << true;
}

// Draws the cover and sorts its texts by place. Text that touches the spine must keep clear of the
// folds, the rest must be on the front panel, and nothing may disturb the space for the barcode.
void TestBook::spineText()
{
    QFETCH(QString, profile);
    QFETCH(int, pages);
    QFETCH(bool, text);
    const BookCover cover(request(profile, QStringLiteral("6x9in")), pages);
    QCOMPARE(cover.spineText(), text);
    PageEngine engine = bookEngine(20, QDate(2027, 1, 1), QDate(2027, 12, 31));
    RecordingDevice device;
    record(device, [&](QPainter &painter) {
        cover.draw(engine, painter, QStringLiteral("Planner"), QStringLiteral("2027"));
    });
    const std::vector<DrawCall> texts = device.select(DrawCall::Text);
    const QRectF spine = cover.spineRect();
    const QRectF clear = cover.spineTextRect();
    const QRectF barcode = cover.barcodeRect();
    int onSpine = 0;
    int onFront = 0;
    for (const DrawCall &call : texts) {
        const QRectF ink = device.inkRect(call);
        // Touching the spine is enough to count as spine text, so a title on the front that ran
        // over the fold would fail the clearance check.
        if (ink.intersects(spine)) {
            ++onSpine;
            // Clear of each fold by the profile's clearance, and along the spine inside the
            // cover's safety margin.
            QVERIFY(clear.adjusted(-1e-3, -1e-3, 1e-3, 1e-3).contains(ink));
            // The ink may be off the middle of the spine by 0.02 in, or 24 dots.
            QVERIFY(near(ink.center().x(), spine.center().x(), 0.02 * dpi));
        } else {
            // The front's safety margin is 150 dots for one service and 600 for the other.
            const double safety = (profile == QLatin1String("kdp") ? 0.125 : 0.5) * dpi;
            QVERIFY(cover.frontRect().adjusted(safety, safety, -safety, -safety).contains(ink));
            ++onFront;
        }
        QVERIFY(!ink.intersects(barcode));
    }
    QCOMPARE(onSpine > 0, text);
    // The front has the title and the year, each drawn as one call.
    QCOMPARE(onFront, 2);
    // A shape may meet the barcode's space only when it covers the whole sheet, as the background
    // does.
    QVERIFY(!device.select([&](const DrawCall &call) {
                       return call.kind != DrawCall::Text && call.rect.intersects(barcode)
                               && !call.rect.contains(QRectF(QPointF(0, 0), cover.pageDots()));
                   }).size());
    if (profile == QLatin1String("kdp")) {
        // The space is 2400 x 1440 dots and stands 300 dots from the spine and from the lower edge
        // of the back panel.
        QVERIFY(near(barcode.width(), 2 * dpi));
        QVERIFY(near(barcode.height(), 1.2 * dpi));
        QVERIFY(near(cover.backRect().right() - barcode.right(), 0.25 * dpi));
        QVERIFY(near(cover.backRect().bottom() - barcode.bottom(), 0.25 * dpi));
    }
}

void TestBook::commandLine_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("lines");
    // The figures follow from the count: 366 * 0.0025 is 0.915 in or 23.24 mm of spine, and 2 * 6
    // + 0.915 + 2 * 0.125 makes the cover 13.165 in wide. At 366 pages the gutter is 0.625 in.
    QTest::newRow("kdp 6x9 day pages of 2027 with a cover")
            << QStringList { QStringLiteral("--template"), QStringLiteral("2"),
                             QStringLiteral("--from"),     QStringLiteral("2027-01-01"),
                             QStringLiteral("--to"),       QStringLiteral("2027-12-31"),
                             QStringLiteral("--book"),     QStringLiteral("kdp"),
                             QStringLiteral("--trim"),     QStringLiteral("6x9in"),
                             QStringLiteral("--stock"),    QStringLiteral("cream"),
                             QStringLiteral("--title"),    QStringLiteral("Planner"),
                             QStringLiteral("--cover"),    QStringLiteral("{dir}/cover.pdf") }
            << QStringList {
                   QStringLiteral("Wrote a book of 366 pages (1 of them notes pages added) to "),
                   QStringLiteral("Amazon KDP, trim 6.0000 x 9.0000 in, bleed 0.1250 in at the "
                                  "outer edge, 0.1250 in at the top and bottom, 0.0000 in at "
                                  "the spine; gutter 0.6250 in, outer margins 0.3750 in"),
                   QStringLiteral("Spine 0.9150 in (23.24 mm) on cream paper"),
                   QStringLiteral("Wrote the cover to "),
                   QStringLiteral("Cover for 366 pages on cream paper: spine 0.9150 in (23.24 "
                                  "mm), 13.1650 x 9.2500 in with bleed"),
               };
    // Twelve month pages and six notes pages make 18. Without --cover no line about a cover or
    // spine is expected.
    QTest::newRow("ingramspark without a cover")
            << QStringList { QStringLiteral("--template"), QStringLiteral("20"),
                             QStringLiteral("--from"),     QStringLiteral("2027-01-01"),
                             QStringLiteral("--to"),       QStringLiteral("2027-12-31"),
                             QStringLiteral("--book"),     QStringLiteral("ingramspark"),
                             QStringLiteral("--trim"),     QStringLiteral("5.5x8.5in") }
            << QStringList {
                   QStringLiteral("Wrote a book of 18 pages (6 of them notes pages added) to "),
                   QStringLiteral("IngramSpark, trim 5.5000 x 8.5000 in, bleed 0.1250 in at "
                                  "the outer edge, 0.1250 in at the top and bottom, 0.0000 in at "
                                  "the spine; gutter 0.5000 in, outer margins 0.5000 in"),
               };
}

void TestBook::commandLine()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, lines);
    // runCli puts the folder in place of {dir} in every argument, so the cover's path among the
    // options is replaced too.
    const CliRun run = runCli(
            QStringList { QStringLiteral("--export"), QStringLiteral("{dir}/book.pdf") } + options,
            folder.path());
    QVERIFY2(run.code == 0, qPrintable(run.err));
    const QStringList out = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The number of lines must match exactly, so an extra message fails. The lines themselves are
    // compared only at their start, as some end in a path that changes with each run.
    QCOMPARE(out.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(out.at(i).startsWith(lines.at(i)), qPrintable(out.at(i)));
}

void TestBook::refused_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");
    // The rows share this template and first day and add only what leads to their refusal.
    const QStringList days = { QStringLiteral("--template"), QStringLiteral("1"),
                               QStringLiteral("--from"), QStringLiteral("2027-01-01") };
    // 365 days of 2027 and 244 days up to 31 August 2028 make 609 pages, 19 more than this trim
    // allows.
    QTest::newRow("more pages than 8.5x11 takes")
            << days + QStringList { QStringLiteral("--to"),   QStringLiteral("2028-08-31"),
                                    QStringLiteral("--book"), QStringLiteral("kdp"),
                                    QStringLiteral("--trim"), QStringLiteral("8.5x11in") }
            << QStringLiteral("the range makes 609 pages, more than the 590 pages Amazon KDP "
                              "binds at 8.5x11in; choose a shorter range");
    QTest::newRow("a trim the service does not offer")
            << days + QStringList { QStringLiteral("--to"),   QStringLiteral("2027-01-31"),
                                    QStringLiteral("--book"), QStringLiteral("kdp"),
                                    QStringLiteral("--trim"), QStringLiteral("6x10in") }
            << QStringLiteral("--trim 6x10in is not a trim size of Amazon KDP; give 5x8in, "
                              "5.5x8.5in, 6x9in, 7x10in, 8x10in, 8.5x11in, a5");
    QTest::newRow("no trim")
            << days + QStringList { QStringLiteral("--book"), QStringLiteral("lulu") }
            << QStringLiteral("--book needs --trim, one of 5.5x8.5in, 6x9in, 7x10in, 8.5x11in, "
                              "a5, a4");
    QTest::newRow("a cover without spine figures")
            << days + QStringList { QStringLiteral("--book"),  QStringLiteral("ingramspark"),
                                    QStringLiteral("--trim"),  QStringLiteral("6x9in"),
                                    QStringLiteral("--cover"), QStringLiteral("{dir}/c.pdf") }
            << QStringLiteral("IngramSpark publishes its spine widths only through its own "
                              "cover template; make the cover there, or with --book custom and "
                              "the spine in --book-figures");
    QTest::newRow("a book with sheets")
            << days
                    + QStringList { QStringLiteral("--book"), QStringLiteral("kdp"),
                                    QStringLiteral("--trim"), QStringLiteral("6x9in"),
                                    QStringLiteral("--duplex") }
            << QStringLiteral("--book writes the pages of a book one by one: leave out "
                              "--layout, --duplex and --crop-marks");
    QTest::newRow("a cover without a book")
            << days + QStringList { QStringLiteral("--cover"), QStringLiteral("{dir}/c.pdf") }
            << QStringLiteral("--cover needs --book");
    // The bleed before it is a known figure, so the message must name only the one that is not.
    QTest::newRow("custom figures unknown")
            << days + QStringList { QStringLiteral("--book"),
                                    QStringLiteral("custom"),
                                    QStringLiteral("--trim"),
                                    QStringLiteral("6x9in"),
                                    QStringLiteral("--book-figures"),
                                    QStringLiteral("bleed=3mm,width=2in") }
            << QStringLiteral("--book-figures: unknown figure 'width'; give a list such as "
                              "bleed=0.125in,margin=0.375in,gutter=0.5in,spine=0.0025in,"
                              "pages=24-828 (lengths in in or mm)");
    // Of a width of 3 in the gutter takes 1 and the outer margin 2, and of a height of 4 in the
    // two margins take all: the live area is exactly empty, which has to be refused too.
    QTest::newRow("custom margins wider than the page")
            << days + QStringList { QStringLiteral("--book"),
                                    QStringLiteral("custom"),
                                    QStringLiteral("--trim"),
                                    QStringLiteral("3x4in"),
                                    QStringLiteral("--book-figures"),
                                    QStringLiteral("margin=2in,gutter=1in") }
            << QStringLiteral("the gutter and margins leave no room on a page of 3x4in");
}

// A refusal must end with code 2, give exactly the expected message after the program's name, and
// come before any file is written, be it the book or the cover.
void TestBook::refused()
{
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    const CliRun run
            = runCli(QStringList { QStringLiteral("--export"), QStringLiteral("{dir}/refused.pdf") }
                             + options,
                     folder.path());
    QCOMPARE(run.code, 2);
    QCOMPARE(run.err.trimmed(),
             QCoreApplication::applicationName() + QStringLiteral(": ") + message);
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("refused.pdf"))));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("c.pdf"))));
}

// The Printing page's Book layout: choosing it, a service, a trim, the paper and the tabs gives
// the book's print settings, which read back into the controls.
void TestBook::printingPage()
{
    PrintingPanel panel;
    // Counts the panel's reports of a change, which are compared with the number of choices
    // further down.
    QSignalSpy changed(&panel, &PrintingPanel::settingsChanged);
    // setCurrentIndex alone does not emit activated, so the signal is sent as a user's pick would
    // send it. A failed QVERIFY in here leaves only the lambda; the test is marked as failed but
    // goes on.
    const auto choose = [&panel](const char *name, int index) {
        auto *combo = panel.findChild<QComboBox *>(QString::fromLatin1(name));
        QVERIFY(combo);
        QVERIFY(combo->isEnabled());
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    };
    auto *profile = panel.findChild<QComboBox *>(QStringLiteral("bookProfileCombo"));
    // The book controls are off until the Book layout is chosen.
    QVERIFY(profile && !profile->isEnabled());
    // Item 4 is the Book layout. With nothing else picked, it must give the first service and that
    // service's first trim.
    choose("layoutCombo", 4);
    QCOMPARE(panel.settings().book, QStringLiteral("kdp"));
    QCOMPARE(panel.settings().bookTrim, QStringLiteral("5x8in"));
    QCOMPARE(panel.settings().layout, SheetLayout::Single);
    QVERIFY(!panel.settings().duplex);
    // A book is written page by page, so the controls for sheets, marks, signatures and duplex
    // must be off. The command line refuses the same mixture.
    for (const char *sheetControl :
         { "sheetCombo", "cropMarksCheck", "signatureSpin", "duplexCheck" })
        QVERIFY(!panel.findChild<QWidget *>(QString::fromLatin1(sheetControl))->isEnabled());
    choose("bookTrimCombo", 2);
    QCOMPARE(panel.settings().bookTrim, QStringLiteral("6x9in"));
    // Lulu offers 6 x 9 in too: the trim stays.
    choose("bookProfileCombo", 1);
    QCOMPARE(panel.settings().book, QStringLiteral("lulu"));
    QCOMPARE(panel.settings().bookTrim, QStringLiteral("6x9in"));
    choose("bookStockCombo", 1);
    choose("thumbTabsCombo", 2);
    const PrintSettings chosen = panel.settings();
    QCOMPARE(chosen.bookStock, BookStock::Cream);
    QCOMPARE(chosen.thumbTabs, ThumbTabs::None);
    // Five choices were made up to here, and each has to be reported at least once.
    QVERIFY(changed.count() >= 5);
    QString error;
    // The panel must never offer a mixture that the book code itself would refuse.
    QVERIFY2(BookRequest::of(chosen, &error), qPrintable(error));

    // A second panel starts from its defaults, so equal settings show that each choice is written
    // to the controls and read back.
    PrintingPanel other;
    other.setSettings(chosen);
    QVERIFY(other.settings() == chosen);
    // Going back to the first layout must clear the service as well, or the settings would still
    // ask for a book.
    choose("layoutCombo", 0);
    QVERIFY(panel.settings().book.isEmpty());
    QVERIFY(!profile->isEnabled());
}

// The panel and its combo boxes are widgets and need a QApplication, which this macro creates when
// the test is built with Qt Widgets.
QTEST_MAIN(TestBook)
#include "tst_book.moc"
