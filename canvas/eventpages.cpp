// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/painting.h"
#include "canvas/pageengine.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The events of one month cell below its top band, a line each as far as the cell holds.
void drawMonthCellEvents(PageEngine &engine, QPainter &painter, const QRectF &area,
                         const QDate &date, qreal lineHeight)
{
    const QList<EventOccurrence> shown = engine.eventsOn(date, PageEngine::EventKinds::All);
    // A line that fits exactly counts, whatever the last bits of the sums.
    const int lines = int(std::floor(area.height() / lineHeight + 1e-9));
    if (shown.isEmpty() || lines < 1)
        return;
    QStringList texts;
    for (const EventOccurrence &occurrence : shown)
        texts << engine.eventText(occurrence, true);
    const qreal pad = area.width() / 25;
    engine.drawEventLines(painter,
                          QRectF(area.x() + pad, area.y(), area.width() - 2 * pad,
                                 lines * lineHeight),
                          lines, texts, Qt::AlignLeft, engine.greys()[1]);
}

} // namespace

void PageEngine::drawMonthGridEvents(QPainter &painter, const QPointF &origin, const QSizeF &cell,
                                     int firstColumn, int columns, int columnShift, int firstRow,
                                     int rows, bool sharedSixthRow)
{
    if (!showsEvents())
        return;
    const qreal w = cell.width();
    const qreal h = cell.height();
    // Lines of the cell's top band, no taller than most of a ruled line.
    const qreal lineHeight = spacingUsable() ? std::min(h / 5, 0.75 * lineSpacingDots) : h / 5;
    if (!(lineHeight > 0))
        return;
    const int month = currentDate.month();
    for (int g = std::max(firstColumn, 0); g < std::min(firstColumn + columns, 7); ++g) {
        const qreal x = origin.x() + (g + columnShift) * w;
        for (int row = std::max(firstRow, 0); row < std::min(firstRow + rows, 6); ++row) {
            const QDate &date = monthGrid[g][row];
            if (date.month() != month)
                continue;
            const qreal y = origin.y() + (row - firstRow) * h;
            // A sixth week's date takes the lower half of the fifth row's cell, below its band.
            const bool shared = sharedSixthRow && row == 4 && monthGrid[g][5].month() == month;
            const qreal bottom = shared ? y + h / 2 : y + h;
            drawMonthCellEvents(*this, painter, QRectF(x, y + h / 5, w, bottom - y - h / 5), date,
                                lineHeight);
            if (shared)
                drawMonthCellEvents(*this, painter, QRectF(x, y + h / 2 + h / 5, w, h / 2 - h / 5),
                                    monthGrid[g][5], lineHeight);
        }
    }
}

void PageEngine::drawEventMark(QPainter &painter, const QRectF &cell, const QDate &date)
{
    if (!hasEventOn(date))
        return;
    const qreal leg = 0.3 * std::min(cell.width(), cell.height());
    const qreal right = cell.x() + cell.width();
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(greyPalette[1], Qt::SolidPattern));
    painter.drawPolygon(QPolygonF({ QPointF(right - leg, cell.y()), QPointF(right, cell.y()),
                                    QPointF(right, cell.y() + leg) }));
    painter.restore();
}

void PageEngine::drawMiniMonthMarks(QPainter &painter, const QDate &date, const QRectF &block)
{
    const QRectF r = miniMonthDays(block);
    if (!showsEvents() || !date.isValid())
        return;
    // The cells of the small calendar drawn in r: 42 days from the 1st stepped back to the
    // first day of the week, rows below the title and the day names.
    const QDate first(date.year(), date.month(), 1);
    const QDate start = first.addDays(-((first.dayOfWeek() - firstDayOfWeek + 7) % 7));
    const qreal w = r.width();
    const qreal h = r.height();
    for (int n = 0; n < 6; ++n) {
        for (int k = 0; k < 7; ++k) {
            const QDate day = start.addDays(7 * n + k);
            if (day.month() == date.month())
                drawEventMark(painter,
                              QRectF(r.x() + k * w / 7, r.y() + (n + 2) * h / 8, w / 7, h / 8),
                              day);
        }
    }
}

