// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TEMPLATEROUTINES_H
#define TEMPLATEROUTINES_H

#include "canvas/plannedpage.h"

// The drawing of a template number: a routine for its page, or for each page of a spread.
struct TemplateRoutines
{
    int number;
    PageRoutine first;
    PageRoutine second; // right-hand page of a spread
};

// The routines of a template number, or none (both null) for a number without a row: the
// placeholder page.
TemplateRoutines templateRoutines(int number);

#endif // TEMPLATEROUTINES_H
