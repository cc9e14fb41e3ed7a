// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PLANNERCOVER_H
#define PLANNERCOVER_H

class PageEngine;
class QPainter;

// A linked planner's cover: the years of the engine's range in large figures and, below them,
// the title given with the settings.
void drawPlannerCover(PageEngine &engine, QPainter &painter, bool leftPage);

#endif // PLANNERCOVER_H
