// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef IMPOSITION_H
#define IMPOSITION_H

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// How plan pages are put on paper: one page per sheet side as the plan has them, or two pages
// side by side on a landscape sheet in one of three orders.
enum class SheetLayout { Single, TwoUp, CutStack, Booklet };

// The name of a layout on the command line: "single", "2up", "cut-stack", "booklet".
QString sheetLayoutName(SheetLayout layout);
// The layout of a command-line name, ignoring case; none for an unknown name.
std::optional<SheetLayout> sheetLayoutFromName(const QString &name);
// Every layout's command-line name, in the order of the enum.
QStringList sheetLayoutNames();

// A slot that holds no plan page: the leading blank or a padding page.
constexpr int blankPage = -1;

// One side of a sheet: the 0-based plan page in its left and in its right half, or blankPage.
// With SheetLayout::Single a side is one whole page: the page is in left and right is always
// blankPage.
struct SheetSide
{
    int left = blankPage;
    int right = blankPage;

    bool operator==(const SheetSide &other) const
    {
        return left == other.left && right == other.right;
    }
    bool operator!=(const SheetSide &other) const { return !(*this == other); }
};

// The sheet sides, in printing order, for pageCount plan pages.
//
// leadingBlank puts one blank page before the first plan page, shifting every page by one (the
// caller decides when: the plan starts on a left-hand page and the print is double-sided, or
// always for cut-stack and booklet). The pages, blank included, are then padded with blanks at
// the end to what the layout needs: nothing for Single, an even count for TwoUp, a multiple of
// four for CutStack and Booklet. A sheet's two sides follow each other, front first.
//
// signatureSheets splits a booklet into signatures of that many sheets, each folded and
// numbered on its own; the last signature takes the sheets left over and so may be shorter, and
// the padding blanks all fall at the end of it. 0 (or less) makes the booklet one signature.
// Other layouts ignore it.
//
// No plan pages give no sides, leading blank or not.
std::vector<SheetSide> sheetSides(int pageCount, SheetLayout layout, bool leadingBlank,
                                  int signatureSheets = 0);

#endif // IMPOSITION_H
