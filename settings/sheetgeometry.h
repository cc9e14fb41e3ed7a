// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SHEETGEOMETRY_H
#define SHEETGEOMETRY_H

#include <QCoreApplication>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

constexpr double dotsPerInch = 1200;

// Millimetres to dots.
QSizeF dotsFromMm(const QSizeF &sizeMm);

enum class PaperFamily { Us, Iso };

// A paper that pages are printed on two at a time.
struct StandardSheet
{
    const char *name; // as on the command line and in the paper lists, e.g. "Letter", "A3"
    QSizeF sizeMm;    // portrait
    PaperFamily family;
};

// The sheets a printer takes: Statement, Letter, Legal and Tabloid; A7 to A3; B7 to B4.
const std::vector<StandardSheet> &standardSheets();
// The standard sheet of that name, ignoring case.
std::optional<StandardSheet> standardSheetNamed(const QString &name);

// The smallest standard sheet (by area) that holds two pages of this size side by side, at
// 100 % in landscape. A page of a listed size, in either orientation, looks only among the
// sheets of its family (the US list's sizes among the US sheets, the European list's and the
// ISO sizes among the A and B sheets; the credit card, in both lists, among both); any other
// size among all sheets. None when no sheet holds it.
std::optional<StandardSheet> defaultSheet(const QSizeF &pageMm);

// Two pages side by side on a landscape sheet, in dots: the sheet with its top left corner at
// the origin, each page centred in its half.
class SheetGeometry
{
    Q_DECLARE_TR_FUNCTIONS(SheetGeometry)

public:
    QRectF sheet;
    QRectF leftPage;
    QRectF rightPage;

    // Lays out two pages of pageDots on a sheet of sheetDots, turned landscape whichever way
    // it is given. Pages up to half a point too wide (both together) or too tall still fit,
    // as PDF page sizes are kept in whole points, and overhang the sheet by half of that on
    // each side; beyond that there is no geometry and error says why, with both sizes: pages
    // are never scaled to fit.
    static std::optional<SheetGeometry> twoPages(const QSizeF &pageDots, const QSizeF &sheetDots,
                                                 QString *error = nullptr);

    // Whether the sheet's margin beside or above the pages has room for the shortest crop
    // mark; without it drawCropMarks draws nothing.
    bool roomForCropMarks() const;
};

// Thin cut marks for two pages on a sheet (all in the painter's coordinates): two at each
// page corner, along the page's edges and clear of the page, and one at the middle of the
// sheet's top and bottom edges for the fold or cut between the pages. Marks keep to the sheet
// margin: they are shortened where it is narrow and left out where they would not fit, so
// none is drawn on a page or past the sheet's edge. Restores the painter's state.
void drawCropMarks(QPainter &painter, const QRectF &sheet, const QRectF &leftPage,
                   const QRectF &rightPage);

#endif // SHEETGEOMETRY_H
