// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvasfixture.h"

#include "settings/fonts.h"
#include "app/renderarea.h"
#include "canvas/pageengine.h"

#include <QLocale>
#include <QPainter>

#include <cmath>

// Brings page engines, render areas and recording devices into a known state for tests. The locale
// and fonts are set for the whole process, so this call comes before any text is laid out or
// compared.
void initTestEnvironment()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    installFontFallbacks();
}

namespace {

PageSettings startUpSettings(const QDate &date, int templateNumber)
{
    PageSettings settings;
    settings.templateNumber = templateNumber;
    settings.from = date;
    settings.to = date;
    return settings;
}

} // namespace

void setUpCanvas(PageEngine &canvas, const QDate &date, int templateNumber)
{
    canvas.setSettings(startUpSettings(date, templateNumber));
    canvas.setDate(date);
}

void setUpCanvas(RenderArea &canvas, const QDate &date, int templateNumber)
{
    canvas.setScale(25);
    canvas.setSettings(startUpSettings(date, templateNumber));
    canvas.setDate(date);
}

void changeSettings(PageEngine &canvas, const std::function<void(PageSettings &)> &change)
{
    PageSettings settings = canvas.settings();
    change(settings);
    canvas.setSettings(settings);
}

void record(RecordingDevice &device, const std::function<void(QPainter &)> &draw)
{
    // Calls from an earlier run are dropped first, so one device can serve several pages. The
    // painter ends when this function returns, before the caller reads the calls.
    device.clear();
    QPainter painter(&device);
    draw(painter);
}

bool near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}
