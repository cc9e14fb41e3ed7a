// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/svgwriter.h"

#include "output/svgpaintengine.h"

#include <climits>

// Presents the SVG paint engine to QPainter as a paint device. The writer keeps no state besides
// the engine it owns: each setter stores straight into the engine, and metric() works out the page
// measures from the size held there.
SvgWriter::SvgWriter()
    : engine(std::make_unique<SvgPaintEngine>())
{
}

// Defined here because the header only declares SvgPaintEngine, and deleting it through the
// unique_ptr needs the full type.
SvgWriter::~SvgWriter() = default;

void SvgWriter::setOutputDevice(QIODevice *device)
{
    engine->device = device;
}

QIODevice *SvgWriter::outputDevice() const
{
    return engine->device;
}

void SvgWriter::setPageSize(const QSizeF &dots)
{
    engine->size = dots;
}

QSizeF SvgWriter::pageSize() const
{
    return engine->size;
}

void SvgWriter::setTitle(const QString &title)
{
    engine->title = title;
}

QString SvgWriter::title() const
{
    return engine->title;
}

void SvgWriter::setDescription(const QString &description)
{
    engine->description = description;
}

QString SvgWriter::description() const
{
    return engine->description;
}

void SvgWriter::setMetadata(const QString &metadata)
{
    engine->metadata = metadata;
}

QString SvgWriter::metadata() const
{
    return engine->metadata;
}

void SvgWriter::setTextMode(TextMode mode)
{
    engine->textMode = mode;
}

SvgWriter::TextMode SvgWriter::textMode() const
{
    return engine->textMode;
}

QPaintEngine *SvgWriter::paintEngine() const
{
    // The same engine serves each painter begun on this writer, and the writer keeps ownership of
    // it.
    return engine.get();
}

int SvgWriter::metric(PaintDeviceMetric metric) const
{
    const QSizeF &size = engine->size;
    switch (metric) {
    case PdmWidth:
        return qRound(size.width());
    case PdmHeight:
        return qRound(size.height());
    case PdmWidthMM:
        // Dots to whole millimetres: 1200 dots are one inch, 25.4 mm, reported as 25.
        return qRound(size.width() * 25.4 / resolution);
    case PdmHeightMM:
        return qRound(size.height() * 25.4 / resolution);
    case PdmNumColors:
        // The number of 32-bit colours does not fit an int, so the largest int stands in.
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return resolution;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt expects this ratio as a fixed point number, so a ratio of 1 is the scale factor
        // itself.
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}
