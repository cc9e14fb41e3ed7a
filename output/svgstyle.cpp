// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/svgpaintengine.h"

#include "output/svgformat.h"

#include <QFontInfo>

using namespace SvgFormat;

namespace {

// Turns the painter's pen, brush and font into SVG attribute text for the paint engine. The stroke
// and fill parts go through paintAttributes, which writes a flat colour or, for linear and radial
// gradients, a reference obtained from gradientReference. The font part takes its list of families
// from familyList, which closes it with the generic family chosen here. Finished parts stay in
// members, so that a run of shapes in one style reuses them, while a new gradient definition is
// appended to the output at once.
const char *genericFamily(const QFont &font, const QFontInfo &info)
{
    // The pitch of the font really found goes before the style hint, so a fixed pitch font is
    // monospace whatever was asked for.
    if (info.fixedPitch())
        return "monospace";
    switch (font.styleHint()) {
    case QFont::Serif:
        return "serif";
    case QFont::Cursive:
        return "cursive";
    case QFont::Fantasy:
        return "fantasy";
    case QFont::Monospace:
    case QFont::TypeWriter:
        return "monospace";
    default:
        return "sans-serif";
    }
}

// Quotes a family name for a CSS list, with a backslash before each quote or backslash: a'b
// becomes 'a\'b'. Single quotes are used because the list ends up inside a double-quoted
// attribute.
QString cssString(const QString &name)
{
    QString quoted = QStringLiteral("'");
    for (QChar c : name) {
        if (c == QLatin1Char('\'') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return quoted + QLatin1Char('\'');
}

} // namespace

const QByteArray &SvgPaintEngine::strokePart(const Fit &fit)
{
    // The kept text holds for one width scale and placement. A gradient is built anew each time,
    // since its coordinates can depend on the current transform, which these two keys do not
    // cover.
    if (strokeScale == fit.widthScale && strokePlacement == fit.placement
        && !pen.brush().gradient())
        return stroke;
    const qreal widthScale = fit.widthScale;
    strokeScale = widthScale;
    strokePlacement = fit.placement;
    // With Placement::Attribute the paint stays in the shape's own coordinates, hence the
    // identity; otherwise a gradient has to follow the painter's transform.
    stroke = paintAttributes(pen.brush(),
                             fit.placement == Placement::Attribute ? QTransform() : transform,
                             "stroke", "stroke-opacity");
    // A cosmetic pen keeps its width whatever the scale, and its width of 0 means 1. Any other pen
    // is scaled: width 2 at scale 5 gives 10.
    qreal width = pen.widthF();
    if (pen.isCosmetic())
        width = width > 0 ? width : 1;
    else
        width *= widthScale;
    // SVG's initial stroke width is 1, so that width needs no attribute.
    if (width != 1)
        appendAttribute(stroke, "stroke-width", width);
    // Round caps and joins are the document's own.
    switch (pen.capStyle()) {
    case Qt::SquareCap:
        stroke += " stroke-linecap=\"square\"";
        break;
    case Qt::RoundCap:
        break;
    // A flat cap has to be spelled out, as the document's own cap is round.
    default:
        stroke += " stroke-linecap=\"butt\"";
        break;
    }
    switch (pen.joinStyle()) {
    case Qt::BevelJoin:
        stroke += " stroke-linejoin=\"bevel\"";
        break;
    case Qt::RoundJoin:
        break;
    default:
        stroke += " stroke-linejoin=\"miter\"";
        // SVG starts from a miter limit of 4 and does not allow one below 1, so 4 is left out and
        // 0.5 is raised to 1.
        if (pen.miterLimit() != 4)
            appendAttribute(stroke, "stroke-miterlimit", qMax<qreal>(1, pen.miterLimit()));
        break;
    }
    if (pen.style() != Qt::SolidLine) {
        // Dashes are in pen widths, as the PDF writer has them.
        const qreal unit = width < 0.001 ? 1 : width;
        const QList<qreal> pattern = pen.dashPattern();
        stroke += " stroke-dasharray=\"";
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            if (i > 0)
                stroke += ' ';
            appendNumber(stroke, pattern[i] * unit);
        }
        stroke += '"';
        if (pen.dashOffset() != 0)
            appendAttribute(stroke, "stroke-dashoffset", pen.dashOffset() * unit);
    }
    return stroke;
}

const QByteArray &SvgPaintEngine::fillPart(Placement placement)
{
    // As with the stroke, a gradient is never taken from the kept text. For other brushes the text
    // holds while fillValid is set and the placement is the same.
    if (fillValid && fillPlacement == placement && !brush.gradient())
        return fill;
    fillValid = true;
    fillPlacement = placement;
    if (!hasBrush())
        fill = noFill;
    else
        fill = paintAttributes(brush, placement == Placement::Attribute ? QTransform() : transform,
                               "fill", "fill-opacity");
    return fill;
}

// The fill of a text, in the pen's paint. A gradient is placed in the given space, the one
// of the text's coordinates; other paints do not depend on it.
const QByteArray &SvgPaintEngine::textFillPart(const QTransform &space)
{
    if (textFillValid && !pen.brush().gradient())
        return textFill;
    textFillValid = true;
    textFill = paintAttributes(pen.brush(), space, "fill", "fill-opacity");
    return textFill;
}

// Builds one paint attribute with a leading space, followed by an opacity attribute if the paint
// is not opaque. The result can be appended straight to an open tag.
QByteArray SvgPaintEngine::paintAttributes(const QBrush &paint, const QTransform &space,
                                           const char *name, const char *opacityName)
{
    QByteArray part;
    part += ' ';
    part += name;
    part += "=\"";
    qreal alpha = opacity;
    const QGradient *gradient = paint.gradient();
    if (gradient && gradient->type() != QGradient::ConicalGradient) {
        // The brush's own transform applies first, then the given space.
        QTransform brushSpace = paint.transform() * space;
        part += gradientReference(*gradient, brushSpace);
    } else {
        // Conical gradients, patterns and textures have no SVG 1.1 form written here;
        // they are drawn in their main colour.
        const QColor colour = gradient && !gradient->stops().isEmpty()
            ? gradient->stops().constFirst().second
            : paint.color();
        // A flat colour's alpha is multiplied into the painter's opacity: 0.5 and 0.5 give 0.25.
        // In the gradient branch only the painter's opacity counts here, as each stop writes its
        // own alpha.
        appendColour(part, colour.rgba());
        alpha *= colour.alphaF();
    }
    part += '"';
    if (alpha < 1)
        appendAttribute(part, opacityName, qMax<qreal>(0, alpha), 3);
    return part;
}

// Returns a reference to a gradient definition, writing the definition to the output first if it
// is new. Since that write happens during the call, a caller must fetch its paint before it starts
// the tag that uses it.
QByteArray SvgPaintEngine::gradientReference(const QGradient &gradient, const QTransform &space)
{
    const bool objectBox = gradient.coordinateMode() == QGradient::ObjectBoundingMode
        || gradient.coordinateMode() == QGradient::ObjectMode;
    const bool stretch = gradient.coordinateMode() == QGradient::StretchToDeviceMode;
    // Bounding box coordinates are fractions of the shape, usually from 0 to 1, and need more
    // decimals than lengths in dots.
    const int decimals = objectBox ? 4 : 2;
    auto place = [&](QPointF p) {
        // Stretched gradients are given as fractions of the device: 0.5 across a page 1000 dots
        // wide becomes 500.
        return stretch ? QPointF(p.x() * size.width(), p.y() * size.height()) : p;
    };
    const char *tag;
    QByteArray body;
    body
        += objectBox ? " gradientUnits=\"objectBoundingBox\"" : " gradientUnits=\"userSpaceOnUse\"";
    // True if the points can be written without a gradientTransform. A shift moves them and
    // changes nothing else, but a scale can turn a circle into an ellipse or tilt the colour bands
    // against their axis, so such cases keep the original points and add the matrix.
    bool mapped = objectBox || stretch || space.type() <= QTransform::TxTranslate;
    if (gradient.type() == QGradient::LinearGradient) {
        tag = "linearGradient";
        const auto &linear = static_cast<const QLinearGradient &>(gradient);
        QPointF a = place(linear.start());
        QPointF b = place(linear.finalStop());
        // An axis-parallel gradient keeps its direction under a scale.
        if (!mapped && space.type() == QTransform::TxScale && (a.x() == b.x() || a.y() == b.y()))
            mapped = true;
        if (mapped && !objectBox && !stretch) {
            a = space.map(a);
            b = space.map(b);
        }
        appendAttribute(body, "x1", a.x(), decimals);
        appendAttribute(body, "y1", a.y(), decimals);
        appendAttribute(body, "x2", b.x(), decimals);
        appendAttribute(body, "y2", b.y(), decimals);
    } else {
        tag = "radialGradient";
        const auto &radial = static_cast<const QRadialGradient &>(gradient);
        QPointF centre = place(radial.center());
        QPointF focus = place(radial.focalPoint());
        if (mapped && !objectBox && !stretch) {
            centre = space.map(centre);
            focus = space.map(focus);
        }
        appendAttribute(body, "cx", centre.x(), decimals);
        appendAttribute(body, "cy", centre.y(), decimals);
        // The radius needs no mapping, because a radial gradient in user space only has its points
        // mapped under a plain shift.
        appendAttribute(body, "r", radial.radius(), decimals);
        appendAttribute(body, "fx", focus.x(), decimals);
        appendAttribute(body, "fy", focus.y(), decimals);
    }
    if (!mapped) {
        body += " gradientTransform=\"";
        appendMatrix(body, space);
        body += '"';
    }
    if (gradient.spread() == QGradient::ReflectSpread)
        body += " spreadMethod=\"reflect\"";
    else if (gradient.spread() == QGradient::RepeatSpread)
        body += " spreadMethod=\"repeat\"";
    body += '>';
    for (const QGradientStop &stop : gradient.stops()) {
        body += "<stop";
        appendAttribute(body, "offset", stop.first, 4);
        body += " stop-color=\"";
        appendColour(body, stop.second.rgba());
        body += '"';
        if (stop.second.alpha() < 255)
            appendAttribute(body, "stop-opacity", stop.second.alphaF(), 3);
        body += "/>";
    }
    body += "</";
    body += tag;
    body += '>';

    // The complete text without the id is the key, so gradients that come out alike after rounding
    // share one definition. The id must stay out of the body, or no two would ever match.
    const QByteArray key = QByteArray(tag) + body;
    int id = definitions.value(key, -1);
    if (id < 0) {
        id = ++nextId;
        definitions.insert(key, id);
        out += '<';
        out += tag;
        out += " id=\"g";
        out += QByteArray::number(id);
        out += '"';
        out += body;
        out += '\n';
    }
    QByteArray reference;
    appendReference(reference, 'g', id);
    return reference;
}

// Returns the escaped CSS family list of a font, kept per combination of requested families and
// style hint. The hint belongs to the key because it can decide the generic family at the end.
QByteArray SvgPaintEngine::familyList(const QFont &textFont)
{
    QStringList names = textFont.families();
    if (names.isEmpty())
        names << textFont.family();
    const QString key = names.join(QLatin1Char(',')) + QLatin1Char(';')
        + QString::number(int(textFont.styleHint()));
    const auto found = families.constFind(key);
    if (found != families.constEnd())
        return found.value();
    // The family the text was really measured with follows the ones asked for, so a viewer
    // without them sets it in the same font.
    const QFontInfo info(textFont);
    // A family already asked for is not repeated, whatever its case. If A was asked for and B was
    // found, the list is 'A', 'B' and then the generic name.
    if (!info.family().isEmpty() && !names.contains(info.family(), Qt::CaseInsensitive))
        names << info.family();
    QString css;
    for (const QString &name : std::as_const(names))
        css += cssString(name) + QStringLiteral(", ");
    css += QLatin1String(genericFamily(textFont, info));
    QByteArray list;
    appendEscaped(list, css);
    families.insert(key, list);
    return list;
}

// Keeps the attributes of the last font only, which suits runs of text in one font. Size is not
// among them, so two sizes of a font share the part and the size has to be written separately.
const QByteArray &SvgPaintEngine::fontPart(const QFont &textFont)
{
    const QStringList names = textFont.families();
    if (!fontAttributes.isEmpty() && names == fontFamilies && textFont.weight() == fontWeight
        && textFont.style() == fontStyle && textFont.styleHint() == fontHint)
        return fontAttributes;
    fontFamilies = names;
    fontWeight = textFont.weight();
    fontStyle = textFont.style();
    fontHint = textFont.styleHint();
    fontAttributes = " font-family=\"" + familyList(textFont) + '"';
    // Normal weight is left out as the SVG default, bold is written as a word, and other weights
    // go out as Qt 6's numbers, which follow the CSS scale: DemiBold gives 600.
    if (fontWeight == QFont::Bold)
        fontAttributes += " font-weight=\"bold\"";
    else if (fontWeight != QFont::Normal)
        appendAttribute(fontAttributes, "font-weight", fontWeight, 0);
    if (fontStyle == QFont::StyleItalic)
        fontAttributes += " font-style=\"italic\"";
    else if (fontStyle == QFont::StyleOblique)
        fontAttributes += " font-style=\"oblique\"";
    return fontAttributes;
}
