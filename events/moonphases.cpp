// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/moonphases.h"

#include <QDateTime>
#include <QHash>

#include <mutex>

#include <libnova/lunar.h>
#include <libnova/solar.h>

#include <cmath>

namespace {

constexpr double unixEpochJulianDay = 2440587.5;
constexpr double msecsPerDay = 86400000.0;

double julianDay(const QDateTime &instant)
{
    return unixEpochJulianDay + double(instant.toMSecsSinceEpoch()) / msecsPerDay;
}

// How far the moon is ahead of the sun in ecliptic longitude, in degrees from 0 to 360.
double elongation(double jd)
{
    ln_lnlat_posn moon {};
    ln_lnlat_posn sun {};
    ln_get_lunar_ecl_coords(jd, &moon, 0);
    ln_get_solar_ecl_coords(jd, &sun);
    const double degrees = std::fmod(moon.lng - sun.lng, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

// Pages ask for the same midnights again and again (every small calendar of every day page),
// and the lunar series are long: each instant is worked out once.
double elongationAt(const QDateTime &instant)
{
    static std::mutex mutex;
    static QHash<qint64, double> known;
    const qint64 key = instant.toMSecsSinceEpoch();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto found = known.constFind(key);
        if (found != known.cend())
            return *found;
    }
    const double degrees = elongation(julianDay(instant));
    const std::lock_guard<std::mutex> lock(mutex);
    known.insert(key, degrees);
    return degrees;
}

} // namespace

MoonPhase moonPhaseOn(const QDate &date, const QTimeZone &zone)
{
    if (!date.isValid() || !zone.isValid())
        return MoonPhase::None;
    const double start = elongationAt(date.startOfDay(zone));
    double end = elongationAt(date.addDays(1).startOfDay(zone));
    // The moon gains about 12 degrees a day on the sun, never a whole turn.
    if (end < start)
        end += 360.0;
    const int quarterAtStart = int(std::floor(start / 90.0));
    const int quarterAtEnd = int(std::floor(end / 90.0));
    if (quarterAtEnd == quarterAtStart)
        return MoonPhase::None;
    switch (quarterAtEnd % 4) {
    case 0:
        return MoonPhase::New;
    case 1:
        return MoonPhase::FirstQuarter;
    case 2:
        return MoonPhase::Full;
    default:
        return MoonPhase::LastQuarter;
    }
}
