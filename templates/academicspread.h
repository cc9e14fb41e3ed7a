// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef ACADEMICSPREAD_H
#define ACADEMICSPREAD_H

class PageEngine;
class QPainter;

// The academic year over two pages: the day cells of its weeks, half on each page.
void drawAcademicSpread(PageEngine &engine, QPainter &painter, bool leftPage);

#endif // ACADEMICSPREAD_H
