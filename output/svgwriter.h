// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SVGWRITER_H
#define SVGWRITER_H

#include <QPaintDevice>
#include <QSizeF>
#include <QString>

#include <memory>

class QIODevice;
class SvgPaintEngine;

// A paint device that writes one page as compact SVG 1.1. Coordinates are dots (1/1200 inch):
// the page is width x height dots, written as a view box in dots and a size in millimetres, so
// the file prints at true size. The settings are read when a painter begins on the device;
// one writer can draw page after page of a series, each to its own output device, and keeps
// what it learnt of fonts and glyph outlines from page to page.
class SvgWriter : public QPaintDevice
{
public:
    // How texts are written: as text elements that the viewer sets in its own fonts, or as
    // the outlines of the glyphs this program set, which look the same without any font.
    enum class TextMode { Text, Outline };

    static constexpr int resolution = 1200;

    SvgWriter();
    ~SvgWriter() override;

    // Where the SVG goes. A closed device is opened for writing; the writer does not own it.
    void setOutputDevice(QIODevice *device);
    QIODevice *outputDevice() const;

    // The page size in dots.
    void setPageSize(const QSizeF &dots);
    QSizeF pageSize() const;

    // The document's <title> and <desc>; an empty one is left out.
    void setTitle(const QString &title);
    QString title() const;
    void setDescription(const QString &description);
    QString description() const;

    // The document's <metadata>, as text; an empty one is left out.
    void setMetadata(const QString &metadata);
    QString metadata() const;

    void setTextMode(TextMode mode);
    TextMode textMode() const;

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<SvgPaintEngine> engine;
};

#endif // SVGWRITER_H
