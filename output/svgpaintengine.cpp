// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/svgpaintengine.h"

#include "output/svgformat.h"

#include <QIODevice>
#include <QRegion>

#include <cmath>

using namespace SvgFormat;

// Starts with a space because it is appended straight after a tag name. openElement also compares
// it with the fill of the open group, so both must be spelled alike.
const QByteArray SvgPaintEngine::noFill = QByteArrayLiteral(" fill=\"none\"");

namespace {

// The page is written to the device in pieces of about this size.
constexpr qsizetype flushSize = 1 << 20;

// An axis-aligned rectangle as QPainterPath::addRect makes it.
bool pathIsRect(const QPainterPath &path, QRectF *rect)
{
    if (path.elementCount() != 5)
        return false;
    QPointF p[5];
    for (int i = 0; i < 5; ++i) {
        const QPainterPath::Element &e = path.elementAt(i);
        const auto expected = i == 0 ? QPainterPath::MoveToElement : QPainterPath::LineToElement;
        if (e.type != expected)
            return false;
        p[i] = QPointF(e.x, e.y);
    }
    if (p[4] != p[0])
        return false;
    // The corners may run either way round, with the first edge level or upright. In both cases
    // p[0] and p[2] are opposite corners, and normalizing handles rectangles drawn from the right
    // or from below.
    const bool across = p[0].y() == p[1].y() && p[1].x() == p[2].x() && p[2].y() == p[3].y()
        && p[3].x() == p[0].x();
    const bool down = p[0].x() == p[1].x() && p[1].y() == p[2].y() && p[2].x() == p[3].x()
        && p[3].y() == p[0].y();
    if (!across && !down)
        return false;
    *rect = QRectF(p[0], p[2]).normalized();
    return true;
}

// Containment and overlap that also hold for rectangles of no width or height.
bool contains(const QRectF &outer, const QRectF &inner)
{
    return outer.left() <= inner.left() && inner.right() <= outer.right()
        && outer.top() <= inner.top() && inner.bottom() <= outer.bottom();
}

// Touching edges count as overlap. The bounds of a level line from (0, 5) to (10, 5) have no
// height, yet it must not be taken for invisible.
bool overlaps(const QRectF &a, const QRectF &b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom()
        && b.top() <= a.bottom();
}

// Rotation, uniform scale and translation: strokes keep their shape, only their width scales.
bool isSimilarity(const QTransform &t)
{
    // The rows are the images of the two unit vectors. The transform is a similarity when they are
    // perpendicular and equally long; mirrored ones pass too. The tolerance is relative to the
    // longer row, so it works at any scale.
    const qreal rowA = t.m11() * t.m11() + t.m12() * t.m12();
    const qreal rowB = t.m21() * t.m21() + t.m22() * t.m22();
    const qreal tolerance = 1e-9 * qMax(rowA, rowB);
    return std::abs(t.m11() * t.m21() + t.m12() * t.m22()) <= tolerance
        && std::abs(rowA - rowB) <= tolerance;
}

} // namespace

SvgPaintEngine::SvgPaintEngine()
    : QPaintEngine(QPaintEngine::AllFeatures)
{
}

SvgPaintEngine::~SvgPaintEngine() = default;

