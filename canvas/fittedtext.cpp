// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"

#include <QPainter>
#include <QTextLine>

namespace {

// A text taller than its box is set this many pixel sizes smaller than the first guess at
// most; the guess scales the size by the box's share of the glyphs' height.
constexpr int shrinkSteps = 4;

// The offset that moves the span [low, high] into [from, to]; the low end wins when the
// span is longer.
qreal offsetInto(qreal low, qreal high, qreal from, qreal to)
{
    if (low < from)
        return from - low;
    if (high > to)
        return qMax(to - high, from - low);
    return 0;
}

} // namespace

void PageEngine::drawFittedText(const QRectF &rect, const QString &text, QPainter &painter,
                                int flags, qreal fraction, qreal clearance)
{
    const int pixelSize = int(fraction * rect.height());
    // Qt refuses a pixel size below 1 and would keep the previous size.
    if (pixelSize < 1)
        return;
    QFont font = painter.font();
    font.setPixelSize(pixelSize);
    drawTextLine(rect, text, painter, font, flags, fraction * rect.width(), TextPlacement::Ink,
                 clearance);
}

void PageEngine::drawWholeText(const QRectF &rect, const QString &text, QPainter &painter,
                               int flags, qreal clearance)
{
    drawTextLine(rect, text, painter, painter.font(), flags, rect.width(), TextPlacement::Ink,
                 clearance);
}

void PageEngine::drawTitleText(const QRectF &rect, const QString &text, QPainter &painter,
                               int flags, qreal fraction)
{
    const int pixelSize = int(fraction * rect.height());
    if (pixelSize < 1)
        return;
    QFont font = painter.font();
    font.setPixelSize(pixelSize);
    drawTextLine(rect, text, painter, font, flags, fraction * rect.width(),
                 TextPlacement::FontLine, 0);
}

void PageEngine::drawWholeTitle(const QRectF &rect, const QString &text, QPainter &painter,
                                int flags)
{
    drawTextLine(rect, text, painter, painter.font(), flags, rect.width(), TextPlacement::FontLine,
                 0);
}

void PageEngine::drawTextLine(const QRectF &rect, const QString &text, QPainter &painter,
                              QFont font, int flags, qreal room, TextPlacement placement,
                              qreal clearance)
{
    if (text.isEmpty())
        return;
    // The glyphs stay inside rect less the clearance at its top and bottom.
    const qreal height = rect.height() - 2 * clearance;
    if (height <= 0)
        return;
    // The line is drawn in its own font: the painter's font stays as it is.
    const ShapedText *shaped = &textCache.shaped(font, text, painter.device());
    // A title line is measured by its font's ascent and descent, the same for every text, so
    // that its size and baseline do not follow the letters it happens to hold.
    const auto extent = [placement](const ShapedText &line) {
        return placement == TextPlacement::FontLine ? line.ascent + line.descent
                                                    : line.ink.height();
    };
    if (extent(*shaped) > height && font.pixelSize() > 0) {
        int size = int(font.pixelSize() * height / extent(*shaped));
        for (int step = 0; size >= 1; ++step, --size) {
            font.setPixelSize(size);
            shaped = &textCache.shaped(font, text, painter.device());
            if (extent(*shaped) <= height || step == shrinkSteps)
                break;
        }
        if (size < 1)
            return;
    }

    // Condensed by scaling the painter rather than by the font's stretch, which the SVG
    // generator does not write: to the room the caller gives, and further where the glyphs
    // overhang their advance by more than the box has to spare.
    qreal factor = 1;
    if (shaped->advance > 0 && shaped->advance > room)
        factor = qMax(1, int(room * 100 / shaped->advance)) / 100.0;
    const qreal inkWidth = shaped->ink.width();
    if (inkWidth > 0 && inkWidth * factor > rect.width())
        factor = qMin(factor, qMax(1, int(rect.width() * 100 / inkWidth)) / 100.0);
    const bool condensed = factor != 1;
    const QRectF box = condensed ? QRectF(0, clearance, rect.width() / factor, height)
                                 : QRectF(rect.x(), rect.y() + clearance, rect.width(), height);

    // Where QPainter::drawText puts the line in the box, then moved by the least that brings
    // every glyph inside it, so that no glyph needs a clip.
    const qreal lineHeight = shaped->ascent + shaped->descent;
    QPointF origin = box.topLeft();
    if (flags & Qt::AlignBottom)
        origin.ry() += box.height() - lineHeight;
    else if (flags & Qt::AlignVCenter)
        origin.ry() += (box.height() - lineHeight) / 2;
    if (flags & Qt::AlignRight)
        origin.rx() += box.width() - shaped->lineAdvance;
    else if (flags & Qt::AlignHCenter)
        origin.rx() += (box.width() - shaped->lineAdvance) / 2;
    const QRectF ink = shaped->ink.translated(origin.x(), origin.y() + shaped->ascent);
    origin.rx() += offsetInto(ink.left(), ink.right(), box.left(), box.right());
    origin.ry() += offsetInto(ink.top(), ink.bottom(), box.top(), box.bottom());

    const QTextLine line = shaped->layout.lineAt(0);
    if (!condensed) {
        line.draw(&painter, origin);
        return;
    }
    const QTransform transform = painter.worldTransform();
    painter.translate(rect.x(), rect.y());
    painter.scale(factor, 1.0);
    line.draw(&painter, origin);
    painter.setWorldTransform(transform);
}
