// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mywindow.h"
#include "app/renderarea.h"
#include "settings/translation.h"
#include "canvas/pageengine.h"
#include "settings/pagetables.h"
#include "canvasfixture.h"
#include "clirun.h"
#include "cli/batchexport.h"
#include "output/ordereddrawing.h"
#include "output/pageplan.h"
#include "output/plannercollection.h"
#include "output/plannerlinks.h"
#include "settings/plannersections.h"
#include "output/plannersink.h"
#include "output/plannertabs.h"
#include "templates/quarterpage.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <tuple>

namespace {

// The engine as the command line sets it up for a planner of first to last on a device.
PageEngine plannerEngine(const QDate &first, const QDate &last,
                         const QString &paper = QStringLiteral("remarkable2"),
                         const QStringList &options = {})
{
    // The settings come from BatchExport's own configure(), fed with an argument list that starts
    // with the program's name as a real command line does. The tests thus plan with the margins,
    // week start and tabs that a run with the same options would get, not with a second set kept
    // by hand here.
    PageEngine engine;
    // The stream writes into this string, so the string is declared first and outlives it. The
    // command gets the same stream for both its outputs, and whatever it reports ends up here in
    // one piece.
    QString messages;
    QTextStream stream(&messages);
    BatchExport command(stream, stream, false);
    // The caller's options follow the fixed ones, so a test can add --tabs, --hand, --notes-style
    // or --week-start without repeating the range and the paper. Dates are written in ISO form,
    // which does not depend on the default locale that some tests change.
    const bool ok = command.configure(
            QStringList { QStringLiteral("tessarays"), QStringLiteral("--export"),
                          QStringLiteral("x.pdf"), QStringLiteral("--paper"), paper,
                          QStringLiteral("--from"), first.toString(Qt::ISODate),
                          QStringLiteral("--to"), last.toString(Qt::ISODate) }
                    + options,
            engine);
    // A refused option does not stop the test here, because QVERIFY needs a void function to
    // return from. The message goes to the test log as a warning and the engine is returned as it
    // stands, so look for this warning first when many comparisons of one test fail together.
    if (!ok)
        qWarning("%s", qPrintable(messages));
    return engine;
}

// One call of the engine's link collector, kept as it came: where the item lies on the page, what
// kind of page it asks for and for which date. Turning target and date into a page number is
// PlannerIndex's work and is tested apart from the drawing.
struct Reported
{
    // In the page's own dots. reportsFollowThePainter() holds the engine to this whatever
    // transform the painter has.
    QRectF rect;
    LinkTarget target;
    QDate date;
};

// The items the page of a template on date reports, drawn with the painter's transform.
std::vector<Reported> reportedItems(PageEngine engine, int templateNumber, const QDate &date,
                                    const QTransform &transform = QTransform(), int pageIndex = 0)
{
    // The collector below keeps a reference to this local vector, so it must not be called after
    // the function returns. The engine is taken by value for that reason: the collector is set on
    // the copy, which ends with the call.
    std::vector<Reported> items;
    engine.setLinkCollector([&items](const QRectF &rect, LinkTarget target, const QDate &day) {
        items.push_back({ rect, target, day });
    });
    // The plan covers a single step of one template. A single page template gives index 0, a
    // spread gives 0 for the left page and 1 for the right one, which is how pageIndex picks the
    // side to draw.
    const PagePlan plan = PagePlan::forStep(engine, templateNumber, date);
    RecordingDevice device;
    // The drawing itself is thrown away with the device; it has to run because the items are
    // reported while the page is drawn. The transform is set before the page is drawn, so that the
    // engine starts from it as it would on a scaled view.
    record(device, [&](QPainter &painter) {
        painter.setTransform(transform);
        engine.drawPlannedPage(plan.at(pageIndex), painter);
    });
    return items;
}

// The count is turned into an int because QCOMPARE wants the same type on both sides, and the
// expected numbers in this file are plain ints.
int countOf(const std::vector<Reported> &items, LinkTarget target)
{
    return int(std::count_if(items.begin(), items.end(),
                             [target](const Reported &item) { return item.target == target; }));
}

// Pages of the 2028 planner "30,20,10,0" with weeks from Monday: the year page, twelve month
// pages, 53 week pages from Monday 27 December 2027, then a page for each of the 366 days.
constexpr int firstMonthPage = 1;
// The offsets follow from the section sizes: 1 year page and 12 month pages put the weeks at 1 +
// 12 = 13, and 53 weeks put the days at 13 + 53 = 66. The last of 366 days is then page 431 of
// 432, counting from 0. They hold for this section list and this year alone; tests with other
// lists work out their own.
constexpr int firstWeekPage = 13;
constexpr int firstDayPage = 66;
const QDate firstWeek2028(2027, 12, 27);

// The year of the date is ignored, so the result is right for dates in 2028 only. March gives 1 +
// 3 - 1 = 3.
int monthPage(const QDate &date)
{
    return firstMonthPage + date.month() - 1;
}

// Whole weeks since the first Monday, so each date from Monday to Sunday gives the same page. 14
// March 2028 is 78 days after 27 December 2027, and 78 / 7 = 11 gives page 24. The division rounds
// towards zero, so a date shortly before that Monday would wrongly land on page 13; pass dates
// from the first week on.
int weekPage(const QDate &date)
{
    return firstWeekPage + int(firstWeek2028.daysTo(date) / 7);
}

// dayOfYear() counts from 1, hence the subtraction. 14 March 2028 is day 31 + 29 + 14 = 74 and
// lies on page 66 + 74 - 1 = 139; 31 December is day 366 and gives 431.
int dayPage(const QDate &date)
{
    return firstDayPage + date.dayOfYear() - 1;
}

// A word of a page as pdftotext finds it, in points from the page's top-left corner.
struct Word
{
    // The word as pdftotext separates it, so punctuation set against it belongs to it: "Planning:"
    // with its colon is one word. Phrases have to be looked for in PlannerFile::text() instead.
    QString text;
    QRectF box;
};

// The planner file read back: its link annotations with qpdf, its words with pdftotext.
class PlannerFile
{
public:
    // Reads the whole file at once and hands it to qpdf. A file that cannot be opened gives false;
    // one that qpdf can neither parse nor repair makes it throw instead. The name is kept because
    // words() runs pdftotext on the file itself, which must therefore stay on disk as long as
    // words are asked for.
    bool load(const QString &fileName)
    {
        name = fileName;
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // qpdf reads objects from this buffer when they are first asked for and does not copy it,
        // so the bytes live in a member and must not be changed or released while pdf is in use.
        data = file.readAll();
        pdf.processMemoryFile("planner", data.constData(), size_t(data.size()));
        pages = pdf.getAllPages();
        return true;
    }

    // Pages are counted from 0 throughout this class, as in PagePlan, so a page number of the plan
    // can be used here directly. Before load() the count is 0.
    int pageCount() const { return int(pages.size()); }

    // A field of the document's information dictionary.
    QString info(const char *key)
    {
        // qpdf returns a null object for a key that is missing, so an absent field comes back as
        // an empty string. getUTF8Value() takes care of the two text encodings a PDF string may
        // have, without which the German titles could not be compared.
        QPDFObjectHandle value = pdf.getTrailer().getKey("/Info").getKey(key);
        return value.isString() ? QString::fromStdString(value.getUTF8Value()) : QString();
    }

    // The titles of the top bookmarks, each followed by those of its first child's line.
    QStringList firstBookmarks()
    {
        // Follows /First from level to level and leaves the siblings under /Next alone. The list
        // therefore has one title for each level of the first branch, for example the year, its
        // first month and that month's first entry. The last bookmark has no /First, the key gives
        // null, and the loop ends.
        QStringList titles;
        QPDFObjectHandle item = pdf.getRoot().getKey("/Outlines").getKey("/First");
        while (item.isDictionary()) {
            titles << QString::fromStdString(item.getKey("/Title").getUTF8Value());
            item = item.getKey("/First");
        }
        return titles;
    }

    // The page labels' prefixes by their first page.
    std::map<int, QString> labels()
    {
        // /Nums is a flat array in which the first page of a label, counted from 0, is followed by
        // the label's dictionary. Hence the steps of two, and the test for i + 1, which leaves out
        // a last number without a dictionary. A file without labels gives an empty map, since the
        // array test comes before the length is asked for.
        std::map<int, QString> result;
        QPDFObjectHandle nums = pdf.getRoot().getKey("/PageLabels").getKey("/Nums");
        for (int i = 0; nums.isArray() && i + 1 < nums.getArrayNItems(); i += 2) {
            QPDFObjectHandle prefix = nums.getArrayItem(i + 1).getKey("/P");
            // A label without a prefix is kept with an empty string, so the size of the map still
            // tells how many labels the file has.
            result[int(nums.getArrayItem(i).getIntValue())]
                    = prefix.isString() ? QString::fromStdString(prefix.getUTF8Value())
                                        : QString();
        }
        return result;
    }

    // Turns the page object a destination names into a page number, by the object's number and
    // generation. A direct object has no identity to compare, so it gives -1, as does an indirect
    // object that is not among the pages.
    int pageIndex(QPDFObjectHandle object) const
    {
        if (!object.isIndirect())
            return -1;
        for (size_t i = 0; i < pages.size(); ++i) {
            if (pages[i].getObjGen() == object.getObjGen())
                return int(i);
        }
        return -1;
    }

    // The upper edge of the page's own media box, taken as the height. This is the height when the
    // box starts at 0; linkUnder() and the tests use it to turn positions counted from the top
    // into positions counted from the bottom.
    double pageHeight(int page) const
    {
        QPDFObjectHandle object = pages[size_t(page)];
        return object.getKey("/MediaBox").getArrayAsRectangle().ury;
    }

    // Each link of a page: its rectangle in points (x, y up from the bottom-left corner,
    // normalised) and the page its destination opens whole, -1 for anything else.
    std::vector<std::pair<QRectF, int>> links(int page) const
    {
        // The order is that of the page's /Annots array, and links that share a place or a target
        // are all listed. Counting tests rely on that, for example those that want exactly one
        // link back to a day.
        std::vector<std::pair<QRectF, int>> result;
        QPDFObjectHandle object = pages[size_t(page)];
        QPDFObjectHandle annots = object.getKey("/Annots");
        if (!annots.isArray())
            return result;
        for (QPDFObjectHandle annotation : annots.getArrayAsVector()) {
            // Annotations of another kind are passed over, so the result can be shorter than the
            // array.
            if (!annotation.getKey("/Subtype").isNameAndEquals("/Link"))
                continue;
            // The corners of /Rect may come in either order, hence normalized() below. Since y
            // grows upwards here, QRectF's top() is the lower edge of the link on the paper and
            // bottom() the upper one; tests that ask for a link near the top of the page depend on
            // this.
            const QPDFObjectHandle::Rectangle r = annotation.getKey("/Rect").getArrayAsRectangle();
            QPDFObjectHandle dest = annotation.getKey("/Dest");
            // Only a destination of the form [page /Fit] is resolved. Anything else, such as a
            // link with an action instead of a destination or a view with coordinates, stays -1,
            // and everyLinkLeadsToAnotherPageOfTheFile() then fails on it.
            int target = -1;
            if (dest.isArray() && dest.getArrayNItems() == 2
                && dest.getArrayItem(1).isNameAndEquals("/Fit"))
                target = pageIndex(dest.getArrayItem(0));
            result.emplace_back(QRectF(QPointF(r.llx, r.lly), QPointF(r.urx, r.ury)).normalized(),
                                target);
        }
        return result;
    }

    // The page the link under the middle of a word leads to; -1 without one, -2 for two.
    int linkUnder(int page, const Word &word) const
    {
        // Words are measured down from the top and links up from the bottom, so y is mirrored. On
        // a page 596 points high, a word centred at y = 100 is looked for at 496.
        const QPointF middle(word.box.center().x(), pageHeight(page) - word.box.center().y());
        int found = -1;
        for (const auto &[rect, target] : links(page)) {
            // The first link found sets the result and a second one turns it into -2, which equals
            // no page number, so a comparison with a page also shows that no two links overlap
            // under the word. A link whose own destination is unresolved counts like no link at
            // all.
            if (rect.contains(middle))
                found = found == -1 ? target : -2;
        }
        return found;
    }

    // Runs pdftotext anew for each call, so callers that look up several words of one page keep
    // the result. pdftotext counts pages from 1, hence page + 1 for both the first and the last
    // page. When the program cannot be run the output is empty, and so is the list.
    std::vector<Word> words(int page) const
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"),
                      { QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page + 1),
                        QStringLiteral("-l"), QString::number(page + 1), name,
                        QStringLiteral("-") });
        process.waitForFinished();
        const QString html = QString::fromUtf8(process.readAllStandardOutput());
        // Compiled once for all calls. The four numbers are the left, top, right and bottom edges
        // in points. The text is taken as it stands in the XHTML output, so a character written
        // there as an entity is not turned back.
        static const QRegularExpression pattern(
                QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                               "yMax=\"([0-9.]+)\">([^<]*)</word>"));
        std::vector<Word> result;
        for (const QRegularExpressionMatch &match : pattern.globalMatch(html)) {
            result.push_back({ match.captured(5),
                               QRectF(QPointF(match.captured(1).toDouble(),
                                              match.captured(2).toDouble()),
                                      QPointF(match.captured(3).toDouble(),
                                              match.captured(4).toDouble())) });
        }
        return result;
    }

    // The words in pdftotext's order with single spaces between them. A phrase such as "Daily
    // Tasks" is found whatever the spacing on the page, provided its words follow each other in
    // that order.
    QString text(int page) const
    {
        QStringList all;
        for (const Word &word : words(page))
            all << word.text;
        return all.join(QLatin1Char(' '));
    }

private:
    QString name;
    // Declared before pdf, so that it is destroyed after it: pdf refers to these bytes until its
    // own end.
    QByteArray data;
    QPDF pdf;
    // The page objects in reading order; the position in this vector is the page number used by
    // all the methods. The handles belong to pdf and are destroyed before it.
    std::vector<QPDFObjectHandle> pages;
};

// Whole words with the same case: "14" does not find "2014" or "14,". A number still turns up once
// for each calendar that shows it, and callers narrow the result by place or by link.
std::vector<Word> wordsNamed(const std::vector<Word> &words, const QString &text)
{
    std::vector<Word> result;
    std::copy_if(words.begin(), words.end(), std::back_inserter(result),
                 [&text](const Word &word) { return word.text == text; });
    return result;
}

// The day number of date in its small calendar on the one-year page: below the month's title,
// in its column (the distance between the titles of two neighbouring months), above the next
// row of calendars or the "Special Dates" header.
std::vector<Word> dayNumberOnYearPage(const std::vector<Word> &words, const QDate &date)
{
    // A month's title, not the tab of the same name ("May") on the strip at the right.
    const auto titleOf = [&words](int month) {
        // The names are made with the default locale, so the page must be drawn in that language
        // for a title to be found.
        const std::vector<Word> found
                = wordsNamed(words, QLocale().monthName(month, QLocale::LongFormat));
        // With no word of that name min_element returns the end, and the empty rectangle stands
        // for a month that is not on the page.
        const auto leftmost = std::min_element(
                found.begin(), found.end(),
                [](const Word &a, const Word &b) { return a.box.left() < b.box.left(); });
        return leftmost != found.end() ? leftmost->box : QRectF();
    };
    const QRectF title = titleOf(date.month());
    // Half of this distance on either side of a title bounds its calendar, so neighbouring columns
    // do not overlap and no measure of the layout has to be written down here.
    const qreal column = titleOf(2).center().x() - titleOf(1).center().x();
    const std::vector<Word> special = wordsNamed(words, QStringLiteral("Special"));
    const qreal specialTop = special.empty() ? 0 : special.front().box.top();
    // The calendars stand three to a row, so the title three months later marks the start of the
    // next row: April bounds January, December bounds September. October to December have no such
    // row and end at the header. When the header is missing the limit is 0, nothing lies above it,
    // and the empty result makes the caller's count fail.
    const qreal bottom = date.month() <= 9 ? titleOf(date.month() + 3).top() : specialTop;
    std::vector<Word> result;
    // A number such as 14 is on the page at least once for each month. The column and the two
    // heights leave those of one calendar, and the caller checks that just one word remains.
    for (const Word &word : wordsNamed(words, QString::number(date.day()))) {
        const QPointF middle = word.box.center();
        if (std::abs(middle.x() - title.center().x()) < column / 2 && middle.y() > title.bottom()
            && middle.y() < bottom)
            result.push_back(word);
    }
    return result;
}

// Both programs are asked for together, although a test may need just one of them. The qpdf
// library used by PlannerFile is linked in and is not what is looked for here.
bool qpdfAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty()
            && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot with the same name
// and _data appended supplies the rows of the other. The first tests check the plan, the links and
// the tabs in memory; the later ones write files, or read the 2028 planner that initTestCase()
// makes once for all of them.
class TestPlanner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before all the tests. If it fails, Qt Test runs none of them, so the tests that read
    // file2028 need not check that it was loaded.
    void initTestCase();

    void sectionsOfThePlan();
    void spreadsKeepTwoPages();
    void sidesCountFromTheSectionStart();
    void everyYearHasItsPage_data();
    void everyYearHasItsPage();

    void yearPageReportsEveryDayAndMonth();
    void reportsFollowThePainter_data();
    void reportsFollowThePainter();
    void headingsLinkUp_data();
    void headingsLinkUp();

    void targets_data();
    void targets();
    void plainRangeHasNoTargets();
    void coveredLinksAreCutBack_data();
    void coveredLinksAreCutBack();
    void tapAreasGrow_data();
    void tapAreasGrow();

    void bookmarks();
    void bookmarksInThePageLanguage();
    void pageLabels();
    void weeksNamedByTheirDays_data();
    void weeksNamedByTheirDays();

    void notesSectionsInThePlan();
    void tabsOfEveryPage();
    void tabStripSide_data();
    void tabStripSide();
    void tabsDrawn();
    void notesPagesLinkBothWays();
    void coverLeadsThePlanner();
    void sectionListsReadBack_data();
    void sectionListsReadBack();
    void sectionListItems();
    void quarterPagesInThePlan();
    void quarterPageDrawn();
    void collectionsInThePlan_data();
    void collectionsInThePlan();
    void monthlyExtrasInThePlan();
    void tabsOfEveryKindOfPage();
    void shortStripsTakeLanes_data();
    void shortStripsTakeLanes();
    void newSectionsInTheFile();

    void fileWritten();
    void plannerPassesQpdfCheck();
    void plannerIsCompact();
    void everyLinkLeadsToAnotherPageOfTheFile();
    void headingLinksAreLargeEnoughToTap_data();
    void headingLinksAreLargeEnoughToTap();
    void datesLeadToTheirPages_data();
    void datesLeadToTheirPages();
    void headingsLeadToTheLargerSpan();
    void threadsMakeTheSameLinks();
    void runsArriveInOrder_data();
    void runsArriveInOrder();
    void cancelledPlannerLeavesNoFile();
    void progressOnATerminal_data();
    void progressOnATerminal();
    void longRunsAreAnnounced_data();
    void longRunsAreAnnounced();
    void pagesAreWrittenAsTheyAreDrawn();
    void fileInThePageLanguage();

    void refusedOptions_data();
    void refusedOptions();
    void devicePapers_data();
    void devicePapers();

    void windowOffersThePlanner();
    void tabletsInThePageTypeList_data();
    void tabletsInThePageTypeList();

