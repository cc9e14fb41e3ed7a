// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "settings/pagetheme.h"
#include "settings/templatetable.h"
#include "canvasfixture.h"
#include "clirun.h"
#include "output/pageplan.h"

#include <QGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <algorithm>
#include <map>
#include <set>

namespace {

using Name = PageTheme::Name;

// The name is picked by the enum's value, so the array has to keep the order of the enum, and a
// further theme needs an entry here before it is used in a row.
const char *themeName(Name name)
{
    static const char *const names[] = { "classic", "contrast", "colour", "dark" };
    return names[int(name)];
}

// Every colour a theme names, as drawn (RGBA).
std::set<QRgb> namedColours(const PageTheme &theme)
{
    // The alpha is part of the key: the classic grid bar, black at alpha 120, is a different entry
    // from the opaque black ink. Colours that a theme uses twice, such as the classic white of
    // page and title text, fall together.
    std::set<QRgb> colours;
    for (const QColor &colour :
         { theme.page, theme.ink, theme.text, theme.titleBar, theme.rule, theme.lightRule,
           theme.shade, theme.lightShade, theme.weekendShade, theme.titleText, theme.accent,
           theme.gridBar })
        colours.insert(colour.rgba());
    return colours;
}

// The colours a call draws with: its pen's, its solid brush's and its gradient's stops.
std::vector<QColor> coloursOf(const DrawCall &call)
{
    // A call may give several colours or none. A brush that is neither solid nor a gradient adds
    // nothing, so its colour is not compared with the theme.
    std::vector<QColor> colours;
    if (call.hasPen())
        colours.push_back(call.pen.color());
    if (call.brush.style() == Qt::SolidPattern)
        colours.push_back(call.brush.color());
    // The pointer is null unless the brush has a gradient style. Only the stops are listed; the
    // blended colours between them are not expected to be named.
    if (const QGradient *gradient = call.brush.gradient()) {
        for (const auto &stop : gradient->stops())
            colours.push_back(stop.second);
    }
    return colours;
}

} // namespace

// The page style: themes (tables of named colours every routine draws with) and fonts.
class TestPageStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
    void classicIsTheGreys();
    void contrast_data();
    void contrast();
    void drawnColoursAreNamed_data();
    void drawnColoursAreNamed();
    void darkPageIsPainted();
    void chosenFontsEverywhere_data();
    void chosenFontsEverywhere();
    void pdfEmbedsChosenFonts();
};

// The classic table holds the greys, white and black every page was first drawn in.
void TestPageStyle::classicIsTheGreys()
{
    const PageTheme classic = PageTheme::of(Name::Classic);
    // From dark to light, in the order greys() returns them, so a change of that order fails as a
    // change of a level does.
    const int levels[7] = { 20, 89, 140, 179, 207, 240, 245 };
    for (int i = 0; i < 7; ++i)
        QCOMPARE(classic.greys()[size_t(i)], QColor(levels[i], levels[i], levels[i]));
    QCOMPARE(classic.page, QColor(Qt::white));
    QCOMPARE(classic.ink, QColor(Qt::black));
    QCOMPARE(classic.titleText, QColor(Qt::white));
    QCOMPARE(classic.accent, QColor(207, 207, 207));
    QCOMPARE(classic.gridBar, QColor(0, 0, 0, 120));
    PageEngine engine;
    // A new engine with no settings changed has to start in the classic theme.
    QVERIFY(engine.greys() == classic.greys());
}

