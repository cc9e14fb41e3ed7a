// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/svgpaintengine.h"

#include "output/svgformat.h"

#include <QBuffer>
#include <QGlyphRun>
#include <QImage>
#include <QPixmap>
#include <QTextItem>
#include <QTextLayout>

using namespace SvgFormat;

namespace {

// Font features a text element cannot express exactly; such texts are written as outlines.
bool textNeedsOutline(const QFont &font)
{
    // A percentage of 0 is the unset spacing, as 100 is.
    const qreal spacing = font.letterSpacing();
    // The type decides which value counts as unspaced: 100 leaves the advance alone as a
    // percentage, 0 does as an absolute distance.
    const bool spaced = font.letterSpacingType() == QFont::PercentageSpacing
        ? spacing != 0 && spacing != 100
        : spacing != 0;
    const int stretch = font.stretch();
    // Capitalization counts because a text element would carry the string as typed: "Mon" in an
    // all-uppercase font has to show as "MON".
    return spaced || font.wordSpacing() != 0 || font.capitalization() != QFont::MixedCase
        || (stretch != QFont::AnyStretch && stretch != QFont::Unstretched);
}

} // namespace

// Takes the path in the coordinates it is written in: on the page when attribute is null, logical
// when attribute gives the transform. The bounds are on the page in both cases.
void SvgPaintEngine::writePath(const QPainterPath &path, const QRectF &bounds,
                               const QByteArray &elementStroke, const QByteArray &elementFill,
                               Need need, const QTransform *attribute)
{
    // A false return means no element was opened, so neither attributes nor a closing may follow.
    if (!openElement("path", need, bounds, attribute, elementStroke, elementFill))
        return;
    // SVG fills by the nonzero rule unless told otherwise, so only even-odd has to be named, and
    // only where there is a fill for it to act on.
    if (need == Need::Shape && elementFill != noFill && path.fillRule() == Qt::OddEvenFill)
        out += " fill-rule=\"evenodd\"";
    out += " d=\"";
    appendPathData(out, path);
    out += '"';
    closeElement("/>\n");
}

// Draws a logical path with the pen and brush: mapped to the page unless its stroke needs
// the transform.
void SvgPaintEngine::drawShapePath(const QPainterPath &logical, const Fit &fit, bool stroked,
                                   bool filled)
{
    const QByteArray &elementStroke = stroked ? strokePart(fit) : QByteArray();
    const QByteArray elementFill = filled ? fillPart(fit.placement) : noFill;
    const qreal reach = stroked ? strokeReach(fit) : 0;
    if (fit.placement == Placement::Attribute) {
        // The reach is added before mapping, so the transform enlarges it with the shape: with x
        // doubled, a path from 0 to 10 and a reach of 1 spans -1 to 11, then -2 to 22 on the page.
        const QRectF bounds
            = transform.mapRect(logical.controlPointRect().adjusted(-reach, -reach, reach, reach));
        writePath(logical, bounds, elementStroke, elementFill, Need::Shape, &transform);
        return;
    }
    // Fold and Map are treated alike here, since a general path has no rectangle or ellipse to
    // keep.
    const QPainterPath path = transform.map(logical);
    writePath(path, path.controlPointRect().adjusted(-reach, -reach, reach, reach), elementStroke,
              elementFill, Need::Shape, nullptr);
}

