// SPDX-License-Identifier: GPL-3.0-or-later
#include "dockdriver.h"

#include "app/mywindow.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>

// Sets the dock's controls by object name and sends the signals a user's action would send.
QObject *DockDriver::find(const char *name) const
{
    QObject *found = window.findChild<QObject *>(QLatin1String(name));
    // qFatal ends the program, so control() never casts a null pointer.
    if (!found)
        qFatal("The window has no control %s", name);
    return found;
}

void DockDriver::choose(const char *combo, int index) const
{
    auto *box = control<QComboBox>(combo);
    box->setCurrentIndex(index);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is sent by hand.
    Q_EMIT box->activated(index);
}

void DockDriver::type(const char *spin, double value) const
{
    control<QDoubleSpinBox>(spin)->setValue(value);
}

void DockDriver::range(const QDate &from, const QDate &to) const
{
    control<QCalendarWidget>("calendar")->setSelectedDate(from);
    control<QDateEdit>("startDateEdit")->setDate(from);
    control<QDateEdit>("stopDateEdit")->setDate(to);
}
