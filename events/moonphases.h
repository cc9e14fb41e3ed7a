// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MOONPHASES_H
#define MOONPHASES_H

#include <QDate>
#include <QTimeZone>

// The four principal phases of the moon.
enum class MoonPhase { None, New, FirstQuarter, Full, LastQuarter };

// The principal phase the moon reaches during date, from midnight to midnight in zone, or
// None. The phases are the instants the moon's apparent ecliptic longitude exceeds the sun's
// by 0, 90, 180 and 270 degrees.
MoonPhase moonPhaseOn(const QDate &date, const QTimeZone &zone);

#endif // MOONPHASES_H