private:
    // Removed with all its files when the test object is destroyed. Each test writes under a name
    // of its own here, and the names must stay distinct, since several tests check that a file
    // does not exist.
    QTemporaryDir folder;
    // The path of the shared planner, for the tests that hand the file to another program or open
    // it a second time in their own way.
    QString planner2028;
    // Shared by the tests from fileWritten() on. They only read it, so their order does not
    // matter.
    PlannerFile file2028;
};

void TestPlanner::initTestCase()
{
    initTestEnvironment();
    QVERIFY(folder.isValid());
    planner2028 = folder.filePath(QStringLiteral("planner-2028.pdf"));
    // Goes through the command line, not through PagePlan and PlannerSink directly, so the tests
    // on this file cover the options, the plan, the drawing and the writer together.
    const CliRun run = runCli({ QStringLiteral("--export"), planner2028,
                                QStringLiteral("--planner"), QStringLiteral("30,20,10,0"),
                                QStringLiteral("--paper"), QStringLiteral("remarkable2"),
                                QStringLiteral("--from"), QStringLiteral("2028-01-01"),
                                QStringLiteral("--to"), QStringLiteral("2028-12-31") });
    QVERIFY2(run.code == 0, qPrintable(run.err));
    // 1 year page, 12 months, 53 weeks and the 366 days of a leap year make 432. The page
    // constants above depend on this total.
    QVERIFY(run.out.startsWith(QStringLiteral("Wrote a planner of 432 pages with ")));
    QVERIFY(file2028.load(planner2028));
}

void TestPlanner::sectionsOfThePlan()
{
    // A year of 365 days, so that the counts differ from those of the 2028 file in the day section
    // only.
    const PageEngine engine = plannerEngine(QDate(2027, 1, 1), QDate(2027, 12, 31));
    const PagePlan plan = PagePlan::forSections(engine, { 30, 20, 10, 0 });
    QCOMPARE(plan.size(), 1 + 12 + 53 + 365);
    // Each of these four templates has a single page, so each step of the plan is one page. For
    // spreads the two numbers differ.
    QCOMPARE(plan.steps(), plan.size());
    const int firstPages[4] = { 0, 1, 13, 66 };
    const int counts[4] = { 1, 12, 53, 365 };
    const int numbers[4] = { 30, 20, 10, 0 };
    QCOMPARE(plan.sections().size(), size_t(4));
    for (int s = 0; s < 4; ++s) {
        const PlanSection &section = plan.sections()[size_t(s)];
        QCOMPARE(section.templateNumber, numbers[s]);
        // The sections are listed from the year down to the day while spanIndex() counts upwards
        // from the day, so section 0 has index 3 and section 3 has index 0.
        QCOMPARE(spanIndex(section.span), 3 - s);
        QCOMPARE(section.firstPage, firstPages[s]);
        QCOMPARE(section.pageCount, counts[s]);
        // Checks the way back as well: each page names the section it belongs to, and the sections
        // follow each other without a gap, since firstPage and pageCount are fixed above.
        for (int i = section.firstPage; i < section.firstPage + section.pageCount; ++i) {
            QCOMPARE(plan.at(i).section, s);
            QCOMPARE(plan.at(i).templateNumber, numbers[s]);
        }
    }
    QCOMPARE(plan.at(0).date, QDate(2027, 1, 1));
    QCOMPARE(plan.at(12).date, QDate(2027, 12, 1));
    // The weeks run from the Monday before the first day to the week of the last day.
    QCOMPARE(plan.at(13).date, QDate(2026, 12, 28));
    // 53 weeks are 52 steps of seven days after the first. 364 days after 28 December 2026 is 27
    // December 2027, the Monday of the week that holds the last day.
    QCOMPARE(plan.at(65).date, QDate(2027, 12, 27));
    QCOMPARE(plan.at(66).date, QDate(2027, 1, 1));
    QCOMPARE(plan.at(430).date, QDate(2027, 12, 31));
}

void TestPlanner::spreadsKeepTwoPages()
{
    const PageEngine engine = plannerEngine(QDate(2027, 3, 10), QDate(2027, 4, 20));
    // The range starts and ends in the middle of a week and a month. The months and weeks it
    // touches still get whole pages, while the days stop at its ends: 22 in March and 20 in April
    // make the 42.
    const PagePlan plan = PagePlan::forSections(engine, { 130, 120, 110, 100 });
    // One academic year, March and April, 7 weeks from Monday 8 March, 42 days: two pages each.
    QCOMPARE(plan.size(), 2 * (1 + 2 + 7 + 42));
    // Every section has an even number of pages here, so a spread begins at each even page of the
    // plan. Both pages carry the same date and step and differ in the side alone.
    for (int i = 0; i < plan.size(); i += 2) {
        QCOMPARE(plan.at(i).date, plan.at(i + 1).date);
        QVERIFY(plan.at(i).leftPage);
        QVERIFY(!plan.at(i + 1).leftPage);
        QCOMPARE(plan.at(i).step, plan.at(i + 1).step);
    }
    QCOMPARE(plan.at(2).date, QDate(2027, 3, 1));
    // Two pages of the year and four of the months come first, so the weeks start at page 6, with
    // the Monday before Wednesday 10 March.
    QCOMPARE(plan.at(6).date, QDate(2027, 3, 8));
}

void TestPlanner::sidesCountFromTheSectionStart()
{
    // Alternating day pages start on a left-hand page whatever the other sections.
    const PageEngine engine = plannerEngine(QDate(2027, 5, 5), QDate(2027, 5, 9));
    // One week page comes before the days, so the day section starts at the odd page 1. Counting
    // sides from the start of the plan would make its first page a right-hand one; counting from
    // the section start gives left, right, left, right, left.
    const PagePlan plan = PagePlan::forSections(engine, { 11, 2 });
    QCOMPARE(plan.sections()[1].firstPage, 1);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(plan.at(1 + i).leftPage, i % 2 == 0);
    // The week section starts on Monday 3 May, its first page left-hand.
    QCOMPARE(plan.at(0).date, QDate(2027, 5, 3));
    QVERIFY(plan.at(0).leftPage);
}

void TestPlanner::everyYearHasItsPage_data()
{
    QTest::addColumn<QList<int>>("sections");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    // The dates of the first section's steps, a spread counted once. The rows show how a year
    // template divides the range: by calendar year, by pairs of years or by academic year.
    QTest::addColumn<QList<QDate>>("yearSteps");

    const QList<int> oneYear { 30, 20, 10, 0 };
    QTest::newRow("August to July")
            << oneYear << QDate(2027, 8, 1) << QDate(2028, 7, 31)
            << QList<QDate> { QDate(2027, 1, 1), QDate(2028, 1, 1) };
    QTest::newRow("three years touched")
            << QList<int> { 30, 20 } << QDate(2027, 11, 15) << QDate(2029, 2, 3)
            << QList<QDate> { QDate(2027, 1, 1), QDate(2028, 1, 1), QDate(2029, 1, 1) };
    QTest::newRow("one calendar year") << QList<int> { 30, 120 } << QDate(2027, 1, 1)
                                       << QDate(2027, 12, 31) << QList<QDate> { QDate(2027, 1, 1) };
    // A page that shows two calendar years covers both years of the range, so one step is enough.
    // In the next row the range reaches into 2029, and the second step starts two years after the
    // first.
    QTest::newRow("two years page shows both")
            << QList<int> { 31, 20 } << QDate(2027, 8, 1) << QDate(2028, 7, 31)
            << QList<QDate> { QDate(2027, 1, 1) };
    QTest::newRow("two years pages over three years")
            << QList<int> { 31, 20 } << QDate(2027, 8, 1) << QDate(2029, 7, 31)
            << QList<QDate> { QDate(2027, 1, 1), QDate(2029, 1, 1) };
    // An academic year starts in August, so this range fits into one step although it touches two
    // calendar years. The step is dated 1 August, not 1 January.
    QTest::newRow("academic year")
            << QList<int> { 130, 20, 0 } << QDate(2027, 8, 1) << QDate(2028, 7, 31)
            << QList<QDate> { QDate(2027, 8, 1) };
}

void TestPlanner::everyYearHasItsPage()
{
    QFETCH(QList<int>, sections);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QList<QDate>, yearSteps);

    const PageEngine engine = plannerEngine(first, last);
    const PagePlan plan = PagePlan::forSections(engine, std::vector<int>(sections.begin(), sections.end()));
    const PlanSection &years = plan.sections().front();
    QList<QDate> steps;
    for (int i = years.firstPage; i < years.firstPage + years.pageCount; ++i) {
        // The two pages of a spread share a step, and only the first of them is noted. Without
        // this the academic year would be listed twice.
        if (i == years.firstPage || plan.at(i).step != plan.at(i - 1).step)
            steps << plan.at(i).date;
    }
    QCOMPARE(steps, yearSteps);

    // Each month's heading leads to a year page that shows the month, and so does each of its
    // days on the year pages' calendars.
    const PlannerIndex index(plan);
    const PlanSection &months = plan.sections()[1];
    for (int i = months.firstPage; i < months.firstPage + months.pageCount; ++i) {
        const QDate month = plan.at(i).date;
        // Asked from the month's own page, because Up depends on the section one starts from: the
        // next larger span in the plan is taken, and the years are the only larger one here.
        const int up = index.target(i, LinkTarget::Up, month);
        QVERIFY2(up >= years.firstPage && up < years.firstPage + years.pageCount,
                 qPrintable(month.toString(Qt::ISODate)));
        const TemplateEntry *entry = findTemplate(plan.at(up).templateNumber);
        // The dates a page shows are worked out from its template and its step's date. The month
        // has to lie in them from its first to its last day, so a page that shows the first half
        // of the month only would be refused.
        const auto [shownFirst, shownLast] = shownDates(entry->dates, plan.at(up).date);
        QVERIFY2(shownFirst <= month && QDate(month.year(), month.month(), month.daysInMonth())
                         <= shownLast,
                 qPrintable(month.toString(Qt::ISODate)));
        // The 15th of the month stands for its days. A day looked up among the year pages must
        // give the same page as the month's heading, also when the year is a spread and either
        // page could be meant.
        QCOMPARE(index.pageHolding(Span::Year, month.addDays(14)), up);
    }
}

void TestPlanner::yearPageReportsEveryDayAndMonth()
{
    PageEngine engine;
    setUpCanvas(engine, QDate(2028, 1, 1), 30);
    const std::vector<Reported> items = reportedItems(engine, 30, QDate(2028, 1, 1));
    // 2028 is a leap year, hence 366. The total below shows that the page reports nothing else, in
    // particular no heading: there is no larger span for it to lead to.
    QCOMPARE(countOf(items, LinkTarget::Day), 366);
    QCOMPARE(countOf(items, LinkTarget::Month), 12);
    QCOMPARE(int(items.size()), 366 + 12);

    // Each day's rectangle holds the number drawn for it, and every day has its own.
    RecordingDevice device;
    // A second drawing of the same page, this time for the text on it. The reports and the calls
    // come from different runs, so this also relies on the page being drawn in the same place each
    // time.
    PageEngine drawing = engine;
    record(device, [&](QPainter &painter) {
        drawing.drawPlannedPage(PagePlan::forStep(engine, 30, QDate(2028, 1, 1)).at(0), painter);
    });
    std::set<QDate> days;
    for (const Reported &item : items) {
        QVERIFY(engine.page().contains(item.rect));
        if (item.target != LinkTarget::Day)
            continue;
        QCOMPARE(item.date.year(), 2028);
        days.insert(item.date);
        // The text must equal the day's number and start inside the day's rectangle. A rectangle
        // that reached into another cell with the same number would find two, one that was shifted
        // would find none, and both fail.
        const std::vector<DrawCall> numbers = device.select([&item](const DrawCall &call) {
            return call.kind == DrawCall::Text && call.text == QString::number(item.date.day())
                    && item.rect.contains(call.baseline);
        });
        QVERIFY2(numbers.size() == 1, qPrintable(item.date.toString(Qt::ISODate)));
    }
    // There are 366 reports of days and 366 different dates, so no date is reported twice and none
    // is left out.
    QCOMPARE(int(days.size()), 366);
}

void TestPlanner::reportsFollowThePainter_data()
{
    QTest::addColumn<int>("templateNumber");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("pageIndex");

    QTest::newRow("one year page") << 30 << QDate(2027, 1, 1) << 0;
    QTest::newRow("two years page") << 31 << QDate(2027, 1, 1) << 0;
    QTest::newRow("month page") << 20 << QDate(2027, 5, 1) << 0;
    QTest::newRow("week page") << 10 << QDate(2027, 5, 3) << 0;
    QTest::newRow("day page") << 0 << QDate(2027, 5, 4) << 0;
    QTest::newRow("month spread, right page") << 120 << QDate(2027, 5, 1) << 1;
    QTest::newRow("landscape month spread, left") << 121 << QDate(2027, 5, 1) << 0;
    QTest::newRow("academic spread, right page") << 130 << QDate(2027, 9, 1) << 1;
    QTest::newRow("notebook week, left page") << 113 << QDate(2027, 5, 3) << 0;
    QTest::newRow("landscape week, right page") << 114 << QDate(2027, 5, 3) << 1;
}

void TestPlanner::reportsFollowThePainter()
{
    QFETCH(int, templateNumber);
    QFETCH(QDate, date);
    QFETCH(int, pageIndex);

    PageEngine engine;
    setUpCanvas(engine, date, templateNumber);
    // Drawn without a transform for comparison. The check that the list is not empty matters,
    // since two empty lists would agree below and show nothing.
    const std::vector<Reported> plain =
            reportedItems(engine, templateNumber, date, QTransform(), pageIndex);
    QVERIFY(!plain.empty());
    // One dot of play at the edges, for rectangles that end on the border of the page.
    for (const Reported &item : plain)
        QVERIFY(engine.page().adjusted(-1, -1, 1, 1).contains(item.rect));
    // As on screen: the right-hand page of a spread beside the left one, zoomed to 25 %.
    QTransform screen;
    // QTransform applies the later call first: a point is moved right by a whole page and then
    // scaled, so x becomes (x + page width) / 4. The reports must come out as if neither had
    // happened, because the links are stored in the page's own coordinates.
    screen.scale(0.25, 0.25);
    screen.translate(engine.page().width(), 0);
    const std::vector<Reported> moved =
            reportedItems(engine, templateNumber, date, screen, pageIndex);
    QCOMPARE(moved.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        // The detour through the scaled coordinates and back costs some precision, hence a
        // millionth of the page's size instead of an exact comparison.
        QVERIFY(near(moved[i].rect.x(), plain[i].rect.x(), 1e-6 * engine.page().width()));
        QVERIFY(near(moved[i].rect.y(), plain[i].rect.y(), 1e-6 * engine.page().height()));
        QVERIFY(near(moved[i].rect.width(), plain[i].rect.width(), 1e-6 * engine.page().width()));
        QVERIFY(near(moved[i].rect.height(), plain[i].rect.height(),
                     1e-6 * engine.page().height()));
        QCOMPARE(moved[i].target, plain[i].target);
        QCOMPARE(moved[i].date, plain[i].date);
    }
}

void TestPlanner::headingsLinkUp_data()
{
    QTest::addColumn<int>("templateNumber");
    QTest::addColumn<int>("pageIndex");
    // The number of headings on the page that lead to a larger span. Pages with two separate
    // headings report each of them, and both sides of a spread are covered; the year page has
    // nothing above it and reports none.
    QTest::addColumn<int>("headings");

    QTest::newRow("day page: day number and weekday") << 0 << 0 << 2;
    QTest::newRow("dated journal") << 3 << 0 << 1;
    QTest::newRow("week page") << 10 << 0 << 1;
    QTest::newRow("week blocks, right page") << 110 << 1 << 1;
    QTest::newRow("notebook week: month and week number") << 113 << 0 << 2;
    QTest::newRow("month page") << 20 << 0 << 1;
    QTest::newRow("month spread, right page") << 120 << 1 << 1;
    QTest::newRow("year page") << 30 << 0 << 0;
}

void TestPlanner::headingsLinkUp()
{
    QFETCH(int, templateNumber);
    QFETCH(int, pageIndex);
    QFETCH(int, headings);

    // A Monday, so the date is at the same time a day and the start of its week.
    const QDate date(2027, 5, 3);
    PageEngine engine;
    setUpCanvas(engine, date, templateNumber);
    const std::vector<Reported> items =
            reportedItems(engine, templateNumber, date, QTransform(), pageIndex);
    QCOMPARE(countOf(items, LinkTarget::Up), headings);
    for (const Reported &item : items) {
        if (item.target == LinkTarget::Up)
            QCOMPARE(item.date, date);
    }
}

