#include "canvasfixture.h"

#include "canvas/fonts.h"
#include "app/renderarea.h"
#include "canvas/pageengine.h"

#include <QLocale>
#include <QPainter>

#include <cmath>

void initTestEnvironment()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    installFontFallbacks();
}

namespace {

template<class Canvas>
void sendStartUpValues(Canvas &canvas, const QDate &date, int templateNumber)
{
    canvas.startDateChanged(date);
    canvas.stopDateChanged(date);
    canvas.firstApptTimeChanged(QTime(8, 0));
    canvas.setFirstDayOfWeek(Qt::Monday);
    canvas.apptTimeTypeChanged(1);
    canvas.setPageSpan(0);
    canvas.setDate(date);
    canvas.setTemplate(templateNumber);
    canvas.setLineSpacing(7.1);
    canvas.setPenWidth(55);
    canvas.setPageSize(QRectF(0, 0, 139.7, 215.9));
    canvas.setMarginSize(QRectF(6.35, 6.35, 127.0, 203.2));
}

} // namespace

void setUpCanvas(PageEngine &canvas, const QDate &date, int templateNumber)
{
    sendStartUpValues(canvas, date, templateNumber);
}

void setUpCanvas(RenderArea &canvas, const QDate &date, int templateNumber)
{
    canvas.setScale(25);
    sendStartUpValues(canvas, date, templateNumber);
}

void record(RecordingDevice &device, const std::function<void(QPainter &)> &draw)
{
    device.clear();
    QPainter painter(&device);
    draw(painter);
}

bool near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}