void TestPageStyle::contrast_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QColor>("accent");
    QTest::addColumn<QString>("pair");

    const QColor accents[] = { PageTheme::defaultAccent(), QColor(0xff, 0xee, 0x58),
                               QColor(0x00, 0xff, 0x00), QColor(0x20, 0x10, 0x40) };
    // The test looks these texts up as keys of its own map, so both lists must agree letter for
    // letter; at() throws for a name it does not hold. The beginnings "shade as" and "rule grey
    // as" also choose the limits and the expected failures there.
    const char *const pairs[] = { "text on page",         "ink on page",
                                  "text on shade",        "text on light shade",
                                  "text on weekend shade", "text on accent",
                                  "title text on title bar", "title text on rule",
                                  "title bar grey as day numbers on page",
                                  "rule grey as week numbers on page",
                                  "shade as neighbouring months' days on page",
                                  "rules on page" };
    for (Name name : { Name::Classic, Name::Contrast, Name::Colour, Name::Dark }) {
        for (const QColor &accent : accents) {
            // The accents other than the default are tried with the colour theme only. That makes
            // 12 rows for each of the three other themes and 4 × 12 for this one, 84 in all.
            if (name != Name::Colour && accent != accents[0])
                continue;
            for (const char *pair : pairs)
                QTest::addRow("%s %s, %s", themeName(name), qPrintable(accent.name()), pair)
                        << int(name) << accent << QString::fromLatin1(pair);
        }
    }
}

// Every text the pages draw reads against what it is drawn on at 4.5:1 at least.
void TestPageStyle::contrast()
{
    QFETCH(int, theme);
    QFETCH(QColor, accent);
    QFETCH(QString, pair);

    const PageTheme t = PageTheme::of(Name(theme), accent);
    const std::map<QString, std::pair<QColor, QColor>> pairs = {
        { QStringLiteral("text on page"), { t.text, t.page } },
        { QStringLiteral("ink on page"), { t.ink, t.page } },
        { QStringLiteral("text on shade"), { t.text, t.shade } },
        { QStringLiteral("text on light shade"), { t.text, t.lightShade } },
        { QStringLiteral("text on weekend shade"), { t.text, t.weekendShade } },
        { QStringLiteral("text on accent"), { t.text, t.accent } },
        { QStringLiteral("title text on title bar"), { t.titleText, t.titleBar } },
        { QStringLiteral("title text on rule"), { t.titleText, t.rule } },
        { QStringLiteral("title bar grey as day numbers on page"), { t.titleBar, t.page } },
        { QStringLiteral("rule grey as week numbers on page"), { t.rule, t.page } },
        { QStringLiteral("shade as neighbouring months' days on page"), { t.shade, t.page } },
        { QStringLiteral("rules on page"), { t.rule, t.page } },
    };
    const auto colours = pairs.at(pair);
    const qreal ratio = contrastRatio(colours.first, colours.second);
    // The days of the neighbouring months are faint on purpose; lines need not read as text.
    const bool faint = pair.startsWith(QLatin1String("shade as"))
            || pair == QLatin1String("rules on page");
    // The three exceptions below are tied to the classic theme. An expected failure that passes is
    // itself reported as a failure, so lifting one of these greys above its limit means removing
    // its line here. Continue lets the test go on after the failed check.
    const bool classic = Name(theme) == Name::Classic;
    if (classic && pair == QLatin1String("title text on rule"))
        QEXPECT_FAIL("", "the classic weekday bands keep their white on grey 140, 3.4:1", Continue);
    if (classic && pair.startsWith(QLatin1String("shade as")))
        QEXPECT_FAIL("", "the classic neighbouring days keep grey 207, 1.5:1", Continue);
    if (classic && pair.startsWith(QLatin1String("rule grey as")))
        QEXPECT_FAIL("", "the classic small calendars' week numbers keep grey 140, 3.4:1",
                     Continue);
    QVERIFY2(ratio >= (faint ? 3.0 : 4.5), qPrintable(QString::number(ratio)));
}

void TestPageStyle::drawnColoursAreNamed_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("number");
    for (Name name : { Name::Classic, Name::Contrast, Name::Colour, Name::Dark }) {
        // Each theme is tried with each template, so a colour that only one kind of page uses is
        // still compared with all four tables.
        for (const TemplateEntry &entry : templateTable())
            QTest::addRow("%s, %d", themeName(name), entry.number) << int(name) << entry.number;
    }
}