void TestPlanner::targets_data()
{
    QTest::addColumn<QList<int>>("sections");
    QTest::addColumn<int>("fromPage");
    // LinkTarget travels through the table as an int and is cast back in targets().
    QTest::addColumn<int>("target");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("expected");

    const QList<int> full { 30, 20, 10, 0 };
    const int day = int(LinkTarget::Day);
    const int week = int(LinkTarget::Week);
    const int month = int(LinkTarget::Month);
    const int year = int(LinkTarget::Year);
    const int up = int(LinkTarget::Up);
    const QDate march14(2028, 3, 14);
    const QDate leapDay(2028, 2, 29);

    // Page 66 + 74 - 1 = 139. The starting page, 0 here, does not matter for a day; it matters for
    // Up, where the rows give the page whose heading is meant.
    QTest::newRow("day") << full << 0 << day << march14 << dayPage(march14);
    QTest::newRow("leap day") << full << 0 << day << leapDay << dayPage(leapDay);
    QTest::newRow("first day") << full << 0 << day << QDate(2028, 1, 1) << firstDayPage;
    QTest::newRow("last day") << full << 0 << day << QDate(2028, 12, 31) << 431;
    // 30 December 2027 has no page of its own, but the first week page shows it. A day falls back
    // to the smallest section that holds it: first its week, then its month, as the next rows show
    // by leaving sections out.
    QTest::newRow("day before the range: its week page")
            << full << 1 << day << QDate(2027, 12, 30) << firstWeekPage;
    QTest::newRow("day without day pages: its week")
            << QList<int> { 30, 20, 10 } << 0 << day << march14 << weekPage(march14);
    QTest::newRow("day without day and week pages: its month")
            << QList<int> { 30, 20 } << 0 << day << march14 << monthPage(march14);
    // The fallback ends at the month. A date on the year page would otherwise link to the year
    // page itself.
    QTest::newRow("day with year pages only") << QList<int> { 30 } << 0 << day << march14 << -1;
    // 31 December 2028 is a Sunday, so 1 January 2029 begins a week that is not in the plan, and
    // January 2029 has no month page either. With all three lookups empty the result is -1, and no
    // link is made.
    QTest::newRow("day after the range") << full << 0 << day << QDate(2029, 1, 1) << -1;
    QTest::newRow("week crossing the new year")
            << full << 0 << week << QDate(2028, 1, 2) << firstWeekPage;
    QTest::newRow("week") << full << 0 << week << march14 << weekPage(march14);
    QTest::newRow("month") << full << 0 << month << leapDay << monthPage(leapDay);
    QTest::newRow("year") << full << 5 << year << march14 << 0;
    // A month has no substitute: it leads to a month page or nowhere.
    QTest::newRow("month without month pages") << QList<int> { 30, 0 } << 0 << month << march14
                                               << -1;
    QTest::newRow("day heading: its week")
            << full << dayPage(march14) << up << march14 << weekPage(march14);
    // Without weeks the days start at page 1 + 12 = 13, and 14 March is 73 days after the first,
    // so the link starts from page 86. The heading skips the missing section and goes to the
    // month.
    QTest::newRow("day heading without weeks: its month")
            << QList<int> { 30, 20, 0 } << 13 + 73 << up << march14 << monthPage(march14);
    QTest::newRow("week heading: its month") << full << weekPage(march14) << up
                                             << QDate(2028, 3, 13) << monthPage(march14);
    // The week is dated by its Monday, 27 December 2027, and the plan has no page for that
    // December. The heading goes to January 2028, the month of the plan the week reaches into,
    // instead of nowhere.
    QTest::newRow("heading of the week crossing the new year: January")
            << full << firstWeekPage << up << firstWeek2028 << firstMonthPage;
    QTest::newRow("month heading: the year") << full << monthPage(leapDay) << up
                                             << QDate(2028, 2, 1) << 0;
    QTest::newRow("year heading: nothing larger") << full << 0 << up << QDate(2028, 1, 1) << -1;
    // The order of the list must not matter. Here the 366 days come first and the weeks start at
    // page 366; 14 March is page 73 and its week the twelfth, page 366 + 11 = 377.
    QTest::newRow("day heading, day pages first")
            << QList<int> { 0, 10 } << 73 << up << march14 << 366 + 11;
}

void TestPlanner::targets()
{
    QFETCH(QList<int>, sections);
    QFETCH(int, fromPage);
    QFETCH(int, target);
    QFETCH(QDate, date);
    QFETCH(int, expected);

    const PageEngine engine = plannerEngine(QDate(2028, 1, 1), QDate(2028, 12, 31));
    const PagePlan plan =
            PagePlan::forSections(engine, std::vector<int>(sections.begin(), sections.end()));
    const PlannerIndex index(plan);
    QCOMPARE(index.target(fromPage, LinkTarget(target), date), expected);
}

void TestPlanner::plainRangeHasNoTargets()
{
    PageEngine engine;
    setUpCanvas(engine, QDate(2028, 3, 1), 0);
    changeSettings(engine, [&](PageSettings &s) { s.to = QDate(2028, 3, 31); });
    // A range of one template printed in the ordinary way has no sections. The index then has
    // nothing to look in and answers -1 for all kinds, and there are no bookmarks, so code shared
    // by both ways of exporting can ask without a special case.
    const PagePlan plan = PagePlan::forRange(engine);
    QCOMPARE(plan.size(), 31);
    QVERIFY(plan.sections().empty());
    const PlannerIndex index(plan);
    for (const LinkTarget target : { LinkTarget::Day, LinkTarget::Month, LinkTarget::Up })
        QCOMPARE(index.target(3, target, QDate(2028, 3, 14)), -1);
    QVERIFY(PlannerOutline::bookmarks(plan).empty());
}

void TestPlanner::coveredLinksAreCutBack_data()
{
    QTest::addColumn<QRectF>("earlier");
    QTest::addColumn<QRectF>("later");
    QTest::addColumn<int>("laterPage");
    QTest::addColumn<QRectF>("expected");

    // The cell reaches from x 1000 to 1700 and from y 2000 to 2600. The later link lies on top and
    // keeps its place; the earlier one is cut where the later one covers a whole side of it,
    // because what remains must still be a rectangle.
    const QRectF cell(1000, 2000, 700, 600);
    QTest::newRow("lower half taken") << cell << QRectF(1000, 2300, 700, 300) << 0
                                      << QRectF(1000, 2000, 700, 300);
    // The later link covers y 1900 to 2100 over the full width. The cell loses its first 100 dots
    // and keeps 2100 to 2600.
    QTest::newRow("upper part taken") << cell << QRectF(1000, 1900, 700, 200) << 0
                                      << QRectF(1000, 2100, 700, 500);
    QTest::newRow("right side taken") << cell << QRectF(1500, 1900, 400, 800) << 0
                                      << QRectF(1000, 2000, 500, 600);
    // The later link is half a dot larger on each side. Nothing of the cell is left, and it
    // becomes an empty rectangle while staying in the list.
    QTest::newRow("all taken") << cell << cell.adjusted(-0.5, -0.5, 0.5, 0.5) << 0 << QRectF();
    // The overlap of 200 x 200 dots reaches neither across the width nor down the height, so no
    // single cut would remove it and leave the rest a rectangle. The cell stays whole, as it does
    // in the next row for a link in its middle.
    QTest::newRow("a corner only") << cell << QRectF(1500, 2400, 400, 400) << 0 << cell;
    QTest::newRow("inside only") << cell << QRectF(1100, 2100, 100, 100) << 0 << cell;
    QTest::newRow("another page") << cell << QRectF(1000, 2300, 700, 300) << 1 << cell;
}

void TestPlanner::coveredLinksAreCutBack()
{
    QFETCH(QRectF, earlier);
    QFETCH(QRectF, later);
    QFETCH(int, laterPage);
    QFETCH(QRectF, expected);

    std::vector<ReportedLink> links { { 0, earlier, LinkTarget::Day, QDate(2028, 1, 1) },
                                      { laterPage, later, LinkTarget::Day, QDate(2028, 1, 2) } };
    // The vector's order decides which link gives way, so callers must list the links in the order
    // they are drawn.
    trimCoveredLinks(links);
    QCOMPARE(links[0].rect, expected);
    QCOMPARE(links[1].rect, later);
}

void TestPlanner::tapAreasGrow_data()
{
    // Each list is the links of one page in the order given, and the expected list has the same
    // order: growing changes rectangles but does not add, remove or sort links.
    QTest::addColumn<QList<QRectF>>("given");
    QTest::addColumn<QList<QRectF>>("expected");

    // In dots, for tap areas of 300 on a page of 5000 x 5000.
    QTest::newRow("alone, around its centre")
            << QList<QRectF> { { 1000, 1000, 400, 100 } }
            << QList<QRectF> { { 1000, 900, 400, 300 } };
    QTest::newRow("short both ways")
            << QList<QRectF> { { 1000, 1000, 100, 100 } }
            << QList<QRectF> { { 900, 900, 300, 300 } };
    // Centred growth would reach from -100 to 200. The part beyond the page is cut off and not
    // made up for on the other side, so the area ends up 200 high.
    QTest::newRow("within the page") << QList<QRectF> { { 1000, 0, 400, 100 } }
                                     << QList<QRectF> { { 1000, 0, 400, 200 } };
    // Each takes the rest on its other side.
    QTest::newRow("two share the room between them at its middle")
            << QList<QRectF> { { 1000, 1000, 400, 100 }, { 1000, 1150, 400, 100 } }
            << QList<QRectF> { { 1000, 825, 400, 300 }, { 1000, 1125, 400, 300 } };
    // The long link is 600 high and can give up to 300. The short one needs 200 more and takes all
    // of it there, moving the common edge from 1600 to 1400, although there is free room below it.
    QTest::newRow("stacked lines, the short one takes from the long one")
            << QList<QRectF> { { 1000, 1000, 400, 600 }, { 1000, 1600, 300, 100 } }
            << QList<QRectF> { { 1000, 1000, 400, 400 }, { 1000, 1400, 300, 300 } };
    // The short one takes what the long one can spare, and the rest below, where it is free.
    QTest::newRow("the long one keeps the tap area")
            << QList<QRectF> { { 1000, 1000, 400, 350 }, { 1000, 1350, 400, 100 } }
            << QList<QRectF> { { 1000, 1000, 400, 300 }, { 1000, 1300, 400, 300 } };
    // Cells that touch and are all too small have nothing to give each other. Growing them into
    // the free room at the edge of the grid would make uneven areas, so they keep the cell that is
    // drawn. The next row shows that two cells are enough for this.
    QTest::newRow("grid cells keep their cells")
            << QList<QRectF> { { 1000, 1000, 100, 100 },
                               { 1100, 1000, 100, 100 },
                               { 1000, 1100, 100, 100 } }
            << QList<QRectF> { { 1000, 1000, 100, 100 },
                               { 1100, 1000, 100, 100 },
                               { 1000, 1100, 100, 100 } };
    QTest::newRow("a lone cell in a grid's last row keeps its cell")
            << QList<QRectF> { { 1000, 1000, 100, 100 }, { 1000, 1100, 100, 100 } }
            << QList<QRectF> { { 1000, 1000, 100, 100 }, { 1000, 1100, 100, 100 } };
    // The title touches the grid below and gets nothing from the cells, so all 200 missing dots
    // are added above it: 800 becomes 600.
    QTest::newRow("a title on a grid grows to its free side")
            << QList<QRectF> { { 1000, 800, 300, 100 },
                               { 1000, 900, 100, 100 },
                               { 1100, 900, 100, 100 } }
            << QList<QRectF> { { 1000, 600, 300, 300 },
                               { 1000, 900, 100, 100 },
                               { 1100, 900, 100, 100 } };
    // The gap of 40 dots down to the grid at 940 goes to the title. The other 160 come from above,
    // which moves its upper edge from 800 to 640 and makes the height 300.
    QTest::newRow("a title close above a grid")
            << QList<QRectF> { { 1000, 800, 300, 100 },
                               { 1000, 940, 100, 100 },
                               { 1100, 940, 100, 100 } }
            << QList<QRectF> { { 1000, 640, 300, 300 },
                               { 1000, 940, 100, 100 },
                               { 1100, 940, 100, 100 } };
    // The grid's cells and a long link keep their areas: the title grows up to them, and
    // falls short where they leave less.
    QTest::newRow("a title between a grid and a link")
            << QList<QRectF> { { 1000, 800, 300, 100 },
                               { 1000, 940, 100, 100 },
                               { 1100, 940, 100, 100 },
                               { 1000, 400, 300, 300 } }
            << QList<QRectF> { { 1000, 700, 300, 240 },
                               { 1000, 940, 100, 100 },
                               { 1100, 940, 100, 100 },
                               { 1000, 400, 300, 300 } };
    QTest::newRow("large enough already") << QList<QRectF> { { 1000, 1000, 300, 300 } }
                                          << QList<QRectF> { { 1000, 1000, 300, 300 } };
}

void TestPlanner::tapAreasGrow()
{
    // The links of both pages go through one call. If the pages were not kept apart, the equal
    // rectangles on the second page would count as neighbours of the first page's and the results
    // would differ from the table.
    QFETCH(QList<QRectF>, given);
    QFETCH(QList<QRectF>, expected);
    std::vector<ReportedLink> links;
    for (const QRectF &rect : given)
        links.push_back({ 0, rect, LinkTarget::Up, QDate(2027, 1, 1) });
    // The same rectangles on the next page are that page's and change the same way.
    for (const QRectF &rect : given)
        links.push_back({ 1, rect, LinkTarget::Up, QDate(2027, 1, 1) });
    // The limits of the page and the smallest size wanted, both in dots. The rectangles are
    // changed in place, and the order of the vector is kept, which the modulo below relies on.
    growTapAreas(links, QRectF(0, 0, 5000, 5000), 300);
    for (int i = 0; i < 2 * int(given.size()); ++i)
        QCOMPARE(links[size_t(i)].rect, expected[i % given.size()]);
}

void TestPlanner::bookmarks()
{
    const PageEngine engine = plannerEngine(QDate(2027, 1, 1), QDate(2027, 12, 31));
    const PagePlan plan = PagePlan::forSections(engine, { 30, 20, 10, 0 });
    const std::vector<PdfOutlineItem> outline = PlannerOutline::bookmarks(plan);
    // A single calendar year, so one bookmark holds all the rest: months in the year, weeks and
    // days side by side in the month. The year is shown open and the months closed, so that a
    // reader sees twelve lines and not more than 400.
    QCOMPARE(outline.size(), size_t(1));
    const PdfOutlineItem &year = outline.front();
    QCOMPARE(year.title, QStringLiteral("2027"));
    QCOMPARE(year.page, 0);
    QVERIFY(year.open);
    QCOMPARE(year.children.size(), size_t(12));

    int weeks = 0;
    int days = 0;
    for (int m = 0; m < 12; ++m) {
        const PdfOutlineItem &month = year.children[size_t(m)];
        QCOMPARE(month.title, QDate(2027, m + 1, 1).toString(QStringLiteral("MMMM yyyy")));
        QCOMPARE(month.page, 1 + m);
        QVERIFY(!month.open);
        int lastPage = -1;
        QDate lastDay;
        // Weeks and days are told apart by their title. A week has to point into pages 13 to 65,
        // while a day's page gives the date it must be named after: page 66 is 1 January, page 67
        // the 2nd.
        for (const PdfOutlineItem &child : month.children) {
            QVERIFY(child.children.empty());
            if (child.title.startsWith(QStringLiteral("Week "))) {
                ++weeks;
                QVERIFY(child.page >= 13 && child.page < 66);
                continue;
            }
            ++days;
            const QDate date = QDate(2027, 1, 1).addDays(child.page - 66);
            QCOMPARE(date.month(), m + 1);
            QCOMPARE(child.title, date.toString(QStringLiteral("dddd d MMMM")));
            // Within a month the days must run on without a gap, in page order. lastPage and
            // lastDay start afresh for each month, so the step from one month to the next is
            // covered by the month check and the total of 365.
            QVERIFY(child.page > lastPage);
            if (lastDay.isValid())
                QCOMPARE(lastDay.daysTo(date), qint64(1));
            lastPage = child.page;
            lastDay = date;
        }
    }
    // A week that crosses two months is listed once, otherwise there would be more than 53.
    QCOMPARE(weeks, 53);
    QCOMPARE(days, 365);
    // The week that crosses the new year opens January, before its days.
    const PdfOutlineItem &january = year.children.front();
    QCOMPARE(january.children.front().title, QStringLiteral("Week 53"));
    QCOMPARE(january.children.front().page, 13);
    QCOMPARE(january.children[1].title, QStringLiteral("Friday 1 January"));
    // 1 January 2027 is a Friday. After Week 53 come Friday, Saturday and Sunday, then Week 1 on
    // Monday the 4th, so the weeks are placed among the days where they begin.
    QCOMPARE(january.children[4].title, QStringLiteral("Week 1"));
}

void TestPlanner::bookmarksInThePageLanguage()
{
    QTranslator translator;
    // The catalogue is looked for in the directory named by the environment variable, so the test
    // fails here when that variable is not set for the run.
    QVERIFY(loadCatalogue(translator, QStringLiteral("de_DE"),
                          QString::fromLocal8Bit(qgetenv("TESSARAYS_BIN_DIR"))));
    QCoreApplication::installTranslator(&translator);
    // Both are needed: the translator supplies words such as "Woche", the default locale the names
    // of months and days and the form of the date.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const PageEngine engine = plannerEngine(QDate(2027, 3, 1), QDate(2027, 3, 31));
    const PagePlan plan = PagePlan::forSections(engine, { 20, 10, 0 });
    const std::vector<PdfOutlineItem> outline = PlannerOutline::bookmarks(plan);
    const QString subject =
            PlannerOutline::subject(engine.rangeStart(), engine.rangeStop());
    // Put back before the first comparison and not at the end, because a failing QCOMPARE leaves
    // the function at once and the tests after this one would then run in German.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(outline.size(), size_t(1));
    QCOMPARE(outline.front().title, QStringLiteral("März 2027"));
    QCOMPARE(outline.front().children.front().title, QStringLiteral("Woche 9"));
    QCOMPARE(outline.front().children[1].title, QStringLiteral("Montag, 1. März"));
    QCOMPARE(subject, QStringLiteral("Verlinkter Planer vom 1. März 2027 bis 31. März 2027"));
}

