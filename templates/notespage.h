// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef NOTESPAGE_H
#define NOTESPAGE_H

class PageEngine;
class QPainter;

// The notes page in the notes style of the engine's template, the same on either side.
void drawNotesPage(PageEngine &engine, QPainter &painter, bool leftPage);

#endif // NOTESPAGE_H
