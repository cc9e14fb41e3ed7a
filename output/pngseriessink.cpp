// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/pngseriessink.h"

#include "canvas/pageengine.h"
#include "settings/pagetables.h"
#include "output/documentinfo.h"
#include "settings/embeddedsettings.h"
#include "output/pageplan.h"
#include "settings/printsettings.h"
#include "settings/sheetgeometry.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double inchesPerMetre = 1000 / mmPerInch;
constexpr int printDpi = 300;

} // namespace

PngSeriesSink::PngSeriesSink(const QString &baseName, int dpi, int threads)
    : FileSeriesSink(baseName, suffix(), threads)
    , dpi(dpi)
{
}

int PngSeriesSink::defaultDpi(const PageSettings &settings)
{
    const DevicePaper *device = devicePaperNamed(settings.paper);
    return device ? device->ppi : printDpi;
}

bool PngSeriesSink::fits(const QSizeF &sizeDots, int dpi)
{
    const double scale = dpi / dotsPerInch;
    return sizeDots.width() * scale * sizeDots.height() * scale <= largestImage;
}

FileSeriesSink::PageFile PngSeriesSink::pageFile() const
{
    return [dpi = dpi](PageEngine &engine, const PlannedPage &page, QString *error) {
        const QImage image = pngImage(engine, page, dpi);
        QByteArray bytes;
        if (image.isNull()) {
            *error = tr("a page of this size is too large for an image at %1 dpi").arg(dpi);
            return bytes;
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            *error = tr("the PNG image could not be made");
        return bytes;
    };
}

QImage pngImage(PageEngine &engine, const PlannedPage &page, int dpi)
{
    const double scale = dpi / dotsPerInch;
    const QSizeF dots = engine.page().size();
    if (!PngSeriesSink::fits(dots, dpi))
        return QImage();
    // Drawn in colour and turned to grey after where the theme has none, since the theme's
    // colours are mixed in colour.
    QImage image(std::max(1, int(std::lround(dots.width() * scale))),
                 std::max(1, int(std::lround(dots.height() * scale))), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    engine.drawPlannedPage(page, painter);
    painter.end();
    QImage written = image.convertToFormat(engine.theme().hasColour()
                                                   ? QImage::Format_RGB888
                                                   : QImage::Format_Grayscale8);
    const int dotsPerMetre = int(std::lround(dpi * inchesPerMetre));
    written.setDotsPerMeterX(dotsPerMetre);
    written.setDotsPerMeterY(dotsPerMetre);
    written.setText(QStringLiteral("Title"), DocumentInfo::pageTitle(engine, page));
    written.setText(QStringLiteral("Software"), DocumentInfo::creator());
    written.setText(EmbeddedSettings::pngKey(),
                    QString::fromUtf8(EmbeddedSettings::json(engine.settings(), PrintSettings())));
    return written;
}
