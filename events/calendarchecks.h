// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CALENDARCHECKS_H
#define CALENDARCHECKS_H

#include <QString>

#include <libical/ical.h>

// What keeps a recurrence rule from being handed to libical.
enum class RuleProblem {
    None,
    // libical writes outside its buffers or loops for minutes on it.
    Unsafe,
    // No date ever satisfies it; libical would search thousands of years to find that out.
    NeverFalls,
};

RuleProblem ruleProblem(const icalrecurrencetype &rule, const icaltimetype &start);

// Why a VTIMEZONE is not one any real zone has (offsets beyond 18 hours, rules more frequent
// than yearly, hundreds of them, rules libical cannot follow); empty when it is fine.
QString zoneProblem(icalcomponent *zone);

// The rule as the file writes it, for messages.
QString ruleText(const icalrecurrencetype &rule);

#endif // CALENDARCHECKS_H
