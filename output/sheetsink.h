// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SHEETSINK_H
#define SHEETSINK_H

#include "output/pagesink.h"
#include "output/pdffile.h"
#include "output/sheetplan.h"
#include "output/svgseriesfiles.h"
#include "output/svgwriter.h"

#include <functional>
#include <memory>

class QPainter;

// Draws one side of a sheet: each plan page of the side at 100 % in its rectangle, with its
// own margins, and nothing of it outside; blank slots stay white; then the crop marks when
// the sheets have them.
void drawSheetSide(PageEngine &engine, const PagePlan &plan, const SheetPlan &sheets,
                   const SheetSide &side, QPainter &painter);

// Puts the plan's pages on sheet sides as a SheetPlan lays them out, one output page per
// side. Sides are drawn in output order, which is not the plan's: the call for plan page i
// draws the sides due until at least i + 1 plan pages are drawn, and the call for the last
// page draws the rest, so the work and the progress stay spread over the calls.
class SheetSink : public PageSink
{
public:
    explicit SheetSink(SheetPlan sheets);

    bool open(const PageEngine &engine, const PagePlan &plan) final;
    bool drawPage(PageEngine &engine, const PagePlan &plan, int index) final;

protected:
    const SheetPlan &sheetPlan() const { return sheets; }
    // Prepares the output for the plan's sides.
    virtual bool openSheets(const PageEngine &engine, const PagePlan &plan) = 0;
    // Adds side number (from 0), drawn by draw on a painter in dots with the sheet's top left
    // corner at the origin; title names the pages on it.
    virtual bool addSide(int number, const QString &title,
                         const std::function<void(QPainter &)> &draw)
            = 0;

private:
    bool drawSide(PageEngine &engine, const PagePlan &plan);

    SheetPlan sheets;
    size_t drawnSides = 0;
    int drawnPages = 0;
};

// The sheet sides as the pages of one PDF file.
class PdfSheetSink : public SheetSink
{
public:
    PdfSheetSink(const QString &fileName, SheetPlan sheets);
    ~PdfSheetSink() override;

    bool finish() override;
    void discard() override;

protected:
    bool openSheets(const PageEngine &engine, const PagePlan &plan) override;
    bool addSide(int number, const QString &title,
                 const std::function<void(QPainter &)> &draw) override;

private:
    bool failed();

    PdfFile file;
};

// The sheet sides as a series of SVG files, BASE.000.svg, BASE.001.svg, ..., one per side.
class SvgSheetSink : public SheetSink
{
public:
    SvgSheetSink(const QString &baseName, SheetPlan sheets);
    ~SvgSheetSink() override;

    // Texts as text elements (the default) or as the outlines of their glyphs.
    void setTextMode(SvgWriter::TextMode mode) { textMode = mode; }

    bool finish() override;
    void discard() override;

protected:
    bool openSheets(const PageEngine &engine, const PagePlan &plan) override;
    bool addSide(int number, const QString &title,
                 const std::function<void(QPainter &)> &draw) override;

private:
    bool failed();

    SvgSeriesFiles files;
    SvgWriter::TextMode textMode = SvgWriter::TextMode::Text;
    QByteArray settings; // the settings every file carries
};

enum class FileKind { Pdf, Svg, Png };

// The sink that writes a plan laid out as sheets into a PDF file or an SVG series (its texts
// written as textMode says): the plain page sinks when there is nothing to lay out. PNG images
// (at dpi) are of pages only: callers refuse a plan with sheets to lay out.
std::unique_ptr<PageSink> fileSink(FileKind kind, const QString &name, const SheetPlan &sheets,
                                   SvgWriter::TextMode textMode = SvgWriter::TextMode::Text,
                                   int dpi = 0);
// The ending of a series' file names: "png" for images, else "svg".
QString seriesSuffix(FileKind kind);

#endif // SHEETSINK_H
