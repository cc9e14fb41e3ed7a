#include "app/calendarfilespanel.h"
#include "canvas/pageengine.h"
#include "settings/settingsfile.h"
#include "settings/settingsoptions.h"
#include "canvasfixture.h"
#include "events/eventcalendar.h"
#include "events/holidaytables.h"
#include "settings/printsettings.h"
#include "templates/monthpage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QPainter>
#include <QTest>

#include <map>
#include <set>

namespace {

// The data set's own holidays by place and year, as "yyyy-MM-dd name" lines.
std::map<std::pair<QString, int>, std::set<QString>> referenceHolidays()
{
    std::map<std::pair<QString, int>, std::set<QString>> reference;
    QFile file(QStringLiteral(TESSARAYS_FIXTURES "/holidays-reference.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return reference;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString code = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1);
        reference[{ code, rest.left(4).toInt() }].insert(rest);
    }
    return reference;
}

} // namespace

class TestHolidays : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
    void tablesGiveTheDataSetsDates();
    void namesInThePageLanguage_data();
    void namesInThePageLanguage();
    void codes_data();
    void codes();
    void drawnAsSpecialDates();
    void keptInSettingsFiles();
    void designerFollowsPageLanguage();
};

// Every holiday of the sampled places and years, and no other, with the same name.
void TestHolidays::tablesGiveTheDataSetsDates()
{
    const auto reference = referenceHolidays();
    QVERIFY(reference.size() >= 10);
    for (const auto &[place, expected] : reference) {
        const auto &[code, year] = place;
        std::set<QString> fromTables;
        for (const Holiday &holiday :
             HolidayTables::holidays(code, QDate(year, 1, 1), QDate(year, 12, 31), QString()))
            fromTables.insert(holiday.date.toString(Qt::ISODate) + QLatin1Char(' ')
                              + holiday.name);
        if (fromTables != expected) {
            QStringList missing;
            QStringList extra;
            for (const QString &entry : expected)
                if (!fromTables.count(entry))
                    missing << entry;
            for (const QString &entry : fromTables)
                if (!expected.count(entry))
                    extra << entry;
            QFAIL(qPrintable(QStringLiteral("%1 %2: missing %3; not in the data set %4")
                                     .arg(code)
                                     .arg(year)
                                     .arg(missing.join(QStringLiteral(", ")),
                                          extra.join(QStringLiteral(", ")))));
        }
    }
}

void TestHolidays::namesInThePageLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");

    QTest::newRow("German holiday in French")
            << "DE-BY" << QDate(2027, 1, 1) << "fr" << QStringLiteral("Nouvel An");
    QTest::newRow("in the country's language")
            << "DE-BY" << QDate(2027, 1, 1) << QString() << QStringLiteral("Neujahr");
    QTest::newRow("a language the data lacks: the country's")
            << "GR" << QDate(2027, 10, 28) << "sv"
            << QStringLiteral("Επέτειος του Όχι");
    QTest::newRow("US in English")
            << "US" << QDate(2027, 7, 5) << "en"
            << QStringLiteral("Independence Day (substitute day)");
}

void TestHolidays::namesInThePageLanguage()
{
    QFETCH(QString, code);
    QFETCH(QDate, date);
    QFETCH(QString, language);
    QFETCH(QString, name);
    const QList<Holiday> holidays = HolidayTables::holidays(code, date, date, language);
    QCOMPARE(holidays.size(), 1);
    QCOMPARE(holidays.first().name, name);
}

void TestHolidays::codes_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("error"); // part of the message; empty when taken
    QTest::addColumn<QStringList>("taken");

    QTest::newRow("country and states") << "us" << QString() << QStringList { "US" };
    QTest::newRow("state") << "GB-SCT" << QString() << QStringList { "GB-SCT" };
    QTest::newRow("unknown state: its country's codes")
            << "DE-XY" << "the nearest codes are DE-" << QStringList();
    QTest::newRow("unknown country") << "QQ" << "no public holidays are known for QQ"
                                     << QStringList();
}

