// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/translation.h"
#include "canvas/pageengine.h"
#include "settings/pagelanguage.h"
#include "settings/pagetables.h"
#include "settings/settingsoptions.h"
#include "settings/templatetable.h"
#include "canvasfixture.h"
#include "output/pageplan.h"
#include "settings/printsettings.h"

#include <QPainter>
#include <QTest>

#include <cmath>
#include <functional>
#include <utility>

namespace {

// Glyph metrics are kept in 1/64 of a pixel: half a dot covers that and is far below what
// a printer can show.
constexpr double inkTolerance = 0.5;

struct Paper
{
    const char *name;
    QSizeF sizeMm;
};

const Paper papers[] = {
    { "A6", QSizeF(105, 148) },
    { "A5", QSizeF(148, 210) },
    { "Statement", QSizeF(139.7, 215.9) },
    { "Letter", QSizeF(215.9, 279.4) },
    { "A4", QSizeF(210, 297) },
    { "landscape Letter", QSizeF(279.4, 215.9) },
};

// Dates whose pages hold the long and short names, six-row months for both week starts and
// a week across the new year; the first is the start of the range, so later ones fall on
// both sides.
const QDate dates[]
        = { QDate(2026, 8, 31), QDate(2026, 12, 31), QDate(2027, 2, 28), QDate(2027, 9, 29) };

// The notes pages' title for each of those dates: the short default, then one wider than any
// page, with descenders, at each alignment.
const QString longTitle = QStringLiteral(
        "Équipe quarterly planning: budgets, July and August journeys, everything agreed in Kyoto");
const std::pair<QString, int> titles[] = { { QStringLiteral("Title"), Qt::AlignLeft },
                                           { longTitle, Qt::AlignLeft },
                                           { longTitle, Qt::AlignHCenter },
                                           { longTitle, Qt::AlignRight } };

// The first day of the step a date belongs to, as the designer and the command line set it.
QDate stepStart(QDate date, Span span, int weekStart)
{
    if (span == Span::Week) {
        while (date.dayOfWeek() != weekStart)
            date = date.addDays(-1);
    } else if (span == Span::Month || span == Span::Year) {
        date = QDate(date.year(), date.month(), 1);
    }
    return date;
}

QString describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)")
            .arg(r.x(), 0, 'f', 1)
            .arg(r.y(), 0, 'f', 1)
            .arg(r.width(), 0, 'f', 1)
            .arg(r.height(), 0, 'f', 1);
}

bool within(const QRectF &inner, const QRectF &outer, double tolerance)
{
    return inner.left() >= outer.left() - tolerance && inner.right() <= outer.right() + tolerance
            && inner.top() >= outer.top() - tolerance
            && inner.bottom() <= outer.bottom() + tolerance;
}

// The area a filled or stroked call covers in device coordinates, without the pen.
QRectF shapeBounds(const DrawCall &call)
{
    switch (call.kind) {
    case DrawCall::Line:
        return QRectF(call.line.p1(), call.line.p2()).normalized();
    case DrawCall::Path:
        return call.path.boundingRect();
    case DrawCall::Polygon:
    case DrawCall::Points:
        return call.points.boundingRect();
    default:
        return call.rect;
    }
}

// Half the pen's width in device coordinates; a cosmetic pen is one device dot wide.
double halfPen(const DrawCall &call)
{
    if (!call.hasPen())
        return 0;
    const double scale = std::sqrt(std::abs(call.transform.determinant()));
    return call.pen.widthF() > 0 ? 0.5 * call.pen.widthF() * scale : 0.5;
}

bool isGradientBand(const DrawCall &call)
{
    return (call.kind == DrawCall::Rect || call.kind == DrawCall::Path)
            && call.brush.gradient() != nullptr;
}

bool isSolidFill(const DrawCall &call, const QColor &colour)
{
    return call.kind == DrawCall::Rect && call.brush.style() == Qt::SolidPattern
            && call.brush.color() == colour;
}

