// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SHEETPLAN_H
#define SHEETPLAN_H

#include "settings/printsettings.h"

#include <QCoreApplication>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

class PagePlan;

// Whether one blank page goes before the plan's first page: the plan starts on a left-hand
// page and the print is double-sided, as cut-and-stack and booklets always are. 2-up sheets
// show the plan's spreads side by side and take none.
bool leadingBlank(const PrintSettings &settings, const PagePlan &plan);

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

#endif // SHEETPLAN_H
