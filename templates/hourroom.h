// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef HOURROOM_H
#define HOURROOM_H

#include "settings/settingsoptions.h"

// Reads options into the settings as SettingsOptions::read() does, then checks a given hour
// range against the hour rows of the template's pages, which only drawing them tells.
QString readPageOptions(const OptionValues &options, PageSettings &settings, PrintSettings &print);

// Why the hour range of the settings does not fit the hour rows of the template's pages, or
// an empty text (also for pages without hour rows).
QString hourRangeRoom(const PageSettings &settings);

#endif // HOURROOM_H