void TestPlanner::pageLabels()
{
    const PageEngine engine = plannerEngine(QDate(2027, 1, 1), QDate(2027, 12, 31));
    const PagePlan plan = PagePlan::forSections(engine, { 30, 120, 10, 0 });
    const std::vector<PdfPageLabel> labels = PlannerOutline::labels(plan);
    // One label for each step, and each page of a month spread its own.
    QCOMPARE(labels.size(), size_t(1 + 2 * 12 + 53 + 365));
    std::set<QString> distinct;
    for (const PdfPageLabel &label : labels)
        distinct.insert(label.prefix);
    // A reader's "go to page" box finds a page by its label, so two pages with the same one could
    // not both be reached. That is why the sides of a spread are named in the label.
    QCOMPARE(distinct.size(), labels.size());
    const std::map<int, QString> expected {
        { 0, QStringLiteral("2027") },          { 1, QStringLiteral("2027-01 left") },
        { 2, QStringLiteral("2027-01 right") }, { 3, QStringLiteral("2027-02 left") },
        { 25, QStringLiteral("2026-W53") },     { 26, QStringLiteral("2027-W01") },
        { 78, QStringLiteral("2027-01-01") },   { 442, QStringLiteral("2027-12-31") },
    };
    for (const auto &[page, prefix] : expected) {
        // Each label is looked up by its page and not by its position, so the check does not
        // depend on the order of the vector. The page is copied in the capture because C++17 does
        // not let a lambda capture a structured binding directly.
        const auto found = std::find_if(labels.begin(), labels.end(),
                                        [page = page](const PdfPageLabel &label) {
                                            return label.firstPage == page;
                                        });
        QVERIFY2(found != labels.end(), qPrintable(prefix));
        QCOMPARE(found->prefix, prefix);
    }
}

void TestPlanner::weeksNamedByTheirDays_data()
{
    QTest::addColumn<QString>("weekStart");
    QTest::addColumn<QDate>("week");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("bookmark");

    // Weeks from Monday match the ISO calendar and take its number. The year in the label is that
    // of the ISO week, so in the next row the week of 28 December 2026 is W53 of 2026 although it
    // also opens the planner of 2027.
    QTest::newRow("Monday: ISO week") << "monday" << QDate(2027, 1, 4) << "2027-W01" << "Week 1";
    QTest::newRow("Monday: week of the new year")
            << "monday" << QDate(2026, 12, 28) << "2026-W53" << "Week 53";
    // Weeks that start on another day have no ISO number, so they are named by their first and
    // last day. The label repeats in the end date just what has changed: the day alone within a
    // month, month and day across months, the whole date across years. The bookmark leaves the
    // year out.
    QTest::newRow("Sunday: within a month")
            << "sunday" << QDate(2027, 1, 3) << "2027-01-03/09" << "3 Jan \u2013 9 Jan";
    QTest::newRow("Sunday: across months")
            << "sunday" << QDate(2027, 1, 31) << "2027-01-31/02-06" << "31 Jan \u2013 6 Feb";
    QTest::newRow("Sunday: across years")
            << "sunday" << QDate(2026, 12, 27) << "2026-12-27/2027-01-02"
            << "27 Dec \u2013 2 Jan";
    QTest::newRow("Saturday") << "saturday" << QDate(2027, 3, 6) << "2027-03-06/12"
                              << "6 Mar \u2013 12 Mar";
}

void TestPlanner::weeksNamedByTheirDays()
{
    QFETCH(QString, weekStart);
    QFETCH(QDate, week);
    QFETCH(QString, label);
    QFETCH(QString, bookmark);

    const PageEngine engine
            = plannerEngine(QDate(2027, 1, 1), QDate(2027, 3, 31), QStringLiteral("remarkable2"),
                            { QStringLiteral("--week-start"), weekStart });
    const PagePlan plan = PagePlan::forSections(engine, { 10, 0 });
    const PlannerIndex index(plan);
    // Found through the index, so the row only needs the first day of the week. The comparison
    // after it makes sure that the week really starts there, which depends on --week-start having
    // taken effect.
    const int page = index.pageHolding(Span::Week, week);
    QCOMPARE(plan.at(page).date, week);

    const std::vector<PdfPageLabel> labels = PlannerOutline::labels(plan);
    const auto found = std::find_if(labels.begin(), labels.end(), [page](const PdfPageLabel &l) {
        return l.firstPage == page;
    });
    QVERIFY(found != labels.end());
    QCOMPARE(found->prefix, label);

    // Without months and years the weeks are the top bookmarks, each over its days.
    QStringList titles;
    for (const PdfOutlineItem &item : PlannerOutline::bookmarks(plan)) {
        // Comparing the whole list also shows that no other top bookmark points to the same page.
        if (item.page == page)
            titles << item.title;
    }
    QCOMPARE(titles, QStringList { bookmark });
}

void TestPlanner::fileInThePageLanguage()
{
    // The application speaks English; the page language alone names the file's parts.
    const QString target = folder.filePath(QStringLiteral("planner-de.pdf"));
    // The locale is given to the command alone, and no translator is installed by the test. The
    // comparison strings are the German ones while the application's default locale stays English,
    // which shows that the page language reaches the document fields, bookmarks and labels.
    const CliRun run = runCli({ QStringLiteral("--export"), target, QStringLiteral("--planner"),
                                QStringLiteral("30,120,10,0"), QStringLiteral("--locale"),
                                QStringLiteral("de_DE"), QStringLiteral("--week-start"),
                                QStringLiteral("sunday"), QStringLiteral("--from"),
                                QStringLiteral("2027-03-01"), QStringLiteral("--to"),
                                QStringLiteral("2027-03-31") });
    QVERIFY2(run.code == 0, qPrintable(run.err));
    PlannerFile file;
    QVERIFY(file.load(target));
    QCOMPARE(file.info("/Title"), QStringLiteral("Planer 2027"));
    QCOMPARE(file.info("/Subject"),
             QStringLiteral("Verlinkter Planer vom 1. M\u00e4rz 2027 bis 31. M\u00e4rz 2027"));
    // The year, the March spread and its first entry, the week from Sunday 28 February.
    QCOMPARE(file.firstBookmarks(),
             (QStringList { QStringLiteral("2027"), QStringLiteral("M\u00e4rz 2027"),
                            QStringLiteral("28. Feb. \u2013 6. M\u00e4rz") }));
    // at() throws for a page without a label, whereas operator[] would add an empty one and hide
    // that it was missing. Page 0 is the year, 1 and 2 the two sides of March, 3 the first week.
    const std::map<int, QString> labels = file.labels();
    QCOMPARE(labels.at(1), QStringLiteral("2027-03 links"));
    QCOMPARE(labels.at(2), QStringLiteral("2027-03 rechts"));
    QCOMPARE(labels.at(3), QStringLiteral("2027-02-28/03-06"));
}

void TestPlanner::notesSectionsInThePlan()
{
    PageEngine engine = plannerEngine(QDate(2027, 3, 1), QDate(2027, 3, 31),
                                      QStringLiteral("remarkable2"),
                                      { QStringLiteral("--notes-style"), QStringLiteral("grid") });
    // A request is a template number and the notes pages wanted for each of its steps. A section
    // with notes becomes two in the plan, its own and one for the notes right after it, so three
    // requests give sections 0 to 4 here.
    const PagePlan plan = PagePlan::forSections(
            engine, std::vector<SectionRequest> { { 20, 1 }, { 10, 0 }, { 100, 2 } });
    // March with its notes page, five weeks from 1 March, 31 day spreads and two notes pages
    // for each day.
    QCOMPARE(plan.sections().size(), size_t(5));
    // The pages are March at 0, its notes at 1, the weeks from 2, the day spreads from 7 and their
    // notes from 69.
    QCOMPARE(plan.size(), 1 + 1 + 5 + 2 * 31 + 2 * 31);
    const PlanSection &monthNotes = plan.sections()[1];
    // The two sections refer to each other, notesOf back to the dated one and notesSection
    // forward. Each notes page also names its owner, the page it belongs to, and that is what
    // links and labels go by.
    QCOMPARE(monthNotes.notesOf, 0);
    QCOMPARE(plan.sections()[0].notesSection, 1);
    QCOMPARE(plan.at(monthNotes.firstPage).owner, 0);
    const PlanSection &days = plan.sections()[3];
    const PlanSection &dayNotes = plan.sections()[4];
    QCOMPARE(dayNotes.notesOf, 3);
    QCOMPARE(dayNotes.pageCount, 2 * 31);
    for (int i = dayNotes.firstPage; i < dayNotes.firstPage + dayNotes.pageCount; ++i) {
        const PlannedPage &notes = plan.at(i);
        // Two notes pages for each day, so the whole division gives the day: pages 69 and 70 are
        // day 0, 71 and 72 day 1. The owner moves by two as well, because a day is a spread of two
        // pages.
        const int day = (i - dayNotes.firstPage) / 2;
        // Owned by the left page of the day's spread.
        QCOMPARE(notes.owner, days.firstPage + 2 * day);
        QCOMPARE(notes.date, QDate(2027, 3, 1).addDays(day));
        QCOMPARE(notes.templateNumber, 45);
        QVERIFY(notes.routine != nullptr);
        QCOMPARE(notes.section, 4);
        // Each notes page is a step of its own, not a second side of a spread. The first round
        // compares with the last day page, so the steps also go on across the border of the
        // sections.
        QVERIFY(notes.step > plan.at(i - 1).step);
    }
    // Links from the notes pages lead back to the day, and the day section keeps its pages.
    const PlannerIndex index(plan);
    // The notes pages carry the same dates as the days. The index must not find them when it is
    // asked for a day, or the links from the calendars would lead to blank notes.
    QCOMPARE(index.pageHolding(Span::Day, QDate(2027, 3, 2)), days.firstPage + 2);
    QCOMPARE(index.target(dayNotes.firstPage + 3, LinkTarget::Up, QDate(2027, 3, 2)),
             days.firstPage + 2);

    // Labels and bookmarks name the notes pages after their day.
    const std::vector<PdfPageLabel> labels = PlannerOutline::labels(plan);
    QCOMPARE(labels.size(), size_t(plan.size()));
    QCOMPARE(labels.back().prefix, QStringLiteral("2027-03-31 notes 2"));
    const std::vector<PdfOutlineItem> outline = PlannerOutline::bookmarks(plan);
    QCOMPARE(outline.size(), size_t(1));
    QCOMPARE(outline.front().children.front().title, QStringLiteral("Notes"));
    QCOMPARE(outline.front().children.front().page, 1);
    int dayNotesMarks = 0;
    // Months hold weeks and days, and days hold their notes, so the marks of the days are two
    // levels down. The blank after "Notes" leaves out a mark without a number, such as the month's
    // own.
    for (const PdfOutlineItem &item : outline.front().children) {
        for (const PdfOutlineItem &child : item.children) {
            if (child.title.startsWith(QStringLiteral("Notes ")))
                ++dayNotesMarks;
        }
    }
    QCOMPARE(dayNotesMarks, 2 * 31);
}

void TestPlanner::tabsOfEveryPage()
{
    // A range from August to July touches two calendar years, so the year tab has to change its
    // target within the planner and the months have to start with August.
    const PageEngine engine = plannerEngine(QDate(2027, 8, 1), QDate(2028, 7, 31));
    const PagePlan plan = PagePlan::forSections(
            engine, std::vector<SectionRequest> { { 30, 0 }, { 20, 0 }, { 10, 0 }, { 0, 1 } });
    const PlannerIndex index(plan);
    const PlannerTabs tabs(plan, index, engine.settings());
    const qreal tapDots = 7 * PageEngine::dotsPerMm;
    for (int page = 0; page < plan.size(); ++page) {
        const std::vector<PlannerTabs::Tab> pageTabs = tabs.tabs(page);
        const PlannedPage &planned = plan.at(page);
        const bool notesPage = planned.owner >= 0;
        // A notes page is placed by the page it belongs to: its year, its months and its span are
        // those of the owner.
        const PlannedPage &dated = notesPage ? plan.at(planned.owner) : planned;
        const Span span = plan.sections()[size_t(dated.section)].span;
        const QString where = QStringLiteral("page %1").arg(page);
        // The year, twelve months, and a notes tab on day pages and their notes.
        QCOMPARE(int(pageTabs.size()), span == Span::Day ? 14 : 13);
        QVERIFY2(std::count_if(pageTabs.begin(), pageTabs.end(),
                               [](const PlannerTabs::Tab &tab) { return tab.current; })
                         == 1,
                 qPrintable(where));
        // Tabs are compared with the one before them. They are shrunk by a dot first, since
        // neighbours may share an edge.
        QRectF last;
        for (const PlannerTabs::Tab &tab : pageTabs) {
            QVERIFY(tab.rect.width() >= tapDots && tab.rect.height() >= tapDots);
            QVERIFY(tabs.strip().contains(tab.rect.adjusted(1, 1, -1, -1)));
            QVERIFY(last.isNull() || !last.intersects(tab.rect.adjusted(1, 1, -1, -1)));
            QVERIFY2(tab.target >= 0, qPrintable(where + tab.text));
            last = tab.rect;
        }
        // The year tab leads to the page of the year the page falls in.
        const QDate place = std::clamp(span == Span::Week ? dated.date.addDays(3) : dated.date,
                                       QDate(2027, 8, 1), QDate(2028, 7, 31));
        const PlannedPage &year = plan.at(pageTabs.front().target);
        QCOMPARE(year.date.year(), place.year());
        QCOMPARE(pageTabs.front().current, span == Span::Year);
        // The months of the planner's year, from August; the page's own one marked.
        const int firstMonth = place.month() >= 8 ? place.year() : place.year() - 1;
        for (int m = 0; m < 12; ++m) {
            const PlannerTabs::Tab &tab = pageTabs[size_t(1 + m)];
            const QDate month = QDate(firstMonth, 8, 1).addMonths(m);
            QCOMPARE(tab.target, index.pageHolding(Span::Month, month));
            // On a notes page the notes tab is the marked one instead of the month, and on a year
            // page the year's, so that one tab at a time is marked.
            QCOMPARE(tab.current,
                     span != Span::Year && !notesPage && month.year() == place.year()
                             && month.month() == place.month());
        }
        if (span == Span::Day) {
            const PlannerTabs::Tab &notes = pageTabs.back();
            QCOMPARE(notes.current, notesPage);
            // From a day the tab leads to a notes page of that day, and from a notes page it stays
            // within the notes of the same day.
            QCOMPARE(plan.at(notes.target).owner, notesPage ? planned.owner : page);
        }
    }
}

void TestPlanner::tabStripSide_data()
{
    QTest::addColumn<QString>("tabs");
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QString>("side");

    QTest::newRow("right") << "right" << "right" << "right";
    QTest::newRow("left") << "left" << "right" << "left";
    // The sides are meant for a right-handed user, and --hand left mirrors left and right. Top and
    // bottom are the same for both hands.
    QTest::newRow("right, left hand") << "right" << "left" << "left";
    QTest::newRow("left, left hand") << "left" << "left" << "right";
    QTest::newRow("top") << "top" << "left" << "top";
    QTest::newRow("bottom") << "bottom" << "right" << "bottom";
}

void TestPlanner::tabStripSide()
{
    QFETCH(QString, tabs);
    QFETCH(QString, hand);
    QFETCH(QString, side);

    const PageEngine engine = plannerEngine(
            QDate(2027, 1, 1), QDate(2027, 1, 31), QStringLiteral("boox-note-air"),
            { QStringLiteral("--tabs"), tabs, QStringLiteral("--hand"), hand });
    const PagePlan plan = PagePlan::forSections(engine, { 20, 0 });
    const PlannerIndex index(plan);
    const PlannerTabs strip(plan, index, engine.settings());
    const PageSettings &whole = engine.settings();
    // Built from the settings in millimetres and not taken from the engine, so the strip is
    // checked against the page as it was ordered. The outer margin is on the left and the inner
    // one on the right here.
    const QRectF page(QPointF(), whole.pageMm * PageEngine::dotsPerMm);
    const QRectF margins(QPointF(whole.outerMm, whole.topMm) * PageEngine::dotsPerMm,
                         QPointF(whole.pageMm.width() - whole.innerMm,
                                 whole.pageMm.height() - whole.bottomMm)
                                 * PageEngine::dotsPerMm);
    const qreal depth = PlannerTabs::depthMm * PageEngine::dotsPerMm;
    // The strip lies inside the margins, along the chosen edge of the content.
    QVERIFY(margins.adjusted(-1, -1, 1, 1).contains(strip.strip()));
    const QRectF s = strip.strip();
    // One flag for each edge of the margins the strip may touch, with a dot of tolerance. More
    // than one can be true, as a strip along the side may also reach the top, so only the flag of
    // the expected side is asked for.
    const std::map<QString, bool> along {
        { QStringLiteral("right"), qAbs(s.right() - margins.right()) < 1 },
        { QStringLiteral("left"), qAbs(s.left() - margins.left()) < 1 },
        { QStringLiteral("top"), qAbs(s.top() - margins.top()) < 1 },
        { QStringLiteral("bottom"), qAbs(s.bottom() - margins.bottom()) < 1 },
    };
    QVERIFY(along.at(side));
    const bool upright = side == QLatin1String("left") || side == QLatin1String("right");
    QCOMPARE(upright ? s.width() : s.height(), depth);

    // The content's page, where it lies, clears the strip and keeps its margins.
    const PageSettings &content = strip.contentSettings();
    const QRectF contentPage(strip.contentOffset(), content.pageMm * PageEngine::dotsPerMm);
    QVERIFY(page.adjusted(-1, -1, 1, 1).contains(contentPage));
    const QRectF contentMargins = QRectF(QPointF(content.outerMm, content.topMm) * PageEngine::dotsPerMm,
                                         QPointF(content.pageMm.width() - content.innerMm,
                                                 content.pageMm.height() - content.bottomMm)
                                                 * PageEngine::dotsPerMm)
                                          .translated(strip.contentOffset());
    // The strip is made a dot smaller on each side, so that content which just touches it does not
    // count as overlapping.
    QVERIFY(!contentMargins.intersects(s.adjusted(1, 1, -1, -1)));
    QCOMPARE(content.topMm, whole.topMm);
    QCOMPARE(content.innerMm, whole.innerMm);
    // A strip at the side takes its depth from the width of the content's page, one at the top or
    // bottom leaves the width as it is. The margins are not reduced to make room.
    QCOMPARE(content.pageMm.width() + (upright ? PlannerTabs::depthMm : 0.0),
             whole.pageMm.width());
}

