// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"

#include "canvas/painting.h"
#include "events/moonphases.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The share of a small calendar's width its week-number column takes.
constexpr qreal miniNumbersShare = 1.0 / 8;

} // namespace

bool PageEngine::showsWeekNumbers() const
{
    return current.weekNumbers != WeekNumbering::None;
}

QString PageEngine::weekLabel(const QDate &rowStart) const
{
    // Without a chosen numbering the pages that always name their week keep ISO's number of
    // their first day.
    return tr("Week %1").arg(showsWeekNumbers() ? rowWeekNumber(rowStart, current.weekNumbers)
                                                : rowStart.weekNumber());
}

QRectF PageEngine::miniMonthDays(const QRectF &block) const
{
    if (!showsWeekNumbers())
        return block;
    const qreal numbers = block.width() * miniNumbersShare;
    return block.adjusted(numbers, 0, 0, 0);
}

void PageEngine::drawMiniMonthWeekNumbers(QPainter &painter, const QDate &date, const QRectF &block)
{
    if (!showsWeekNumbers() || !date.isValid())
        return;
    const QDate first(date.year(), date.month(), 1);
    const QDate start = first.addDays(-((first.dayOfWeek() - firstDayOfWeek + 7) % 7));
    const qreal w = block.width() * miniNumbersShare;
    const qreal h = block.height() / 8;
    painter.save();
    painter.setFont(numbersFont());
    setPenColour(painter, greyPalette[2]);
    for (int n = 0; n < 6 && start.addDays(7 * n) <= first.addMonths(1).addDays(-1); ++n)
        drawFittedText(QRectF(block.x(), block.y() + (n + 2) * h, w, h),
                       QString::number(rowWeekNumber(start.addDays(7 * n), current.weekNumbers)),
                       painter, flagsCentred, 0.7);
    painter.restore();
}

void PageEngine::drawWeekNumber(QPainter &painter, const QRectF &r, const QDate &rowStart,
                                int flags)
{
    if (!showsWeekNumbers())
        return;
    painter.save();
    painter.setFont(numbersFont());
    setPenColour(painter, greyPalette[1]);
    drawFittedText(r, QString::number(rowWeekNumber(rowStart, current.weekNumbers)), painter, flags,
                   0.8);
    painter.restore();
}

bool PageEngine::showsMoon() const
{
    return current.moon;
}

bool PageEngine::drawMoonSymbol(QPainter &painter, const QRectF &r, const QDate &date)
{
    if (!current.moon)
        return false;
    const MoonPhase phase = moonPhaseOn(date, events.timeZone());
    if (phase == MoonPhase::None)
        return false;
    const qreal side = std::min(r.width(), r.height());
    if (!(side > 0))
        return false;
    const QRectF disc(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    // The darker of paper and ink is the moon's unlit part, so that a dark page shows the
    // new moon dark as a light one does.
    const bool inkIsDark =
            relativeLuminance(greyPalette[0]) <= relativeLuminance(pageTheme.page);
    const QColor unlit = inkIsDark ? greyPalette[0] : pageTheme.page;
    const QColor lit = inkIsDark ? pageTheme.page : greyPalette[0];
    painter.save();
    QPen pen(greyPalette[0], side / 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(QBrush(phase == MoonPhase::New ? unlit : lit));
    painter.drawEllipse(disc);
    if (phase == MoonPhase::FirstQuarter || phase == MoonPhase::LastQuarter) {
        // The unlit half: the left one while the moon waxes, the right one while it wanes.
        QPainterPath half;
        half.moveTo(disc.center().x(), disc.top());
        half.arcTo(disc, 90, phase == MoonPhase::FirstQuarter ? 180 : -180);
        half.closeSubpath();
        painter.setBrush(QBrush(unlit));
        painter.drawPath(half);
    }
    painter.restore();
    return true;
}

qreal PageEngine::drawHeadingMoon(QPainter &painter, const QRectF &row, const QDate &date,
                                  bool atRight)
{
    const qreal side = std::min(row.height(), row.width());
    const QRectF square(atRight ? row.right() - side : row.x(), row.y(), side, side);
    const qreal inset = side / 6;
    return drawMoonSymbol(painter, square.adjusted(inset, inset, -inset, -inset), date) ? side
                                                                                          : 0;
}

void PageEngine::drawDayBandMoon(QPainter &painter, const QRectF &band, qreal boxWidth,
                                 const QDate &date)
{
    // Beside the number box; in a cell too narrow for that, at the band's right end, as large
    // as the room beside the box allows.
    const qreal gap = band.height() / 5;
    const qreal side = std::min(0.8 * band.height(), band.width() - boxWidth - gap);
    if (side > 0)
        drawMoonSymbol(painter,
                       QRectF(std::min(band.x() + boxWidth + gap, band.right() - side),
                              band.y() + band.height() / 10, side, side),
                       date);
}

void PageEngine::drawMiniMonthMoons(QPainter &painter, const QDate &date, const QRectF &block)
{
    if (!current.moon || !date.isValid())
        return;
    const QRectF r = miniMonthDays(block);
    const QDate first(date.year(), date.month(), 1);
    const QDate start = first.addDays(-((first.dayOfWeek() - firstDayOfWeek + 7) % 7));
    const qreal w = r.width() / 7;
    const qreal h = r.height() / 8;
    for (int n = 0; n < 6; ++n) {
        for (int k = 0; k < 7; ++k) {
            const QDate day = start.addDays(7 * n + k);
            // A small disc in the cell's top right corner, clear of the centred digits' middle.
            if (day.month() == date.month())
                drawMoonSymbol(painter,
                               QRectF(r.x() + (k + 1) * w - 0.3 * h, r.y() + (n + 2) * h,
                                      0.3 * h, 0.3 * h),
                               day);
        }
    }
}
