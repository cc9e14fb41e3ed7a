// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/weekblocks.h"

#include "canvas/pageengine.h"
#include "canvas/painting.h"

#include <QPainter>

#include <cmath>

namespace {

// An hour row: a box of side at its top left with a shadow a fifteenth of the box below and
// to the right, the label (if any) in the box, and the row's outline.
void drawHourRow(PageEngine &engine, QPainter &painter, QPen pen, const QRectF &row, qreal side,
                 const QString &label)
{
    const QRectF box(row.x(), row.y(), side, side);
    pen.setColor(engine.greys()[2]);
    painter.setPen(pen);
    painter.setBrush(QBrush(engine.greys()[2], Qt::SolidPattern));
    painter.drawRect(box.translated(side / 15, side / 15));
    painter.setBrush(QBrush(engine.theme().page, Qt::SolidPattern));
    painter.drawRect(box);
    painter.setBrush(Qt::NoBrush);
    if (!label.isEmpty())
        engine.drawFittedText(box, label, painter, flagsCentred, 0.9);
    painter.drawRect(row);
}

// The chosen hours sharing out the block's rows under its heading, each labelled in its box.
void drawHourRangeRows(PageEngine &engine, QPainter &painter, const QRectF &area, int count,
                       const QDate &date)
{
    const qreal h = area.height() / count;
    const qreal box = 0.75 * std::min(h, engine.spacingDots());
    for (int row = 0; row < count; ++row)
        drawHourRow(engine, painter, painter.pen(),
                    QRectF(area.x(), area.y() + row * h, area.width(), h), box,
                    engine.hourRangeLabel(row));
    engine.drawStepRowEvents(painter, date,
                             QRectF(area.x() + 1.2 * box, area.y() + 0.1 * h,
                                    area.width() - 1.3 * box, 0.8 * h),
                             h, count, 60 * engine.settings().firstHour,
                             engine.settings().hourStep,
                             std::max(1, int(h / engine.spacingDots())),
                             PageEngine::EventKinds::All, engine.greys()[1]);
}

// One day in hour rows, or the notes block in plain grey rows.
void drawWeekBlock(PageEngine &engine, QPainter &painter, const QRectF &r, const QDate &date,
                   bool isNotes)
{
    QFont font = engine.wordsFont();
    QPen pen(QBrush { engine.greys()[1] }, engine.lineWidth(), Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(QBrush(engine.theme().page, Qt::NoBrush));

    // Everything in a block is measured in rule spacings; without one, or without room for
    // a single row, the block stays empty.
    if (!engine.spacingUsable())
        return;
    const int rows = int(std::floor(r.height() / engine.spacingDots()));
    if (rows < 1)
        return;
    const qreal x = r.x();
    const qreal y = r.y();
    const qreal w = r.width();
    const qreal hh = rows * engine.spacingDots();
    const qreal rowHeight = engine.spacingDots();

    const int headingSize = int(hh / (rows + 1));
    if (headingSize >= 1) {
        font.setPixelSize(headingSize);
        painter.setFont(font);
        const QString heading = isNotes
                ? PageEngine::tr("* Notes *")
                : PageEngine::formatDate(date, QStringLiteral("dddd d MMM"));
        const qreal moon = isNotes ? 0
                                   : engine.drawHeadingMoon(
                                             painter, QRectF(x + 0.02 * w, y, 0.96 * w, rowHeight),
                                             date, true);
        // The heading ends where the block's frame ends, short of the next block.
        engine.drawWholeText(QRectF(x + 0.05 * w, y, 0.93 * w - moon, rowHeight - engine.pen()),
                             heading, painter, Qt::AlignVCenter, engine.clearGap(rowHeight));
        if (!isNotes)
            engine.reportLink(painter, QRectF(x, y, w, rowHeight), LinkTarget::Day, date);
    }

    painter.drawRect(QRectF(x + 0.02 * w - engine.pen(), y + rowHeight - engine.pen(),
                            0.96 * w + 2 * engine.pen(),
                            (rows - 1) * rowHeight + 2 * engine.pen()));

    const QRectF hourArea(x + 0.02 * w, y + rowHeight, 0.96 * w, (rows - 1) * rowHeight);
    if (const int count = isNotes ? 0 : engine.hourRangeRows(hourArea.height(), rowHeight)) {
        drawHourRangeRows(engine, painter, hourArea, count, date);
        return;
    }
    QTime time = engine.firstAppointment();
    for (int row = 0; row <= rows - 2; ++row) {
        const QRectF area(x + 0.02 * w, y + rowHeight + row * rowHeight, 0.96 * w, rowHeight);
        pen.setColor(engine.greys()[1]);
        painter.setPen(pen);
        if (isNotes) {
            painter.setBrush(QBrush(engine.greys()[6], Qt::SolidPattern));
            painter.drawRect(area);
            painter.setBrush(Qt::NoBrush);
            continue;
        }
        // The first and the last row keep their boxes free.
        QString label;
        if (row >= 1 && row <= rows - 3) {
            label = engine.hourLabel(time);
            time = time.addSecs(3600);
        }
        drawHourRow(engine, painter, pen, area, 0.75 * rowHeight, label);
    }
    engine.drawHourRowEvents(painter, isNotes ? QDate() : date,
                             QRectF(x + 0.02 * w + 0.9 * rowHeight, y + 1.1 * rowHeight,
                                    0.96 * w - rowHeight, 0.8 * rowHeight),
                             rowHeight, rows - 1, 1, 1, PageEngine::EventKinds::All,
                             engine.greys()[1]);
}

} // namespace

void drawWeekBlocksSpread(PageEngine &engine, QPainter &painter, bool leftPage)
{
    painter.setFont(engine.wordsFont());
    QDate day = engine.shownDate();
    QString title;
    if (leftPage) {
        title = PageEngine::tr("Weekly Planning:");
    } else {
        day = engine.shownDate().addDays(4);
        const QDate last = engine.shownDate().addDays(6);
        title = PageEngine::formatDate(engine.shownDate(), QStringLiteral("yyyy"));
        if (last.year() != engine.shownDate().year())
            title += QStringLiteral(" - ") + PageEngine::formatDate(last, QStringLiteral("yyyy"));
    }

    QPen pen = engine.paintPageWhite(painter);
    pen.setColor(engine.greys()[0]);
    painter.setPen(pen);
    painter.setBrush(QBrush(engine.greys()[0], Qt::NoBrush));

    const QRectF frame = engine.pageFrame(leftPage);
    const qreal x = frame.x();
    const qreal y = frame.y();
    const qreal w = frame.width();
    const qreal h = frame.height();
    engine.drawTitleText(QRectF(x, y, w, 3 * h / 55), title, painter,
                          (leftPage ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, 1.0);
    if (leftPage && engine.showsWeekNumbers())
        engine.drawFittedText(QRectF(x, y, w, 3 * h / 55), engine.weekLabel(engine.shownDate()),
                              painter, flagsRight, 1.0);
    if (!leftPage)
        engine.reportTextLink(painter, QRectF(x, y, w, 3 * h / 55), title, flagsRight, 1.0,
                              LinkTarget::Up, engine.shownDate());

    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            drawWeekBlock(
                    engine, painter,
                    QRectF(x + j * w / 2, y + 3 * h / 55 + i * 26 * h / 55, w / 2, 26 * h / 55),
                    day, engine.shownDate().daysTo(day) > 6);
            day = day.addDays(1);
        }
    }
    painter.setBrush(Qt::NoBrush);
}