// Every colour a page draws with is one its theme names: no routine keeps a fixed grey.
void TestPageStyle::drawnColoursAreNamed()
{
    QFETCH(int, theme);
    QFETCH(int, number);

    // The same accent goes into the engine's settings and into the expected table; with different
    // ones an accent drawn correctly would count as unnamed.
    const QColor accent(0xc0, 0x40, 0x20);
    PageEngine engine;
    setUpCanvas(engine, QDate(2027, 1, 1), number);
    changeSettings(engine, [&](PageSettings &s) {
        s.span = defaultSpan(number);
        s.theme = Name(theme);
        s.accent = accent;
    });
    // Set again after the settings have changed the span, and before shownDate() is read for the
    // plan.
    engine.setDate(QDate(2027, 1, 1));
    const std::set<QRgb> named = namedColours(PageTheme::of(Name(theme), accent));
    const PagePlan plan = PagePlan::forStep(engine, number, engine.shownDate());
    RecordingDevice device;
    record(device, [&](QPainter &p) {
        for (const PlannedPage &page : plan.pages())
            engine.drawPlannedPage(page, p);
    });
    // Without any calls the loop below would check nothing and pass.
    QVERIFY(!device.calls().empty());
    for (const DrawCall &call : device.calls()) {
        // The colour must match in alpha as well, so a named colour drawn at another opacity
        // fails. The message gives the ARGB value, the kind of call and its text, to help find the
        // routine.
        for (const QColor &colour : coloursOf(call))
            QVERIFY2(named.count(colour.rgba()) == 1,
                     qPrintable(QStringLiteral("%1 in call of kind %2 (%3)")
                                        .arg(colour.name(QColor::HexArgb))
                                        .arg(int(call.kind))
                                        .arg(call.text)));
    }
}

// A dark page is painted dark from edge to edge, so that it prints dark too.
void TestPageStyle::darkPageIsPainted()
{
    PageEngine engine;
    setUpCanvas(engine, QDate(2027, 3, 1), 20);
    changeSettings(engine, [](PageSettings &s) { s.theme = Name::Dark; });
    RecordingDevice device;
    record(device, [&](QPainter &p) {
        // The plan is a temporary and front() refers into it; it lasts until the whole statement
        // ends, so the page is valid while it is drawn.
        engine.drawPlannedPage(PagePlan::forStep(engine, 20, engine.shownDate()).pages().front(),
                               p);
    });
    // The background has to be the first call, since a full rectangle painted later would cover
    // what was drawn before it.
    const DrawCall &first = device.calls().front();
    QCOMPARE(first.kind, DrawCall::Rect);
    QCOMPARE(first.rect, engine.page());
    QCOMPARE(first.brush.color(), PageTheme::of(Name::Dark).page);
    // The comparison above only ties the drawing to the table. This one makes sure the table's
    // colour is truly dark, at more than 10:1 against white.
    QVERIFY(contrastRatio(PageTheme::of(Name::Dark).page, Qt::white) > 10);
}

void TestPageStyle::chosenFontsEverywhere_data()
{
    QTest::addColumn<int>("number");
    for (const TemplateEntry &entry : templateTable())
        QTest::addRow("%d", entry.number) << entry.number;
}