void TestPlanner::tabsDrawn()
{
    PageEngine engine = plannerEngine(QDate(2027, 1, 1), QDate(2027, 12, 31));
    const PagePlan plan = PagePlan::forSections(engine, { 30, 20, 0 });
    const PlannerIndex index(plan);
    const PlannerTabs tabs(plan, index, engine.settings());
    // A day in May: the May tab is marked, every other tab leads to its page.
    const int page = index.pageHolding(Span::Day, QDate(2027, 5, 14));
    std::vector<ReportedLink> links;
    RecordingDevice device;
    // Drawing and reporting happen in one call. The links are added to the vector with the page
    // they lie on and the page they lead to, already resolved, unlike the reports of the
    // templates, which name a date.
    record(device, [&](QPainter &painter) { tabs.draw(engine, painter, page, &links); });

    const std::vector<PlannerTabs::Tab> pageTabs = tabs.tabs(page);
    QCOMPARE(int(pageTabs.size()), 13);
    // Tab 0 is the year, so the number of a month's tab is the month: 5 is May. Without notes
    // pages there are 1 + 12 = 13 tabs.
    const PlannerTabs::Tab &may = pageTabs[5];
    QVERIFY(may.current);
    // A filled rectangle in exactly the tab's place is the mark of the current tab, and there must
    // be one. It uses the darkest of the engine's greys, so the setting for light or dark lines
    // applies to it too.
    const std::vector<DrawCall> filled = device.select([&](const DrawCall &call) {
        return call.kind == DrawCall::Rect && call.hasBrush() && call.rect == may.rect;
    });
    QCOMPARE(int(filled.size()), 1);
    QCOMPARE(filled.front().brush.color(), engine.greys()[0]);
    QCOMPARE(int(device.texts(QStringLiteral("May")).size()), 1);
    QCOMPARE(int(device.texts(QStringLiteral("2027")).size()), 1);
    // Only the strip is drawn on.
    for (const DrawCall &call : device.calls()) {
        if (call.kind == DrawCall::Rect)
            QVERIFY(tabs.strip().adjusted(-20, -20, 20, 20).contains(call.rect));
    }
    // Every tab leads to its page, the marked one to the day's month.
    QCOMPARE(int(links.size()), 13);
    for (size_t i = 0; i < links.size(); ++i) {
        QCOMPARE(links[i].rect, pageTabs[i].rect);
        QCOMPARE(links[i].page, page);
        QCOMPARE(links[i].targetPage, pageTabs[i].target);
    }
    QCOMPARE(may.target, index.pageHolding(Span::Month, QDate(2027, 5, 1)));
}

void TestPlanner::notesPagesLinkBothWays()
{
    const QString target = folder.filePath(QStringLiteral("planner-notes.pdf"));
    const CliRun run = runCli({ QStringLiteral("--export"), target, QStringLiteral("--planner"),
                                QStringLiteral("20,0,notes:2"), QStringLiteral("--notes-style"),
                                QStringLiteral("dots"), QStringLiteral("--tabs"),
                                QStringLiteral("left"), QStringLiteral("--paper"),
                                QStringLiteral("remarkable2"), QStringLiteral("--from"),
                                QStringLiteral("2027-03-01"), QStringLiteral("--to"),
                                QStringLiteral("2027-03-07") });
    QVERIFY2(run.code == 0, qPrintable(run.err));
    PlannerFile file;
    QVERIFY(file.load(target));
    // March, seven days, two notes pages for each day.
    QCOMPARE(file.pageCount(), 1 + 7 + 14);
    // 7 mm are 7 / 25.4 * 72 = 19.8 points, the smallest side a link may have to be hit with a
    // finger or a pen.
    const double tapPoints = 7 / 25.4 * 72;
    for (int day = 0; day < 7; ++day) {
        const int dayPage = 1 + day;
        // The month is page 0, the days are pages 1 to 7 and their notes start at page 8, two for
        // each day: day 3 is page 4 and its notes are pages 14 and 15.
        const int firstNotes = 8 + 2 * day;
        int toNotes = 0;
        for (const auto &[rect, to] : file.links(dayPage)) {
            if (to == firstNotes) {
                ++toNotes;
                // A tab on the left: at least 7 mm each way.
                QVERIFY(rect.width() >= tapPoints && rect.height() >= tapPoints);
                // The page is 447 points wide. A link that ends in its left third is the tab in
                // the strip and not something in the content.
                QVERIFY(rect.right() < 447 / 3);
            }
        }
        QCOMPARE(toNotes, 1);
        for (const int notes : { firstNotes, firstNotes + 1 }) {
            int back = 0;
            for (const auto &[rect, to] : file.links(notes)) {
                if (to == dayPage) {
                    ++back;
                    QVERIFY(rect.height() >= tapPoints);
                    // The title, at the top of the page.
                    QVERIFY(rect.top() > file.pageHeight(notes) * 0.8);
                }
            }
            QCOMPARE(back, 1);
            const QString text = file.text(notes);
            const QString name = QDate(2027, 3, 1).addDays(day).toString(QStringLiteral("dddd"));
            QVERIFY2(text.contains(QStringLiteral("Notes %1/2:").arg(notes - firstNotes + 1))
                             && text.contains(name),
                     qPrintable(text));
        }
    }
    const std::map<int, QString> labels = file.labels();
    // The first and the last of the 14 notes pages: 8 is the first one of 1 March, 8 + 2 * 6 + 1 =
    // 21 the second one of 7 March.
    QCOMPARE(labels.at(8), QStringLiteral("2027-03-01 notes 1"));
    QCOMPARE(labels.at(21), QStringLiteral("2027-03-07 notes 2"));
}

void TestPlanner::coverLeadsThePlanner()
{
    const QString target = folder.filePath(QStringLiteral("planner-cover.pdf"));
    const CliRun run = runCli({ QStringLiteral("--export"), target, QStringLiteral("--planner"),
                                QStringLiteral("cover,30,20"), QStringLiteral("--title"),
                                QStringLiteral("Garden Diary"), QStringLiteral("--from"),
                                QStringLiteral("2027-11-01"), QStringLiteral("--to"),
                                QStringLiteral("2028-02-29") });
    QVERIFY2(run.code == 0, qPrintable(run.err));
    PlannerFile file;
    QVERIFY(file.load(target));
    // The cover, the 2027 and 2028 year pages, four months.
    QCOMPARE(file.pageCount(), 1 + 2 + 4);
    const QString cover = file.text(0);
    QVERIFY2(cover.contains(QStringLiteral("2027\u20132028"))
                     && cover.contains(QStringLiteral("Garden Diary")),
             qPrintable(cover));
    QCOMPARE(file.labels().at(0), QStringLiteral("Cover"));
    QCOMPARE(file.firstBookmarks().front(), QStringLiteral("Cover"));
    // Every other page's first tab leads to the cover; the cover's tabs lead on to the year
    // and the months.
    for (int page = 1; page < file.pageCount(); ++page) {
        const auto links = file.links(page);
        // Counted and not just looked for, so a second link to the cover, for example one from a
        // heading that went wrong, is noticed.
        QVERIFY2(std::count_if(links.begin(), links.end(),
                               [](const auto &link) { return link.second == 0; })
                         == 1,
                 qPrintable(QStringLiteral("page %1").arg(page)));
    }
    std::set<int> fromCover;
    for (const auto &[rect, to] : file.links(0))
        fromCover.insert(to);
    // Page 2, the year page of 2028, is missing on purpose: the strip has a single year tab, and
    // on the cover it leads to the first year page. Pages 3 to 6 are November to February.
    QCOMPARE(fromCover, (std::set<int> { 1, 3, 4, 5, 6 }));
}

void TestPlanner::sectionListsReadBack_data()
{
    QTest::addColumn<QString>("list");
    // The list as text() writes it back. Blanks around an item or a name are dropped, and
    // otherwise the order and the items are those that were read.
    QTest::addColumn<QString>("written");

    QTest::newRow("calendars") << "30,20,10,0" << "30,20,10,0";
    QTest::newRow("notes and cover") << "cover, 30,20,notes:1,0,notes:2"
                                     << "cover,30,20,notes:1,0,notes:2";
    QTest::newRow("quarter") << "30,quarter,20" << "30,quarter,20";
    QTest::newRow("collections") << "30,index:50:Projects,index:20: Team meetings ,index:3"
                                 << "30,index:50:Projects,index:20:Team meetings,index:3";
    // Only the first two colons divide the item. What follows is the name with any colons in it,
    // so it can be written back without marking them.
    QTest::newRow("name with a colon") << "index:7:Work: 2027" << "index:7:Work: 2027";
    QTest::newRow("checklists, charts, notes paper") << "20,50,52,61,40,46,40,60,62"
                                                     << "20,50,52,61,40,46,40,60,62";
    QTest::newRow("spreads") << "130,121,115,100,notes:1" << "130,121,115,100,notes:1";
}

void TestPlanner::sectionListsReadBack()
{
    QFETCH(QString, list);
    QFETCH(QString, written);

    std::vector<SectionRequest> sections;
    // read() returns the message for the user, and an empty string means that the list was
    // accepted.
    QCOMPARE(PlannerSections::read(list, sections), QString());
    QCOMPARE(PlannerSections::text(sections), written);
    std::vector<SectionRequest> again;
    // Reading the written form again must give equal requests. Lists are compared as text above
    // and as requests here, so a field that text() forgot to write shows up even when the text
    // looks right.
    QCOMPARE(PlannerSections::read(PlannerSections::text(sections), again), QString());
    QVERIFY(again == sections);
}

void TestPlanner::sectionListItems()
{
    std::vector<SectionRequest> sections;
    QCOMPARE(PlannerSections::read(QStringLiteral("cover,quarter,20,50,index:50:Projects,index:4"),
                                   sections),
             QString());
    // The fields are the section's number, its notes pages, a collection's page count and its
    // name. The number 50 occurs twice with different meanings: on its own it is template 50, in
    // index:50 it is the number of pages. Sections without a template use the constants of
    // PagePlan.
    const std::vector<SectionRequest> expected {
        { PagePlan::coverNumber, 0 },
        { PagePlan::quarterNumber, 0 },
        { 20, 0 },
        { 50, 0 },
        { PagePlan::collectionNumber, 0, 50, QStringLiteral("Projects") },
        { PagePlan::collectionNumber, 0, 4, QString() },
    };
    QVERIFY(sections == expected);
    // A section written by hand, as the designer makes them, reads back the same.
    const std::vector<SectionRequest> made { { 30, 0 },
                                             { PagePlan::collectionNumber, 0, 12,
                                               QStringLiteral("Reading list") } };
    QVERIFY(PlannerSections::read(PlannerSections::text(made), sections).isEmpty());
    QVERIFY(sections == made);
}

void TestPlanner::quarterPagesInThePlan()
{
    // August to July touches five quarters, from the third of 2027 to the third of 2028.
    const PageEngine engine = plannerEngine(QDate(2027, 8, 1), QDate(2028, 7, 31));
    // The two year pages are 0 and 1, the quarters 2 to 6 and the twelve months 7 to 18.
    const PagePlan plan = PagePlan::forSections(
            engine, std::vector<SectionRequest> { { 30, 0 },
                                                  { PagePlan::quarterNumber, 0 },
                                                  { 20, 0 } });
    QCOMPARE(plan.sections().size(), size_t(3));
    const PlanSection &quarters = plan.sections()[1];
    QCOMPARE(quarters.kind, SectionKind::Quarters);
    QCOMPARE(quarters.firstPage, 2);
    QCOMPARE(quarters.pageCount, 5);
    const PlannerIndex index(plan);
    const std::vector<PdfPageLabel> labels = PlannerOutline::labels(plan);
    const QStringList names { "2027-Q3", "2027-Q4", "2028-Q1", "2028-Q2", "2028-Q3" };
    for (int q = 0; q < 5; ++q) {
        const int page = quarters.firstPage + q;
        const QDate first = QDate(2027, 7, 1).addMonths(3 * q);
        // Compared through quarterStart(), because the date of the page may be any day of the
        // quarter as far as this test goes.
        QCOMPARE(quarterStart(plan.at(page).date), first);
        QVERIFY(plan.at(page).routine != nullptr);
        // The middle of each of the three months must find the page. This includes 15 July 2027,
        // which lies before the range but in a quarter that the range touches.
        for (int m = 0; m < 3; ++m)
            QCOMPARE(index.quarterPage(first.addMonths(m).addDays(14)), page);
        // Its heading leads to the year page that shows it.
        QCOMPARE(plan.at(index.target(page, LinkTarget::Up, plan.at(page).date)).date,
                 QDate(first.year(), 1, 1));
        QCOMPARE(labels[size_t(page)].firstPage, page);
        QCOMPARE(labels[size_t(page)].prefix, names[q]);
    }
    // The days just outside the first and the last quarter have no page, and the lookup does not
    // fall back to a neighbour.
    QCOMPARE(index.quarterPage(QDate(2027, 6, 30)), -1);
    QCOMPARE(index.quarterPage(QDate(2028, 10, 1)), -1);
    // The quarters are not months: month links still find the month pages.
    QCOMPARE(index.pageHolding(Span::Month, QDate(2027, 9, 9)), 7 + 1);

    // Bookmarks: each quarter under its year, before the first of its months there.
    const std::vector<PdfOutlineItem> outline = PlannerOutline::bookmarks(plan);
    QCOMPARE(outline.size(), size_t(2));
    QStringList firstYear;
    for (const PdfOutlineItem &item : outline.front().children)
        firstYear << item.title;
    // The quarter comes before its first month in the plan: July has no page, so Q3 stands before
    // August. The third quarter is complete in the bookmarks although one of its months is
    // missing.
    QCOMPARE(firstYear,
             (QStringList { "Q3 2027", "August 2027", "September 2027", "Q4 2027",
                            "October 2027", "November 2027", "December 2027" }));
    QCOMPARE(outline.back().children.front().title, QStringLiteral("Q1 2028"));
    // Two quarters belong to 2027, so Q1 2028 is the third quarter page, 2 + 2 = 4.
    QCOMPARE(outline.back().children.front().page, 4);
}

void TestPlanner::quarterPageDrawn()
{
    const PageEngine engine = plannerEngine(QDate(2027, 1, 1), QDate(2027, 12, 31));
    const PagePlan plan =
            PagePlan::forSections(engine, std::vector<SectionRequest> { { PagePlan::quarterNumber, 0 } });
    QCOMPARE(plan.size(), 4);
    // Drawing happens on a copy, which also takes the collector. The plan was made before the copy
    // and refers to the same settings.
    PageEngine drawing = engine;
    std::vector<Reported> items;
    drawing.setLinkCollector([&items](const QRectF &rect, LinkTarget target, const QDate &day) {
        items.push_back({ rect, target, day });
    });
    RecordingDevice device;
    record(device, [&](QPainter &painter) { drawing.drawPlannedPage(plan.at(1), painter); });
    // The second quarter: its title leading up, its three months and each of their days.
    QCOMPARE(int(device.texts(QStringLiteral("Q2 2027")).size()), 1);
    QCOMPARE(int(device.texts(QStringLiteral("Goals")).size()), 1);
    QCOMPARE(countOf(items, LinkTarget::Up), 1);
    std::set<int> months;
    std::set<QDate> days;
    for (const Reported &item : items) {
        // Every report stays within the margins, with a dot of tolerance, so no link could end up
        // under a device's toolbar.
        QVERIFY(drawing.margins().adjusted(-1, -1, 1, 1).contains(item.rect));
        if (item.target == LinkTarget::Month)
            months.insert(item.date.month());
        if (item.target == LinkTarget::Day)
            days.insert(item.date);
    }
    QCOMPARE(months, (std::set<int> { 4, 5, 6 }));
    // 91 different days, and the first and the last of the ordered set are the ends of the
    // quarter. Together this means that no day of it is missing and none of another quarter is
    // reported.
    QCOMPARE(int(days.size()), 30 + 31 + 30);
    QCOMPARE(*days.begin(), QDate(2027, 4, 1));
    QCOMPARE(*days.rbegin(), QDate(2027, 6, 30));
    // Three small calendars side by side, left to right.
    qreal lastX = -1;
    // Each title has to start to the right of the one before and on the same line as April's,
    // which holds for three calendars in a row and not for a grid or a column.
    for (const char *name : { "April", "May", "June" }) {
        const std::vector<DrawCall> titles = device.texts(QString::fromLatin1(name));
        QCOMPARE(int(titles.size()), 1);
        QVERIFY(titles.front().baseline.x() > lastX);
        QVERIFY(qAbs(titles.front().baseline.y()
                     - device.texts(QStringLiteral("April")).front().baseline.y())
                < 1);
        lastX = titles.front().baseline.x();
    }
}

void TestPlanner::collectionsInThePlan_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("tabs");

    QTest::newRow("reMarkable 2, tabs right") << "remarkable2" << "right";
    QTest::newRow("Supernote A6 X, tabs at the top") << "supernote-a6x" << "top";
    QTest::newRow("iPad, tabs at the bottom") << "ipad-11" << "bottom";
}

