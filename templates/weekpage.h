// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WEEKPAGE_H
#define WEEKPAGE_H

class PageEngine;
class QPainter;

// The week on one page, a band of lines for each day, ruled or as one box.
void drawWeekPage(PageEngine &engine, QPainter &painter, bool leftPage, bool lined);

#endif // WEEKPAGE_H
