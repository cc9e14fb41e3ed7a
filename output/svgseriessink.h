#ifndef SVGSERIESSINK_H
#define SVGSERIESSINK_H

#include "output/pagesink.h"
#include "output/svgwriter.h"

#include <QByteArray>
#include <QFuture>
#include <QStringList>

#include <deque>

struct PlannedPage;

// One SVG file per plan page, BASE.000.svg, BASE.001.svg, ...: every page is written to a
// temporary file beside its target, and the series replaces the old files only when all its
// pages are written. Pages are drawn on all cores, each by its own copy of the engine, and
// written in page order.
class SvgSeriesSink : public PageSink
{
    Q_DECLARE_TR_FUNCTIONS(SvgSeriesSink)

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

    QString baseName;
    int pageCount = 0;
    QStringList temporaryFiles;
    std::deque<QFuture<QByteArray>> drawing;
    int maximumDrawing = 2;
    SvgWriter::TextMode textMode = SvgWriter::TextMode::Text;
};

// The SVG document of one page, drawn by the engine.
QByteArray svgPage(PageEngine &engine, const PlannedPage &page,
                   SvgWriter::TextMode textMode = SvgWriter::TextMode::Text);

#endif // SVGSERIESSINK_H