void TestPlanner::collectionsInThePlan()
{
    QFETCH(QString, paper);
    QFETCH(QString, tabs);

    const PageEngine engine = plannerEngine(QDate(2027, 1, 1), QDate(2027, 1, 31), paper,
                                            { QStringLiteral("--tabs"), tabs });
    std::vector<SectionRequest> requests;
    QVERIFY(PlannerSections::read(QStringLiteral("20,index:50:Projects,index:3"), requests)
                    .isEmpty());
    const PagePlan plan = PagePlan::forSections(engine, requests);
    // The month is section 0, and each collection takes two sections, the index and its notes
    // pages, so two collections give sections 1 to 4. The partner fields join each pair in both
    // directions.
    QCOMPARE(plan.sections().size(), size_t(5));
    const PlanSection &index = plan.sections()[1];
    const PlanSection &notes = plan.sections()[2];
    QCOMPARE(index.kind, SectionKind::Index);
    QCOMPARE(notes.kind, SectionKind::Collection);
    QCOMPARE(index.partner, 2);
    QCOMPARE(notes.partner, 1);
    QCOMPARE(notes.pageCount, 50);
    QCOMPARE(notes.templateNumber, 40); // the command line's notes style, plain lines
    // How many lines fit depends on the paper and on where the tabs are, so the number is read
    // from the plan and the page counts are worked out from it. At least five have to fit on the
    // smallest page.
    const int lines = index.linesPerPage;
    QVERIFY(lines >= 5);
    // Rounded up, as the last index page may be partly filled: with 20 lines a page, 50 entries
    // need (50 + 19) / 20 = 3 pages.
    QCOMPARE(index.pageCount, (50 + lines - 1) / lines);
    QCOMPARE(index.firstPage, 1);
    QCOMPARE(notes.firstPage, 1 + index.pageCount);
    QCOMPARE(plan.size(), 1 + index.pageCount + 50 + 1 + 3);

    // Every notes page has its line on an index page, and the lines run in order.
    int number = 1;
    for (int page = index.firstPage; page < index.firstPage + index.pageCount; ++page) {
        const auto [first, count] = PlannerCollection::entriesOn(plan, page);
        QCOMPARE(first, number);
        QVERIFY(count >= 1 && count <= lines);
        for (int n = 0; n < count; ++n)
            QCOMPARE(PlannerCollection::indexPageOf(plan, notes.firstPage + first - 1 + n), page);
        number += count;
    }
    QCOMPARE(number, 51);

    // The lines fit the content beside the tab strip at least 8 mm high, under the title.
    const PlannerIndex targets(plan);
    const PlannerTabs strip(plan, targets, engine.settings());
    // The index is drawn with the settings of the content beside the strip, not with those of the
    // whole page, so the lines are measured with the same settings.
    PageEngine content = engine;
    content.setSettings(strip.contentSettings());
    const std::vector<QRectF> rows = PlannerCollection::lineRects(content.pageFrame(true), lines);
    QCOMPARE(int(rows.size()), lines);
    for (const QRectF &row : rows) {
        QVERIFY(row.height() >= PagePlan::indexLineMm * PageEngine::dotsPerMm - 1);
        QVERIFY(content.margins().adjusted(-1, -1, 1, 1).contains(row));
    }

    // Labels and bookmarks name every page of the collection.
    const std::vector<PdfPageLabel> labels = PlannerOutline::labels(plan);
    QCOMPARE(int(labels.size()), plan.size());
    QCOMPARE(labels[size_t(index.firstPage)].prefix,
             index.pageCount == 1 ? QStringLiteral("Projects index")
                                  : QStringLiteral("Projects index 1"));
    QCOMPARE(labels[size_t(notes.firstPage + 11)].prefix, QStringLiteral("Projects 12"));
    // The second collection has no name. Its index and three notes pages are the last four pages,
    // so the index is at size - 4, and the general word "Collection" is used instead of a name.
    QCOMPARE(labels[size_t(plan.size() - 4)].prefix, QStringLiteral("Collection index"));
    QCOMPARE(labels.back().prefix, QStringLiteral("Collection 3"));
    const std::vector<PdfOutlineItem> outline = PlannerOutline::bookmarks(plan);
    QCOMPARE(outline.size(), size_t(3));
    QCOMPARE(outline[1].title, QStringLiteral("Projects"));
    QCOMPARE(outline[1].page, index.firstPage);
    QCOMPARE(outline[1].children.size(), size_t(50));
    QCOMPARE(outline[1].children[49].page, notes.firstPage + 49);
    QCOMPARE(outline[2].title, QStringLiteral("Collection"));
}

void TestPlanner::monthlyExtrasInThePlan()
{
    const PageEngine engine = plannerEngine(QDate(2027, 1, 1), QDate(2027, 12, 31));
    std::vector<SectionRequest> requests;
    QVERIFY(PlannerSections::read(QStringLiteral("30,20,50,52,61,46"), requests).isEmpty());
    // The sections start at page 0 for the year, 1 for the months, 13, 25 and 37 for the three
    // monthly pages and 49 for the single page of paper. The expected page numbers below are sums
    // from these.
    const PagePlan plan = PagePlan::forSections(engine, requests);
    // The year, twelve months, twelve of each monthly page, one page of dotted paper.
    QCOMPARE(plan.size(), 1 + 12 + 3 * 12 + 1);
    const PlannerIndex index(plan);
    QCOMPARE(plan.sections()[2].kind, SectionKind::Extra);
    QCOMPARE(plan.sections()[5].kind, SectionKind::Extra);
    // The month links still lead to the month pages, not to a checklist.
    QCOMPARE(index.target(0, LinkTarget::Month, QDate(2027, 4, 9)), 1 + 3);
    for (int s = 2; s <= 4; ++s) {
        const PlanSection &section = plan.sections()[size_t(s)];
        QCOMPARE(section.pageCount, 12);
        for (int m = 0; m < 12; ++m) {
            const int page = section.firstPage + m;
            QCOMPARE(plan.at(page).date, QDate(2027, m + 1, 1));
            // pageIn() looks in the one section it is given, so the 20th of a month finds the
            // checklist of that month. target() and pageHolding() leave these sections out, since
            // otherwise a month's name could lead to a habit list.
            QCOMPARE(index.pageIn(s, QDate(2027, m + 1, 20)), page);
            // A checklist's heading leads to its month.
            QCOMPARE(index.target(page, LinkTarget::Up, plan.at(page).date), 1 + m);
        }
    }
    const std::vector<PdfPageLabel> labels = PlannerOutline::labels(plan);
    QCOMPARE(int(labels.size()), plan.size());
    QCOMPARE(labels[13].prefix, QStringLiteral("2027-01 Habit Tracker"));
    QCOMPARE(labels[25 + 2].prefix, QStringLiteral("2027-03 Goal"));
    // Paper without a date has no month to be named after. It carries its template's name alone
    // and stands beside the year in the bookmarks.
    QCOMPARE(labels.back().prefix, QStringLiteral("Dots"));
    // Bookmarks: a month's checklists and chart under it, the paper after the year.
    const std::vector<PdfOutlineItem> outline = PlannerOutline::bookmarks(plan);
    QCOMPARE(outline.size(), size_t(2));
    const PdfOutlineItem &march = outline.front().children[2];
    QCOMPARE(march.children.size(), size_t(3));
    QCOMPARE(march.children[0].title, QStringLiteral("Habit Tracker"));
    QCOMPARE(march.children[0].page, 13 + 2);
    QCOMPARE(march.children[2].title, QStringLiteral("Tracker Chart"));
    QCOMPARE(march.children[2].page, 37 + 2);
    QCOMPARE(outline.back().title, QStringLiteral("Dots"));
    QCOMPARE(outline.back().page, plan.size() - 1);
}

void TestPlanner::tabsOfEveryKindOfPage()
{
    const PageEngine engine = plannerEngine(QDate(2027, 1, 1), QDate(2027, 12, 31));
    std::vector<SectionRequest> requests;
    // A list with each kind of section, so that the loop below meets each case of the switch. The
    // sections in the plan are more than the items, because a collection makes two of them.
    QVERIFY(PlannerSections::read(
                    QStringLiteral("cover,30,quarter,20,notes:1,50,61,0,index:30:Projects,index:4"),
                    requests)
                    .isEmpty());
    const PagePlan plan = PagePlan::forSections(engine, requests);
    const PlannerIndex index(plan);
    const PlannerTabs tabs(plan, index, engine.settings());
    const qreal tapDots = 7 * PageEngine::dotsPerMm;
    for (int page = 0; page < plan.size(); ++page) {
        const std::vector<PlannerTabs::Tab> pageTabs = tabs.tabs(page);
        const PlannedPage &planned = plan.at(page);
        const PlanSection &section = plan.sections()[size_t(planned.section)];
        const QString where = QStringLiteral("page %1").arg(page);
        std::vector<PlannerTabs::Tab> current;
        QStringList texts;
        for (const PlannerTabs::Tab &tab : pageTabs) {
            QVERIFY2(tab.target >= 0, qPrintable(where + tab.text));
            QVERIFY(tab.rect.width() >= tapDots && tab.rect.height() >= tapDots);
            if (tab.current)
                current.push_back(tab);
            texts << tab.text;
        }
        // One tab is marked on every page, whatever its kind. The message lists the texts of the
        // tabs, as the number alone would not tell which mark is missing.
        QVERIFY2(current.size() == 1, qPrintable(where + texts.join(QLatin1Char(' '))));
        // Cover, year, four quarters, twelve months, two collections on every page.
        QCOMPARE(texts.mid(0, 6),
                 (QStringList { "Cover", "2027", "Q1", "Q2", "Q3", "Q4" }));
        // The first 20 tabs are the same on all pages: the cover at 0, the year at 1, quarters at
        // 2 to 5, months at 6 to 17 and collections at 18 and 19. Those from 20 on belong to the
        // page's own month or day.
        QCOMPARE(texts.mid(18, 2), (QStringList { "Projects", "Collection" }));
        const int projects = pageTabs[18].target;
        // Eight sections come before the index of the first collection: cover, year, quarters,
        // months, month notes, checklist, chart and days. The tab leads to the index, not to the
        // first notes page.
        QCOMPARE(plan.at(projects).section, 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1);
        for (int q = 0; q < 4; ++q)
            QCOMPARE(quarterStart(plan.at(pageTabs[size_t(2 + q)].target).date),
                     QDate(2027, 3 * q + 1, 1));
        const PlannerTabs::Tab &own = current.front();
        // Which tab is marked depends on the kind of the section. An index and its notes pages
        // share the tab of the collection; a quarter and a checklist have tabs that lead to the
        // page itself.
        switch (section.kind) {
        case SectionKind::Cover:
            QCOMPARE(own.text, QStringLiteral("Cover"));
            break;
        case SectionKind::Quarters:
            QCOMPARE(own.target, page);
            QVERIFY(own.text.startsWith(QLatin1Char('Q')));
            break;
        case SectionKind::Index:
        case SectionKind::Collection:
            QCOMPARE(own.text,
                     section.name.isEmpty() ? QStringLiteral("Collection") : section.name);
            break;
        case SectionKind::Extra:
            // A checklist's or chart's own tab, beside its month's other pages.
            QCOMPARE(own.target, page);
            QCOMPARE(texts.mid(20), (QStringList { "Habits", "Chart" }));
            break;
        case SectionKind::Notes:
            QCOMPARE(own.text, QStringLiteral("Notes"));
            break;
        case SectionKind::Dated:
            // Only month pages are looked at further. Days have no notes in this list, so they add
            // no tabs that need to be checked here.
            if (section.span == Span::Month) {
                // The month page leads to its notes, its habit tracker and its chart.
                QCOMPARE(texts.mid(20), (QStringList { "Notes", "Habits", "Chart" }));
                QCOMPARE(plan.at(pageTabs[21].target).date, planned.date);
                QCOMPARE(plan.at(pageTabs[21].target).templateNumber, 50);
                QCOMPARE(plan.at(pageTabs[22].target).templateNumber, 61);
                QCOMPARE(plan.at(pageTabs[22].target).date, planned.date);
            }
            break;
        }
    }
}

void TestPlanner::shortStripsTakeLanes_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("tabs");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("lanes");

    // The month page has the most tabs: cover, year, 4 quarters, 12 months and 4 collections make
    // 22, and its notes, two checklists and two charts make 27. They set the number of lanes for
    // the whole planner, so the content has the same size on all pages.
    const QString full = QStringLiteral("cover,30,quarter,20,notes:1,50,52,61,62,0,index:5:A,"
                                        "index:5:B,index:5:C,index:5:D");
    QTest::newRow("reMarkable 2, one lane") << "remarkable2" << "right" << full << 1;
    QTest::newRow("Supernote A6 X, right") << "supernote-a6x" << "right" << full << 2;
    // 27 tabs at most on a page: two lanes of 14 along the width.
    QTest::newRow("Supernote A6 X, top") << "supernote-a6x" << "top" << full << 2;
    QTest::newRow("Supernote A6 X, calendars on top") << "supernote-a6x" << "top"
                                                      << "30,20,10,0" << 1;
    QTest::newRow("iPad, calendars at the bottom") << "ipad-11" << "bottom" << "30,20,10,0" << 1;
}

void TestPlanner::shortStripsTakeLanes()
{
    QFETCH(QString, paper);
    QFETCH(QString, tabs);
    QFETCH(QString, list);
    QFETCH(int, lanes);

    const PageEngine engine = plannerEngine(QDate(2027, 1, 1), QDate(2027, 12, 31), paper,
                                            { QStringLiteral("--tabs"), tabs });
    std::vector<SectionRequest> requests;
    QVERIFY(PlannerSections::read(list, requests).isEmpty());
    const PagePlan plan = PagePlan::forSections(engine, requests);
    const PlannerIndex index(plan);
    const PlannerTabs strip(plan, index, engine.settings());
    QCOMPARE(strip.laneCount(), lanes);
    const bool upright = tabs == QLatin1String("right") || tabs == QLatin1String("left");
    const QRectF s = strip.strip();
    // The strip's depth is a whole number of lanes, measured across its long side, which is the
    // width at a side and the height at the top or bottom.
    QCOMPARE(upright ? s.width() : s.height(),
             lanes * PlannerTabs::depthMm * PageEngine::dotsPerMm);
    // The content gives way to the whole strip.
    const PageSettings &content = strip.contentSettings();
    const QRectF contentMargins =
            QRectF(content.marginRectMm().topLeft() * PageEngine::dotsPerMm,
                   content.marginRectMm().size() * PageEngine::dotsPerMm)
                    .translated(strip.contentOffset());
    QVERIFY(!contentMargins.intersects(s.adjusted(1, 1, -1, -1)));
    const qreal tapDots = 7 * PageEngine::dotsPerMm;
    // Every seventh page is enough to meet the different kinds of pages and keeps the comparison
    // of all pairs short.
    for (int page = 0; page < plan.size(); page += 7) {
        const std::vector<PlannerTabs::Tab> pageTabs = strip.tabs(page);
        for (size_t i = 0; i < pageTabs.size(); ++i) {
            const QRectF &rect = pageTabs[i].rect;
            QVERIFY(rect.width() >= tapDots && rect.height() >= tapDots);
            QVERIFY(s.adjusted(-1, -1, 1, 1).contains(rect));
            // With two lanes a tab can touch others than the one before it, so each is compared
            // with all earlier ones.
            for (size_t j = 0; j < i; ++j)
                QVERIFY(!pageTabs[j].rect.intersects(rect.adjusted(1, 1, -1, -1)));
        }
    }
}

void TestPlanner::newSectionsInTheFile()
{
    if (!qpdfAvailable())
        QSKIP("qpdf or pdftotext is not installed");
    const QString target = folder.filePath(QStringLiteral("planner-sections.pdf"));
    const QString list = QStringLiteral("30,quarter,20,50,52,61,index:30:Projects,index:3:Meetings");
    const QStringList options { QStringLiteral("--week-start"), QStringLiteral("sunday"),
                                QStringLiteral("--notes-style"), QStringLiteral("grid") };
    const CliRun run = runCli(QStringList { QStringLiteral("--export"), target,
                                            QStringLiteral("--planner"), list,
                                            QStringLiteral("--paper"),
                                            QStringLiteral("remarkable2"),
                                            QStringLiteral("--from"),
                                            QStringLiteral("2027-01-01"), QStringLiteral("--to"),
                                            QStringLiteral("2027-12-31") }
                              + options);
    QVERIFY2(run.code == 0, qPrintable(run.err));
    PlannerFile file;
    QVERIFY(file.load(target));
    // The same plan as the command line makes, to name the pages.
    const PageEngine engine = plannerEngine(QDate(2027, 1, 1), QDate(2027, 12, 31),
                                            QStringLiteral("remarkable2"), options);
    std::vector<SectionRequest> requests;
    QVERIFY(PlannerSections::read(list, requests).isEmpty());
    const PagePlan plan = PagePlan::forSections(engine, requests);
    QCOMPARE(file.pageCount(), plan.size());
    const PlannerIndex index(plan);
    const PlannerTabs tabs(plan, index, engine.settings());
    // A multiset, since the number of links to a page matters: a month can be reached from its
    // small calendar and from its tab, and a set would hide that one of them is missing.
    const auto targets = [&file](int page) {
        std::multiset<int> result;
        for (const auto &[rect, to] : file.links(page))
            result.insert(to);
        return result;
    };

    // Every page has its tab strip: each tab's link, in the right side's strip.
    const double pointsPerDot = 72.0 / 1200;
    for (int page = 0; page < plan.size(); ++page) {
        const std::vector<std::pair<QRectF, int>> links = file.links(page);
        for (const PlannerTabs::Tab &tab : tabs.tabs(page)) {
            // A tab that leads to the page it is on is drawn but gets no link.
            if (tab.target == page)
                continue;
            // The tab is measured from the top of the page, the link from the bottom. The tab's
            // lower edge therefore becomes the start of the rectangle, and y is the page's height
            // less that edge.
            const QRectF rect(tab.rect.x() * pointsPerDot,
                              file.pageHeight(page) - tab.rect.bottom() * pointsPerDot,
                              tab.rect.width() * pointsPerDot, tab.rect.height() * pointsPerDot);
            // Compared by target and centre, to within a point, since the writer may round the
            // edges.
            const bool found = std::any_of(links.begin(), links.end(), [&](const auto &link) {
                return link.second == tab.target
                        && qAbs(link.first.center().x() - rect.center().x()) < 1
                        && qAbs(link.first.center().y() - rect.center().y()) < 1;
            });
            QVERIFY2(found, qPrintable(QStringLiteral("page %1 tab %2").arg(page).arg(tab.text)));
        }
    }

    // The year page leads to the quarters; each quarter to its three months and up.
    const PlanSection &quarters = plan.sections()[1];
    QCOMPARE(quarters.pageCount, 4);
    const std::multiset<int> fromYear = targets(0);
    for (int q = 0; q < 4; ++q) {
        const int page = quarters.firstPage + q;
        QCOMPARE(int(fromYear.count(page)), 1);
        const std::multiset<int> fromQuarter = targets(page);
        QVERIFY(fromQuarter.count(0) >= 1);
        for (int m = 0; m < 3; ++m) {
            const int month = index.pageHolding(Span::Month, QDate(2027, 3 * q + m + 1, 1));
            // The small calendar's title and the month's tab.
            QVERIFY2(fromQuarter.count(month) >= 2, qPrintable(QString::number(month)));
        }
        QVERIFY2(file.text(page).contains(QStringLiteral("Q%1 2027").arg(q + 1)),
                 qPrintable(file.text(page)));
    }

    // Each month page leads to its habit tracker, goal and chart, and each of these back.
    for (int m = 0; m < 12; ++m) {
        const int month = index.pageHolding(Span::Month, QDate(2027, m + 1, 1));
        const std::multiset<int> fromMonth = targets(month);
        for (int s = 3; s <= 5; ++s) {
            const int extra = plan.sections()[size_t(s)].firstPage + m;
            // One link from the month, which is the tab of the checklist or chart. The way back
            // has two at least, so a lost heading is noticed although the month's tab still leads
            // there.
            QCOMPARE(int(fromMonth.count(extra)), 1);
            QVERIFY(targets(extra).count(month) >= 2); // its heading and the month's tab
        }
    }

    // Collections: each index line leads to its notes page, whose title leads back.
    for (const int s : { 6, 8 }) {
        const PlanSection &indexSection = plan.sections()[size_t(s)];
        const PlanSection &notes = plan.sections()[size_t(s + 1)];
        for (int page = indexSection.firstPage;
             page < indexSection.firstPage + indexSection.pageCount; ++page) {
            const auto [first, count] = PlannerCollection::entriesOn(plan, page);
            const std::vector<Word> words = file.words(page);
            for (int n = 0; n < count; ++n) {
                const int notesPage = notes.firstPage + first - 1 + n;
                // The number printed at the start of the line. The link must lie under it, so this
                // checks the place of the line and its target in one step.
                const std::vector<Word> numbers = wordsNamed(words, QString::number(first + n));
                QVERIFY(!numbers.empty());
                QCOMPARE(file.linkUnder(page, numbers.front()), notesPage);
                int back = 0;
                for (const auto &[rect, to] : file.links(notesPage)) {
                    // The index may also be reached through the collection's tab, so only a link
                    // in the upper fifth of the page counts as the title's.
                    if (to == page && rect.top() > file.pageHeight(notesPage) * 0.8)
                        ++back;
                }
                QCOMPARE(back, 1);
            }
        }
        const QString title = file.text(notes.firstPage + 1);
        QVERIFY2(title.contains(QStringLiteral("%1 2").arg(notes.name)), qPrintable(title));
    }

    // Page labels and bookmarks name every section.
    const std::map<int, QString> labels = file.labels();
    QCOMPARE(int(labels.size()), plan.size());
    QCOMPARE(labels.at(1), QStringLiteral("2027-Q1"));
    QCOMPARE(labels.at(5), QStringLiteral("2027-01"));
    QCOMPARE(labels.at(plan.sections()[3].firstPage + 1), QStringLiteral("2027-02 Habit Tracker"));
    QCOMPARE(labels.at(plan.sections()[7].firstPage + 29), QStringLiteral("Projects 30"));
    QCOMPARE(labels.at(plan.size() - 1), QStringLiteral("Meetings 3"));
    QCOMPARE(file.firstBookmarks(), (QStringList { "2027", "Q1 2027" }));
}

