// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CANVASFIXTURE_H
#define CANVASFIXTURE_H

#include "recordingdevice.h"

#include <QDate>

#include <functional>

class QPainter;
class PageEngine;
struct PageSettings;
class RenderArea;

// English page texts and the open fallback fonts, as every test expects them.
void initTestEnvironment();

// The start-up settings (Statement portrait, 139.7 x 215.9 mm, 0.25 inch margins, college
// ruling 7.1 mm, line width 5.5, week from Monday, 08:00 on the 12-hour clock; scale 25 %) with
// the given date as shown, start and stop.
void setUpCanvas(PageEngine &canvas, const QDate &date, int templateNumber = 0);
void setUpCanvas(RenderArea &canvas, const QDate &date, int templateNumber = 0);

// Changes settings of the engine as a panel would, the others staying as they are.
void changeSettings(PageEngine &canvas, const std::function<void(PageSettings &)> &change);

// Runs draw with a painter on a fresh recording device and returns the device.
void record(RecordingDevice &device, const std::function<void(QPainter &)> &draw);

// Compares with the tolerance used for exact arithmetic in dots.
bool near(double a, double b, double tolerance = 1e-6);

#endif // CANVASFIXTURE_H
