// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KEPTSETTINGS_H
#define KEPTSETTINGS_H

#include <QString>

// Where the designer keeps its settings between sessions (QSettings).
namespace KeptSettings {

inline QString organisation()
{
    return QStringLiteral("Quorvel");
}

inline QString application()
{
    return QStringLiteral("Tessarays");
}

// The Special Dates list: an entry per calendar file, "+" or "-" before its path.
inline QString specialDatesKey()
{
    return QStringLiteral("specialDates/files");
}

} // namespace KeptSettings

#endif // KEPTSETTINGS_H
