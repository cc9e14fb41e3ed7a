// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRINTSETTINGS_H
#define PRINTSETTINGS_H

#include "settings/bookprofile.h"
#include "settings/imposition.h"
#include "settings/sheetgeometry.h"

#include <QCoreApplication>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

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
    // A printed book: the print-on-demand profile's name (empty for none), its trim, the
    // paper, the month tabs and the custom profile's figures.
    QString book;
    QString bookTrim;
    BookStock bookStock = BookStock::White;
    ThumbTabs thumbTabs = ThumbTabs::Auto;
    QString bookFigures;

    // Why pages of pageDots cannot be put on paper this way, or an empty text: crop marks, a
    // sheet and signatures need a layout that takes them, and two pages must fit the sheet.
    QString verify(const QSizeF &pageDots) const;
    // Whether pages go on sheets as they are: one to a sheet side, without blanks or marks.
    bool plain() const
    {
        return layout == SheetLayout::Single && !duplex && !cropMarks && book.isEmpty();
    }

    bool operator==(const PrintSettings &other) const
    {
        return layout == other.layout && duplex == other.duplex && cropMarks == other.cropMarks
                && signatureSheets == other.signatureSheets && sheetMm == other.sheetMm
                && book == other.book && bookTrim == other.bookTrim
                && bookStock == other.bookStock && thumbTabs == other.thumbTabs
                && bookFigures == other.bookFigures;
    }
    bool operator!=(const PrintSettings &other) const { return !(*this == other); }
};

// Whether the layout puts two pages side by side on each sheet side.
bool twoPagesPerSide(SheetLayout layout);

// Two pages of pageDots on the settings' sheet or, without one, on the smallest standard sheet
// that holds them; none, and error says why, when they do not fit or no sheet holds them.
std::optional<SheetGeometry> twoPageSheet(const PrintSettings &settings, const QSizeF &pageDots,
                                          QString *error = nullptr);

// A length in dots as millimetres with one decimal, for messages.
QString millimetresText(double dots);

#endif // PRINTSETTINGS_H
