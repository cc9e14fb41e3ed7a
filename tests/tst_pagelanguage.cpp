// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/translation.h"
#include "canvas/pageengine.h"
#include "settings/pagelanguage.h"
#include "settings/templatetable.h"
#include "canvasfixture.h"
#include "output/pageplan.h"

#include <QPainter>
#include <QPicture>
#include <QTest>
#include <QTranslator>

#include <optional>
#include <thread>

namespace {

// A Tuesday: the day page shows its weekday, its month and its captions.
const QDate day(2009, 3, 10);

// An unset variable gives a null string, which is handed on as the folder as it is, so the run's
// environment decides which catalogues the tests see.
QString catalogueFolder()
{
    return qEnvironmentVariable("TESSARAYS_BIN_DIR");
}

// Loads afresh on each call, so two calls with the same name need not share an object. The result
// is shared and const: several engines can hold one language and none can change it for the
// others.
std::shared_ptr<const PageLanguage> language(const QString &name)
{
    return PageLanguage::load(QLocale(name), catalogueFolder());
}

// Draws the day page (template 0) of day as an export does, through the page plan.
void drawDayPage(PageEngine &engine, QPainter &painter)
{
    const PagePlan plan = PagePlan::forStep(engine, 0, day);
    for (const PlannedPage &page : plan.pages())
        engine.drawPlannedPage(page, painter);
}

size_t count(const RecordingDevice &device, const QString &text)
{
    return device.texts(text).size();
}

// The texts drawn, in order and joined: a text that mixes scripts reaches the device in one
// piece per font when a fallback font supplies some of its characters.
QString drawnText(const RecordingDevice &device)
{
    // Nothing goes between the pieces, so "3月 2009" is found even when it was drawn as "3月" and "
    // 2009". Texts that merely follow each other run together as well, so a search here says
    // nothing about where one text ends.
    QString joined;
    for (const DrawCall &call : device.select(DrawCall::Text))
        joined += call.text;
    return joined;
}

// The application's catalogue and default locale, as the menus use them, for one test.
class MenuLanguage
{
public:
    explicit MenuLanguage(const QString &name)
    {
        // An empty name means untranslated menus: nothing is loaded or installed, and loaded keeps
        // its initial true so that a caller's check on it still passes.
        if (name.isEmpty())
            return;
        loaded = loadCatalogue(translator, name, catalogueFolder());
        QCoreApplication::installTranslator(&translator);
        // Only a QLocale made without a name after this call takes the new default, so a test
        // creates its MenuLanguage before its engine.
        QLocale::setDefault(QLocale(name));
    }
    // Runs on an early return too, since a failed QVERIFY or QCOMPARE returns from the test
    // function. The translator is taken out while it still exists; removing one that was never
    // installed does nothing. The environment that initTestCase set up is then put back for the
    // next row.
    ~MenuLanguage()
    {
        QCoreApplication::removeTranslator(&translator);
        initTestEnvironment();
    }
    // False only when a named catalogue could not be loaded. A test checks it first, because
    // without the catalogue its menus would stay English and the row would prove nothing.
    bool loaded = true;

private:
    QTranslator translator;
};

} // namespace

// Qt Test runs the slots in the order they are declared and calls a test once for each row its
// _data slot adds. A _data slot has to keep the name of its test plus that suffix, and its column
// names and types have to match the test's QFETCH lines.
class TestPageLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
    void pageTexts_data();
    void pageTexts();
    void catalogues_data();
    void catalogues();
    void pluralForms_data();
    void pluralForms();
    void copiesShareTheLanguage();
    void threadsDrawTheirOwnLanguage();
    void monthNames_data();
    void monthNames();
    void clockOfTheLanguage_data();
    void clockOfTheLanguage();
    void knownLocales_data();
    void knownLocales();
    void weekSpreadsAndLists_data();
    void weekSpreadsAndLists();
    void everyTemplateInPageLanguage_data();
    void everyTemplateInPageLanguage();
};