void TestPlanner::fileWritten()
{
    QCOMPARE(file2028.pageCount(), 1 + 12 + 53 + 366);
    QProcess info;
    // Read by another program than the one used for the links, which shows that the fields can be
    // found by ordinary readers. When pdfinfo is not installed the process does not start,
    // waitForFinished() returns false and the test fails.
    info.start(QStringLiteral("pdfinfo"), { planner2028 });
    QVERIFY(info.waitForFinished());
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Title: +Planner 2028\\n"))),
             qPrintable(text));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Creator: +Quorvel Tessarays"))));
    QVERIFY(text.contains(QRegularExpression(
            QStringLiteral("Subject: +Linked planner from 1 January 2028 to 31 December 2028"))));
    // The reMarkable 2's writing area, 157.8 x 210.4 mm, in whole points.
    QVERIFY2(text.contains(QStringLiteral("Page size:       447 x 596 pts")), qPrintable(text));
}

void TestPlanner::plannerPassesQpdfCheck()
{
    if (!qpdfAvailable())
        QSKIP("qpdf or pdftotext is not installed");
    QProcess check;
    check.start(QStringLiteral("qpdf"), { QStringLiteral("--check"), planner2028 });
    QVERIFY(check.waitForFinished(60000));
    const QByteArray report = check.readAllStandardOutput() + check.readAllStandardError();
    // qpdf ends with a code other than 0 for warnings as well as for errors, so a file it could
    // read after repairing it does not pass either.
    QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
             report.constData());
    QVERIFY2(report.contains("No syntax or stream encoding errors found"), report.constData());
}

void TestPlanner::plannerIsCompact()
{
    QFile raw(planner2028);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // Version 1.5 is the first with object streams and cross-reference streams, on which the size
    // of the file depends.
    QVERIFY(raw.read(8).startsWith("%PDF-1.5"));
    QPDF pdf;
    pdf.processFile(planner2028.toLocal8Bit().constData());
    // With a cross-reference stream the trailer is that stream's dictionary, and its type tells
    // the two forms apart.
    QVERIFY(pdf.getTrailer().getKey("/Type").isNameAndEquals("/XRef"));
    // Every object but the streams and the document fields sits in a compressed object
    // stream: the page dictionaries, the link annotations, their destinations and the
    // bookmarks. The fields stay apart, so that their dates do not change the file's size.
    const std::map<QPDFObjGen, QPDFXRefEntry> table = pdf.getXRefTable();
    int packed = 0;
    int loose = 0;
    for (const auto &[id, entry] : table) {
        QPDFObjectHandle object = pdf.getObjectByObjGen(id);
        // PDF does not allow a stream inside an object stream, so streams are not counted.
        if (object.isStream())
            continue;
        // In qpdf's table type 1 is an object with its own place in the file and type 2 one packed
        // into an object stream. The fields must be of type 1, and all the others are counted by
        // type.
        if (id == pdf.getTrailer().getKey("/Info").getObjGen())
            QCOMPARE(entry.getType(), 1);
        else
            ++(entry.getType() == 2 ? packed : loose);
    }
    QCOMPARE(loose, 0);
    // The page dictionaries alone are 432, so a higher number means that annotations and bookmarks
    // are packed too.
    QVERIFY(packed > 432);
    std::vector<QPDFObjectHandle> pages = pdf.getAllPages();
    QPDFObjectHandle page = pages[size_t(dayPage(QDate(2028, 3, 14)))];
    QPDFObjectHandle link = page.getKey("/Annots").getArrayItem(0);
    QCOMPARE(table.at(link.getObjGen()).getType(), 2);

    // A link with the same place and target on many pages, such as a tab, is one annotation
    // listed by each of them: the file holds far fewer annotations than links.
    std::set<QPDFObjGen> annotations;
    int listed = 0;
    for (QPDFObjectHandle &each : pages) {
        for (const QPDFObjectHandle &annotation : each.getKey("/Annots").getArrayAsVector()) {
            annotations.insert(annotation.getObjGen());
            ++listed;
        }
    }
    // Each annotation is listed four times or more on average. Links of the content differ from
    // page to page; it is the tabs, the same on many pages, that bring the average up.
    QVERIFY2(int(annotations.size()) * 4 < listed,
             qPrintable(QStringLiteral("%1 of %2").arg(annotations.size()).arg(listed)));
    // Two days of one month share their tabs' annotations, one for each tab at least.
    const auto listedOn = [&](const QDate &date) {
        std::set<QPDFObjGen> ids;
        for (const QPDFObjectHandle &annotation :
             pages[size_t(dayPage(date))].getKey("/Annots").getArrayAsVector())
            ids.insert(annotation.getObjGen());
        return ids;
    };
    const std::set<QPDFObjGen> first = listedOn(QDate(2028, 3, 14));
    const std::set<QPDFObjGen> second = listedOn(QDate(2028, 3, 15));
    std::vector<QPDFObjGen> common;
    // set_intersection needs both ranges sorted, which a std::set is. The 13 are the year's tab
    // and the twelve months' tabs.
    std::set_intersection(first.begin(), first.end(), second.begin(), second.end(),
                          std::back_inserter(common));
    QVERIFY2(common.size() >= 13, qPrintable(QString::number(common.size())));
}

void TestPlanner::everyLinkLeadsToAnotherPageOfTheFile()
{
    int total = 0;
    for (int page = 0; page < file2028.pageCount(); ++page) {
        for (const auto &[rect, target] : file2028.links(page)) {
            // A target of -1 means that the destination did not name a page of this file with
            // /Fit.
            QVERIFY2(target >= 0 && target < file2028.pageCount(),
                     qPrintable(QStringLiteral("page %1").arg(page + 1)));
            // A link to its own page does nothing when it is tapped and only takes room from
            // others, so none may be written.
            QVERIFY(target != page);
            QVERIFY(rect.width() > 0 && rect.height() > 0);
            ++total;
        }
    }
    // Each day page links its two smaller calendars' days and its headings at least.
    QVERIFY2(total > 366 * 60, qPrintable(QString::number(total)));
}

void TestPlanner::headingLinksAreLargeEnoughToTap_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("year") << 0;
    QTest::newRow("month") << monthPage(QDate(2028, 3, 1));
    QTest::newRow("week") << weekPage(QDate(2028, 3, 14));
    QTest::newRow("day") << dayPage(QDate(2028, 3, 14));
    QTest::newRow("last day") << dayPage(QDate(2028, 12, 31));
}

void TestPlanner::headingLinksAreLargeEnoughToTap()
{
    QFETCH(int, page);
    // Every link but a calendar's day cells (which fill their cells) is at least 7 mm each
    // way: the headings, the tabs, the small calendars' month names.
    const double tapPoints = 7 / 25.4 * 72 - 0.01;
    const int firstDay = dayPage(QDate(2028, 1, 1));
    int headings = 0;
    for (const auto &[rect, to] : file2028.links(page)) {
        // The days are the last section, so each page number from 66 on is a day page. The links
        // to them are left out, and with them the calendars' cells, which are smaller than a tap
        // area by design.
        if (to >= firstDay)
            continue;
        ++headings;
        QVERIFY2(rect.width() >= tapPoints && rect.height() >= tapPoints,
                 qPrintable(QStringLiteral("%1 x %2 mm to page %3")
                                    .arg(rect.width() / 72 * 25.4)
                                    .arg(rect.height() / 72 * 25.4)
                                    .arg(to + 1)));
    }
    // The twelve month tabs are there on each of these pages. Without this line a page without any
    // links would pass.
    QVERIFY(headings >= 12);
}

void TestPlanner::datesLeadToTheirPages_data()
{
    QTest::addColumn<QDate>("date");
    QTest::newRow("first day of the range, in the week from 2027") << QDate(2028, 1, 1);
    QTest::newRow("second day, Sunday of the same week") << QDate(2028, 1, 2);
    QTest::newRow("leap day") << QDate(2028, 2, 29);
    QTest::newRow("14 March") << QDate(2028, 3, 14);
    QTest::newRow("summer") << QDate(2028, 7, 4);
    QTest::newRow("last day of the range") << QDate(2028, 12, 31);
}

void TestPlanner::datesLeadToTheirPages()
{
    QFETCH(QDate, date);
    if (!qpdfAvailable())
        QSKIP("qpdf or pdftotext is not installed");
    const QString monthYear = date.toString(QStringLiteral("MMMM yyyy"));
    const QString weekday = date.toString(QStringLiteral("dddd"));

    // The day number on the year page leads to the day's page.
    const std::vector<Word> yearWords = file2028.words(0);
    const std::vector<Word> number = dayNumberOnYearPage(yearWords, date);
    QCOMPARE(number.size(), size_t(1));
    const int day = file2028.linkUnder(0, number.front());
    QCOMPARE(day, dayPage(date));
    const QString dayText = file2028.text(day);
    QVERIFY2(dayText.contains(QStringLiteral("Daily Tasks")) && dayText.contains(monthYear)
                     && dayText.contains(weekday),
             qPrintable(dayText.left(200)));

    // The month's name on the year page leads to the month's page.
    const std::vector<Word> name = wordsNamed(yearWords, date.toString(QStringLiteral("MMMM")));
    QCOMPARE(name.size(), size_t(1));
    const int month = file2028.linkUnder(0, name.front());
    QCOMPARE(month, monthPage(date));
    const QString monthText = file2028.text(month);
    QVERIFY(monthText.contains(QStringLiteral("Monthly Notes")) && monthText.contains(monthYear));

    // The day's cell on the month page leads to the day's page.
    std::vector<Word> cells = wordsNamed(file2028.words(month), QString::number(date.day()));
    // The day's number may be on the page more than once, in the grid and in other places. It is
    // enough that one of them lies on a link to the day.
    const auto inMonth = std::find_if(cells.begin(), cells.end(), [&](const Word &word) {
        return file2028.linkUnder(month, word) == dayPage(date);
    });
    QVERIFY(inMonth != cells.end());

    // The weekday heading of the day's page leads to the page of its week.
    const std::vector<Word> heading = wordsNamed(file2028.words(day), weekday);
    // The weekday must be found exactly once, so it is clear that the link tested next is that of
    // the heading.
    QCOMPARE(heading.size(), size_t(1));
    const int week = file2028.linkUnder(day, heading.front());
    QCOMPARE(week, weekPage(date));
    const QString weekText = file2028.text(week);
    QVERIFY2(weekText.contains(QStringLiteral("Weekly Planning"))
                     && weekText.contains(date.toString(QStringLiteral("ddd d MMM"))),
             qPrintable(weekText.left(200)));

    // That week page's label for the day leads back to the day.
    const QString label = date.toString(QStringLiteral("MMM"));
    std::vector<Word> labels = wordsNamed(file2028.words(week), QString::number(date.day()));
    // As on the month page, any occurrence of the number that leads to the day counts. With this
    // the round is closed: year, day, week and back to the day.
    const auto back = std::find_if(labels.begin(), labels.end(), [&](const Word &word) {
        return file2028.linkUnder(week, word) == dayPage(date);
    });
    QVERIFY2(back != labels.end(), qPrintable(label));
}

void TestPlanner::headingsLeadToTheLargerSpan()
{
    // The first week begins in 2027: its heading leads to January.
    const std::vector<Word> first = wordsNamed(file2028.words(firstWeekPage),
                                               QStringLiteral("Planning:"));
    QCOMPARE(first.size(), size_t(1));
    QCOMPARE(file2028.linkUnder(firstWeekPage, first.front()), firstMonthPage);
    const QString firstWeekText = file2028.text(firstWeekPage);
    QVERIFY(firstWeekText.contains(QStringLiteral("Mon 27 Dec")));
    QVERIFY(firstWeekText.contains(QStringLiteral("Sat 1 Jan")));

    // A month's title leads to the year page.
    const int june = monthPage(QDate(2028, 6, 1));
    const std::vector<Word> title = wordsNamed(file2028.words(june), QStringLiteral("June"));
    QCOMPARE(title.size(), size_t(1));
    QCOMPARE(file2028.linkUnder(june, title.front()), 0);

    // A day page's month and year lead to the month page.
    const QDate date(2028, 8, 9);
    const std::vector<Word> month =
            wordsNamed(file2028.words(dayPage(date)), QStringLiteral("August"));
    QVERIFY(!month.empty());
    // The month's name can appear in the heading and in a small calendar, so the links are counted
    // and one is enough.
    const auto toMonth = std::count_if(month.begin(), month.end(), [&](const Word &word) {
        return file2028.linkUnder(dayPage(date), word) == monthPage(date);
    });
    QVERIFY(toMonth >= 1);
}

void TestPlanner::threadsMakeTheSameLinks()
{
    const PageEngine engine = plannerEngine(QDate(2027, 2, 20), QDate(2027, 3, 10));
    // A year page, landscape month spreads, notebook week spreads and day pages: single pages and
    // both sides of spreads, in both orientations, so that the pages take different times to draw.
    const PagePlan plan = PagePlan::forSections(engine, { 30, 121, 113, 0 });
    using Link = std::tuple<int, qreal, qreal, qreal, qreal, int>;
    std::vector<std::vector<Link>> results;
    // One thread draws the pages in order. With three they can be finished in any order, and the
    // sink has to bring them back into the plan's.
    for (const int threads : { 1, 3 }) {
        const QString name = folder.filePath(QStringLiteral("threads-%1.pdf").arg(threads));
        PlannerSink sink(name, threads);
        const ExportResult result = runPlan(engine, plan, sink);
        QCOMPARE(result.status, ExportResult::Complete);
        QCOMPARE(result.pages, plan.size());
        PlannerFile readBack;
        QVERIFY(readBack.load(name));
        QCOMPARE(readBack.pageCount(), plan.size());
        std::vector<Link> links;
        for (int page = 0; page < readBack.pageCount(); ++page) {
            for (const auto &[rect, target] : readBack.links(page))
                links.emplace_back(page, rect.x(), rect.y(), rect.width(), rect.height(), target);
        }
        // The sink counts the links it has written, and the file must hold as many. The command
        // line shows this number to the user.
        QCOMPARE(int(links.size()), sink.linkCount());
        results.push_back(links);
    }
    QVERIFY(!results.front().empty());
    // Compared without tolerance and in the file's order, so the number of threads may change
    // neither the places nor the order of the links.
    QVERIFY(results[0] == results[1]);
}

void TestPlanner::runsArriveInOrder_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("threads");
    // How many items may be drawn beyond those already taken. It bounds the memory used when
    // drawing is faster than writing.
    QTest::addColumn<int>("ahead");
    QTest::addColumn<int>("taken"); // before the series is stopped

    QTest::newRow("one thread") << 9 << 1 << 2 << 9;
    QTest::newRow("three threads, one ahead") << 17 << 3 << 1 << 17;
    QTest::newRow("four threads, eight ahead") << 40 << 4 << 8 << 40;
    QTest::newRow("more threads than items") << 2 << 4 << 8 << 2;
    QTest::newRow("no items") << 0 << 2 << 4 << 0;
    QTest::newRow("stopped halfway") << 30 << 3 << 6 << 15;
}

