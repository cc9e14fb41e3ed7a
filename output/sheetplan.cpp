// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/sheetplan.h"

#include "output/pageplan.h"
#include "settings/pagetables.h"

#include <cmath>

namespace {

// Pages up to half a point larger than their paper still fit, as PDF page sizes are kept in
// whole points.
constexpr double fitToleranceDots = dotsPerInch / 72 / 2;

// The page moved to the nearest whole dot: a page at the sheet's corner is then drawn as it
// is alone, and the files do not repeat a translation by a fraction of a dot.
QRectF onWholeDots(QRectF page)
{
    page.moveTopLeft(QPointF(std::round(page.x()), std::round(page.y())));
    return page;
}

SheetPlan sheetsOf(const PrintSettings &settings, const PagePlan &plan, bool blank,
                   const QRectF &sheet, const QRectF &leftPage, const QRectF &rightPage)
{
    SheetPlan sheets;
    sheets.plain = false;
    sheets.sides = sheetSides(plan.size(), settings.layout, blank, settings.signatureSheets);
    sheets.sheet = sheet;
    sheets.leftPage = onWholeDots(leftPage);
    sheets.rightPage = rightPage.isEmpty() ? rightPage : onWholeDots(rightPage);
    sheets.cropMarks = settings.cropMarks && twoPagesPerSide(settings.layout);
    sheets.print = settings;
    return sheets;
}

} // namespace

bool leadingBlank(const PrintSettings &settings, const PagePlan &plan)
{
    if (plan.size() == 0 || !plan.at(0).leftPage)
        return false;
    switch (settings.layout) {
    case SheetLayout::Single:
        return settings.duplex;
    case SheetLayout::TwoUp:
        return false;
    case SheetLayout::CutStack:
    case SheetLayout::Booklet:
        break;
    }
    return true;
}

int SheetPlan::outputPages(const PagePlan &plan) const
{
    return plain ? plan.size() : int(sides.size());
}

std::optional<SheetPlan> SheetPlan::forFile(const PrintSettings &settings, const PagePlan &plan,
                                            const QSizeF &pageDots, QString *error)
{
    const bool blank = leadingBlank(settings, plan);
    if (!twoPagesPerSide(settings.layout)) {
        if (!blank)
            return SheetPlan();
        const QRectF page(QPointF(0, 0), pageDots);
        return sheetsOf(settings, plan, blank, page, page, QRectF());
    }
    const std::optional<SheetGeometry> geometry = twoPageSheet(settings, pageDots, error);
    if (!geometry)
        return std::nullopt;
    return sheetsOf(settings, plan, blank, geometry->sheet, geometry->leftPage,
                    geometry->rightPage);
}

std::optional<SheetPlan> SheetPlan::forPaper(const PrintSettings &settings, const PagePlan &plan,
                                             const QSizeF &pageDots, const QSizeF &paperDots,
                                             QString *error)
{
    const bool blank = leadingBlank(settings, plan);
    if (twoPagesPerSide(settings.layout)) {
        const std::optional<SheetGeometry> geometry
                = SheetGeometry::twoPages(pageDots, paperDots, error);
        if (!geometry)
            return std::nullopt;
        return sheetsOf(settings, plan, blank, geometry->sheet, geometry->leftPage,
                        geometry->rightPage);
    }
    if (pageDots.width() > paperDots.width() + fitToleranceDots
        || pageDots.height() > paperDots.height() + fitToleranceDots) {
        if (error) {
            *error = tr("A page of %1 x %2 mm does not fit on paper of %3 x %4 mm; choose "
                        "larger paper or turn it.")
                             .arg(millimetresText(pageDots.width()),
                                  millimetresText(pageDots.height()),
                                  millimetresText(paperDots.width()),
                                  millimetresText(paperDots.height()));
        }
        return std::nullopt;
    }
    const QRectF paper(QPointF(0, 0), paperDots);
    QRectF page(QPointF(0, 0), pageDots);
    page.moveCenter(paper.center());
    return sheetsOf(settings, plan, blank, paper, page, QRectF());
}
