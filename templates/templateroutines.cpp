// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/templateroutines.h"

#include "templates/academicspread.h"
#include "templates/charts.h"
#include "templates/checklists.h"
#include "templates/datedjournal.h"
#include "templates/daypages.h"
#include "templates/monthpage.h"
#include "templates/monthspreads.h"
#include "templates/notebookspreads.h"
#include "templates/notespage.h"
#include "templates/weekblocks.h"
#include "templates/weekpage.h"
#include "templates/weekspreads.h"
#include "templates/yearpages.h"

#include <vector>

namespace {

void drawLinedJournal(PageEngine &engine, QPainter &painter, bool leftPage)
{
    drawDatedJournalPage(engine, painter, leftPage, JournalRuling::Lined);
}

void drawGridJournal(PageEngine &engine, QPainter &painter, bool leftPage)
{
    drawDatedJournalPage(engine, painter, leftPage, JournalRuling::Grid);
}

void drawPlainJournal(PageEngine &engine, QPainter &painter, bool leftPage)
{
    drawDatedJournalPage(engine, painter, leftPage, JournalRuling::Plain);
}

void drawLinedWeek(PageEngine &engine, QPainter &painter, bool leftPage)
{
    drawWeekPage(engine, painter, leftPage, true);
}

void drawBlockWeek(PageEngine &engine, QPainter &painter, bool leftPage)
{
    drawWeekPage(engine, painter, leftPage, false);
}

} // namespace

TemplateRoutines templateRoutines(int number)
{
    // A row a number of the template table, with the routine of each of its pages.
    // clang-format off
    static const std::vector<TemplateRoutines> table = {
        { 0, drawDayPage, nullptr },
        { 1, drawDayPage, nullptr },
        { 2, drawDayPage, nullptr },
        { 3, drawLinedJournal, nullptr },
        { 4, drawGridJournal, nullptr },
        { 5, drawPlainJournal, nullptr },
        { 10, drawLinedWeek, nullptr },
        { 11, drawBlockWeek, nullptr },
        { 20, drawMonthPage, nullptr },
        { 30, drawOneYearPage, nullptr },
        { 31, drawTwoYearsPage, nullptr },
        { 40, drawNotesPage, nullptr },
        { 41, drawNotesPage, nullptr },
        { 42, drawNotesPage, nullptr },
        { 43, drawNotesPage, nullptr },
        { 44, drawNotesPage, nullptr },
        { 45, drawNotesPage, nullptr },
        { 46, drawNotesPage, nullptr },
        { 50, drawHabitTrackerPage, nullptr },
        { 51, drawToDoListPage, nullptr },
        { 52, drawGoalPage, nullptr },
        { 60, drawYearInPixelsPage, nullptr },
        { 61, drawTrackerChartPage, nullptr },
        { 62, drawProjectTimelinePage, nullptr },
        { 100, drawDayPage, drawDailyJournalPage },
        { 101, drawDailyJournalPage, drawDayPage },
        { 110, drawWeekBlocksSpread, drawWeekBlocksSpread },
        { 111, drawHorizontalWeekSpread, drawHorizontalWeekSpread },
        { 112, drawVerticalWeekSpread, drawVerticalWeekSpread },
        { 113, drawNotebookSpread, drawNotebookSpread },
        { 114, drawLandscapeNotebookSpread, drawLandscapeNotebookSpread },
        { 115, drawColumnsWeekSpread, drawColumnsWeekSpread },
        { 120, drawMonthSpreadPortrait, drawMonthSpreadPortrait },
        { 121, drawMonthSpreadLandscape, drawMonthSpreadLandscape },
        { 130, drawAcademicSpread, drawAcademicSpread },
    };
    // clang-format on
    for (const TemplateRoutines &routines : table) {
        if (routines.number == number)
            return routines;
    }
    return { number, nullptr, nullptr };
}