void TestPageLanguage::pageTexts_data()
{
    QTest::addColumn<QString>("menus");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("weekday");
    QTest::addColumn<QString>("month");

    QTest::newRow("German pages, English menus")
            << "" << "de_DE" << "Tagesaufgaben" << "Dienstag" << "März 2009";
    QTest::newRow("French pages, English menus")
            << "" << "fr_FR" << "Tâches du jour" << "mardi" << "mars 2009";
    // The caption falls back to the English source text, while the weekday and the month still
    // come from the locale, which needs no catalogue.
    QTest::newRow("Japanese pages: dates only, no catalogue")
            << "" << "ja_JP" << "Daily Tasks" << "火曜日" << "3月 2009";
    // The opposite direction: a German translator is installed in the application, yet the English
    // page must show the source text and not fall through to "Tagesaufgaben".
    QTest::newRow("English pages, German menus")
            << "de_DE" << "en_US" << "Daily Tasks" << "Tuesday" << "March 2009";
    QTest::newRow("French pages, German menus")
            << "de_DE" << "fr_FR" << "Tâches du jour" << "mardi" << "mars 2009";
    QTest::newRow("Austrian German: the catalogue of its language")
            << "" << "de_AT" << "Tagesaufgaben" << "Dienstag" << "März 2009";
    // With pages empty the test sets no language on the engine, so all three expected texts have
    // to come from the German menus.
    QTest::newRow("no page language follows the menus")
            << "de_DE" << "" << "Tagesaufgaben" << "Dienstag" << "März 2009";
}

void TestPageLanguage::pageTexts()
{
    QFETCH(QString, menus);
    QFETCH(QString, pages);
    QFETCH(QString, caption);
    QFETCH(QString, weekday);
    QFETCH(QString, month);

    const MenuLanguage menuLanguage(menus);
    QVERIFY(menuLanguage.loaded);
    PageEngine engine;
    setUpCanvas(engine, day);
    // The engine is left as setUpCanvas made it when the row names no page language, which is the
    // case where the page follows the menus.
    if (!pages.isEmpty())
        engine.setPageLanguage(language(pages));

    RecordingDevice device;
    record(device, [&](QPainter &p) { drawDayPage(engine, p); });
    QCOMPARE(count(device, caption), size_t(1));
    QCOMPARE(count(device, weekday), size_t(1));
    // Looked for in the joined text, unlike the caption and the weekday, because "3月 2009" mixes
    // scripts and may reach the device in pieces.
    QCOMPARE(drawnText(device).count(month), 1);
    // The captions of the other languages must be missing altogether. For the Japanese row the
    // caption is "Daily Tasks", so the German and the French one are each checked for zero. The
    // list is read as UTF-8 because of the accent in the French text.
    for (const char *other : { "Daily Tasks", "Tagesaufgaben", "Tâches du jour" }) {
        if (caption != QString::fromUtf8(other))
            QCOMPARE(count(device, QString::fromUtf8(other)), size_t(0));
    }

    // Outside a page the texts and dates are the application's again.
    QCOMPARE(PageEngine::tr("Daily Tasks"),
             QCoreApplication::translate("PageEngine", "Daily Tasks"));
    // QLocale numbers the days from Monday as 1, so Tuesday is 2. With German menus and French
    // pages this expects "Dienstag" although the page just drawn said "mardi", which shows that
    // drawing leaves no page language behind.
    QCOMPARE(PageEngine::formatDate(day, QStringLiteral("dddd")), QLocale().dayName(2));
}

