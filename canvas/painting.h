// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PAINTING_H
#define PAINTING_H

#include <Qt>

class QColor;
class QPainter;
class QString;

// Alignments the page routines fit their texts with.
constexpr int flagsCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr int flagsLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int flagsRight = Qt::AlignRight | Qt::AlignVCenter;

// Recolours the painter's pen, keeping its width, style, cap and join.
void setPenColour(QPainter &painter, const QColor &colour);
// Recolours the pen and sets a solid brush of the same colour.
void setPenAndSolidBrush(QPainter &painter, const QColor &colour);

// Text from the user as it may be drawn: control characters (which no page shows and which
// would make an SVG file unreadable) dropped.
QString printableText(const QString &text);

#endif // PAINTING_H