// What one page breaks of the rules, one line per fault.
class PageCheck
{
public:
    PageCheck(const RecordingDevice &device, const QRectF &page, const QRectF &content,
              size_t creditStart, const PageEngine &engine)
        : device(device)
        , page(page)
        , content(content)
        , creditStart(creditStart)
        , engine(engine)
    {
    }

    QStringList run() const
    {
        QStringList faults;
        const auto &calls = device.calls();
        for (size_t i = 0; i < calls.size(); ++i) {
            const DrawCall &call = calls[i];
            if (call.kind == DrawCall::Text)
                checkText(call, i >= creditStart, faults);
            else if (call.hasPen() || call.hasBrush())
                checkShape(call, i, faults);
            if (i >= 2 && isSolidFill(call, Qt::white) && isSolidFill(calls[i - 1], grey(4))
                && isGradientBand(calls[i - 2]))
                checkLabel(call, calls[i - 2], faults);
        }
        return faults;
    }

private:
    QColor grey(int n) const { return engine.greys()[size_t(n)]; }

    void checkText(const DrawCall &call, bool credit, QStringList &faults) const
    {
        const QRectF ink = device.inkRect(call);
        const QString what = QStringLiteral("text \"%1\" at %2").arg(call.text, describe(ink));
        if (!within(ink, page, inkTolerance))
            faults << what + QStringLiteral(" is off the page");
        else if (!credit && !within(ink, content, inkTolerance))
            faults << what + QStringLiteral(" is outside the content ") + describe(content);
        if (call.clipped && !within(ink, call.clip, inkTolerance))
            faults << what + QStringLiteral(" is cut by the clip ") + describe(call.clip);
    }

    void checkShape(const DrawCall &call, size_t index, QStringList &faults) const
    {
        const QRectF bounds = shapeBounds(call);
        const double tolerance = halfPen(call) + 1e-6;
        const QString what = QStringLiteral("shape %1 of kind %2 at %3")
                                     .arg(index)
                                     .arg(int(call.kind))
                                     .arg(describe(bounds));
        if (!within(bounds, page, tolerance))
            faults << what + QStringLiteral(" is off the page");
        // The first call is the white page itself.
        else if (index > 0 && !within(bounds, content, tolerance))
            faults << what + QStringLiteral(" is outside the content ") + describe(content);
    }

    void checkLabel(const DrawCall &label, const DrawCall &band, QStringList &faults) const
    {
        const QRectF column = shapeBounds(band);
        if (label.rect.left() < column.left() - 1e-6 || label.rect.right() > column.right() + 1e-6)
            faults << QStringLiteral("label box %1 is wider than its column %2")
                              .arg(describe(label.rect), describe(column));
    }

    const RecordingDevice &device;
    QRectF page;
    QRectF content;
    size_t creditStart;
    const PageEngine &engine;
};

// Every template in its pages of the four dates on a paper, ruling and week start, in a page
// language: what breaks the rules, one line per fault.
QStringList pageFaults(int number, const QSizeF &paperMm, double spacingMm, int weekStart,
                       const std::shared_ptr<const PageLanguage> &language,
                       const std::function<void(PageSettings &)> &style = {})
{
    const Span span = defaultSpan(number);
    const QDate start = stepStart(dates[0], span, weekStart);
    PageEngine engine;
    setUpCanvas(engine, start, number);
    changeSettings(engine, [&](PageSettings &s) {
        s.weekStart = Qt::DayOfWeek(weekStart);
        s.span = span;
        s.spacingMm = spacingMm;
        s.pageMm = paperMm;
        s.topMm = s.bottomMm = s.innerMm = s.outerMm = 6.35;
        if (style)
            style(s);
    });
    engine.setPageLanguage(language);

    RecordingDevice device;
    QStringList faults;
    for (int i = 0; i < 4; ++i) {
        const QDate shown = stepStart(dates[i], span, weekStart);
        engine.setDate(shown);
        changeSettings(engine, [&](PageSettings &s) { s.title = titles[i].first; });
        changeSettings(engine, [&](PageSettings &s) { s.titleAlignment = titles[i].second; });
        const PagePlan plan = PagePlan::forStep(engine, number, shown);
        for (const PlannedPage &page : plan.pages()) {
            size_t creditStart = 0;
            record(device, [&](QPainter &painter) {
                const PageLanguage::Scope scope(language.get());
                if (page.routine)
                    page.routine(engine, painter, page.leftPage);
                else
                    engine.drawPlaceholderPage(painter);
                creditStart = device.calls().size();
                engine.drawCreditLine(painter);
            });
            const QString where = QStringLiteral("%1, %2 page: ")
                                          .arg(shown.toString(Qt::ISODate),
                                               page.leftPage ? QStringLiteral("left")
                                                             : QStringLiteral("right"));
            const PageCheck check(device, engine.page(), engine.pageFrame(page.leftPage),
                                  creditStart, engine);
            for (const QString &fault : check.run())
                faults << where + fault;
        }
    }
    return faults;
}