// Each catalogue beside the program gives the page texts of its language.
void TestPageLanguage::monthNames_data()
{
    // The test formats 14 January 2027, a Thursday, in every row. Spaces and dashes at the ends of
    // a format belong to the expected text, since they must survive when the date itself is put
    // into the language's own order.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");

    // Polish, Czech and Russian name a month differently with a day and standing alone.
    QTest::newRow("Polish heading") << "pl_PL" << "MMMM" << "styczeń";
    QTest::newRow("Polish month and year") << "pl_PL" << "MMMM yyyy" << "styczeń 2027";
    QTest::newRow("Polish date") << "pl_PL" << "d MMMM yyyy" << "14 stycznia 2027";
    QTest::newRow("Polish weekday and date") << "pl_PL" << "dddd d MMMM" << "czwartek, 14 stycznia";
    // The choice between "styczeń" and "stycznia" depends on a day being in the format. Here the d
    // stands in quotes and is plain text, so the standalone form has to stay.
    QTest::newRow("a quoted d is no day") << "pl_PL" << "MMMM '(d)'" << "styczeń (d)";
    QTest::newRow("Czech heading") << "cs_CZ" << " MMMM" << " leden";
    QTest::newRow("Russian date") << "ru_RU" << "d MMMM" << "14 января";
    QTest::newRow("Russian heading") << "ru_RU" << "MMMM yyyy" << "январь 2027";
    QTest::newRow("English") << "en_GB" << "MMMM yyyy" << "January 2027";
    // Other languages write a date in their own order and punctuation.
    QTest::newRow("German date") << "de_DE" << "dddd d MMMM" << "Donnerstag, 14. Januar";
    QTest::newRow("German long date") << "de_DE" << "dddd d MMMM yyyy"
                                      << "Donnerstag, 14. Januar 2027";
    QTest::newRow("German short date") << "de_DE" << " ddd d MMM" << " Do., 14. Jan.";
    // The open end of a range: the day and the month take German punctuation, and the trailing " -
    // " is kept so that the end date can follow it.
    QTest::newRow("German start of a range") << "de_DE" << "d MMM - " << "14. Jan. - ";
    QTest::newRow("Spanish long date") << "es_ES" << "dddd d MMMM yyyy"
                                       << "jueves, 14 de enero de 2027";
    QTest::newRow("French long date") << "fr_FR" << "dddd d MMMM yyyy" << "jeudi 14 janvier 2027";
    QTest::newRow("Polish long date") << "pl_PL" << "dddd d MMMM yyyy"
                                      << "czwartek, 14 stycznia 2027";
    // The order of the format is kept here, without the commas and the month-first order of a
    // usual American long date.
    QTest::newRow("English keeps its forms") << "en_US" << "dddd d MMMM yyyy"
                                             << "Thursday 14 January 2027";
    QTest::newRow("English short date") << "en_GB" << " ddd d MMM" << " Thu 14 Jan";
}

void TestPageLanguage::monthNames()
{
    QFETCH(QString, locale);
    QFETCH(QString, format);
    QFETCH(QString, text);

    const auto pages = language(locale);
    // formatDate is static and has no engine to ask, so the language reaches it through this
    // scope. The scope is given a bare pointer; pages is declared before it and so outlives it.
    const PageLanguage::Scope scope(pages.get());
    QCOMPARE(PageEngine::formatDate(QDate(2027, 1, 14), format), text);
}

void TestPageLanguage::clockOfTheLanguage_data()
{
    // The label of 14:00 tells the clocks apart: "2" counts 12 hours, "14" counts 24. The rows fix
    // the setting's values as 0 for no label, 1 for 12 hours, 2 for 24 hours and 3 for the
    // language's habit.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("chosen"); // the clock setting; 3 the page language's
    QTest::addColumn<QString>("label"); // of 14:00

    QTest::newRow("English keeps 12 hours") << "en_US" << 3 << "2";
    QTest::newRow("British English too") << "en_GB" << 3 << "2";
    QTest::newRow("no language, as on a bare system") << "C" << 3 << "2";
    QTest::newRow("German counts 24") << "de_DE" << 3 << "14";
    QTest::newRow("French counts 24") << "fr_FR" << 3 << "14";
    QTest::newRow("Polish counts 24") << "pl_PL" << 3 << "14";
    QTest::newRow("a chosen 12-hour clock in German") << "de_DE" << 1 << "2";
    QTest::newRow("a chosen 24-hour clock in English") << "en_US" << 2 << "14";
    QTest::newRow("no clock") << "de_DE" << 0 << "";
}

// Unless a clock is chosen, the hour labels count as the page language does.
void TestPageLanguage::clockOfTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(int, chosen);
    QFETCH(QString, label);

    // "C" stands for a system without a language: no page language and the C locale.
    struct DefaultLocale
    {
        // Default construction copies the default locale of that moment, so restore has to be
        // created before setDefault is called below. Its destructor puts the locale back even when
        // the comparison fails and returns early.
        QLocale previous;
        ~DefaultLocale() { QLocale::setDefault(previous); }
    } restore;
    if (locale == QLatin1String("C"))
        QLocale::setDefault(QLocale::c());
    PageEngine engine;
    setUpCanvas(engine, day);
    changeSettings(engine, [&](PageSettings &s) {
        // The row's "C" is only a marker; the settings get an empty name for it, which leaves the
        // C default locale set above to decide the clock.
        s.locale = locale == QLatin1String("C") ? QString() : locale;
        s.clock = chosen;
    });
    // The label is asked for directly and not while a page is drawn, so the test opens the scope
    // itself. It holds a bare pointer, so the engine must keep this language until the scope ends;
    // no change of settings belongs after this line.
    const PageLanguage::Scope scope(engine.pageLanguage().get());
    QCOMPARE(engine.hourLabel(QTime(14, 0)), label);
}

