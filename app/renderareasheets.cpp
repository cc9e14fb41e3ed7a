// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/renderarea.h"

#include "output/sheetsink.h"

#include <QPainter>

// Switches the preview between pages and sheet sides, and answers which pages lie on which side.
// The queries go through sheetView(), which returns null while pages are shown; they then give 0
// or an empty list. Sides count from 0, and pages are indexes into the plan the sheets were laid
// out from.
void RenderArea::setSheetsWanted(bool wanted)
{
    if (wanted == sheetsWanted)
        return;
    sheetsWanted = wanted;
    applySizeRule();
    update();
}

// Laid out again only when the settings or the print settings changed since, not for each
// paint.
const RenderArea::SheetView *RenderArea::sheetView() const
{
    if (!sheetsWanted || !twoPagesPerSide(printSettings.layout))
        return nullptr;
    // The copied settings are the cache's key, so both must be stored along with the plan and
    // sheets made from them.
    if (!sheetCache.built || sheetCache.settings != pageEngine.settings()
        || sheetCache.print != printSettings) {
        sheetCache.settings = pageEngine.settings();
        sheetCache.print = printSettings;
        sheetCache.plan = PagePlan::forRange(pageEngine);
        sheetCache.sheets = SheetPlan::forFile(printSettings, sheetCache.plan,
                                               pageEngine.page().size());
        // Set even when no sheets resulted, so a layout that failed is not tried again on each
        // paint.
        sheetCache.built = true;
    }
    // Pages that fit no sheet show as pages; saving them says why.
    if (!sheetCache.sheets || sheetCache.sheets->plain || sheetCache.sheets->sides.empty())
        return nullptr;
    // Points into the cache, which a later call may refill in place, so callers use it at once and
    // do not keep it.
    return &sheetCache;
}

int RenderArea::sheetSideCount() const
{
    const SheetView *view = sheetView();
    return view ? int(view->sheets->sides.size()) : 0;
}

void RenderArea::showSheetSide(int side)
{
    // Only the lower end is bounded here, as the number of sides can shrink with later settings.
    sheetSide = qMax(0, side);
    update();
}

int RenderArea::sheetSideOf(int pageIndex) const
{
    const SheetView *view = sheetView();
    if (!view)
        return 0;
    const std::vector<SheetSide> &sides = view->sheets->sides;
    for (size_t i = 0; i < sides.size(); ++i) {
        if (sides[i].left == pageIndex || sides[i].right == pageIndex)
            return int(i);
    }
    // A page found on no side also gives 0, the first side.
    return 0;
}

std::vector<int> RenderArea::pagesOnSide(int side) const
{
    const SheetView *view = sheetView();
    std::vector<int> pages;
    if (!view || side < 0 || side >= int(view->sheets->sides.size()))
        return pages;
    const SheetSide &shown = view->sheets->sides[size_t(side)];
    for (const int page : { shown.left, shown.right }) {
        if (page != blankPage)
            pages.push_back(page);
    }
    return pages;
}

// The side as the save draws it; the pages drawn move the engine's date, which the preview
// keeps.
void RenderArea::paintSheetSide(QPainter &painter, const SheetView &view)
{
    const SheetPlan &sheets = *view.sheets;
    // With 4 sides, a stored side of 9 draws side 3. The upper bound needs at least one side,
    // which sheetView() ensures by returning none for an empty list.
    const int side = qBound(0, sheetSide, int(sheets.sides.size()) - 1);
    const QDate shown = pageEngine.shownDate();
    drawSheetSide(pageEngine, view.plan, sheets, sheets.sides[size_t(side)], painter);
    pageEngine.setDate(shown);
    // Dividing by the zoom keeps the border one pixel wide on a painter scaled by it: at 25 the
    // pen is 0.04 dots wide. A width of 0 is Qt's cosmetic pen, also one pixel.
    QPen border(Qt::black, scaleFactor > 0 ? 1 / scaleFactor : 0);
    painter.setPen(border);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(sheets.sheet);
}
