// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/hourroom.h"

#include "canvas/pageengine.h"
#include "templates/templateroutines.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPicture>

namespace {

// The fewest rows of the chosen hours an hour column of the template's pages holds, found
// by drawing them; -1 when its pages have no hour rows.
int hourRowsRoom(const PageSettings &settings)
{
    const TemplateRoutines routines = templateRoutines(settings.templateNumber);
    PageEngine engine;
    engine.setSettings(settings);
    QPicture picture;
    QPainter painter(&picture);
    for (PageRoutine routine : { routines.first, routines.second }) {
        if (routine)
            routine(engine, painter, routine == routines.first);
    }
    return engine.takeHourRoom();
}

} // namespace

QString hourRangeRoom(const PageSettings &settings)
{
    const int first = settings.firstHour;
    const int last = settings.lastHour;
    const int room = hourRowsRoom(settings);
    const int rows = (last - first) * 60 / settings.hourStep + 1;
    if (room < 0 || rows <= room)
        return QString();
    if (room < 1)
        return QCoreApplication::translate(
                "SettingsOptions", "--hours: the page has no room for hour rows at this ruling");
    const int widest = first + (room - 1) * settings.hourStep / 60;
    return QCoreApplication::translate("SettingsOptions",
                                       "--hours %1-%2 needs %3 rows of at least one ruled "
                                       "line, and the page holds %4: the largest range from %1 "
                                       "that fits is %1-%5")
            .arg(first)
            .arg(last)
            .arg(rows)
            .arg(room)
            .arg(widest);
}

QString readPageOptions(const OptionValues &options, PageSettings &settings, PrintSettings &print)
{
    const QString error = SettingsOptions::read(options, settings, print);
    if (!error.isEmpty() || !options.contains(QStringLiteral("hours")))
        return error;
    return hourRangeRoom(settings);
}
