// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WEEKBLOCKS_H
#define WEEKBLOCKS_H

class PageEngine;
class QPainter;

// The week in eight blocks over two pages, the last one for notes.
void drawWeekBlocksSpread(PageEngine &engine, QPainter &painter, bool leftPage);

#endif // WEEKBLOCKS_H
