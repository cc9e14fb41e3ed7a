// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SVGFORMAT_H
#define SVGFORMAT_H

#include <QByteArray>
#include <QRgb>
#include <QStringView>

class QPainterPath;
class QPointF;
class QTransform;

// Writers of the pieces of SVG text the page writer is made of, appending to a byte buffer.
namespace SvgFormat {

// A number with at most the given decimals (0 to 6), without trailing zeros and without the
// zero before the decimal point: 12.5, -.25, 3.
void appendNumber(QByteArray &out, double value, int decimals = 2);

// name="number", with a space before it.
void appendAttribute(QByteArray &out, const char *name, double value, int decimals = 2);

// url(#<prefix><id>), the reference to a definition.
void appendReference(QByteArray &out, char prefix, int id);

// #rgb where the colour allows it, else #rrggbb; the alpha is not written.
void appendColour(QByteArray &out, QRgb colour);

// UTF-8 text safe inside an element or a double-quoted attribute. Characters that XML 1.0
// does not allow (most control characters, unpaired surrogates, U+FFFE, U+FFFF) are dropped.
void appendEscaped(QByteArray &out, QStringView text);

// Path data in relative commands, coordinates rounded to hundredths. The rounding is done on
// the absolute coordinates, so relative steps add up without drift. A subpath that ends where
// it started is closed, as Qt's own stroker and PDF writer treat it.
void appendPathData(QByteArray &out, const QPainterPath &path);

// Path data of a polyline, closed or open, in the same form.
void appendPolylineData(QByteArray &out, const QPointF *points, int count, bool close);

// Path data of dots: a subpath of zero length at each point, drawn by the pen's caps.
void appendDotsData(QByteArray &out, const QPointF *points, int count);

// matrix(a b c d e f): the linear part with six decimals, the translation with two.
void appendMatrix(QByteArray &out, const QTransform &transform);

} // namespace SvgFormat

#endif // SVGFORMAT_H