void TestPageLanguage::catalogues_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("caption");

    QTest::newRow("German") << "de" << "Tagesaufgaben";
    QTest::newRow("French") << "fr" << "Tâches du jour";
    QTest::newRow("Spanish") << "es" << "Tareas del día";
    QTest::newRow("Italian") << "it" << "Attività del giorno";
    QTest::newRow("Dutch") << "nl" << "Dagtaken";
    QTest::newRow("Portuguese") << "pt" << "Tarefas do dia";
    QTest::newRow("Polish") << "pl" << "Zadania dnia";
    QTest::newRow("Swedish") << "sv" << "Dagens uppgifter";
}

void TestPageLanguage::catalogues()
{
    QFETCH(QString, locale);
    QFETCH(QString, caption);

    // The catalogues are listed by bare language code, as the rows name them, so "de" is expected
    // and not "de_DE".
    QVERIFY(catalogueLocales(catalogueFolder()).contains(locale));
    const std::shared_ptr<const PageLanguage> pageLanguage = language(locale);
    QVERIFY(pageLanguage->hasCatalogue());
    // The null pointer means no disambiguation and -1 means no count, as in Qt's own translate.
    QCOMPARE(pageLanguage->translate("PageEngine", "Daily Tasks", nullptr, -1), caption);
    // The caller fills the week number in for %1, so a translation that lost or doubled the mark
    // would print a wrong caption.
    QCOMPARE(pageLanguage->translate("PageEngine", "Week %1", nullptr, -1).count(u"%1"), 1);
    // A text the catalogue lacks stays in English.
    QCOMPARE(pageLanguage->translate("PageEngine", "No such text", nullptr, -1),
             QStringLiteral("No such text"));
    // Counts are filled in even for a text without a translation. %n gives the bare digits and %Ln
    // the digits as the locale groups them: in German the result is "12345 of 12.345".
    QCOMPARE(pageLanguage->translate("PageEngine", "%n of %Ln", nullptr, 12345),
             QStringLiteral("12345 of ") + pageLanguage->locale().toString(12345));
}

void TestPageLanguage::pluralForms_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("text");

    QTest::newRow("Polish, one") << "pl" << 1 << "Zapisano 1 stronę do %1";
    QTest::newRow("Polish, few") << "pl" << 3 << "Zapisano 3 strony do %1";
    QTest::newRow("Polish, many") << "pl" << 5 << "Zapisano 5 stron do %1";
    // The last digit alone does not decide the Polish form: 12 ends in 2 like 22 but takes
    // "stron", as 5 does, while 22 takes "strony", as 3 does.
    QTest::newRow("Polish, 12 is many") << "pl" << 12 << "Zapisano 12 stron do %1";
    QTest::newRow("Polish, 22 is few") << "pl" << 22 << "Zapisano 22 strony do %1";
    QTest::newRow("Spanish, one") << "es" << 1 << "Se escribió 1 página en %1";
    QTest::newRow("Spanish, other") << "es" << 2 << "Se escribieron 2 páginas en %1";
    QTest::newRow("Swedish, other") << "sv" << 7 << "Skrev 7 sidor till %1";
}

// The catalogues count as their languages do; Polish has three forms.
void TestPageLanguage::pluralForms()
{
    QFETCH(QString, locale);
    QFETCH(int, pages);
    QFETCH(QString, text);

    // The count both picks the form and replaces %n. %1 stays in the result, because the file name
    // is put in later by whoever asks for the text. The context differs from the page texts', so
    // the catalogue also serves the window's messages.
    QCOMPARE(language(locale)->translate("RenderArea", "Wrote %n pages to %1", nullptr, pages),
             text);
}

// A copy of the engine, as an export takes, keeps the language; changing the copy's leaves
// the original alone.
void TestPageLanguage::copiesShareTheLanguage()
{
    PageEngine engine;
    setUpCanvas(engine, day);
    engine.setPageLanguage(language(QStringLiteral("de_DE")));
    PageEngine copy = engine;
    // Compares the pointers, so the copy has to hold the very same language object and not an
    // equal one loaded again.
    QCOMPARE(copy.pageLanguage(), engine.pageLanguage());

    copy.setPageLanguage(language(QStringLiteral("fr_FR")));
    RecordingDevice device;
    // The original is drawn after the copy got its French, so a language shared by more than the
    // pointer would show up here as a missing German caption.
    record(device, [&](QPainter &p) { drawDayPage(engine, p); });
    QCOMPARE(count(device, QStringLiteral("Tagesaufgaben")), size_t(1));
    record(device, [&](QPainter &p) { drawDayPage(copy, p); });
    QCOMPARE(count(device, QStringLiteral("Tâches du jour")), size_t(1));
}