bool SvgPaintEngine::begin(QPaintDevice *)
{
    if (!device)
        return false;
    // A closed device is opened here; one that is already open is used as it is, provided it can
    // be written to.
    if (!device->isOpen()) {
        if (!device->open(QIODevice::WriteOnly))
            return false;
    } else if (!device->isWritable()) {
        return false;
    }
    // Everything remembered from an earlier page has to go: a cached clip id or group would refer
    // to text that the new document does not contain.
    out.truncate(0);
    out.reserve(256 * 1024);
    writeFailed = false;
    nextId = 0;
    definitions.clear();
    transform = QTransform();
    pen = QPen();
    brush = QBrush();
    opacity = 1;
    // No scale that fitFor returns is negative, so -1 marks the stroke as out of date.
    strokeScale = -1;
    fillValid = false;
    textFillValid = false;
    fontAttributes.clear();
    groupStroke.clear();
    groupFill.clear();
    groupFont.clear();
    groupFontSize.clear();
    groupOpen = false;
    elementWrapped = false;
    clipEnabled = false;
    clipKind = ClipKind::None;
    currentClipId = -1;

    out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" width=\"";
    // The outer size is in millimetres and the view box in dots, so a width equal to the
    // resolution comes out as 25.4mm while all drawing stays in dots.
    appendNumber(out, size.width() * 25.4 / SvgWriter::resolution, 4);
    out += "mm\" height=\"";
    appendNumber(out, size.height() * 25.4 / SvgWriter::resolution, 4);
    out += "mm\" viewBox=\"0 0 ";
    appendNumber(out, size.width());
    out += ' ';
    appendNumber(out, size.height());
    // The program's pens round their caps and joins: the root says so once.
    out += "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" xml:space=\"preserve\">\n";
    if (!title.isEmpty()) {
        out += "<title>";
        appendEscaped(out, title);
        out += "</title>\n";
    }
    if (!description.isEmpty()) {
        out += "<desc>";
        appendEscaped(out, description);
        out += "</desc>\n";
    }
    if (!metadata.isEmpty()) {
        out += "<metadata>";
        appendEscaped(out, metadata);
        out += "</metadata>\n";
    }
    return true;
}

bool SvgPaintEngine::end()
{
    closeGroup();
    out += "</svg>\n";
    flush();
    // Reports any failed write since begin; the drawing in between goes on without noticing one.
    return !writeFailed;
}

void SvgPaintEngine::flush()
{
    if (out.isEmpty())
        return;
    // After one failed or short write nothing more is sent to the device, but the buffer is still
    // emptied so that it does not grow for the rest of the page.
    if (!writeFailed && device->write(out) != out.size())
        writeFailed = true;
    out.truncate(0);
}

void SvgPaintEngine::updateState(const QPaintEngineState &state)
{
    const DirtyFlags flags = state.state();
    // The transform is taken over first, because a clip arriving in the same update is mapped
    // through it below. Comparing values as well as flags keeps the cached attributes when a state
    // is set again unchanged.
    if (flags & DirtyTransform && state.transform() != transform) {
        transform = state.transform();
        // Gradients are written in page coordinates, so they follow the transform.
        if (pen.brush().gradient())
            strokeScale = -1;
        if (brush.gradient())
            fillValid = false;
        if (pen.brush().gradient())
            textFillValid = false;
    }
    if (flags & DirtyPen && state.pen() != pen) {
        pen = state.pen();
        strokeScale = -1;
        // Text is filled with the pen's colour, so its fill goes out of date with the pen and not
        // with the brush.
        textFillValid = false;
    }
    if (flags & DirtyBrush && state.brush() != brush) {
        brush = state.brush();
        fillValid = false;
    }
    if (flags & DirtyOpacity && state.opacity() != opacity) {
        opacity = state.opacity();
        strokeScale = -1;
        fillValid = false;
        textFillValid = false;
    }
    // Switching the clip off leaves its shape and id in place, ready for when it is switched on
    // again.
    if (flags & DirtyClipEnabled)
        clipEnabled = state.isClipEnabled();
    if (flags & (DirtyClipPath | DirtyClipRegion)) {
        const Qt::ClipOperation operation = state.clipOperation();
        QPainterPath logical;
        if (flags & DirtyClipPath) {
            logical = state.clipPath();
        } else {
            const QRegion region = state.clipRegion();
            // A region of one rectangle is added as such, so that pathIsRect recognises it and the
            // cheaper rectangle clip can be used.
            if (region.rectCount() == 1)
                logical.addRect(QRectF(region.boundingRect()));
            else
                logical.addRegion(region);
        }
        currentClipId = -1;
        QRectF rect;
        // Only translation and scaling keep a rectangle parallel to the axes; a rotated one has to
        // be handled as a path.
        const bool isRect = pathIsRect(logical, &rect) && transform.type() <= QTransform::TxScale;
        if (operation == Qt::NoClip) {
            clipKind = ClipKind::None;
        } else if (operation == Qt::ReplaceClip || clipKind == ClipKind::None) {
            // Intersecting with no clip is the same as replacing it. The clip is stored in page
            // coordinates, so later changes of the transform do not move it.
            clipKind = isRect ? ClipKind::Rect : ClipKind::Path;
            if (isRect)
                clipRect = transform.mapRect(rect);
            else
                clipPath = transform.map(logical);
        } else if (isRect && clipKind == ClipKind::Rect) {
            clipRect = clipRect.intersected(transform.mapRect(rect));
            // Rectangles that do not meet leave an empty clip, which must stay a clip: openElement
            // then skips every element, whereas ClipKind::None would show them all.
            if (clipRect.isEmpty())
                clipRect = QRectF(clipRect.topLeft(), QSizeF(0, 0));
        } else {
            // A rectangle and a path can only be intersected as paths, so the rectangle is
            // converted first.
            if (clipKind == ClipKind::Rect) {
                clipPath = QPainterPath();
                clipPath.addRect(clipRect);
            }
            clipPath = clipPath.intersected(transform.map(logical));
            clipKind = ClipKind::Path;
        }
    }
}