void TestPlanner::runsArriveInOrder()
{
    QFETCH(int, count);
    QFETCH(int, threads);
    QFETCH(int, ahead);
    QFETCH(int, taken);

    // Atomic because the drawing function runs on the worker threads while this thread takes the
    // results. It counts what goes wrong instead of using QVERIFY, which can only leave a void
    // function.
    std::atomic<int> handedOut { 0 };
    std::atomic<int> tooFarAhead { 0 };
    std::atomic<int> wrongThread { 0 };
    OrderedDrawing<QString> drawing;
    drawing.start(count, threads, ahead, [&](int thread, int index) {
        // With one ahead and nothing taken yet, items 0 and 1 may be drawn and item 2 has to wait.
        if (index > handedOut + ahead)
            ++tooFarAhead;
        if (thread < 0 || thread >= threads)
            ++wrongThread;
        return QString::number(index);
    });
    QCOMPARE(drawing.running(), threads > 0);
    for (int i = 0; i < taken; ++i) {
        // The text is the item's number, so the comparison shows that the results come in order,
        // whichever thread drew them.
        QCOMPARE(drawing.take(), QString::number(i));
        ++handedOut;
    }
    // After the last item take() gives an empty value at once. A caller that asks once too often
    // is not left waiting.
    if (taken == count)
        QCOMPARE(drawing.take(), QString());
    // In the last row 15 items have not been taken yet. stop() has to end the workers that wait
    // for room, and the counters are read after it.
    drawing.stop();
    QVERIFY(!drawing.running());
    QCOMPARE(drawing.take(), QString());
    QCOMPARE(tooFarAhead.load(), 0);
    QCOMPARE(wrongThread.load(), 0);
}

void TestPlanner::cancelledPlannerLeavesNoFile()
{
    const PageEngine engine = plannerEngine(QDate(2027, 1, 1), QDate(2027, 3, 31));
    const PagePlan plan = PagePlan::forSections(engine, { 20, 0 });
    const QString name = folder.filePath(QStringLiteral("cancelled.pdf"));
    PlannerSink sink(name, 2);
    // The callback's answer decides whether the run goes on: it is true for fewer than 10 pages
    // and false from then on. By this time pages have been written, so the sink has something to
    // remove.
    const ExportResult result =
            runPlan(engine, plan, sink, [](int done, int) { return done < 10; });
    QCOMPARE(result.status, ExportResult::Cancelled);
    QVERIFY(!QFile::exists(name));

    // A directory cannot be opened as a file to write, which gives a failure without depending on
    // permissions, as a test run by the superuser would.
    PlannerSink folderSink(folder.path(), 2);
    QCOMPARE(runPlan(engine, plan, folderSink).status, ExportResult::Failed);
}

void TestPlanner::progressOnATerminal_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<bool>("quiet");

    QTest::newRow("terminal") << true << false;
    QTest::newRow("terminal, quiet") << true << true;
    QTest::newRow("not a terminal") << false << false;
}

void TestPlanner::progressOnATerminal()
{
    QFETCH(bool, terminal);
    QFETCH(bool, quiet);

    // 1 year, 3 month, 14 week and 90 day pages.
    QStringList arguments { "--export", "{dir}/progress.pdf", "--planner", "30,20,10,0",
                            "--from", "2027-01-01", "--to", "2027-03-31" };
    if (quiet)
        arguments << "--quiet";
    const CliRun run = runCli(arguments, folder.path(), terminal);
    QCOMPARE(run.code, int(BatchExport::Success));
    QVERIFY(run.out.startsWith(QStringLiteral("Wrote a planner of 108 pages")));
    // Progress is for a person at a terminal. Into a pipe or a file, or with --quiet, nothing at
    // all may be written to the error output.
    if (!terminal || quiet) {
        QCOMPARE(run.err, QString());
        return;
    }
    // One line that counts up as the pages are written.
    QVERIFY2(run.err.startsWith(QStringLiteral("\rtst_planner: 0%")), qPrintable(run.err));
    QVERIFY2(run.err.endsWith(QStringLiteral("\rtst_planner: 100%\n")), qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    // There are at most 101 different percentages. More than 50 shows that the line moves with the
    // pages, without asking for each step.
    QVERIFY2(run.err.count(QLatin1Char('\r')) > 50, qPrintable(run.err));
}

void TestPlanner::longRunsAreAnnounced_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<QString>("announced");

    // Day pages from 1 January 2000; /dev/full stops the run at its first pages.
    QTest::newRow("10,001 pages") << "2027-05-19" << false << "tst_planner: Writing 10001 pages\n";
    QTest::newRow("10,001 pages, quiet")
            << "2027-05-19" << true << "tst_planner: Writing 10001 pages\n";
    QTest::newRow("10,000 pages") << "2027-05-18" << false << "";
}

void TestPlanner::longRunsAreAnnounced()
{
    QFETCH(QString, last);
    QFETCH(bool, quiet);
    QFETCH(QString, announced);
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full on this system");

    QStringList arguments { "--export", "/dev/full", "--planner", "0", "--from", "2000-01-01",
                            "--to", last };
    if (quiet)
        arguments << "--quiet";
    const CliRun run = runCli(arguments);
    QCOMPARE(run.code, int(BatchExport::WriteFailed));
    const QString failure = QStringLiteral("tst_planner: cannot write /dev/full: ");
    // The announcement comes first, before anything is written, and the failure follows directly.
    // The reason after the colon is the system's own text and is not compared here.
    QVERIFY2(run.err.startsWith(announced + failure), qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), announced.isEmpty() ? 1 : 2);
}

void TestPlanner::pagesAreWrittenAsTheyAreDrawn()
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full on this system");
    // A full device is found while the first pages are written, not after all are drawn.
    const CliRun run = runCli({ "--export", "/dev/full", "--planner", "30,20,10,0", "--from",
                                "2027-01-01", "--to", "2036-12-31" },
                              QString(), true);
    QCOMPARE(run.code, int(BatchExport::WriteFailed));
    static const QRegularExpression shown(QStringLiteral("\r[^\r\n]*: ([0-9]+)%"));
    // -1 stands for no percentage at all, so that a run without progress messages fails instead of
    // passing as 0.
    int highest = -1;
    for (const QRegularExpressionMatch &match : shown.globalMatch(run.err))
        highest = std::max(highest, match.captured(1).toInt());
    // Writing fails within the first twentieth of the pages, which means that they go to the
    // device while the later ones are still being drawn.
    QVERIFY2(highest >= 0 && highest < 5, qPrintable(run.err));
    QVERIFY2(run.err.endsWith(QStringLiteral("cannot write /dev/full: No space left on device\n")),
             qPrintable(run.err));
}

void TestPlanner::refusedOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    // A part of the message that tells the reasons apart, not the whole of it. Wordings can change
    // around it, and several rows share one part where the same rule refuses them.
    QTest::addColumn<QString>("message");

    QTest::newRow("svg format") << QStringList { "--planner", "30,20,10,0", "--format", "svg" }
                                << "--planner writes a PDF file";
    QTest::newRow("svg file name") << QStringList { "--planner", "20,0" } << "--planner writes";
    QTest::newRow("two year templates") << QStringList { "--planner", "30,31" }
                                        << "at most one calendar template for each span";
    const QString items = QStringLiteral("template numbers, cover, quarter");
    QTest::newRow("number without a template") << QStringList { "--planner", "116" } << items;
    QTest::newRow("not a number") << QStringList { "--planner", "30,x" } << items;
    QTest::newRow("empty list") << QStringList { "--planner", "" } << items;
    QTest::newRow("two quarters") << QStringList { "--planner", "30,quarter,20,quarter" }
                                  << "at most one quarter section";
    QTest::newRow("checklist twice") << QStringList { "--planner", "20,50,50" }
                                     << "each checklist and chart at most once";
    const QString index = QStringLiteral("index:N or index:N:Name");
    QTest::newRow("index without pages") << QStringList { "--planner", "30,index" } << items;
    QTest::newRow("index of none") << QStringList { "--planner", "30,index:0" } << index;
    // One more than the largest number of pages allowed for a collection. In the same way 21 is
    // one too many for notes:N below, and five collections are one too many for a planner.
    QTest::newRow("index too long") << QStringList { "--planner", "30,index:1001" } << index;
    QTest::newRow("index, empty name") << QStringList { "--planner", "30,index:5:" } << index;
    QTest::newRow("index, no count") << QStringList { "--planner", "30,index::Work" } << index;
    QTest::newRow("five collections")
            << QStringList { "--planner", "index:1,index:1,index:1,index:1,index:1" } << index;
    QTest::newRow("with a template")
            << QStringList { "--planner", "30", "--template", "0" } << "--template";
    QTest::newRow("with a span") << QStringList { "--planner", "30", "--span", "day" }
                                 << "--span";
    const QString imposed = QStringLiteral("--planner writes one page per sheet");
    QTest::newRow("with a layout")
            << QStringList { "--planner", "30,20", "--layout", "2up" } << imposed;
    QTest::newRow("with duplex") << QStringList { "--planner", "30,20", "--duplex" } << imposed;
    const QString notes = QStringLiteral("notes:N after a template number");
    // notes:N belongs to the item before it and needs a dated template there. The rows that follow
    // go through the items that cannot have notes: the cover, a checklist, a collection, the
    // quarters and another notes item.
    QTest::newRow("notes first") << QStringList { "--planner", "notes:2,20" } << notes;
    QTest::newRow("notes of the cover") << QStringList { "--planner", "cover,notes:2,20" }
                                        << notes;
    QTest::newRow("two covers") << QStringList { "--planner", "cover,20,cover" }
                                << "at most one cover";
    QTest::newRow("notes of a checklist") << QStringList { "--planner", "20,50,notes:1" }
                                          << notes;
    QTest::newRow("notes of a collection") << QStringList { "--planner", "index:5,notes:1" }
                                           << notes;
    QTest::newRow("notes of the quarters") << QStringList { "--planner", "quarter,notes:1" }
                                           << notes;
    QTest::newRow("notes twice") << QStringList { "--planner", "20,notes:1,notes:2" } << notes;
    QTest::newRow("no notes") << QStringList { "--planner", "20,notes:0" } << notes;
    QTest::newRow("too many notes") << QStringList { "--planner", "20,notes:21" } << notes;
    QTest::newRow("notes style") << QStringList { "--planner", "20", "--notes-style", "wavy" }
                                 << "--notes-style";
    QTest::newRow("tab side") << QStringList { "--planner", "20", "--tabs", "middle" }
                              << "--tabs";
    QTest::newRow("with crop marks")
            << QStringList { "--planner", "30,20", "--layout", "cut-stack", "--crop-marks" }
            << imposed;
}

void TestPlanner::refusedOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    // The row is recognised by its name, so the name here and in the table have to change
    // together. All the other rows use a PDF file name, so that the option under test is what is
    // refused.
    const bool svgName = QTest::currentDataTag() == QLatin1String("svg file name");
    const QString target = folder.filePath(svgName ? QStringLiteral("refused.svg")
                                                   : QStringLiteral("refused.pdf"));
    const CliRun run = runCli(QStringList { QStringLiteral("--export"), target } + arguments);
    QCOMPARE(run.code, int(BatchExport::BadInput));
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    // The options are refused before any output is opened. The second name is that of the first
    // page in a series of SVG files, which a command that ignored --planner would have written.
    QVERIFY(!QFile::exists(target));
    QVERIFY(!QFile::exists(target + QStringLiteral(".000.svg")));
}

void TestPlanner::devicePapers_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSizeF>("pageMm");
    QTest::addColumn<QList<double>>("marginsMm"); // top, bottom, inner, outer

    const QList<double> sideToolbar { 6, 6, 12, 12 };
    QTest::newRow("remarkable2") << "remarkable2" << QStringList() << QSizeF(157.8, 210.4)
                                 << sideToolbar;
    QTest::newRow("remarkable-paper-pro") << "remarkable-paper-pro" << QStringList()
                                          << QSizeF(179.7, 239.6) << QList<double> { 6, 6, 13, 13 };
    QTest::newRow("supernote-a5x") << "supernote-a5x" << QStringList() << QSizeF(157.8, 210.4)
                                   << QList<double> { 8, 6, 11, 11 };
    // The key is written in capitals here, so this row also shows that names of papers are matched
    // without regard to case.
    QTest::newRow("supernote-a6x") << "Supernote-A6X" << QStringList() << QSizeF(118.9, 158.5)
                                   << QList<double> { 7, 6, 9, 9 };
    QTest::newRow("boox-note-air") << "boox-note-air" << QStringList() << QSizeF(157.1, 209.5)
                                   << QList<double> { 10, 6, 6, 6 };
    // The screen's pixels at its pixels per inch.
    const auto screen = [](int width, int height, int ppi) {
        return QSizeF(width * 25.4 / ppi, height * 25.4 / ppi);
    };
    QTest::newRow("supernote-manta") << "supernote-manta" << QStringList()
                                     << screen(1920, 2560, 300) << QList<double> { 8, 6, 11, 11 };
    QTest::newRow("supernote-nomad") << "supernote-nomad" << QStringList()
                                     << screen(1404, 1872, 300) << QList<double> { 7, 6, 9, 9 };
    QTest::newRow("kobo-elipsa-2e") << "kobo-elipsa-2e" << QStringList()
                                    << screen(1404, 1872, 227) << QList<double> { 10, 6, 12, 12 };
    // Landscape exchanges width and height of the page but not the margins: the wide one stays at
    // the top, where the list has it in portrait too.
    QTest::newRow("boox-go-10.3, landscape")
            << "boox-go-10.3" << QStringList { "--orientation", "landscape" }
            << screen(2480, 1860, 300) << QList<double> { 10, 6, 6, 6 };
    QTest::newRow("kindle-scribe") << "kindle-scribe" << QStringList() << QSizeF(157.5, 210.0)
                                   << sideToolbar;
    QTest::newRow("ipad-11") << "ipad-11" << QStringList() << QSizeF(160.5, 229.8)
                             << QList<double> { 15, 6, 6, 6 };
    // Margins given by the user replace all four of the device's, also when they are smaller than
    // its toolbar needs.
    QTest::newRow("margins given win")
            << "remarkable2" << QStringList { "--margins", "5mm" } << QSizeF(157.8, 210.4)
            << QList<double> { 5, 5, 5, 5 };
    QTest::newRow("landscape") << "kindle-scribe" << QStringList { "--orientation", "landscape" }
                               << QSizeF(210.0, 157.5) << sideToolbar;
}

void TestPlanner::devicePapers()
{
    QFETCH(QString, paper);
    QFETCH(QStringList, options);
    QFETCH(QSizeF, pageMm);
    QFETCH(QList<double>, marginsMm);

    PageEngine engine;
    QString messages;
    QTextStream stream(&messages);
    BatchExport command(stream, stream, false);
    QVERIFY2(command.configure(QStringList { QStringLiteral("tessarays"),
                                             QStringLiteral("--export"),
                                             QStringLiteral("device.pdf"),
                                             QStringLiteral("--paper"), paper }
                                       + options,
                               engine),
             qPrintable(messages));
    const qreal k = PageEngine::dotsPerMm;
    QVERIFY(near(engine.page().width(), pageMm.width() * k));
    QVERIFY(near(engine.page().height(), pageMm.height() * k));
    const double top = marginsMm[0];
    const double bottom = marginsMm[1];
    const double inner = marginsMm[2];
    const double outer = marginsMm[3];
    // The outer margin is the left one on this page. The inner margin shows up in the width only.
    QVERIFY(near(engine.margins().x(), outer * k));
    QVERIFY(near(engine.margins().y(), top * k));
    // These are differences of several numbers that have been converted to dots, so they get a
    // tolerance of a millionth of a millimetre.
    QVERIFY(near(engine.margins().width(), (pageMm.width() - outer - inner) * k, 1e-6 * k));
    QVERIFY(near(engine.margins().height(), (pageMm.height() - top - bottom) * k, 1e-6 * k));
}

void TestPlanner::windowOffersThePlanner()
{
    MyWindow window;
    // Found by its object name, which is independent of the language and the wording of the menu.
    // Renaming the action in the window means renaming it here.
    auto *action = window.findChild<QAction *>(QStringLiteral("actionSaveLinkedPlanner"));
    QVERIFY(action);
    QMenu *file = window.menuBar()->actions().at(0)->menu();
    QVERIFY(file->actions().contains(action));
    QVERIFY(action->isEnabled());
}

void TestPlanner::tabletsInThePageTypeList_data()
{
    QTest::addColumn<int>("device");
    // One row for each device of the table, named by its key, so a device that is added later is
    // tested without a change here. The index is passed on because the combo box lists the devices
    // in the same order.
    for (size_t i = 0; i < devicePaperSizes().size(); ++i)
        QTest::newRow(devicePaperSizes()[i].key) << int(i);
}

void TestPlanner::tabletsInThePageTypeList()
{
    QFETCH(int, device);
    const DevicePaper &paper = devicePaperSizes()[size_t(device)];
    MyWindow window;
    auto *pageType = window.findChild<QComboBox *>(QStringLiteral("pageTypeCombo"));
    auto *tablets = window.findChild<QComboBox *>(QStringLiteral("tabletSizeCombo"));
    QVERIFY(pageType && tablets);
    QCOMPARE(pageType->itemText(3), QStringLiteral("Tablets"));
    QCOMPARE(tablets->count(), int(devicePaperSizes().size()));
    // Setting the index from code does not emit activated(), which Qt sends when the user picks an
    // item. The tests emit it themselves to set off what a choice in the window would do. The page
    // type comes first, as the list of tablets depends on it.
    pageType->setCurrentIndex(3);
    Q_EMIT pageType->activated(3);
    tablets->setCurrentIndex(device);
    Q_EMIT tablets->activated(device);
    QCOMPARE(tablets->itemText(device), QString::fromLatin1(paper.name));

    // The spin boxes hold inches to four decimals: a length comes back within 0.00005 in.
    const PageEngine &engine = window.canvas()->engine();
    const qreal k = PageEngine::dotsPerMm;
    // 0.00005 in are 0.06 dots at 1200 to the inch. The doubled value leaves room for lengths that
    // come from more than one rounded number, such as the width between the margins.
    const qreal tolerance = 0.00005 * 25.4 * k * 2;
    QVERIFY(near(engine.page().width(), paper.sizeMm.width() * k, tolerance));
    QVERIFY(near(engine.page().height(), paper.sizeMm.height() * k, tolerance));
    QVERIFY(near(engine.margins().x(), paper.outerMm * k, tolerance));
    QVERIFY(near(engine.margins().y(), paper.topMm * k, tolerance));
    QVERIFY(near(engine.margins().width(),
                 (paper.sizeMm.width() - paper.outerMm - paper.innerMm) * k, tolerance));
    QVERIFY(near(engine.margins().height(),
                 (paper.sizeMm.height() - paper.topMm - paper.bottomMm) * k, tolerance));
}

// Makes the main function with a QApplication, which the tests that open the window need. The
// class is declared in this source file and not in a header, so the code moc generates for it is
// included after it.
QTEST_MAIN(TestPlanner)
#include "tst_planner.moc"
