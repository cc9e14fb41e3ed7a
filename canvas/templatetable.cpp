#include "canvas/templatetable.h"

#include "canvas/pageengine.h"

#include <QCoreApplication>

namespace {

constexpr int Day = 0;
constexpr int Week = 1;
constexpr int Month = 2;
constexpr int Year = 3;
constexpr auto Cal = TemplateFamily::Calendars;
constexpr auto Notes = TemplateFamily::Notes;

} // namespace

const std::vector<TemplateEntry> &templateTable()
{
    static const std::vector<TemplateEntry> table = {
        { 0, Cal, 1, Day, SideRule::Left,
          [](PageEngine &c, QPainter &p, bool left) { c.drawDayPage(p, left); }, nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Quorvel3 Left Hand Style") },
        { 1, Cal, 1, Day, SideRule::Right,
          [](PageEngine &c, QPainter &p, bool left) { c.drawDayPage(p, left); }, nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Quorvel3 Right Hand Style") },
        { 2, Cal, 1, Day, SideRule::DaysParity,
          [](PageEngine &c, QPainter &p, bool left) { c.drawDayPage(p, left); }, nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Quorvel3 Alternate Left/Right") },

        { 3, Cal, 1, Day, SideRule::DaysParity,
          [](PageEngine &c, QPainter &p, bool left) { c.drawDatedJournalPage(p, left, 0); },
          nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Dated Journal - Lined") },
        { 4, Cal, 1, Day, SideRule::DaysParity,
          [](PageEngine &c, QPainter &p, bool left) { c.drawDatedJournalPage(p, left, 1); },
          nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Dated Journal - Grid") },
        { 5, Cal, 1, Day, SideRule::DaysParity,
          [](PageEngine &c, QPainter &p, bool left) { c.drawDatedJournalPage(p, left, 2); },
          nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Dated Journal - Plain") },

        { 10, Cal, 1, Week, SideRule::WeekParity,
          [](PageEngine &c, QPainter &p, bool left) { c.drawWeekPage(p, left, true); }, nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Lines") },
        { 11, Cal, 1, Week, SideRule::WeekParity,
          [](PageEngine &c, QPainter &p, bool left) { c.drawWeekPage(p, left, false); }, nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Block") },

        { 20, Cal, 1, Month, SideRule::MonthParity,
          [](PageEngine &c, QPainter &p, bool left) { c.drawMonthPage(p, left); }, nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Block") },

        { 30, Cal, 1, Year, SideRule::None,
          [](PageEngine &c, QPainter &p, bool) { c.drawOneYearPage(p); }, nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "One Year Page") },
        { 31, Cal, 1, Year, SideRule::None,
          [](PageEngine &c, QPainter &p, bool) { c.drawTwoYearsPage(p); }, nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Two Years Page") },

        { 40, Notes, 1, Day, SideRule::None,
          [](PageEngine &c, QPainter &p, bool) { c.drawNotesPage(p); }, nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Plain Lined") },
        { 41, Notes, 1, Day, SideRule::None,
          [](PageEngine &c, QPainter &p, bool) { c.drawNotesPage(p); }, nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Plain Lined w/Grey Column") },
        { 42, Notes, 1, Day, SideRule::None,
          [](PageEngine &c, QPainter &p, bool) { c.drawNotesPage(p); }, nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Grey Lined w/Grey Column") },
        { 43, Notes, 1, Day, SideRule::None,
          [](PageEngine &c, QPainter &p, bool) { c.drawNotesPage(p); }, nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Cornell Plain") },
        { 44, Notes, 1, Day, SideRule::None,
          [](PageEngine &c, QPainter &p, bool) { c.drawNotesPage(p); }, nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Cornell w/Grid & Lines") },
        { 45, Notes, 1, Day, SideRule::None,
          [](PageEngine &c, QPainter &p, bool) { c.drawNotesPage(p); }, nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Grid") },
        { 46, Notes, 1, Day, SideRule::None,
          [](PageEngine &c, QPainter &p, bool) { c.drawNotesPage(p); }, nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Dots") },

        { 100, Cal, 2, Day, SideRule::None,
          [](PageEngine &c, QPainter &p, bool left) { c.drawDayPage(p, left); },
          [](PageEngine &c, QPainter &p, bool left) { c.drawDailyJournalPage(p, left); },
          QT_TRANSLATE_NOOP("MyWindow", "Quorvel3 Journal Right") },
        { 101, Cal, 2, Day, SideRule::None,
          [](PageEngine &c, QPainter &p, bool left) { c.drawDailyJournalPage(p, left); },
          [](PageEngine &c, QPainter &p, bool left) { c.drawDayPage(p, left); },
          QT_TRANSLATE_NOOP("MyWindow", "Quorvel3 Journal Left") },

        { 110, Cal, 2, Week, SideRule::None,
          [](PageEngine &c, QPainter &p, bool left) { c.drawWeekBlocksSpread(p, left); },
          [](PageEngine &c, QPainter &p, bool left) { c.drawWeekBlocksSpread(p, left); },
          QT_TRANSLATE_NOOP("MyWindow", "4 blocks on a page") },
        { 111, Cal, 2, Week, SideRule::None, nullptr, nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Moleskine-like Horizontal") },
        { 112, Cal, 2, Week, SideRule::None, nullptr, nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Moleskine-like Vertical") },
        { 113, Cal, 2, Week, SideRule::None,
          [](PageEngine &c, QPainter &p, bool left) { c.drawNotebookSpread(p, 2, left); },
          [](PageEngine &c, QPainter &p, bool left) { c.drawNotebookSpread(p, 2, left); },
          QT_TRANSLATE_NOOP("MyWindow", "Moleskine-like Notebook") },
        { 114, Cal, 2, Week, SideRule::None,
          [](PageEngine &c, QPainter &p, bool left) { c.drawNotebookSpread(p, 3, left); },
          [](PageEngine &c, QPainter &p, bool left) { c.drawNotebookSpread(p, 3, left); },
          QT_TRANSLATE_NOOP("MyWindow", "Moleskine-like Landscape") },
        { 115, Cal, 2, Week, SideRule::None, nullptr, nullptr,
          QT_TRANSLATE_NOOP("MyWindow", "Columns") },

        { 120, Cal, 2, Month, SideRule::None,
          [](PageEngine &c, QPainter &p, bool left) { c.drawMonthSpreadPortrait(p, left); },
          [](PageEngine &c, QPainter &p, bool left) { c.drawMonthSpreadPortrait(p, left); },
          QT_TRANSLATE_NOOP("MyWindow", "Quorvel3 Portrait") },
        { 121, Cal, 2, Month, SideRule::None,
          [](PageEngine &c, QPainter &p, bool left) { c.drawMonthSpreadLandscape(p, left); },
          [](PageEngine &c, QPainter &p, bool left) { c.drawMonthSpreadLandscape(p, left); },
          QT_TRANSLATE_NOOP("MyWindow", "Quorvel3 Landscape") },

        { 130, Cal, 2, Year, SideRule::None,
          [](PageEngine &c, QPainter &p, bool left) { c.drawAcademicSpread(p, left); },
          [](PageEngine &c, QPainter &p, bool left) { c.drawAcademicSpread(p, left); },
          QT_TRANSLATE_NOOP("MyWindow", "Academic Calendar") },
    };
    return table;
}

const TemplateEntry *findTemplate(int number)
{
    for (const TemplateEntry &entry : templateTable()) {
        if (entry.number == number)
            return &entry;
    }
    return nullptr;
}

int defaultSpan(int number)
{
    const TemplateEntry *entry = findTemplate(number);
    return entry ? entry->span : Day;
}
