// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/pagetables.h"

#include <QCoreApplication>

namespace {

constexpr int a5Index = 4;

QSizeF inches(double width, double height)
{
    return QSizeF(width * mmPerInch, height * mmPerInch);
}

// A screen of width x height pixels at ppi pixels per inch, in millimetres.
QSizeF screen(int width, int height, int ppi)
{
    return inches(double(width) / ppi, double(height) / ppi);
}

} // namespace

const std::vector<PaperSize> &usPaperSizes()
{
    static const std::vector<PaperSize> sizes = {
        { QT_TRANSLATE_NOOP("MyWindow", "Business Card"), inches(3.5, 2) },
        { QT_TRANSLATE_NOOP("MyWindow", "Credit Card"), inches(3.37, 2.125) },
        { QT_TRANSLATE_NOOP("MyWindow", "3x5"), inches(3, 5) },
        { QT_TRANSLATE_NOOP("MyWindow", "4x6 Postcard"), inches(4, 6) },
        { QT_TRANSLATE_NOOP("MyWindow", "5x8"), inches(5, 8) },
        { QT_TRANSLATE_NOOP("MyWindow", "Statement"), inches(5.5, 8.5) },
        { QT_TRANSLATE_NOOP("MyWindow", "Letter"), inches(8.5, 11) },
        { QT_TRANSLATE_NOOP("MyWindow", "Legal"), inches(8.5, 14) },
        { QT_TRANSLATE_NOOP("MyWindow", "Tabloid"), inches(11, 17) },
    };
    return sizes;
}

const std::vector<PaperSize> &euroPaperSizes()
{
    static const std::vector<PaperSize> sizes = {
        { QT_TRANSLATE_NOOP("MyWindow", "A8"), QSizeF(52, 74) },
        { QT_TRANSLATE_NOOP("MyWindow", "Business Card"), QSizeF(85.6, 53.98) },
        { QT_TRANSLATE_NOOP("MyWindow", "A7"), QSizeF(74, 105) },
        { QT_TRANSLATE_NOOP("MyWindow", "A6 Postcard"), QSizeF(105, 148) },
        { QT_TRANSLATE_NOOP("MyWindow", "A5"), QSizeF(148, 210) },
        { QT_TRANSLATE_NOOP("MyWindow", "A4"), QSizeF(210, 297) },
    };
    return sizes;
}

// Margins: 6 mm from a bare screen edge; along the edge where the device or the usual
// note-taking app shows its toolbar, the toolbar's width and 1 mm more. A side toolbar's
// margin goes to both sides, since facing pages swap their inner and outer margins. A turned
// device turns its interface with it, the toolbar staying at its edge of the screen as the
// writer sees it: a landscape page keeps each margin at its edge. Sizes of the later rows come
// from the maker's screen resolution and density.
const std::vector<DevicePaper> &devicePaperSizes()
{
    static const std::vector<DevicePaper> devices = {
        // Toolbar along the left edge, about 11 mm (12 mm on the Paper Pro).
        { "remarkable2", QT_TRANSLATE_NOOP("MyWindow", "reMarkable 2"), QSizeF(157.8, 210.4),
          6, 6, 12, 12, 226 },
        { "remarkable-paper-pro", QT_TRANSLATE_NOOP("MyWindow", "reMarkable Paper Pro"),
          QSizeF(179.7, 239.6), 6, 6, 13, 13, 229 },
        { "remarkable-paper-pro-move", QT_TRANSLATE_NOOP("MyWindow", "reMarkable Paper Pro Move"),
          screen(954, 1696, 264), 6, 6, 12, 12, 264 },
        // Sidebar at either side, about 10 mm (8 mm on the A6 X); a status line at the top.
        { "supernote-a5x", QT_TRANSLATE_NOOP("MyWindow", "Supernote A5 X"), QSizeF(157.8, 210.4),
          8, 6, 11, 11, 226 },
        { "supernote-a6x", QT_TRANSLATE_NOOP("MyWindow", "Supernote A6 X"), QSizeF(118.9, 158.5),
          7, 6, 9, 9, 300 },
        { "supernote-manta", QT_TRANSLATE_NOOP("MyWindow", "Supernote Manta"),
          screen(1920, 2560, 300), 8, 6, 11, 11, 300 },
        { "supernote-nomad", QT_TRANSLATE_NOOP("MyWindow", "Supernote Nomad"),
          screen(1404, 1872, 300), 7, 6, 9, 9, 300 },
        // Reader toolbar over the top edge, about 9 mm.
        { "boox-note-air", QT_TRANSLATE_NOOP("MyWindow", "Boox Note Air"), QSizeF(157.1, 209.5),
          10, 6, 6, 6, 227 },
        { "boox-note-air4c", QT_TRANSLATE_NOOP("MyWindow", "Boox Note Air4 C"),
          screen(1860, 2480, 300), 10, 6, 6, 6, 300 },
        { "boox-tab-ultra", QT_TRANSLATE_NOOP("MyWindow", "Boox Tab Ultra"),
          screen(1404, 1872, 227), 10, 6, 6, 6, 227 },
        { "boox-go-10.3", QT_TRANSLATE_NOOP("MyWindow", "Boox Go 10.3"), screen(1860, 2480, 300),
          10, 6, 6, 6, 300 },
        // The notebook's toolbar: room for it at the top and at either side.
        { "kobo-elipsa-2e", QT_TRANSLATE_NOOP("MyWindow", "Kobo Elipsa 2E"),
          screen(1404, 1872, 227), 10, 6, 12, 12, 227 },
        // Pen toolbar at a side, about 11 mm.
        { "kindle-scribe", QT_TRANSLATE_NOOP("MyWindow", "Kindle Scribe"), QSizeF(157.5, 210.0),
          6, 6, 12, 12, 300 },
        // Note-taking apps' toolbar along the top, about 14 mm.
        { "ipad-11", QT_TRANSLATE_NOOP("MyWindow", "iPad 11\""), QSizeF(160.5, 229.8), 15, 6, 6,
          6, 264 },
    };
    return devices;
}

const std::vector<Ruling> &standardRulings()
{
    static const std::vector<Ruling> rulings = {
        { QT_TRANSLATE_NOOP("MyWindow", "Wide Ruled"), 8.7 },
        { QT_TRANSLATE_NOOP("MyWindow", "College Ruled"), 7.1 },
        { QT_TRANSLATE_NOOP("MyWindow", "Narrow Ruled"), 6.35 },
    };
    return rulings;
}

QSizeF usPaperSize(int index)
{
    const auto &sizes = usPaperSizes();
    if (index < 0 || index >= int(sizes.size()))
        index = statementIndex;
    return sizes[index].sizeMm;
}

const DevicePaper &devicePaper(int index)
{
    const auto &devices = devicePaperSizes();
    if (index < 0 || index >= int(devices.size()))
        index = 0;
    return devices[size_t(index)];
}

const DevicePaper *devicePaperNamed(const QString &key)
{
    for (const DevicePaper &device : devicePaperSizes()) {
        if (key.compare(QLatin1String(device.key), Qt::CaseInsensitive) == 0)
            return &device;
    }
    return nullptr;
}

QSizeF euroPaperSize(int index)
{
    const auto &sizes = euroPaperSizes();
    if (index < 0 || index >= int(sizes.size()))
        index = a5Index;
    return sizes[index].sizeMm;
}
