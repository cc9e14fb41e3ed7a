// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PNGSERIESSINK_H
#define PNGSERIESSINK_H

#include "output/fileseriessink.h"

#include <QCoreApplication>
#include <QImage>

struct PageSettings;

// One PNG image per plan page, BASE.000.png, BASE.001.png, ..., at a resolution in dots per
// inch: templates for note-taking apps. 8-bit greyscale for a theme of greys, 8-bit RGB for a
// theme with colour (colour tablets show it). Saved as the series sink says.
class PngSeriesSink : public FileSeriesSink
{
    Q_DECLARE_TR_FUNCTIONS(PngSeriesSink)

public:
    // threads: as for the series sink.
    PngSeriesSink(const QString &baseName, int dpi, int threads = 0);

    static QString suffix() { return QStringLiteral("png"); }

    // The resolutions an image may have, in dots per inch.
    static constexpr int lowestDpi = 50;
    static constexpr int highestDpi = 1200;
    // The resolution of the settings' tablet screen, or 300 for a paper.
    static int defaultDpi(const PageSettings &settings);
    // Whether a page of sizeDots makes an image at dpi that is not too large to draw: at most
    // largestImage pixels, since each drawing thread holds one in colour.
    static bool fits(const QSizeF &sizeDots, int dpi);
    static constexpr double largestImage = 64e6;

protected:
    PageFile pageFile() const override;

private:
    int dpi;
};

// The engine's page drawn on a white image at dpi, greyscale or RGB as the theme has colour; a
// null image when one that large cannot be made.
QImage pngImage(PageEngine &engine, const PlannedPage &page, int dpi);

#endif // PNGSERIESSINK_H