// The chosen families replace the pages' own in every text, the small calendars' numbers in
// the numbers' family.
void TestPageStyle::chosenFontsEverywhere()
{
    QFETCH(int, number);
    // Two clearly different families, so that a text drawn in a font of the page's own is caught
    // by its family name.
    const QString words = QStringLiteral("DejaVu Serif");
    const QString numbers = QStringLiteral("Liberation Mono");
    PageEngine engine;
    setUpCanvas(engine, QDate(2027, 1, 1), number);
    changeSettings(engine, [&](PageSettings &s) {
        s.span = defaultSpan(number);
        s.wordsFont = words;
        s.numbersFont = numbers;
    });
    // As in drawnColoursAreNamed, the date follows the change of span so that shownDate() belongs
    // to the new settings.
    engine.setDate(QDate(2027, 1, 1));
    const PagePlan plan = PagePlan::forStep(engine, number, engine.shownDate());
    RecordingDevice device;
    record(device, [&](QPainter &p) {
        for (const PlannedPage &page : plan.pages())
            engine.drawPlannedPage(page, p);
    });
    const auto texts = device.select(DrawCall::Text);
    QVERIFY(!texts.empty());
    // A text may use either family, so this loop does not tell whether words and numbers were
    // swapped.
    for (const DrawCall &text : texts)
        QVERIFY2(text.font.family() == words || text.font.family() == numbers,
                 qPrintable(text.text + QLatin1Char(' ') + text.font.family()));
    const auto withFamily = [&](const QString &family) {
        return std::count_if(texts.cbegin(), texts.cend(),
                             [&](const DrawCall &c) { return c.font.family() == family; });
    };
    // The words' family has to appear on every template. The numbers' family is not demanded, so a
    // template without small calendars passes too.
    QVERIFY(withFamily(words) > 0);
}

// A saved PDF holds the chosen families as embedded fonts, whatever the pages' own would be.
void TestPageStyle::pdfEmbedsChosenFonts()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fonts.pdf"));
    // One day of template 0 is enough, as start and end are the same date. The export goes through
    // the command line, so the font options are tested along with the writing of the file.
    const CliRun run = runCli({ "--export", file, "--template", "0", "--from", "2027-03-01",
                                "--to", "2027-03-01", "--font-words", "DejaVu Serif",
                                "--font-numbers", "Liberation Mono" });
    QVERIFY2(run.code == 0, qPrintable(run.err));

    QPDF pdf;
    pdf.processFile(file.toLocal8Bit().constData());
    // A set, because the same font can be listed by several pages.
    std::set<std::string> embedded;
    for (QPDFObjectHandle page : pdf.getAllPages()) {
        QPDFObjectHandle fonts = page.getKey("/Resources").getKey("/Font");
        // getKey gives a null object for a missing key, so a page without fonts is skipped here
        // and not treated as an error.
        if (!fonts.isDictionary())
            continue;
        for (const std::string &key : fonts.getKeys()) {
            QPDFObjectHandle font = fonts.getKey(key);
            // A composite font names its glyphs' font through its descendant.
            QPDFObjectHandle described = font;
            // A composite font has no descriptor of its own; PDF allows it exactly one descendant,
            // so item 0 is the whole list.
            if (font.getKey("/DescendantFonts").isArray())
                described = font.getKey("/DescendantFonts").getArrayItem(0);
            QPDFObjectHandle descriptor = described.getKey("/FontDescriptor");
            // A descriptor alone only describes a font. One of the three font file keys, whose
            // choice depends on the font format, shows that the glyphs are in the file. The name
            // is then taken from the outer font.
            if (descriptor.isDictionary()
                && (descriptor.hasKey("/FontFile2") || descriptor.hasKey("/FontFile3")
                    || descriptor.hasKey("/FontFile")))
                embedded.insert(font.getKey("/BaseFont").getName());
        }
    }
    // Searches within the name, because an embedded subset is usually written with a prefix, as in
    // "/ABCDEF+DejaVuSerif", and a style may follow. The family is given without spaces, as in a
    // PostScript name.
    const auto holds = [&](const char *family) {
        return std::any_of(embedded.cbegin(), embedded.cend(), [&](const std::string &name) {
            return name.find(family) != std::string::npos;
        });
    };
    // On failure the message is the number of embedded fonts found: 0 means that nothing was
    // embedded, more that other families were.
    QVERIFY2(holds("DejaVuSerif"), qPrintable(QString::number(embedded.size())));
    QVERIFY(holds("LiberationMono"));
}

QTEST_MAIN(TestPageStyle)
#include "tst_pagestyle.moc"