void TestHolidays::codes()
{
    QFETCH(QString, given);
    QFETCH(QString, error);
    QFETCH(QStringList, taken);
    PageSettings settings;
    PrintSettings print;
    const QString message = SettingsOptions::read(
            SettingsOptions::fromArguments({ "--holidays=" + given, "--from=2027-01-01" }),
            settings, print);
    if (error.isEmpty()) {
        QVERIFY2(message.isEmpty(), qPrintable(message));
        QCOMPARE(settings.holidays, taken);
        return;
    }
    QVERIFY2(message.contains(error), qPrintable(message));
    // Five codes are offered, each one the tables have.
    const QStringList offered =
            message.section(QStringLiteral("are "), -1).split(QStringLiteral(", "));
    QCOMPARE(offered.size(), 5);
    for (const QString &code : offered)
        QVERIFY2(!HolidayTables::knownCode(code).isEmpty(), qPrintable(code));
}

// The holidays reach the pages as all-day special dates, in the page language.
void TestHolidays::drawnAsSpecialDates()
{
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2027, 7, 1), 20);
    changeSettings(canvas, [](PageSettings &settings) {
        settings.holidays = QStringList { "US" };
        settings.locale = QStringLiteral("en_US");
    });
    EventCalendar calendar;
    QVERIFY(loadEventCalendar(canvas.settings(), calendar).isEmpty());
    canvas.setEventCalendar(calendar);
    canvas.coverEvents(20, QDate(2027, 7, 1));
    canvas.setDate(QDate(2027, 7, 1));
    QVERIFY(canvas.hasAllDayEventOn(QDate(2027, 7, 5)));
    QVERIFY(!canvas.hasAllDayEventOn(QDate(2027, 7, 6)));

    RecordingDevice device;
    record(device, [&](QPainter &painter) { drawMonthPage(canvas, painter, true); });
    const std::vector<DrawCall> texts = device.select([](const DrawCall &call) {
        return call.kind == DrawCall::Text && call.text.startsWith(QLatin1String("Independence"));
    });
    QVERIFY(!texts.empty());
}

// A settings file holds the codes as a list and the moon as a flag, and gives them back.
void TestHolidays::keptInSettingsFiles()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("holidays.json"));
    const PresetValues values { { "holidays", { "DE-BY", "GB-SCT" } }, { "moon", {} } };
    QString error;
    QVERIFY2(PresetFile::write(fileName, values, error), qPrintable(error));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(object.value(QStringLiteral("holidays")).toArray().size(), 2);
    QCOMPARE(object.value(QStringLiteral("moon")).toBool(), true);

    PresetValues read;
    QStringList ignored;
    QVERIFY2(PresetFile::read(fileName, read, ignored, error), qPrintable(error));
    QCOMPARE(read, values);
    PageSettings settings;
    PrintSettings print;
    QVERIFY(SettingsOptions::read(read, settings, print).isEmpty());
    QCOMPARE(settings.holidays, QStringList({ "DE-BY", "GB-SCT" }));
    QVERIFY(settings.moon);
}

// The designer names the holidays again when the page language changes.
void TestHolidays::designerFollowsPageLanguage()
{
    SpecialDatesPanel panel;
    int reads = 0;
    EventCalendar calendar;
    connect(&panel, &SpecialDatesPanel::calendarRead, this, [&](const EventCalendar &given) {
        ++reads;
        calendar = given;
    });
    const QDate newYear(2027, 1, 1);
    const auto shownName = [&]() {
        calendar.expand(newYear, newYear);
        const QList<EventOccurrence> shown = calendar.occurrencesOn(newYear);
        return shown.isEmpty() ? QString() : shown.first().summary;
    };
    PageSettings settings;
    settings.locale = QStringLiteral("de_DE");
    settings.holidays = QStringList { "DE-BY" };
    panel.followSettings(settings);
    panel.setSettings(settings);
    QVERIFY(reads > 0);
    QCOMPARE(shownName(), QStringLiteral("Neujahr"));

    settings.locale = QStringLiteral("fr_FR");
    panel.followSettings(settings);
    QCOMPARE(shownName(), QStringLiteral("Nouvel An"));
    // Other changes read nothing again.
    const int before = reads;
    settings.spacingMm = 5;
    panel.followSettings(settings);
    QCOMPARE(reads, before);
}

QTEST_MAIN(TestHolidays)
#include "tst_holidays.moc"
