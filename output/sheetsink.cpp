// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/sheetsink.h"

#include "canvas/pageengine.h"
#include "output/documentinfo.h"
#include "settings/embeddedsettings.h"
#include "output/pageplan.h"
#include "output/pdfsink.h"
#include "output/pngseriessink.h"
#include "output/svgseriessink.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>
#include <vector>

namespace {

// Counts the slots of a side that hold a plan page. drawPage compares the running sum with plan
// indexes, so a side with both slots blank adds 0 and the loop there goes straight on to the next
// side.
int pagesOn(const SheetSide &side)
{
    return (side.left != blankPage ? 1 : 0) + (side.right != blankPage ? 1 : 0);
}

// Moves the origin to the rectangle's top left corner, so the engine draws the page as if it stood
// alone. The save and restore keep this shift, and the clip, from reaching the next page.
void drawInto(PageEngine &engine, const PlannedPage &page, const QRectF &rect, bool clip,
              QPainter &painter)
{
    painter.save();
    painter.translate(rect.topLeft());
    // The clip is set after the translation, so it starts at (0, 0). Intersecting keeps whatever
    // clip the painter already has.
    if (clip)
        painter.setClipRect(QRectF(QPointF(0, 0), rect.size()), Qt::IntersectClip);
    engine.drawPlannedPage(page, painter);
    painter.restore();
}

// Covers everything on the sheet outside rect with white.
void paintWhiteAround(const QRectF &sheet, const QRectF &rect, QPainter &painter)
{
    QPainterPath around;
    // A point inside both rectangles is crossed twice and stays unfilled, so the page itself is
    // left alone and only the frame around it turns white.
    around.setFillRule(Qt::OddEvenFill);
    around.addRect(sheet);
    around.addRect(rect);
    painter.save();
    // With a pen, the outline of rect would be stroked along the edge of the page.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(around);
    painter.restore();
}

} // namespace

void drawSheetSide(PageEngine &engine, const PagePlan &plan, const SheetPlan &sheets,
                   const SheetSide &side, QPainter &painter)
{
    // Holds at most two entries, left before right. A side with only a right page has it at the
    // front, so that page too is drawn unclipped and then surrounded with white.
    std::vector<std::pair<int, QRectF>> pages;
    if (side.left != blankPage)
        pages.emplace_back(side.left, sheets.leftPage);
    if (side.right != blankPage && !sheets.rightPage.isEmpty())
        pages.emplace_back(side.right, sheets.rightPage);
    // Each page shows only inside its rectangle. The PDF writer repeats every clip at every
    // change of the painter's state, so only the second page is clipped: what the first draws
    // outside its rectangle is covered with white before the second is drawn.
    if (!pages.empty()) {
        drawInto(engine, plan.at(pages.front().first), pages.front().second, false, painter);
        paintWhiteAround(sheets.sheet, pages.front().second, painter);
    }
    if (pages.size() > 1)
        drawInto(engine, plan.at(pages.back().first), pages.back().second, true, painter);
    // The marks come last, since the white around the first page would cover them.
    if (sheets.cropMarks)
        drawCropMarks(painter, sheets.sheet, sheets.leftPage, sheets.rightPage);
}

SheetSink::SheetSink(SheetPlan sheets)
    : sheets(std::move(sheets))
{
}

bool SheetSink::open(const PageEngine &engine, const PagePlan &plan)
{
    // Both counters restart with each plan; drawPage relies on them to know which side is next.
    drawnSides = 0;
    drawnPages = 0;
    return openSheets(engine, plan);
}

bool SheetSink::drawPage(PageEngine &engine, const PagePlan &plan, int index)
{
    // With eight pages on sides (7, 0), (1, 6), (5, 2), (3, 4), the calls for 0, 2, 4 and 6 draw
    // one side each and the odd ones draw none. The last index lifts the page condition, so that
    // sides left at the end, blank ones included, still come out.
    const bool last = index == plan.size() - 1;
    while (drawnSides < sheets.sides.size() && (last || drawnPages <= index)) {
        if (!drawSide(engine, plan))
            return false;
    }
    return true;
}

