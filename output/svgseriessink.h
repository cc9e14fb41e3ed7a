#ifndef SVGSERIESSINK_H
#define SVGSERIESSINK_H

#include "output/ordereddrawing.h"
#include "output/pagesink.h"
#include "output/svgseriesfiles.h"
#include "output/svgwriter.h"

#include <QByteArray>
#include <QSizeF>

#include <functional>
#include <vector>

class QPainter;
struct PlannedPage;

// One SVG file per plan page, BASE.000.svg, BASE.001.svg, ...: every page is written to a
// temporary file beside its target, and the series replaces the old files only when all its
// pages are written. The pages of a long series are drawn on all cores: open() starts
// threads, each with its own copy of the engine kept from page to page (and so its shaped
// texts and fonts), each taking the next page not yet drawn a few pages ahead of the writing;
// drawPage() waits for its page and writes it, so files are written in page order and
// progress and cancelling work as for any sink. A short series is drawn by the calling
// thread: a new thread loads its own fonts, which costs more than a few pages.
class SvgSeriesSink : public PageSink
{
public:
    // threads: how many threads draw; 0 for one per processor core, at most four, or the
    // calling thread alone for a short series; 1 for the calling thread alone.
    explicit SvgSeriesSink(const QString &baseName, int threads = 0);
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

    // The fewest pages drawn on other threads when the count is left to the sink.
    static constexpr int shortestSharedSeries = 8;

private:
    void stopThreads();
    bool failed();

    SvgSeriesFiles files;
    int threadCount;
    SvgWriter::TextMode textMode = SvgWriter::TextMode::Text;
    const PagePlan *pagePlan = nullptr;
    std::vector<PageEngine> engines; // one per drawing thread
    OrderedDrawing<QByteArray> drawing;
};

// An SVG document of sizeDots with its title, this program as its description and what draw
// paints, with the top left corner at the origin.
QByteArray svgDrawing(const QSizeF &sizeDots, const QString &title, SvgWriter::TextMode textMode,
                      const std::function<void(QPainter &)> &draw);
// The SVG document of one page, drawn by the engine.
QByteArray svgPage(PageEngine &engine, const PlannedPage &page,
                   SvgWriter::TextMode textMode = SvgWriter::TextMode::Text);

#endif // SVGSERIESSINK_H
