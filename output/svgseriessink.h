// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SVGSERIESSINK_H
#define SVGSERIESSINK_H

#include "output/fileseriessink.h"
#include "output/svgwriter.h"

#include <QByteArray>
#include <QSizeF>

#include <functional>

class QPainter;
struct PlannedPage;

// One SVG file per plan page, BASE.000.svg, BASE.001.svg, ..., saved as the series sink says.
class SvgSeriesSink : public FileSeriesSink
{
public:
    // threads: how many threads draw; 0 for one per processor core, at most four, or the
    // calling thread alone for a short series; 1 for the calling thread alone.
    explicit SvgSeriesSink(const QString &baseName, int threads = 0);

    // The file of page number (from 0) in a series of pageCount pages: as many digits as the
    // last number needs, at least three, so the names sort in page order.
    static QString pageFileName(const QString &baseName, int number, int pageCount);

    // Texts as text elements (the default) or as the outlines of their glyphs.
    void setTextMode(SvgWriter::TextMode mode) { textMode = mode; }

protected:
    PageFile pageFile() const override;

private:
    SvgWriter::TextMode textMode = SvgWriter::TextMode::Text;
};

// An SVG document of sizeDots with its title, this program as its description, the settings
// file settings as its metadata and what draw paints, with the top left corner at the origin.
QByteArray svgDrawing(const QSizeF &sizeDots, const QString &title, const QByteArray &settings,
                      SvgWriter::TextMode textMode, const std::function<void(QPainter &)> &draw);
// The SVG document of one page, drawn by the engine, with the engine's settings.
QByteArray svgPage(PageEngine &engine, const PlannedPage &page,
                   SvgWriter::TextMode textMode = SvgWriter::TextMode::Text);

#endif // SVGSERIESSINK_H
