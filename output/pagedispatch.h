// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PAGEDISPATCH_H
#define PAGEDISPATCH_H

#include <functional>

class PageEngine;
class QPainter;

// Draws the page or spread of the engine's shown date with template number, through the page
// plan of that one step. On screen (outputKind PageEngine::ScreenOutput) a spread's right-hand
// page is drawn beside the left; elsewhere nextPage starts a new page first.
void templateDispatcher(PageEngine &engine, int number, int outputKind, QPainter &painter,
                        const std::function<void()> &nextPage = {});

#endif // PAGEDISPATCH_H