void SvgPaintEngine::drawRects(const QRectF *rects, int rectCount)
{
    const bool stroked = hasPen();
    const bool filled = hasBrush();
    if (!stroked && !filled)
        return;
    const Fit fit = fitFor(stroked);
    for (int i = 0; i < rectCount; ++i) {
        const QRectF logical = rects[i].normalized();
        // SVG renders no rect element of zero width or height, while a pen still draws a line
        // there, so flat rectangles go out as paths.
        if (fit.placement == Placement::Map || logical.width() <= 0 || logical.height() <= 0) {
            QPainterPath path;
            path.addRect(rects[i]);
            drawShapePath(path, fit, stroked, filled);
            continue;
        }
        const QByteArray &elementStroke = stroked ? strokePart(fit) : QByteArray();
        const QByteArray elementFill = filled ? fillPart(fit.placement) : noFill;
        const qreal reach = stroked ? strokeReach(fit) : 0;
        const bool folded = fit.placement == Placement::Fold;
        // Scaled by 2 and moved by (5, 5), the rectangle (1, 1, 3, 4) is written as (7, 7, 6, 8).
        // Under a negative scale mapRect() still returns positive sizes.
        const QRectF r = folded ? transform.mapRect(logical) : logical;
        const QRectF reached = r.adjusted(-reach, -reach, reach, reach);
        // The bounds must be on the page: a folded rectangle is there already, a logical one is
        // mapped together with its reach.
        if (!openElement("rect", Need::Shape, folded ? reached : transform.mapRect(reached),
                         folded ? nullptr : &transform, elementStroke, elementFill))
            continue;
        appendAttribute(out, "x", r.x());
        appendAttribute(out, "y", r.y());
        appendAttribute(out, "width", r.width());
        appendAttribute(out, "height", r.height());
        closeElement("/>\n");
    }
}

void SvgPaintEngine::drawRects(const QRect *rects, int rectCount)
{
    for (int i = 0; i < rectCount; ++i) {
        const QRectF r(rects[i]);
        drawRects(&r, 1);
    }
}

void SvgPaintEngine::drawLines(const QLineF *lines, int lineCount)
{
    if (!hasPen())
        return;
    const Fit fit = fitFor(true);
    const QByteArray &elementStroke = strokePart(fit);
    // Need::Line asks only for a matching stroke, yet the current fill is passed along, not noFill
    // as for an unfilled shape.
    const QByteArray elementFill = fillPart(fit.placement);
    const qreal reach = strokeReach(fit);
    const bool logical = fit.placement == Placement::Attribute;
    for (int i = 0; i < lineCount; ++i) {
        const QPointF ends[2] = { logical ? lines[i].p1() : transform.map(lines[i].p1()),
                                  logical ? lines[i].p2() : transform.map(lines[i].p2()) };
        // Normalizing has to come before adjusting: a line from (10, 0) to (2, 5) has a width of
        // -8 at first. Normalized it is (2, 0, 8, 5), and a reach of 1 makes that (1, -1, 10, 7).
        QRectF bounds
            = QRectF(ends[0], ends[1]).normalized().adjusted(-reach, -reach, reach, reach);
        if (logical)
            bounds = transform.mapRect(bounds);
        if (!openElement("path", Need::Line, bounds, logical ? &transform : nullptr, elementStroke,
                         elementFill))
            continue;
        out += " d=\"";
        appendPolylineData(out, ends, 2, false);
        out += '"';
        closeElement("/>\n");
    }
}

void SvgPaintEngine::drawLines(const QLine *lines, int lineCount)
{
    for (int i = 0; i < lineCount; ++i) {
        const QLineF l(lines[i]);
        drawLines(&l, 1);
    }
}