// Two engines drawing at once on two threads each draw in their own language.
void TestPageLanguage::threadsDrawTheirOwnLanguage()
{
    constexpr int pages = 5;
    PageEngine german;
    setUpCanvas(german, day);
    german.setPageLanguage(language(QStringLiteral("de_DE")));
    PageEngine french = german;
    french.setPageLanguage(language(QStringLiteral("fr_FR")));

    // Pictures may be drawn on any thread; they are played back here into the recorder.
    QPicture germanPages;
    QPicture frenchPages;
    // The engine is taken by value, so each thread draws with a copy of its own. The picture is
    // passed by address and must live until the join. The painter ends with the function, so the
    // picture is complete by the time its thread has been joined.
    const auto drawPages = [](PageEngine engine, QPicture *picture) {
        QPainter painter(picture);
        for (int i = 0; i < pages; ++i)
            drawDayPage(engine, painter);
    };
    std::thread germanThread(drawPages, german, &germanPages);
    std::thread frenchThread(drawPages, french, &frenchPages);
    // Both joins come before anything is checked: a failed QCOMPARE returns at once, and
    // destroying a thread that is still joinable would end the program.
    germanThread.join();
    frenchThread.join();

    RecordingDevice device;
    record(device, [&](QPainter &p) { germanPages.play(&p); });
    QCOMPARE(count(device, QStringLiteral("Tagesaufgaben")), size_t(pages));
    QCOMPARE(count(device, QStringLiteral("Dienstag")), size_t(pages));
    QCOMPARE(count(device, QStringLiteral("Tâches du jour")), size_t(0));
    // The recorder is used again, and the German count of 0 below holds only because record starts
    // from an empty list of calls.
    record(device, [&](QPainter &p) { frenchPages.play(&p); });
    QCOMPARE(count(device, QStringLiteral("Tâches du jour")), size_t(pages));
    QCOMPARE(count(device, QStringLiteral("mardi")), size_t(pages));
    QCOMPARE(count(device, QStringLiteral("Tagesaufgaben")), size_t(0));
}

void TestPageLanguage::knownLocales_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("locale"); // empty: refused

    QTest::newRow("language and territory") << "de_DE" << "de_DE";
    QTest::newRow("Japanese") << "ja_JP" << "ja_JP";
    QTest::newRow("language alone") << "fr" << "fr_FR";
    QTest::newRow("BCP 47 dash") << "pt-BR" << "pt_BR";
    QTest::newRow("another territory") << "de_AT" << "de_AT";
    QTest::newRow("with a script") << "sr_Latn_RS" << "sr_Latn_RS";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("C") << "C" << "";
    QTest::newRow("unknown language") << "xx_YY" << "";
    QTest::newRow("unknown territory") << "de_XX" << "";
    // Both codes exist, but not as a pair, so a check of each part alone would not be enough to
    // refuse it.
    QTest::newRow("territory without that language") << "de_JP" << "";
    QTest::newRow("unknown script") << "sr_Xxxx_RS" << "";
    QTest::newRow("a word") << "german" << "";
    QTest::newRow("too many parts") << "de_DE_DE_DE" << "";
}

void TestPageLanguage::knownLocales()
{
    QFETCH(QString, name);
    QFETCH(QString, locale);

    const std::optional<QLocale> known = knownLocale(name);
    // A refusal has to show as an empty optional. QLocale itself always yields some locale, the C
    // locale for a name it cannot read, so comparing locales alone could not tell "xx_YY" from an
    // accepted name.
    QCOMPARE(known.has_value(), !locale.isEmpty());
    if (known)
        QCOMPARE(*known, QLocale(locale));
}

