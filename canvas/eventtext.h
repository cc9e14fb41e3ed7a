// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef EVENTTEXT_H
#define EVENTTEXT_H

class QPainter;

// Sets the painter's font bold for as long as it lives when bold is true (a day of a small
// calendar with an all-day event), and gives the painter back as it was.
class BoldWhile
{
public:
    BoldWhile(QPainter &painter, bool bold);
    ~BoldWhile();
    BoldWhile(const BoldWhile &) = delete;
    BoldWhile &operator=(const BoldWhile &) = delete;

private:
    QPainter *boldPainter = nullptr;
};

#endif // EVENTTEXT_H
