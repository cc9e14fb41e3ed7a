#include "canvas/renderarea.h"

#include <QPainter>

void RenderArea::drawMonthCell(QPainter &painter, const QRectF &r, const QDate &date,
                               bool inMonth)
{
    painter.save();
    QPen pen = painter.pen();
    QBrush brush = painter.brush();
    const qreal x = r.x();
    const qreal y = r.y();
    const qreal w = r.width();
    const qreal h = r.height();
    const QRectF numberBox(x, y, qMax(w, h) / 5, h / 5);

    pen.setColor(greyPalette[5]);
    brush.setColor(greyPalette[5]);
    brush.setStyle(Qt::SolidPattern);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawRect(QRectF(x, y, w, h / 5));

    const QColor shadow = inMonth ? greyPalette[2] : greyPalette[4];
    pen.setColor(shadow);
    brush.setColor(shadow);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawRect(numberBox.translated(numberBox.width() / 15, numberBox.height() / 15));

    painter.eraseRect(numberBox);

    if (inMonth) {
        pen.setColor(greyPalette[1]);
        painter.setPen(pen);
    }
    brush.setColor(Qt::white);
    painter.setBrush(brush);
    painter.drawRect(numberBox);

    drawFittedText(numberBox, QString::number(date.day()), painter, Qt::AlignCenter, 0.95);

    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    painter.restore();
}