QString report(const QStringList &faults)
{
    return QStringLiteral("%1 faults, the first:\n").arg(faults.size())
            + faults.mid(0, 8).join(QLatin1Char('\n'));
}

std::vector<int> everyNumber()
{
    std::vector<int> numbers;
    for (const TemplateEntry &entry : templateTable())
        numbers.push_back(entry.number);
    numbers.push_back(47);
    return numbers;
}

QString catalogueFolder()
{
    return qEnvironmentVariable("TESSARAYS_BIN_DIR");
}

} // namespace

// Every template on a table of papers, rulings and week starts, and in every page language:
// every glyph lies whole inside its page, uncut by any clip; everything but the credit line
// stays inside the content rectangle and nothing leaves the page; a label box stays within its
// column.
class TestPageBounds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
    void everyPage_data();
    void everyPage();
    void everyLanguage_data();
    void everyLanguage();
    void everyStyle_data();
    void everyStyle();
    void everyTabletTurned_data();
    void everyTabletTurned();
};

void TestPageBounds::everyPage_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QSizeF>("paperMm");
    QTest::addColumn<double>("spacingMm");
    QTest::addColumn<int>("weekStart");

    for (int number : everyNumber()) {
        for (const Paper &paper : papers) {
            for (const Ruling &ruling : standardRulings()) {
                for (int weekStart : { int(Qt::Monday), int(Qt::Sunday) }) {
                    QTest::addRow("%d, %s, %s, from %s", number, paper.name, ruling.name,
                                  weekStart == Qt::Monday ? "Monday" : "Sunday")
                            << number << paper.sizeMm << ruling.spacingMm << weekStart;
                }
            }
        }
    }
}

void TestPageBounds::everyPage()
{
    QFETCH(int, number);
    QFETCH(QSizeF, paperMm);
    QFETCH(double, spacingMm);
    QFETCH(int, weekStart);

    const QStringList faults = pageFaults(number, paperMm, spacingMm, weekStart, nullptr);
    QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
}

void TestPageBounds::everyLanguage_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QSizeF>("paperMm");

    for (int number : everyNumber()) {
        for (const QString &locale : catalogueLocales(catalogueFolder())) {
            for (const Paper &paper : { papers[0], papers[2] })
                QTest::addRow("%d, %s, %s", number, qPrintable(locale), paper.name)
                        << number << locale << paper.sizeMm;
        }
    }
}

// The longer names and captions of the other languages, on the smallest paper and on the
// designer's own.
void TestPageBounds::everyLanguage()
{
    QFETCH(int, number);
    QFETCH(QString, locale);
    QFETCH(QSizeF, paperMm);

    const auto language = PageLanguage::load(QLocale(locale), catalogueFolder());
    QVERIFY(language->hasCatalogue());
    const double college = standardRulings()[1].spacingMm;
    const QStringList faults = pageFaults(number, paperMm, college, Qt::Monday, language);
    QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
}

