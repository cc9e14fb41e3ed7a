// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/planpieces.h"

#include "canvas/pageengine.h"
#include "canvas/painting.h"

#include <QPainter>

#include <cmath>

QRectF startPlainPage(PageEngine &engine, QPainter &painter, bool leftPage)
{
    QPen pen = engine.paintPageWhite(painter);
    pen.setColor(engine.greys()[0]);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(engine.wordsFont());
    return engine.pageFrame(leftPage);
}

void drawTitleBand(PageEngine &engine, QPainter &painter, const QRectF &row, const QString &text,
                   bool leftPage)
{
    if (leftPage)
        engine.drawHeaderBandLeft(painter, row, text);
    else
        engine.drawHeaderBandRight(painter, row, text);
    engine.reportLink(painter, row, LinkTarget::Up, engine.shownDate());
}

void drawRule(QPainter &painter, qreal x, qreal y, qreal width)
{
    painter.drawLine(QPointF(x, y), QPointF(x + width, y));
}

void drawUpright(QPainter &painter, qreal x, qreal y, qreal height)
{
    painter.drawLine(QPointF(x, y), QPointF(x, y + height));
}

void drawCheckBox(PageEngine &engine, QPainter &painter, const QRectF &row)
{
    const qreal side = 0.6 * row.height();
    engine.drawShadowBox(painter, QRectF(row.x(), row.y() + 0.2 * row.height(), side, side),
                         engine.greys()[0], engine.greys()[1]);
}

QString weekdayInitial(const QDate &date)
{
    return PageEngine::formatDate(date, QStringLiteral("ddd")).left(1).toUpper();
}

void drawDayNumbers(PageEngine &engine, QPainter &painter, const QRectF &firstCell,
                    const QDate &first, int days)
{
    // A square box at most: two digits in a narrow column stay readable.
    const qreal height = qMin(firstCell.height(), firstCell.width());
    const qreal top = firstCell.y() + (firstCell.height() - height) / 2;
    const QFont words = painter.font();
    painter.setFont(engine.numbersFont());
    for (int d = 0; d < days; ++d) {
        const QDate day = first.addDays(d);
        const QRectF cell = firstCell.translated(d * firstCell.width(), 0);
        engine.drawFittedText(QRectF(cell.x(), top, cell.width(), height),
                              QString::number(day.day()), painter, flagsCentred, 0.75);
        engine.reportLink(painter, cell, LinkTarget::Day, day);
        engine.drawEventMark(painter, cell, day);
    }
    painter.setFont(words);
}

void drawMonthDayGrid(PageEngine &engine, QPainter &painter, const QRectF &area, qreal nameWidth,
                      const QDate &month, bool weekBoundaries)
{
    const qreal ls = engine.spacingDots();
    const int rows = int(std::floor(area.height() / ls));
    if (rows < 2)
        return;
    const QDate first(month.year(), month.month(), 1);
    const int days = first.daysInMonth();
    const qreal x = area.x() + nameWidth;
    const qreal c = (area.width() - nameWidth) / days;
    const qreal height = rows * ls;
    const auto &greys = engine.greys();

    for (int d = 0; d < days; ++d) {
        if (first.addDays(d).dayOfWeek() >= Qt::Saturday)
            painter.fillRect(QRectF(x + d * c, area.y(), c, height), greys[5]);
    }
    setPenColour(painter, greys[2]);
    for (int r = 0; r <= rows; ++r)
        drawRule(painter, area.x(), area.y() + r * ls, area.width());
    for (int d = 0; d <= days; ++d)
        drawUpright(painter, x + d * c, area.y(), height);
    if (weekBoundaries) {
        setPenColour(painter, greys[0]);
        for (int d = 1; d < days; ++d) {
            if (first.addDays(d).dayOfWeek() == engine.weekStart())
                drawUpright(painter, x + d * c, area.y(), height);
        }
    }
    drawUpright(painter, area.x(), area.y(), height);

    setPenColour(painter, greys[0]);
    drawDayNumbers(engine, painter, QRectF(x, area.y(), c, ls), first, days);
    for (int d = 0; d < days; ++d)
        engine.drawFittedText(QRectF(x + d * c, area.y() + ls, c, ls),
                              weekdayInitial(first.addDays(d)), painter, flagsCentred, 0.6);
}
