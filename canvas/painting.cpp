#include "canvas/painting.h"

#include <QPainter>

void setPenColour(QPainter &painter, const QColor &colour)
{
    QPen pen = painter.pen();
    pen.setColor(colour);
    painter.setPen(pen);
}

void setPenAndSolidBrush(QPainter &painter, const QColor &colour)
{
    setPenColour(painter, colour);
    painter.setBrush(QBrush(colour, Qt::SolidPattern));
}
