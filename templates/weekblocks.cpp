#include "canvas/painting.h"
#include "canvas/pageengine.h"

#include <QPainter>

#include <cmath>

void PageEngine::drawWeekBlocksSpread(QPainter &painter, bool leftPage)
{
    painter.setFont(QFont(QStringLiteral("Blue Highway")));
    QDate day = currentDate;
    QString title;
    if (leftPage) {
        title = tr("Weekly Planning:");
    } else {
        day = currentDate.addDays(4);
        const QDate last = currentDate.addDays(6);
        title = formatDate(currentDate, QStringLiteral("yyyy"));
        if (last.year() != currentDate.year())
            title += QStringLiteral(" - ") + formatDate(last, QStringLiteral("yyyy"));
    }

    QPen pen = paintPageWhite(painter);
    pen.setColor(greyPalette[0]);
    painter.setPen(pen);
    painter.setBrush(QBrush(greyPalette[0], Qt::NoBrush));

    const QRectF frame = pageFrame(leftPage);
    const qreal x = frame.x();
    const qreal y = frame.y();
    const qreal w = frame.width();
    const qreal h = frame.height();
    drawFittedText(QRectF(x, y, w, 3 * h / 55), title, painter,
                   (leftPage ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, 1.0);
    if (!leftPage)
        reportTextLink(painter, QRectF(x, y, w, 3 * h / 55), title, flagsRight, 1.0,
                       LinkTarget::Up, currentDate);

    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            drawWeekBlock(painter,
                          QRectF(x + j * w / 2, y + 3 * h / 55 + i * 26 * h / 55, w / 2,
                                 26 * h / 55),
                          day, currentDate.daysTo(day) > 6);
            day = day.addDays(1);
        }
    }
    painter.setBrush(Qt::NoBrush);
}

void PageEngine::drawWeekBlock(QPainter &painter, const QRectF &r, const QDate &date, bool isNotes)
{
    QFont font(QStringLiteral("Blue Highway"));
    QPen pen(QBrush { greyPalette[1] }, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(QBrush(Qt::white, Qt::NoBrush));

    // Everything in a block is measured in rule spacings; without one, or without room for
    // a single row, the block stays empty.
    if (!spacingUsable())
        return;
    const int rows = int(std::floor(r.height() / lineSpacingDots));
    if (rows < 1)
        return;
    const qreal x = r.x();
    const qreal y = r.y();
    const qreal w = r.width();
    const qreal hh = rows * lineSpacingDots;
    const qreal rowHeight = lineSpacingDots;

    const int headingSize = int(hh / (rows + 1));
    if (headingSize >= 1) {
        font.setPixelSize(headingSize);
        painter.setFont(font);
        const QString heading =
                isNotes ? tr("* Notes *") : formatDate(date, QStringLiteral("dddd d MMM"));
        // The heading ends where the block's frame ends, short of the next block.
        drawWholeText(QRectF(x + 0.05 * w, y, 0.93 * w, rowHeight), heading, painter,
                      Qt::AlignVCenter);
        if (!isNotes)
            reportLink(painter, QRectF(x, y, w, rowHeight), LinkTarget::Day, date);
    }

    painter.drawRect(QRectF(x + 0.02 * w - penWidth, y + rowHeight - penWidth,
                            0.96 * w + 2 * penWidth, (rows - 1) * rowHeight + 2 * penWidth));

    QTime time = firstApptTime;
    for (int row = 0; row <= rows - 2; ++row) {
        const QRectF area(x + 0.02 * w, y + rowHeight + row * rowHeight, 0.96 * w, rowHeight);
        const QRectF box(area.x(), area.y(), 0.75 * rowHeight, 0.75 * rowHeight);
        pen.setColor(greyPalette[1]);
        painter.setPen(pen);
        if (isNotes) {
            painter.setBrush(QBrush(greyPalette[6], Qt::SolidPattern));
            painter.drawRect(area);
            painter.setBrush(Qt::NoBrush);
            continue;
        }
        pen.setColor(greyPalette[2]);
        painter.setPen(pen);
        painter.setBrush(QBrush(greyPalette[2], Qt::SolidPattern));
        painter.drawRect(box.translated(0.05 * rowHeight, 0.05 * rowHeight));
        painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
        painter.drawRect(box);
        painter.setBrush(Qt::NoBrush);
        // The first and the last row keep their boxes free.
        if (row >= 1 && row <= rows - 3) {
            drawFittedText(box, hourLabel(time), painter, flagsCentred, 0.9);
            time = time.addSecs(3600);
        }
        painter.drawRect(area);
    }
    drawHourRowEvents(painter, isNotes ? QDate() : date,
                      QRectF(x + 0.02 * w + 0.9 * rowHeight, y + 1.1 * rowHeight,
                             0.96 * w - rowHeight, 0.8 * rowHeight),
                      rowHeight, rows - 1, 1, 1, EventKinds::All, greyPalette[1]);
}
