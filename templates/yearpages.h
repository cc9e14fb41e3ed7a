// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef YEARPAGES_H
#define YEARPAGES_H

class PageEngine;
class QPainter;

// The year pages look the same on either side.
void drawOneYearPage(PageEngine &engine, QPainter &painter, bool leftPage);
void drawTwoYearsPage(PageEngine &engine, QPainter &painter, bool leftPage);

#endif // YEARPAGES_H
