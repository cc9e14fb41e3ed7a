// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/charts.h"

#include "canvas/pageengine.h"
#include "canvas/painting.h"
#include "templates/planpieces.h"

#include <QPainter>

#include <cmath>

namespace {

// Key boxes of the legend under the year's squares.
constexpr int legendKeys = 5;
// The share of the width the task names take.
constexpr qreal taskShare = 0.25;
// Spacings the blank value scale of a chart takes.
constexpr qreal scaleSpacings = 2;

// The frame below the title band, half a spacing under it.
QRectF bodyOf(const QRectF &frame, qreal ls)
{
    return QRectF(frame.x(), frame.y() + 1.5 * ls, frame.width(), frame.height() - 1.5 * ls);
}

bool startChart(PageEngine &engine, QPainter &painter, bool leftPage, QRectF &frame)
{
    frame = startPlainPage(engine, painter, leftPage);
    return engine.spacingUsable() && frame.height() >= engine.spacingDots();
}

} // namespace

void drawYearInPixelsPage(PageEngine &engine, QPainter &painter, bool leftPage)
{
    QRectF frame;
    if (!startChart(engine, painter, leftPage, frame))
        return;
    const qreal ls = engine.spacingDots();
    const int year = engine.shownDate().year();
    drawTitleBand(engine, painter, QRectF(frame.x(), frame.y(), frame.width(), ls),
                  PageEngine::tr("Year in Pixels %1").arg(year), leftPage);

    // Square cells: a column of day numbers and twelve months across; the month initials,
    // 31 days, a cell's gap and the legend's row of one and a half cells down.
    const QRectF body = bodyOf(frame, ls);
    const qreal cell = qMin(body.width() / 13, body.height() / 34.5);
    if (!(cell > 0))
        return;
    const qreal x0 = body.x() + (body.width() - 13 * cell) / 2;
    const qreal y0 = body.y();
    const auto &greys = engine.greys();

    setPenColour(painter, greys[0]);
    for (int m = 1; m <= 12; ++m) {
        const QDate first(year, m, 1);
        const QRectF head(x0 + m * cell, y0, cell, cell);
        engine.drawFittedText(
                head, PageEngine::formatDate(first, QStringLiteral("MMM")).left(1).toUpper(),
                painter, flagsCentred, 0.7);
        engine.reportLink(painter, head, LinkTarget::Month, first);
    }
    painter.setFont(engine.numbersFont());
    for (int d = 1; d <= 31; ++d)
        engine.drawFittedText(QRectF(x0, y0 + d * cell, cell, cell), QString::number(d), painter,
                              flagsCentred, 0.6);
    painter.setFont(engine.wordsFont());

    // A date the month lacks has no square.
    setPenColour(painter, greys[2]);
    for (int m = 1; m <= 12; ++m) {
        const QDate first(year, m, 1);
        for (int d = 1; d <= first.daysInMonth(); ++d) {
            const QRectF square(x0 + m * cell, y0 + d * cell, cell, cell);
            painter.drawRect(square);
            const QDate day(year, m, d);
            engine.drawEventMark(painter, square, day);
            engine.reportLink(painter, square, LinkTarget::Day, day);
        }
    }

    // The legend across the page: a key box and a line to name its shade, five in a row.
    const qreal legendTop = y0 + 33 * cell;
    const qreal keyWidth = body.width() / legendKeys;
    for (int k = 0; k < legendKeys; ++k) {
        const qreal left = body.x() + k * keyWidth;
        setPenColour(painter, greys[0]);
        painter.drawRect(QRectF(left, legendTop, cell, cell));
        setPenColour(painter, greys[2]);
        drawRule(painter, left + 1.25 * cell, legendTop + cell, keyWidth - 1.5 * cell);
    }
}

void drawTrackerChartPage(PageEngine &engine, QPainter &painter, bool leftPage)
{
    QRectF frame;
    if (!startChart(engine, painter, leftPage, frame))
        return;
    const qreal ls = engine.spacingDots();
    const QDate month = engine.shownDate();
    drawTitleBand(engine, painter, QRectF(frame.x(), frame.y(), frame.width(), ls),
                  PageEngine::formatDate(month, QStringLiteral("MMMM yyyy")), leftPage);

    // A line to name the figure, then the chart: value rows at the spacing over the row of
    // the days, the blank scale at the left.
    const QRectF body = bodyOf(frame, ls);
    const auto &greys = engine.greys();
    setPenColour(painter, greys[2]);
    drawRule(painter, body.x(), body.y() + ls, body.width());
    const int valueRows = int(std::floor(body.height() / ls)) - 3;
    if (valueRows < 1)
        return;
    const QDate first(month.year(), month.month(), 1);
    const int days = first.daysInMonth();
    const qreal top = body.y() + 2 * ls;
    const qreal axisX = body.x() + scaleSpacings * ls;
    const qreal c = (body.right() - axisX) / days;
    const qreal axisY = top + valueRows * ls;

    for (int r = 0; r < valueRows; ++r)
        drawRule(painter, body.x(), top + r * ls, body.width());
    for (int d = 1; d <= days; ++d)
        drawUpright(painter, axisX + d * c, top, valueRows * ls);
    setPenColour(painter, greys[0]);
    drawUpright(painter, axisX, top, valueRows * ls);
    drawRule(painter, axisX, axisY, body.right() - axisX);
    drawDayNumbers(engine, painter, QRectF(axisX, axisY, c, ls), first, days);
}

void drawProjectTimelinePage(PageEngine &engine, QPainter &painter, bool leftPage)
{
    QRectF frame;
    if (!startChart(engine, painter, leftPage, frame))
        return;
    const qreal ls = engine.spacingDots();
    const QDate month = engine.shownDate();
    drawTitleBand(engine, painter, QRectF(frame.x(), frame.y(), frame.width(), ls),
                  PageEngine::formatDate(month, QStringLiteral("MMMM yyyy")), leftPage);
    drawMonthDayGrid(engine, painter, bodyOf(frame, ls), taskShare * frame.width(), month, true);
}