qreal SvgPaintEngine::pixelSize(const QFont &font)
{
    // A font set in points reports no positive pixel size. A point is 1/72 inch, so 72 points give
    // as many dots as the resolution.
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return font.pointSizeF() * SvgWriter::resolution / 72.0;
}

bool SvgPaintEngine::hasPen() const
{
    return pen.style() != Qt::NoPen && pen.brush().style() != Qt::NoBrush;
}

// Pairs the placement of the geometry with the factor for the pen's width. What decides is whether
// one number can describe the stroke after the transform.
SvgPaintEngine::Fit SvgPaintEngine::fitFor(bool stroked) const
{
    // A cosmetic pen's width is in page units whatever the transform.
    const bool widthFree = !stroked || pen.isCosmetic();
    switch (transform.type()) {
    case QTransform::TxNone:
    case QTransform::TxTranslate:
        return { Placement::Fold, 1 };
    case QTransform::TxScale:
        if (widthFree)
            return { Placement::Fold, 1 };
        // Mirroring does not matter to a width: scales of 2 and -2 give the factor 2. Scales of 2
        // and 3 would make the stroke uneven, which no single width can express.
        if (std::abs(transform.m11()) == std::abs(transform.m22()))
            return { Placement::Fold, std::abs(transform.m11()) };
        return { Placement::Attribute, 1 };
    default:
        if (widthFree || !transform.isAffine())
            return { Placement::Map, 1 };
        if (isSimilarity(transform))
            return { Placement::Map, std::sqrt(std::abs(transform.determinant())) };
        return { Placement::Attribute, 1 };
    }
}

// How far a stroke may extend beyond its geometry, estimated on the large side. A cosmetic pen of
// width 0 counts as 1 wide.
qreal SvgPaintEngine::strokeReach(const Fit &fit) const
{
    qreal width = pen.widthF();
    if (pen.isCosmetic())
        width = width > 0 ? width : 1;
    else
        width *= fit.widthScale;
    qreal factor = 0.5;
    // A miter may reach out to the limit times half the width: width 4 with a limit of 2 gives 4.
    if (pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin)
        factor *= qMax<qreal>(1, pen.miterLimit());
    // The corner of a square cap lies half the width times the root of 2 away, about .707 of the
    // width, which .75 covers.
    if (pen.capStyle() == Qt::SquareCap)
        factor = qMax<qreal>(factor, 0.75);
    return width * factor;
}

void SvgPaintEngine::setGroup(const QByteArray &groupStrokePart, const QByteArray &groupFillPart,
                              const QByteArray &groupFontPart, const QByteArray &groupFontSizePart)
{
    // Groups never nest: the open one is ended before the next begins. The parts are stored
    // exactly as written, so openElement can compare them as text.
    closeGroup();
    groupStroke = groupStrokePart;
    groupFill = groupFillPart;
    groupFont = groupFontPart;
    groupFontSize = groupFontSizePart;
    out += "<g";
    out += groupStroke;
    out += groupFill;
    out += groupFont;
    out += groupFontSize;
    out += ">\n";
    groupOpen = true;
}

void SvgPaintEngine::closeGroup()
{
    if (groupOpen)
        out += "</g>\n";
    groupOpen = false;
    // Clearing the parts keeps later elements from relying on attributes of a group that has
    // ended.
    groupStroke.clear();
    groupFill.clear();
    groupFont.clear();
    groupFontSize.clear();
}