void SvgPaintEngine::drawEllipse(const QRectF &r)
{
    const bool stroked = hasPen();
    const bool filled = hasBrush();
    if (!stroked && !filled)
        return;
    const Fit fit = fitFor(stroked);
    const QRectF logical = r.normalized();
    // An ellipse with a zero radius is not rendered in SVG either. The path is built from the
    // unmapped r because drawShapePath() does the mapping itself.
    if (fit.placement == Placement::Map || logical.width() <= 0 || logical.height() <= 0) {
        QPainterPath path;
        path.addEllipse(r);
        drawShapePath(path, fit, stroked, filled);
        return;
    }
    const QByteArray &elementStroke = stroked ? strokePart(fit) : QByteArray();
    const QByteArray elementFill = filled ? fillPart(fit.placement) : noFill;
    const qreal reach = stroked ? strokeReach(fit) : 0;
    const bool folded = fit.placement == Placement::Fold;
    const QRectF e = folded ? transform.mapRect(logical) : logical;
    const QRectF reached = e.adjusted(-reach, -reach, reach, reach);
    // Compared after folding, so the shape on the page decides: a 4 by 2 ellipse under a scale of
    // (1, 2) becomes 4 by 4 and is written as a circle.
    const bool circle = e.width() == e.height();
    if (!openElement(circle ? "circle" : "ellipse", Need::Shape,
                     folded ? reached : transform.mapRect(reached), folded ? nullptr : &transform,
                     elementStroke, elementFill))
        return;
    appendAttribute(out, "cx", e.center().x());
    appendAttribute(out, "cy", e.center().y());
    if (circle) {
        appendAttribute(out, "r", e.width() / 2);
    } else {
        appendAttribute(out, "rx", e.width() / 2);
        appendAttribute(out, "ry", e.height() / 2);
    }
    closeElement("/>\n");
}

void SvgPaintEngine::drawEllipse(const QRect &r)
{
    drawEllipse(QRectF(r));
}

void SvgPaintEngine::drawPath(const QPainterPath &path)
{
    const bool stroked = hasPen();
    const bool filled = hasBrush();
    if ((!stroked && !filled) || path.isEmpty())
        return;
    drawShapePath(path, fitFor(stroked), stroked, filled);
}

void SvgPaintEngine::drawPoints(const QPointF *points, int pointCount)
{
    if (!hasPen() || pointCount <= 0)
        return;
    const Fit fit = fitFor(true);
    const bool logical = fit.placement == Placement::Attribute;
    QPolygonF dots(pointCount);
    for (int i = 0; i < pointCount; ++i)
        dots[i] = logical ? points[i] : transform.map(points[i]);
    const qreal reach = strokeReach(fit);
    // A single point has a bounding rectangle of no size, and the reach gives it one: (3, 3) with
    // a reach of 0.5 covers 2.5 to 3.5 each way.
    QRectF bounds = dots.boundingRect().adjusted(-reach, -reach, reach, reach);
    if (logical)
        bounds = transform.mapRect(bounds);
    if (!openElement("path", Need::Line, bounds, logical ? &transform : nullptr, strokePart(fit),
                     fillPart(fit.placement)))
        return;
    out += " d=\"";
    appendDotsData(out, dots.constData(), pointCount);
    out += '"';
    closeElement("/>\n");
}

void SvgPaintEngine::drawPoints(const QPoint *points, int pointCount)
{
    // Each point goes through on its own and so gets its own element, while the overload above
    // puts all its points into one.
    for (int i = 0; i < pointCount; ++i) {
        const QPointF p(points[i]);
        drawPoints(&p, 1);
    }
}

void SvgPaintEngine::drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode)
{
    const bool open = mode == PolylineMode;
    const bool stroked = hasPen();
    // A polyline is not filled whatever the brush, so without a pen it draws nothing.
    const bool filled = !open && hasBrush();
    if ((!stroked && !filled) || pointCount <= 0)
        return;
    const Fit fit = fitFor(stroked);
    const bool logical = fit.placement == Placement::Attribute;
    QPolygonF polygon(pointCount);
    for (int i = 0; i < pointCount; ++i)
        polygon[i] = logical ? points[i] : transform.map(points[i]);
    const qreal reach = stroked ? strokeReach(fit) : 0;
    QRectF bounds = polygon.boundingRect().adjusted(-reach, -reach, reach, reach);
    if (logical)
        bounds = transform.mapRect(bounds);
    const QByteArray &elementStroke = stroked ? strokePart(fit) : QByteArray();
    const QByteArray elementFill = filled ? fillPart(fit.placement) : noFill;
    if (!openElement("path", open ? Need::OpenPath : Need::Shape, bounds,
                     logical ? &transform : nullptr, elementStroke, elementFill))
        return;
    if (filled && mode == OddEvenMode)
        out += " fill-rule=\"evenodd\"";
    out += " d=\"";
    // A polygon is closed so that the pen also draws the side from the last point to the first.
    appendPolylineData(out, polygon.constData(), pointCount, !open);
    out += '"';
    closeElement("/>\n");
}

