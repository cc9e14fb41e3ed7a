// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MONTHSPREADS_H
#define MONTHSPREADS_H

class PageEngine;
class QPainter;

// The month over two pages, for portrait and for landscape paper.
void drawMonthSpreadPortrait(PageEngine &engine, QPainter &painter, bool leftPage);
void drawMonthSpreadLandscape(PageEngine &engine, QPainter &painter, bool leftPage);

#endif // MONTHSPREADS_H
