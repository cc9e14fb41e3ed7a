#ifndef SVGSERIESSINK_H
#define SVGSERIESSINK_H

#include "output/pagesink.h"
#include "output/svgseriesfiles.h"
#include "output/svgwriter.h"

#include <QByteArray>
#include <QFuture>
#include <QSizeF>

#include <deque>
#include <functional>

class QPainter;
struct PlannedPage;

// One SVG file per plan page, BASE.000.svg, BASE.001.svg, ...: every page is written to a
// temporary file beside its target, and the series replaces the old files only when all its
// pages are written. Pages are drawn on all cores, each by its own copy of the engine, and
// written in page order.
class SvgSeriesSink : public PageSink
{
public:
    explicit SvgSeriesSink(const QString &baseName);
    ~SvgSeriesSink() override;

    // The file of page number (from 0) in a series of pageCount pages: as many digits as the
    // last number needs, at least three, so the names sort in page order.
    static QString pageFileName(const QString &baseName, int number, int pageCount);

    // Texts as text elements (the default) or as the outlines of their glyphs.
    void setTextMode(SvgWriter::TextMode mode) { textMode = mode; }

    bool open(const PageEngine &engine, const PagePlan &plan) override;
    bool drawPage(PageEngine &engine, const PagePlan &plan, int index) override;
    bool finish() override;
    void discard() override;

private:
    // Writes the oldest drawn page to its temporary file.
    bool writeNext();
    bool failed();

    SvgSeriesFiles files;
    int written = 0;
    std::deque<QFuture<QByteArray>> drawing;
    int maximumDrawing = 2;
    SvgWriter::TextMode textMode = SvgWriter::TextMode::Text;
};

// An SVG document of sizeDots with its title, this program as its description and what draw
// paints, with the top left corner at the origin.
QByteArray svgDrawing(const QSizeF &sizeDots, const QString &title, SvgWriter::TextMode textMode,
                      const std::function<void(QPainter &)> &draw);
// The SVG document of one page, drawn by the engine.
QByteArray svgPage(PageEngine &engine, const PlannedPage &page,
                   SvgWriter::TextMode textMode = SvgWriter::TextMode::Text);

#endif // SVGSERIESSINK_H