void TestPageLanguage::weekSpreadsAndLists_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("texts");

    // 8 March 2027 is a Monday. Week 1 of that year starts on Monday 4 January, 63 days or nine
    // weeks earlier, which makes this week 10.
    QTest::newRow("horizontal week in German") << 111 << "de_DE" << QDate(2027, 3, 8)
                                               << QStringList { "Notizen", "Woche 10", "Montag" };
    QTest::newRow("columns in Polish")
            << 115 << "pl_PL" << QDate(2027, 3, 8)
            << QStringList { "Następny tydzień", "Tydzień 10", "poniedziałek" };
    QTest::newRow("to-do list in French")
            << 51 << "fr_FR" << QDate(2027, 3, 10) << QStringList { "Priorité", "Échéance" };
    QTest::newRow("goal in Swedish")
            << 52 << "sv_SE" << QDate(2027, 3, 1) << QStringList { "Mål", "Varför", "Belöning" };
    QTest::newRow("year in pixels in Dutch")
            << 60 << "nl_NL" << QDate(2027, 1, 1) << QStringList { "Jaar in pixels 2027" };
}

// The captions of the week spreads, checklists and charts come in the page language, with
// its day names and week numbers.
void TestPageLanguage::weekSpreadsAndLists()
{
    QFETCH(int, number);
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QFETCH(QStringList, texts);

    PageEngine engine;
    setUpCanvas(engine, date, number);
    engine.setPageLanguage(language(locale));
    // The plan is made from the engine after its language is set, and the same engine then draws
    // the pages.
    const PagePlan plan = PagePlan::forStep(engine, number, date);
    RecordingDevice device;
    record(device, [&](QPainter &p) {
        for (const PlannedPage &page : plan.pages())
            engine.drawPlannedPage(page, p);
    });
    // At least once and not exactly once, since a spread may repeat a caption on its pages. The
    // message names the text that was missing.
    for (const QString &text : texts)
        QVERIFY2(count(device, text) >= 1, qPrintable(text));
}

namespace {

// The texts of every page of a template for two dates (a year's turn and a six-week month),
// drawn in French with the application in menus (and its default title made there).
QStringList frenchPageTexts(int number, const QString &menus)
{
    // Has to be in place before the engine is set up, so that a default title made from the
    // application's language would come out in that language.
    const MenuLanguage menuLanguage(menus);
    PageEngine engine;
    setUpCanvas(engine, QDate(2027, 1, 1), number);
    changeSettings(engine, [&](PageSettings &s) { s.span = defaultSpan(number); });
    engine.setPageLanguage(language(QStringLiteral("fr_FR")));
    QStringList texts;
    // 28 December 2026 is a Monday whose week runs into 2027. 1 August 2027 is a Sunday, so in
    // weeks from Monday its 31 days take one day, four full weeks and two more days: six rows.
    for (const QDate &date : { QDate(2026, 12, 28), QDate(2027, 8, 1) }) {
        engine.setDate(date);
        const PagePlan plan = PagePlan::forStep(engine, number, engine.shownDate());
        RecordingDevice device;
        record(device, [&](QPainter &p) {
            for (const PlannedPage &page : plan.pages())
                engine.drawPlannedPage(page, p);
        });
        for (const DrawCall &call : device.select(DrawCall::Text))
            texts << call.text;
    }
    return texts;
}

} // namespace

void TestPageLanguage::everyTemplateInPageLanguage_data()
{
    QTest::addColumn<int>("number");
    // The rows come from the table itself, so a template added there is tested without a change
    // here.
    for (const TemplateEntry &entry : templateTable())
        QTest::addRow("%d", entry.number) << entry.number;
}

// Every text of a page follows the page language: with German menus the French pages are
// word for word those drawn with English menus.
void TestPageLanguage::everyTemplateInPageLanguage()
{
    QFETCH(int, number);

    // The first call's MenuLanguage is gone when it returns, so the second run starts from the
    // plain test environment.
    const QStringList english = frenchPageTexts(number, QString());
    const QStringList german = frenchPageTexts(number, QStringLiteral("de_DE"));
    // Two empty lists would compare equal, so a template that drew no text would otherwise pass.
    QVERIFY(!english.isEmpty());
    QCOMPARE(german, english);
    // Equal lists do not show that the texts are French: an English "Title" left in both runs
    // would match itself. The words are therefore also searched for, as parts of any text.
    for (const char *word : { "Kalenderjahr", "Titel", "Title", "Calendar Year" })
        QVERIFY2(!english.join(QLatin1Char(' ')).contains(QString::fromUtf8(word)), word);
}

// The class is declared in a source file, so its moc output has to be included after it for the
// slots to be found and linked.
QTEST_MAIN(TestPageLanguage)
#include "tst_pagelanguage.moc"
