// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/checklists.h"

#include "canvas/pageengine.h"
#include "canvas/painting.h"
#include "templates/planpieces.h"

#include <QPainter>

#include <cmath>

namespace {

// The share of the width the names of the habits take.
constexpr qreal nameShare = 0.25;
// Rows of the small month at the foot of a goal page, at most.
constexpr int goalMonthRows = 7;

// The frame below the title band: lists start half a spacing under it.
QRectF bodyOf(const QRectF &frame, qreal ls)
{
    return QRectF(frame.x(), frame.y() + 1.5 * ls, frame.width(), frame.height() - 1.5 * ls);
}

// A label in the left part of row, at the size of the other headings.
void drawLabel(PageEngine &engine, QPainter &painter, const QRectF &row, const QString &text,
               int flags = flagsLeft)
{
    engine.drawFittedText(row, text, painter, flags, 0.6);
}

// Rows of check boxes in the rows of body from first (count rows), each closed by a rule, with
// a due-date column of dueWidth at the right.
void drawStepRows(PageEngine &engine, QPainter &painter, const QRectF &body, int first, int count,
                  qreal dueWidth)
{
    const qreal ls = engine.spacingDots();
    const qreal top = body.y() + first * ls;
    setPenColour(painter, engine.greys()[2]);
    for (int r = 0; r < count; ++r)
        drawRule(painter, body.x(), top + (r + 1) * ls, body.width());
    drawUpright(painter, body.right() - dueWidth, top - ls, (count + 1) * ls);
    for (int r = 0; r < count; ++r)
        drawCheckBox(engine, painter, QRectF(body.x(), top + r * ls, body.width(), ls));
    setPenColour(painter, engine.greys()[0]);
}

} // namespace

void drawHabitTrackerPage(PageEngine &engine, QPainter &painter, bool leftPage)
{
    const QRectF frame = startPlainPage(engine, painter, leftPage);
    if (!engine.spacingUsable() || frame.height() < engine.spacingDots())
        return;
    const qreal ls = engine.spacingDots();
    const QDate month = engine.shownDate();
    drawTitleBand(engine, painter, QRectF(frame.x(), frame.y(), frame.width(), ls),
                  PageEngine::formatDate(month, QStringLiteral("MMMM yyyy")), leftPage);
    drawMonthDayGrid(engine, painter, bodyOf(frame, ls), nameShare * frame.width(), month, false);
}

void drawToDoListPage(PageEngine &engine, QPainter &painter, bool leftPage)
{
    const QRectF frame = startPlainPage(engine, painter, leftPage);
    if (!engine.spacingUsable() || frame.height() < engine.spacingDots())
        return;
    const qreal ls = engine.spacingDots();
    const QDate day = engine.shownDate();
    // A list printed once is kept for any day: it carries a date only as one of a series.
    QString title = PageEngine::tr("To Do");
    if (engine.rangeStart() != engine.rangeStop())
        title += QStringLiteral("  ")
                + PageEngine::formatDate(day, QStringLiteral("dddd d MMMM yyyy"));
    drawTitleBand(engine, painter, QRectF(frame.x(), frame.y(), frame.width(), ls), title,
                  leftPage);

    const QRectF body = bodyOf(frame, ls);
    const int rows = int(std::floor(body.height() / ls)) - 1;
    if (rows < 1)
        return;
    const qreal dueWidth = 0.2 * body.width();
    const qreal priorityWidth = qMin(2.5 * ls, 0.15 * body.width());
    const qreal priorityX = body.right() - dueWidth - priorityWidth;
    drawLabel(engine, painter, QRectF(priorityX, body.y(), priorityWidth, ls),
              PageEngine::tr("Priority"), flagsCentred);
    drawLabel(engine, painter, QRectF(body.right() - dueWidth, body.y(), dueWidth, ls),
              PageEngine::tr("Due"), flagsCentred);
    drawRule(painter, body.x(), body.y() + ls, body.width());
    drawStepRows(engine, painter, body, 1, rows, dueWidth);
    setPenColour(painter, engine.greys()[2]);
    drawUpright(painter, priorityX, body.y(), (rows + 1) * ls);
}

void drawGoalPage(PageEngine &engine, QPainter &painter, bool leftPage)
{
    const QRectF frame = startPlainPage(engine, painter, leftPage);
    if (!engine.spacingUsable() || frame.height() < engine.spacingDots())
        return;
    const qreal ls = engine.spacingDots();
    const QDate month = engine.shownDate();
    drawTitleBand(engine, painter, QRectF(frame.x(), frame.y(), frame.width(), ls),
                  PageEngine::tr("Goal"), leftPage);

    // From the top: the goal's line, "Why" with its lines, "Steps" with theirs; the deadline,
    // the reward and the month share the foot.
    const QRectF body = bodyOf(frame, ls);
    const int rows = int(std::floor(body.height() / ls));
    const int footRows = qBound(2, rows / 4, goalMonthRows);
    const int whyRows = qBound(1, (rows - footRows - 5) / 3, 3);
    const int firstStep = 2 + whyRows + 2;
    const int steps = rows - footRows - firstStep;
    if (steps < 1)
        return;
    const qreal x = body.x();
    const qreal w = body.width();
    const auto rowAt = [&](int r) { return QRectF(x, body.y() + r * ls, w, ls); };

    setPenColour(painter, engine.greys()[2]);
    drawRule(painter, x, body.y() + ls, w);
    setPenColour(painter, engine.greys()[0]);
    drawLabel(engine, painter, rowAt(2), PageEngine::tr("Why"));
    setPenColour(painter, engine.greys()[2]);
    for (int r = 0; r < whyRows; ++r)
        drawRule(painter, x, body.y() + (3 + r + 1) * ls, w);

    const qreal dueWidth = 0.2 * w;
    setPenColour(painter, engine.greys()[0]);
    drawLabel(engine, painter, rowAt(firstStep - 1), PageEngine::tr("Steps"));
    drawLabel(engine, painter,
              QRectF(x + w - dueWidth, body.y() + (firstStep - 1) * ls, dueWidth, ls),
              PageEngine::tr("Due"), flagsCentred);
    drawStepRows(engine, painter, body, firstStep, steps, dueWidth);

    const qreal footTop = body.y() + (rows - footRows) * ls;
    const qreal fieldWidth = 0.6 * w;
    const QString fields[2] = { PageEngine::tr("Deadline"), PageEngine::tr("Reward") };
    for (int i = 0; i < 2; ++i) {
        const QRectF row(x, footTop + i * ls, fieldWidth, ls);
        setPenColour(painter, engine.greys()[0]);
        drawLabel(engine, painter, QRectF(x, row.y(), 0.3 * w, ls), fields[i]);
        setPenColour(painter, engine.greys()[2]);
        drawRule(painter, x, row.bottom(), 0.95 * fieldWidth);
    }
    setPenColour(painter, engine.greys()[0]);
    engine.drawMiniMonthAlt(painter, month,
                            QRectF(x + fieldWidth, footTop, w - fieldWidth, footRows * ls));
}