int SvgPaintEngine::clipId()
{
    if (currentClipId >= 0)
        return currentClipId;
    // The text after the id attribute, starting with the bracket that ends the opening tag. Being
    // free of the id, it serves as the key by which equal clips share one definition.
    QByteArray body = ">";
    if (clipKind == ClipKind::Rect) {
        body += "<rect";
        appendAttribute(body, "x", clipRect.x());
        appendAttribute(body, "y", clipRect.y());
        appendAttribute(body, "width", clipRect.width());
        appendAttribute(body, "height", clipRect.height());
    } else {
        body += "<path";
        if (clipPath.fillRule() == Qt::OddEvenFill)
            body += " clip-rule=\"evenodd\"";
        body += " d=\"";
        appendPathData(body, clipPath);
        body += '"';
    }
    body += "/></clipPath>";
    int id = definitions.value(body, -1);
    if (id < 0) {
        id = ++nextId;
        definitions.insert(body, id);
        // Written straight into the page, so this must run before the tag of the element that
        // refers to it is begun.
        out += "<clipPath id=\"c";
        out += QByteArray::number(id);
        out += '"';
        out += body;
        out += '\n';
    }
    currentClipId = id;
    return id;
}

// Begins an element and leaves its tag open for the caller's own attributes; closeElement ends it.
// When the result is false no tag was begun, and the caller must write nothing and not call
// closeElement. The bounds are in page coordinates, like the clip.
bool SvgPaintEngine::openElement(const char *tag, Need need, const QRectF &bounds,
                                 const QTransform *attribute, const QByteArray &elementStroke,
                                 const QByteArray &elementFill, const QByteArray &elementFont,
                                 const QByteArray &elementFontSize)
{
    int clip = -1;
    if (clipEnabled && clipKind != ClipKind::None) {
        // The control points enclose the whole path but may reach further than it does, so at
        // worst an invisible element is written, never a visible one left out.
        const QRectF area = clipKind == ClipKind::Rect ? clipRect : clipPath.controlPointRect();
        if (area.isEmpty() || !overlaps(area, bounds))
            return false;
        // An element wholly inside a rectangle clip needs no reference. For a path this is not
        // tested, so the reference is always written.
        if (clipKind == ClipKind::Path || !contains(clipRect, bounds))
            clip = clipId();
    }
    // A new group is opened only when the current one cannot serve. Shapes need its stroke and
    // fill, lines and open paths just the stroke, and text just the font, since the rest can be
    // overridden on the element. Texts of one font in several colours thus share a group.
    switch (need) {
    case Need::Shape:
        if (elementStroke != groupStroke || elementFill != groupFill)
            setGroup(elementStroke, elementFill, QByteArray(), QByteArray());
        break;
    case Need::Line:
    case Need::OpenPath:
        if (elementStroke != groupStroke)
            setGroup(elementStroke, elementFill, QByteArray(), QByteArray());
        break;
    case Need::Text:
        if (elementFont != groupFont)
            setGroup(QByteArray(), elementFill, elementFont, elementFontSize);
        break;
    case Need::Nothing:
        break;
    }
    // A clip on an element is read in that element's own coordinates, after its transform
    // attribute. The clip is in page coordinates, so a group around the element carries it
    // instead.
    if (clip >= 0 && attribute) {
        out += "<g clip-path=\"";
        appendReference(out, 'c', clip);
        out += "\">\n";
        elementWrapped = true;
    }
    out += '<';
    out += tag;
    // An open path would otherwise inherit the group's fill and be painted as an area.
    if (need == Need::OpenPath && groupFill != noFill)
        out += noFill;
    if (need == Need::Text) {
        if (elementFill != groupFill)
            out += elementFill;
        if (elementFontSize != groupFontSize)
            out += elementFontSize;
    }
    if (clip >= 0 && !attribute) {
        out += " clip-path=\"";
        appendReference(out, 'c', clip);
        out += '"';
    }
    if (attribute) {
        out += " transform=\"";
        appendMatrix(out, *attribute);
        out += '"';
    }
    return true;
}

void SvgPaintEngine::closeElement(const char *closing)
{
    out += closing;
    if (elementWrapped)
        out += "</g>\n";
    elementWrapped = false;
    // The size is checked between elements only, so a single large element can take the buffer
    // well past the limit.
    if (out.size() > flushSize)
        flush();
}
