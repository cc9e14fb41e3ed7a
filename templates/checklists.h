// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CHECKLISTS_H
#define CHECKLISTS_H

class PageEngine;
class QPainter;

// The month's days across, rows of habits down, a blank column for their names.
void drawHabitTrackerPage(PageEngine &engine, QPainter &painter, bool leftPage);
// Rows of check boxes with a priority and a due-date column, dated when the range has more
// than one page.
void drawToDoListPage(PageEngine &engine, QPainter &painter, bool leftPage);
// One goal: why, its steps with check boxes and due dates, the deadline, the reward and the
// month.
void drawGoalPage(PageEngine &engine, QPainter &painter, bool leftPage);

#endif // CHECKLISTS_H
