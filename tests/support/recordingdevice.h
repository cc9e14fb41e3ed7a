// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef RECORDINGDEVICE_H
#define RECORDINGDEVICE_H

#include <QBrush>
#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <functional>
#include <memory>
#include <vector>

// One call the painter handed to the device, in device coordinates, with the state in force.
struct DrawCall
{
    enum Kind { Rect, Line, Path, Polygon, Points, Ellipse, Text, Image };

    Kind kind = Rect;
    QRectF rect;        // Rect, Ellipse, Image: mapped bounding rectangle; Text: not used
    QLineF line;        // Line
    QPainterPath path;  // Path (mapped)
    QPolygonF points;   // Polygon and Points (mapped); the corners of a Rect
    QString text;       // Text
    QPointF baseline;   // Text: start of the baseline, mapped
    QTransform transform;
    QPen pen;
    QBrush brush;
    QFont font;
    QPointF origin;     // Text: start of the baseline before the transform
    bool clipped = false; // a clip was in force
    QRectF clip;        // the bounding rectangle of that clip, mapped

    bool hasPen() const { return pen.style() != Qt::NoPen; }
    bool hasBrush() const { return brush.style() != Qt::NoBrush; }
};

class RecordingEngine;

// A paint device that records what the painter is asked to draw instead of drawing it.
// 1200 dots per inch, large enough for a spread of the largest paper.
class RecordingDevice : public QPaintDevice
{
public:
    RecordingDevice();
    ~RecordingDevice() override;

    QPaintEngine *paintEngine() const override;
    const std::vector<DrawCall> &calls() const;
    void clear();

    std::vector<DrawCall> select(DrawCall::Kind kind) const;
    std::vector<DrawCall> select(const std::function<bool(const DrawCall &)> &match) const;
    std::vector<DrawCall> texts(const QString &text) const;
    // The ink of a text call's glyphs in device coordinates, from the font's metrics at the
    // drawn size on this device.
    QRectF inkRect(const DrawCall &text) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<RecordingEngine> engine;
};

#endif // RECORDINGDEVICE_H
