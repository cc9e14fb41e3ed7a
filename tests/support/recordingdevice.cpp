// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingdevice.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextItem>

// Records paint calls so that tests can examine a page without rendering it. QPainter asks
// RecordingDevice for its paint engine and hands that engine each primitive; the engine copies the
// painter's state, maps the geometry to device coordinates and appends a DrawCall. The device's
// queries then filter this one list, which keeps paint order and grows until clear() is called.
class RecordingEngine : public QPaintEngine
{
public:
    // Claiming every feature keeps QPainter from emulating transforms, brushes or clips, which
    // would turn simple calls into paths or images before they arrive here.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) { }

    std::vector<DrawCall> calls;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // Nothing is kept here because current() reads the state from the painter at each call.
    void updateState(const QPaintEngineState &) override { }
    Type type() const override { return QPaintEngine::User; }

    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            DrawCall call = current(DrawCall::Rect);
            // Under a rotation the mapped corners stay exact, while rect holds only their upright
            // bounding box.
            call.points = call.transform.map(QPolygonF(rects[i]));
            call.rect = call.points.boundingRect();
            calls.push_back(call);
        }
    }
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF r(rects[i]);
            // Integer shapes go through the floating-point overload, so both kinds leave the same
            // record.
            drawRects(&r, 1);
        }
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            DrawCall call = current(DrawCall::Line);
            call.line = call.transform.map(lines[i]);
            calls.push_back(call);
        }
    }
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLineF l(lines[i]);
            drawLines(&l, 1);
        }
    }
    void drawEllipse(const QRectF &r) override
    {
        DrawCall call = current(DrawCall::Ellipse);
        call.rect = call.transform.mapRect(r);
        calls.push_back(call);
    }
    void drawPath(const QPainterPath &path) override
    {
        DrawCall call = current(DrawCall::Path);
        call.path = call.transform.map(path);
        calls.push_back(call);
    }
    void drawPoints(const QPointF *points, int count) override
    {
        DrawCall call = current(DrawCall::Points);
        for (int i = 0; i < count; ++i)
            call.points << call.transform.map(points[i]);
        calls.push_back(call);
    }
    void drawPoints(const QPoint *points, int count) override
    {
        QPolygonF converted;
        for (int i = 0; i < count; ++i)
            converted << QPointF(points[i]);
        drawPoints(converted.constData(), count);
    }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        DrawCall call = current(DrawCall::Polygon);
        for (int i = 0; i < count; ++i)
            call.points << call.transform.map(points[i]);
        calls.push_back(call);
    }
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override
    {
        QPolygonF converted;
        for (int i = 0; i < count; ++i)
            converted << QPointF(points[i]);
        drawPolygon(converted.constData(), count, mode);
    }
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override
    {
        DrawCall call = current(DrawCall::Image);
        call.rect = call.transform.mapRect(r);
        calls.push_back(call);
    }
    void drawImage(const QRectF &r, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {
        DrawCall call = current(DrawCall::Image);
        call.rect = call.transform.mapRect(r);
        calls.push_back(call);
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        DrawCall call = current(DrawCall::Text);
        call.text = item.text();
        // The item carries the font this piece of text is drawn with, so it replaces the painter's
        // font that current() filled in.
        call.font = item.font();
        // The unmapped start is kept as well, because inkRect() has to move the glyphs before it
        // applies the transform.
        call.origin = p;
        call.baseline = call.transform.map(p);
        calls.push_back(call);
    }

private:
    DrawCall current(DrawCall::Kind kind) const
    {
        DrawCall call;
        call.kind = kind;
        const QPainter *p = painter();
        call.transform = p->combinedTransform();
        call.pen = p->pen();
        call.brush = p->brush();
        call.font = p->font();
        call.clipped = p->hasClipping();
        // The painter reports its clip in logical coordinates, so it is mapped with the same
        // transform as the shapes. Without a clip the rectangle stays null.
        if (call.clipped)
            call.clip = call.transform.mapRect(p->clipBoundingRect());
        return call;
    }
};

RecordingDevice::RecordingDevice() : engine(std::make_unique<RecordingEngine>()) { }

// Defined here, where RecordingEngine is complete; the header only declares that class, and
// unique_ptr could not delete it there.
RecordingDevice::~RecordingDevice() = default;

QPaintEngine *RecordingDevice::paintEngine() const
{
    return engine.get();
}

const std::vector<DrawCall> &RecordingDevice::calls() const
{
    return engine->calls;
}

void RecordingDevice::clear()
{
    engine->calls.clear();
}

std::vector<DrawCall> RecordingDevice::select(DrawCall::Kind kind) const
{
    return select([kind](const DrawCall &call) { return call.kind == kind; });
}

std::vector<DrawCall>
RecordingDevice::select(const std::function<bool(const DrawCall &)> &match) const
{
    std::vector<DrawCall> result;
    for (const DrawCall &call : engine->calls) {
        if (match(call))
            result.push_back(call);
    }
    return result;
}

std::vector<DrawCall> RecordingDevice::texts(const QString &text) const
{
    return select([&text](const DrawCall &call) {
        return call.kind == DrawCall::Text && call.text == text;
    });
}

QRectF RecordingDevice::inkRect(const DrawCall &text) const
{
    // Passing this device makes the metrics count at 1200 dots per inch. The ink rectangle is
    // relative to the start of the baseline: ink from -50 to 0 with the origin at y 200 lies at
    // 150 to 200 before the transform.
    const QRectF ink = QFontMetricsF(text.font, this).tightBoundingRect(text.text);
    return text.transform.mapRect(ink.translated(text.origin));
}

int RecordingDevice::metric(PaintDeviceMetric metric) const
{
    // 100000 dots at 1200 to the inch are about 83 inches, or 2116 mm once cut to a whole number.
    constexpr int size = 100000;
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
        return size;
    case PdmWidthMM:
    case PdmHeightMM:
        return int(size * 25.4 / 1200);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 1200;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt reads this metric as a fixed-point number, so the bare scale factor stands for a
        // ratio of 1.
        return int(devicePixelRatioFScale());
    }
    return 0;
}
