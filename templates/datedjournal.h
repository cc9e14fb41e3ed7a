// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DATEDJOURNAL_H
#define DATEDJOURNAL_H

class PageEngine;
class QPainter;

enum class JournalRuling { Lined, Grid, Plain };

// A journal page headed by its date, under the ruling.
void drawDatedJournalPage(PageEngine &engine, QPainter &painter, bool leftPage,
                          JournalRuling ruling);

#endif // DATEDJOURNAL_H
