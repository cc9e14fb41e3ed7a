// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/pagedispatch.h"

#include "canvas/pageengine.h"
#include "output/pageplan.h"

#include <QPainter>

// Plans the single step of the shown date and draws its pages in order, shifting the painter
// between them on screen and calling nextPage between them elsewhere.
void templateDispatcher(PageEngine &engine, int number, int outputKind, QPainter &painter,
                        const std::function<void()> &nextPage)
{
    const PagePlan plan = PagePlan::forStep(engine, number, engine.shownDate());
    const bool screen = outputKind == PageEngine::ScreenOutput;
    const qreal pageWidth = engine.page().width();
    for (int i = 0; i < plan.size(); ++i) {
        if (i > 0 && screen)
            painter.translate(pageWidth, 0);
        else if (i > 0 && nextPage)
            nextPage();
        engine.drawPlannedPage(plan.at(i), painter);
    }
    // A step has at most two pages, so one shift back returns the painter to where the caller had
    // it.
    if (screen && plan.size() > 1)
        painter.translate(-pageWidth, 0);
}