void SvgPaintEngine::drawPolygon(const QPoint *points, int pointCount, PolygonDrawMode mode)
{
    // The points are converted together, not one by one as for rectangles and lines, because they
    // make up one outline.
    QPolygonF polygon(pointCount);
    for (int i = 0; i < pointCount; ++i)
        polygon[i] = QPointF(points[i]);
    drawPolygon(polygon.constData(), pointCount, mode);
}

void SvgPaintEngine::drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr)
{
    drawImage(r, pm.toImage(), sr, Qt::AutoColor);
}

void SvgPaintEngine::drawImage(const QRectF &r, const QImage &image, const QRectF &sr,
                               Qt::ImageConversionFlags)
{
    if (image.isNull() || r.isEmpty())
        return;
    // The source is in image pixels, and a fractional one grows outwards to whole pixels: (0.5, 0,
    // 2, 2) becomes (0, 0, 3, 2).
    const QImage part = sr == QRectF(image.rect()) ? image : image.copy(sr.toAlignedRect());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoding comes before openElement(), so a picture that cannot be encoded leaves no
    // half-written element in out.
    if (!part.save(&buffer, "PNG"))
        return;
    // Folding keeps the picture upright only for positive scales.
    const bool folded
        = transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
    const QRectF target = folded ? transform.mapRect(r) : r;
    if (!openElement("image", Need::Nothing, transform.mapRect(r), folded ? nullptr : &transform))
        return;
    appendAttribute(out, "x", target.x());
    appendAttribute(out, "y", target.y());
    appendAttribute(out, "width", target.width());
    appendAttribute(out, "height", target.height());
    // By default SVG keeps a picture's proportions and centres it in its box; "none" stretches it
    // over the whole target, as a painter does.
    out += " preserveAspectRatio=\"none\"";
    // Need::Nothing takes no state from the group, so the image carries the opacity itself.
    if (opacity < 1)
        appendAttribute(out, "opacity", opacity, 3);
    out += " xlink:href=\"data:image/png;base64,";
    out += png.toBase64();
    out += '"';
    closeElement("/>\n");
}

void SvgPaintEngine::drawTextItem(const QPointF &p, const QTextItem &textItem)
{
    const QString text = textItem.text();
    // Text is coloured by the pen's brush, so a pen without a style or a brush leaves nothing to
    // write; the engine's own brush plays no part.
    if (text.isEmpty() || pen.style() == Qt::NoPen || pen.brush().style() == Qt::NoBrush)
        return;
    const QFont &itemFont = textItem.font();
    if (textMode == SvgWriter::TextMode::Outline || textNeedsOutline(itemFont)) {
        drawTextAsOutline(p, textItem);
        return;
    }
    const QTransform::TransformationType kind = transform.type();
    // A font size carries one positive factor for both directions, so only moves and even,
    // unmirrored scales fold. A scale of (2, 1), a flip or a rotation needs the transform
    // attribute.
    const bool folded = kind <= QTransform::TxTranslate
        || (kind == QTransform::TxScale && transform.m11() == transform.m22()
            && transform.m11() > 0);
    const QPointF origin = transform.map(p);
    // A text that cannot be folded is set at the origin of a transform that places it.
    QTransform placing;
    // Keeps the scaling and turning but moves the zero point to the mapped start of the baseline:
    // scaled by (2, 1) and moved by (10, 0), a p of (5, 20) puts it at (20, 20).
    if (!folded)
        placing = QTransform(transform.m11(), transform.m12(), transform.m21(), transform.m22(),
                             origin.x(), origin.y());
    // Set at the origin of its own transform, the text has its baseline start at (0, 0).
    const QByteArray elementFill
        = textFillPart(folded ? transform : QTransform::fromTranslate(-p.x(), -p.y()));
    const QByteArray &elementFont = fontPart(itemFont);
    QByteArray elementFontSize;
    // A 12 pixel font at a folded scale of 2 is written as 24. Unfolded it stays 12, or the
    // transform attribute would apply the scale a second time.
    appendAttribute(elementFontSize, "font-size",
                    pixelSize(itemFont) * (folded ? transform.m11() : 1));
    // Glyphs can lean out past their advance width. For a 10 pixel font and a text 30 wide, the
    // box starts 1 before p and is 32 wide.
    const qreal slack = 0.1 * pixelSize(itemFont);
    const QRectF box(p.x() - slack, p.y() - textItem.ascent(), textItem.width() + 2 * slack,
                     textItem.ascent() + textItem.descent());
    // The box lies around p in logical coordinates, so transform maps it and not placing, which
    // expects the text at (0, 0).
    if (!openElement("text", Need::Text, transform.mapRect(box), folded ? nullptr : &placing,
                     QByteArray(), elementFill, elementFont, elementFontSize))
        return;
    if (folded) {
        appendAttribute(out, "x", origin.x());
        appendAttribute(out, "y", origin.y());
    }
    out += '>';
    appendEscaped(out, text);
    closeElement("</text>\n");
}