bool SheetSink::drawSide(PageEngine &engine, const PagePlan &plan)
{
    const SheetSide &side = sheets.sides[drawnSides];
    QStringList titles;
    for (const int index : { side.left, side.right }) {
        if (index != blankPage)
            titles << DocumentInfo::pageTitle(engine, plan.at(index));
    }
    const QString title = titles.join(QStringLiteral(" / "));
    // The lambda holds references to locals of this call, so addSide has to run it before it
    // returns and must not store it.
    const bool added = addSide(int(drawnSides), title, [&](QPainter &painter) {
        drawSheetSide(engine, plan, sheets, side, painter);
    });
    // The counters move on even when adding failed; drawPage stops at the false result.
    ++drawnSides;
    drawnPages += pagesOn(side);
    return added;
}

PdfSheetSink::PdfSheetSink(const QString &fileName, SheetPlan sheets)
    : SheetSink(std::move(sheets))
    , file(fileName)
{
}

PdfSheetSink::~PdfSheetSink()
{
    discard();
}

bool PdfSheetSink::openSheets(const PageEngine &engine, const PagePlan &plan)
{
    // The sheet is measured in dots and divided here into millimetres. When opening fails,
    // failed() hands the file's name and reason to fail().
    return file.open(sheetPlan().sheet.size() / PageEngine::dotsPerMm,
                     DocumentInfo::planTitle(engine, plan),
                     DocumentInfo::planSubject(engine, plan),
                     EmbeddedSettings::json(engine.settings(), sheetPlan().print))
            || failed();
}

bool PdfSheetSink::addSide(int, const QString &, const std::function<void(QPainter &)> &draw)
{
    return file.drawPage(draw) || failed();
}

bool PdfSheetSink::finish()
{
    return file.finish() || failed();
}

void PdfSheetSink::discard()
{
    file.discard();
}

bool PdfSheetSink::failed()
{
    return fail(file.fileName(), file.errorReason());
}

SvgSheetSink::SvgSheetSink(const QString &baseName, SheetPlan sheets)
    : SheetSink(std::move(sheets))
    , files(baseName)
{
}

SvgSheetSink::~SvgSheetSink()
{
    discard();
}

bool SvgSheetSink::openSheets(const PageEngine &engine, const PagePlan &)
{
    // The settings are turned into JSON once, before the first side, and addSide then puts the
    // same bytes into every file.
    settings = EmbeddedSettings::json(engine.settings(), sheetPlan().print);
    return files.start(int(sheetPlan().sides.size())) || failed();
}

bool SvgSheetSink::addSide(int number, const QString &title,
                           const std::function<void(QPainter &)> &draw)
{
    return files.write(number, svgDrawing(sheetPlan().sheet.size(), title, settings, textMode, draw))
            || failed();
}

bool SvgSheetSink::finish()
{
    return files.commit() || failed();
}

void SvgSheetSink::discard()
{
    files.discard();
}

bool SvgSheetSink::failed()
{
    return fail(files.errorFile(), files.errorReason());
}

std::unique_ptr<PageSink> fileSink(FileKind kind, const QString &name, const SheetPlan &sheets,
                                   SvgWriter::TextMode textMode, int dpi)
{
    // PNG is decided before the sheets are looked at, so a layout passed along with it has no
    // effect.
    if (kind == FileKind::Png)
        return std::make_unique<PngSeriesSink>(name, dpi);
    if (kind == FileKind::Svg) {
        if (sheets.plain) {
            auto sink = std::make_unique<SvgSeriesSink>(name);
            sink->setTextMode(textMode);
            return sink;
        }
        auto sink = std::make_unique<SvgSheetSink>(name, sheets);
        sink->setTextMode(textMode);
        return sink;
    }
    if (sheets.plain)
        return std::make_unique<PdfSink>(name);
    return std::make_unique<PdfSheetSink>(name, sheets);
}

QString seriesSuffix(FileKind kind)
{
    return kind == FileKind::Png ? PngSeriesSink::suffix() : SvgSeriesFiles::svgSuffix();
}
