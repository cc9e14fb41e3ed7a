// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/painting.h"

#include <QPainter>
#include <QString>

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

QString printableText(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control)
            result += c;
    }
    return result;
}