void PageEngine::drawSpecialDatesList(QPainter &painter, const QRectF &r, const QDate &from,
                                      const QDate &to)
{
    if (!showsEvents() || !spacingUsable() || !from.isValid() || !(from <= to))
        return;
    struct Entry
    {
        QDate date;
        QString summary;
    };
    std::vector<Entry> entries;
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        for (const EventOccurrence &occurrence : eventsOn(date, EventKinds::AllDay)) {
            // An event of several days is listed once, on its first day.
            if (!occurrence.continuesFromPreviousDay || date == from)
                entries.push_back({ date, occurrence.summary });
        }
    }
    if (entries.empty())
        return;
    // The rows the list is ruled with: the first always, then while they end inside r;
    // no more are looked at than there are entries.
    const qreal line = lineSpacingDots;
    const qreal bottom = r.y() + r.height();
    std::vector<qreal> tops;
    qreal y = r.y() + 1.5 * line;
    do {
        tops.push_back(y);
        y += line;
    } while (y + line <= bottom && tops.size() < entries.size());
    const size_t rows = tops.size();
    const size_t listed = entries.size() <= rows ? entries.size() : rows - 1;

    // Right of the row's grey band: the dates in a column as wide as the widest, then the
    // summaries; texts at most of a line's height.
    const qreal left = r.x() + r.width() / 8 + line / 4;
    const qreal width = r.x() + r.width() - line / 4 - left;
    const qreal textHeight = 0.6 * line;
    const QString dateFormat = QStringLiteral("d MMM yyyy");
    QFont font = wordsFont();
    font.setPixelSize(std::max(1, int(0.75 * textHeight)));
    const QFontMetricsF metrics(font);
    qreal dateWidth = 0;
    for (size_t i = 0; i < listed; ++i)
        dateWidth = std::max(dateWidth,
                             metrics.horizontalAdvance(formatDate(entries[i].date, dateFormat)));
    dateWidth = std::min(dateWidth, 0.45 * width);
    const qreal summaryX = left + dateWidth + line / 2;
    const QColor &colour = greyPalette[0];
    for (size_t i = 0; i < rows; ++i) {
        const qreal top = tops[i] + (line - textHeight) / 2;
        if (i == listed) {
            drawEventLines(painter, QRectF(left, top, width, textHeight), 1,
                           { tr("+%n more", nullptr, int(entries.size() - listed)) },
                           Qt::AlignLeft, colour);
            break;
        }
        drawEventLines(painter, QRectF(left, top, dateWidth, textHeight), 1,
                       { formatDate(entries[i].date, dateFormat) }, Qt::AlignLeft, colour);
        drawEventLines(painter, QRectF(summaryX, top, left + width - summaryX, textHeight), 1,
                       { entries[i].summary }, Qt::AlignLeft, colour);
    }
}

void PageEngine::drawThreeDayEvents(QPainter &painter, const QRectF &frame, const QDate &firstDay,
                                    int hourColumns)
{
    if (!showsEvents() || !spacingUsable())
        return;
    const qreal ls = lineSpacingDots;
    const qreal c = frame.width() / 4;
    for (int i = 0; i < 3; ++i)
        drawDayEvents(painter,
                      QRectF(frame.x() + i * c, frame.y() + 3.15 * ls, 0.92 * c, 0.7 * ls),
                      QString(), 0, firstDay.addDays(i), flagsLeft, 1,
                      i < hourColumns ? EventKinds::AllDay : EventKinds::All, greyPalette[2]);
}

void PageEngine::drawHourColumnEvents(QPainter &painter, const QRectF &column, const QDate &date)
{
    if (!showsEvents() || !spacingUsable())
        return;
    const qreal ls = lineSpacingDots;
    const qreal room = qMax(int(std::floor(column.height() / ls)), 1) * ls;
    if (const int rows = hourRangeRows(room, ls)) {
        const qreal h = room / rows;
        const int lines = std::max(1, int(h / ls));
        drawStepRowEvents(painter, date,
                          QRectF(column.x() + 0.9 * ls, column.y() + 0.15 * ls,
                                 0.92 * column.width() - 0.9 * ls, lines * 0.7 * ls),
                          h, rows, 60 * current.firstHour, current.hourStep, lines,
                          EventKinds::Timed, greyPalette[2]);
        return;
    }
    // The rows drawHourColumn labels, from the first appointment hour on; the text starts
    // after the hour label.
    const int rows = int(std::floor(column.height() / ls)) - 1;
    drawHourRowEvents(painter, date,
                      QRectF(column.x() + 0.9 * ls, column.y() + 0.15 * ls,
                             0.92 * column.width() - 0.9 * ls, 0.7 * ls),
                      ls, rows, 0, 1, EventKinds::Timed, greyPalette[2]);
}
