// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SVGPAINTENGINE_H
#define SVGPAINTENGINE_H

#include "output/svgwriter.h"

#include <QBrush>
#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QRawFont>
#include <QRectF>
#include <QTransform>

#include <utility>

// The engine behind SvgWriter. It declares every feature, so the painter hands each primitive
// through in logical coordinates with its state; the engine folds translations and scales
// into the coordinates, writes presentation state once per run of equal state as a group,
// and gradients and clip paths once each, where first used.
class SvgPaintEngine : public QPaintEngine
{
public:
    SvgPaintEngine();
    ~SvgPaintEngine() override;

    QIODevice *device = nullptr;
    QSizeF size;
    QString title;
    QString description;
    QString metadata;
    SvgWriter::TextMode textMode = SvgWriter::TextMode::Text;

    bool begin(QPaintDevice *pdev) override;
    bool end() override;
    void updateState(const QPaintEngineState &state) override;
    Type type() const override { return QPaintEngine::SVG; }

    void drawRects(const QRectF *rects, int rectCount) override;
    void drawRects(const QRect *rects, int rectCount) override;
    void drawLines(const QLineF *lines, int lineCount) override;
    void drawLines(const QLine *lines, int lineCount) override;
    void drawEllipse(const QRectF &r) override;
    void drawEllipse(const QRect &r) override;
    void drawPath(const QPainterPath &path) override;
    void drawPoints(const QPointF *points, int pointCount) override;
    void drawPoints(const QPoint *points, int pointCount) override;
    void drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode) override;
    void drawPolygon(const QPoint *points, int pointCount, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override;
    void drawImage(const QRectF &r, const QImage &image, const QRectF &sr,
                   Qt::ImageConversionFlags flags) override;
    void drawTextItem(const QPointF &p, const QTextItem &textItem) override;

private:
    // How an element's geometry reaches the page: coordinates mapped with rectangles and
    // ellipses kept (Fold), mapped as a path (Map), or logical with a transform attribute.
    enum class Placement { Fold, Map, Attribute };
    struct Fit
    {
        Placement placement;
        qreal widthScale; // of stroke widths and dashes
    };
    // What an element needs of its group: a shape its stroke and fill, a line only its
    // stroke (a straight line fills nothing), an open path its stroke (it says fill="none"
    // itself), a text its font family (it gives its colour and size itself where they
    // differ). A text only joins a group opened for a text, which has no stroke.
    enum class Need { Shape, Line, OpenPath, Text, Nothing };
    enum class ClipKind { None, Rect, Path };

    // The size of a font in dots, whether it was given in pixels or points.
    static qreal pixelSize(const QFont &font);
    static const QByteArray noFill;

    bool hasPen() const;
    bool hasBrush() const { return brush.style() != Qt::NoBrush; }
    Fit fitFor(bool stroked) const;
    qreal strokeReach(const Fit &fit) const;

    const QByteArray &strokePart(const Fit &fit);
    const QByteArray &fillPart(Placement placement);
    const QByteArray &textFillPart(const QTransform &space);
    const QByteArray &fontPart(const QFont &textFont);
    QByteArray paintAttributes(const QBrush &paint, const QTransform &space, const char *name,
                               const char *opacityName);
    QByteArray gradientReference(const QGradient &gradient, const QTransform &space);
    QByteArray familyList(const QFont &font);

    void setGroup(const QByteArray &stroke, const QByteArray &fill, const QByteArray &font,
                  const QByteArray &fontSize);
    void closeGroup();
    bool openElement(const char *tag, Need need, const QRectF &bounds, const QTransform *attribute,
                     const QByteArray &stroke = QByteArray(), const QByteArray &fill = QByteArray(),
                     const QByteArray &font = QByteArray(),
                     const QByteArray &fontSize = QByteArray());
    void closeElement(const char *closing);
    int clipId();

    void drawShapePath(const QPainterPath &logical, const Fit &fit, bool stroked, bool filled);
    void writePath(const QPainterPath &path, const QRectF &bounds, const QByteArray &elementStroke,
                   const QByteArray &elementFill, Need need, const QTransform *attribute);
    QPainterPath textOutline(const QFont &textFont, const QString &text);
    void drawTextAsOutline(const QPointF &p, const QTextItem &textItem);
    void flush();

    QByteArray out;
    bool writeFailed = false;
    int nextId = 0;

    QTransform transform;
    QPen pen;
    QBrush brush;
    qreal opacity = 1;

    QByteArray stroke;
    qreal strokeScale = -1; // below zero when stroke is to be made afresh
    Placement strokePlacement = Placement::Fold;
    QByteArray fill;
    Placement fillPlacement = Placement::Fold;
    bool fillValid = false;
    QByteArray textFill;
    bool textFillValid = false;
    QByteArray fontAttributes; // family, weight and style; the size goes on its own
    QStringList fontFamilies;
    int fontWeight = 0;
    QFont::Style fontStyle = QFont::StyleNormal;
    QFont::StyleHint fontHint = QFont::AnyStyle;

    QByteArray groupStroke;
    QByteArray groupFill;
    QByteArray groupFont;
    QByteArray groupFontSize;
    bool groupOpen = false;
    bool elementWrapped = false;

    bool clipEnabled = false;
    ClipKind clipKind = ClipKind::None;
    QRectF clipRect;
    QPainterPath clipPath;
    int currentClipId = -1;

    QHash<QByteArray, int> definitions;
    QHash<QString, QByteArray> families;
    // Outlines of texts from the origin and of single glyphs; each emptied when full.
    static constexpr qsizetype outlineCacheSize = 2048;
    static constexpr qsizetype glyphCacheSize = 4096;
    QHash<std::pair<QFont, QString>, QPainterPath> outlines;
    QHash<std::pair<QRawFont, quint32>, QPainterPath> glyphs;
};

#endif // SVGPAINTENGINE_H
