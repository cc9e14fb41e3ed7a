#ifndef PRINTSETTINGS_H
#define PRINTSETTINGS_H

#include "output/imposition.h"
#include "output/sheetgeometry.h"

#include <QCoreApplication>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

class PagePlan;

// How saves and prints put the pages of a plan on paper.
struct PrintSettings
{
    SheetLayout layout = SheetLayout::Single;
    // Double-sided: a plan that starts on a left-hand page gets one blank page before it, so
    // every left-hand page lands on the back of a sheet and spreads face each other.
    bool duplex = false;
    bool cropMarks = false;
    // Sheets per booklet signature; 0 folds the whole booklet as one.
    int signatureSheets = 0;
    // The sheet for two pages side by side, in millimetres; none takes the smallest standard
    // sheet that holds them.
    std::optional<QSizeF> sheetMm;

    // Why pages of pageDots cannot be put on paper this way, or an empty text: crop marks, a
    // sheet and signatures need a layout that takes them, and two pages must fit the sheet.
    QString verify(const QSizeF &pageDots) const;
    // Whether pages go on sheets as they are: one to a sheet side, without blanks or marks.
    bool plain() const { return layout == SheetLayout::Single && !duplex && !cropMarks; }

    bool operator==(const PrintSettings &other) const
    {
        return layout == other.layout && duplex == other.duplex && cropMarks == other.cropMarks
                && signatureSheets == other.signatureSheets && sheetMm == other.sheetMm;
    }
    bool operator!=(const PrintSettings &other) const { return !(*this == other); }
};

// Whether the layout puts two pages side by side on each sheet side.
bool twoPagesPerSide(SheetLayout layout);

// Whether one blank page goes before the plan's first page: the plan starts on a left-hand
// page and the print is double-sided, as cut-and-stack and booklets always are. 2-up sheets
// show the plan's spreads side by side and take none.
bool leadingBlank(const PrintSettings &settings, const PagePlan &plan);

// Two pages of pageDots on the settings' sheet or, without one, on the smallest standard sheet
// that holds them; none, and error says why, when they do not fit or no sheet holds them.
std::optional<SheetGeometry> twoPageSheet(const PrintSettings &settings, const QSizeF &pageDots,
                                          QString *error = nullptr);

// Where the pages of one plan go on paper: the sheet sides in output order and the rectangles
// of the pages on a sheet, all in dots with the sheet's top left corner at the origin.
struct SheetPlan
{
    Q_DECLARE_TR_FUNCTIONS(SheetPlan)

public:
    // One output page per plan page, as the plan has them: nothing to lay out.
    bool plain = true;
    std::vector<SheetSide> sides;
    QRectF sheet;
    QRectF leftPage; // the left half's page, or the one page of a single side
    QRectF rightPage; // the right half's page; empty with one page a side
    bool cropMarks = false;
    // The settings the layout follows, for the file to carry.
    PrintSettings print;

    // PDF pages or SVG files the plan becomes.
    int outputPages(const PagePlan &plan) const;

    // The layout for a file: single pages on sheets of their own size, two pages on the
    // settings' sheet. Plain when there is nothing to lay out.
    static std::optional<SheetPlan> forFile(const PrintSettings &settings, const PagePlan &plan,
                                            const QSizeF &pageDots, QString *error = nullptr);
    // The layout on a printer's paper of paperDots: single pages centred on it, two pages on
    // it turned landscape. Never plain.
    static std::optional<SheetPlan> forPaper(const PrintSettings &settings, const PagePlan &plan,
                                             const QSizeF &pageDots, const QSizeF &paperDots,
                                             QString *error = nullptr);
};

#endif // PRINTSETTINGS_H
