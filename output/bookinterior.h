// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BOOKINTERIOR_H
#define BOOKINTERIOR_H

#include "output/pagesink.h"

#include <QString>

class BookLayout;
class PageEngine;
class PagePlan;
class QPainter;

// The interior of a printed book: every page at the trim plus its bleed, the content in its
// live area, the month tab at the fore-edge, no marks.
namespace BookInterior {

// Draws the book page at index on a painter in dots with the page's top left corner at the
// origin, with an engine set to the layout's content settings.
void drawPage(PageEngine &engine, const BookLayout &layout, int index, QPainter &painter);
// Draws the page's month tab, if it has one.
void drawTab(PageEngine &engine, const BookLayout &layout, int index, QPainter &painter);
// Writes the book's interior PDF with the engine's settings and events.
ExportResult write(const PageEngine &engine, const PagePlan &plan, const BookLayout &layout,
                   const QString &fileName, const ExportProgress &progress = {});

} // namespace BookInterior

#endif // BOOKINTERIOR_H