// The outline of a text set with its baseline from the origin, as Qt lays it out. Each glyph
// is traced once per font: tracing runs the font's hinting program, which costs more than
// all the rest.
QPainterPath SvgPaintEngine::textOutline(const QFont &textFont, const QString &text)
{
    QTextLayout layout(text, textFont);
    QTextOption option;
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QPainterPath path;
    // Neighbouring glyphs may overlap: the winding rule keeps the overlap filled, where even-odd
    // would cut a hole.
    path.setFillRule(Qt::WindingFill);
    if (!line.isValid())
        return path;
    // Glyph positions count from the top of the layout. Taking the baseline off puts it at y = 0:
    // with the line at 0 and an ascent of 9, a glyph at 9 moves to 0.
    const qreal baseline = line.y() + line.ascent();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            // A glyph index has a meaning only within its font, so the raw font is part of the
            // key.
            const std::pair<QRawFont, quint32> key(font, indexes[i]);
            auto glyph = glyphs.constFind(key);
            if (glyph == glyphs.constEnd()) {
                if (glyphs.size() >= glyphCacheSize)
                    glyphs.clear();
                glyph = glyphs.insert(key, font.pathForGlyph(indexes[i]));
            }
            // The cached outline stays at the glyph's own origin and only a copy is moved, so one
            // entry serves each position.
            path.addPath(glyph->translated(positions[i].x(), positions[i].y() - baseline));
        }
    }
    return path;
}

void SvgPaintEngine::drawTextAsOutline(const QPointF &p, const QTextItem &textItem)
{
    // Made at the origin and moved into place, a text set again (the digits of a calendar,
    // the day names) reuses its outline, and the result never depends on the cache.
    const std::pair<QFont, QString> key(textItem.font(), textItem.text());
    auto found = outlines.constFind(key);
    if (found == outlines.constEnd()) {
        if (outlines.size() >= outlineCacheSize)
            outlines.clear();
        found = outlines.insert(key, textOutline(key.first, key.second));
    }
    // The left factor applies first: the shift by p is logical, then the transform takes it to the
    // page. With p at (10, 20) and a scale of 2, the outline's origin lands on (20, 40).
    const QPainterPath path = (QTransform::fromTranslate(p.x(), p.y()) * transform).map(*found);
    // A text of spaces alone has glyphs but no contours.
    if (path.isEmpty())
        return;
    // The glyph shapes are filled in the pen's colour and not stroked, so the bounds need no
    // reach.
    writePath(path, path.controlPointRect(), QByteArray(), textFillPart(transform), Need::Shape,
              nullptr);
}