void TestPageBounds::everyStyle_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QSizeF>("paperMm");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("wordsFont");
    QTest::addColumn<QString>("numbersFont");
    QTest::addColumn<bool>("marks"); // week numbers, the moon and the densest hour rows

    // A wide face for both, and a narrow one for both.
    const std::pair<const char *, const char *> fonts[] = {
        { "DejaVu Sans", "DejaVu Sans" }, { "Liberation Sans Narrow", "Liberation Sans Narrow" }
    };
    for (int number : everyNumber()) {
        for (const Paper &paper : { papers[0], papers[2] }) {
            for (const auto &font : fonts)
                QTest::addRow("%d, %s, %s", number, paper.name, font.first)
                        << number << paper.sizeMm << int(PageTheme::Name::Classic)
                        << QString::fromLatin1(font.first) << QString::fromLatin1(font.second)
                        << false;
        }
        for (int theme : { 1, 2, 3 })
            QTest::addRow("%d, A6, theme %d", number, theme)
                    << number << papers[0].sizeMm << theme << QString() << QString() << false;
        for (const Paper &paper : { papers[0], papers[2] })
            QTest::addRow("%d, %s, marks", number, paper.name)
                    << number << paper.sizeMm << int(PageTheme::Name::Classic) << QString()
                    << QString() << true;
    }
}

// Any theme, fonts wider and narrower than the pages' own, and the calendar marks.
void TestPageBounds::everyStyle()
{
    QFETCH(int, number);
    QFETCH(QSizeF, paperMm);
    QFETCH(int, theme);
    QFETCH(QString, wordsFont);
    QFETCH(QString, numbersFont);
    QFETCH(bool, marks);

    const double college = standardRulings()[1].spacingMm;
    const QStringList faults =
            pageFaults(number, paperMm, college, Qt::Monday, nullptr, [&](PageSettings &s) {
                s.theme = PageTheme::Name(theme);
                s.wordsFont = wordsFont;
                s.numbersFont = numbersFont;
                if (marks) {
                    s.weekNumbers = WeekNumbering::Iso;
                    s.moon = true;
                    // More rows than any column holds: each draws as many as fit.
                    s.firstHour = 0;
                    s.lastHour = 23;
                    s.hourStep = 30;
                }
            });
    QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
}

void TestPageBounds::everyTabletTurned_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("paper");

    for (int number : everyNumber()) {
        for (const DevicePaper &device : devicePaperSizes())
            QTest::addRow("%d, %s", number, device.key)
                    << number << QString::fromLatin1(device.key);
    }
}

// A tablet turned landscape: the page is the screen's width and height swapped with each
// margin at its edge, and every template lays its pages out inside it.
void TestPageBounds::everyTabletTurned()
{
    QFETCH(int, number);
    QFETCH(QString, paper);

    PageSettings turned;
    PrintSettings print;
    const OptionValues options = { { QStringLiteral("paper"), { paper } },
                                   { QStringLiteral("orientation"), { QStringLiteral("landscape") } } };
    QCOMPARE(SettingsOptions::read(options, turned, print), QString());
    const DevicePaper &device = *devicePaperNamed(paper);
    QCOMPARE(turned.pageMm, device.sizeMm.transposed());
    QCOMPARE(turned.topMm, device.topMm);
    QCOMPARE(turned.bottomMm, device.bottomMm);
    QCOMPARE(turned.innerMm, device.innerMm);
    QCOMPARE(turned.outerMm, device.outerMm);

    const double college = standardRulings()[1].spacingMm;
    const QStringList faults = pageFaults(number, turned.pageMm, college, Qt::Monday, nullptr,
                                          [&](PageSettings &s) {
                                              s.topMm = turned.topMm;
                                              s.bottomMm = turned.bottomMm;
                                              s.innerMm = turned.innerMm;
                                              s.outerMm = turned.outerMm;
                                          });
    // The one-year page draws its first Special Dates row even where it does not fit, as it
    // is made to; the Move's turned page, 80 mm of content high, is the one without room.
    QEXPECT_FAIL("30, remarkable-paper-pro-move",
                 "the one-year page's first Special Dates row is drawn without room", Continue);
    QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
}

QTEST_MAIN(TestPageBounds)
#include "tst_pagebounds.moc"
