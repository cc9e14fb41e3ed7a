// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PAGETABLES_H
#define PAGETABLES_H

#include <QSizeF>
#include <QString>

#include <vector>

// A paper size of the page-size panel's lists, width x height in millimetres as listed
// (the business and credit cards landscape, the rest portrait).
struct PaperSize
{
    const char *name; // translated in the MyWindow context
    QSizeF sizeMm;
};

// A standard ruling of the ruling panel.
struct Ruling
{
    const char *name; // translated in the MyWindow context
    double spacingMm;
};

// A tablet's writing area as a page, with margins that keep the content clear of the
// screen's edge and of the side where the device shows its toolbar.
struct DevicePaper
{
    const char *key;  // the command line's name
    const char *name; // translated in the MyWindow context
    QSizeF sizeMm;
    double topMm;
    double bottomMm;
    double innerMm;
    double outerMm;
    int ppi; // the screen's pixels per inch, as its maker gives them
};

const std::vector<PaperSize> &usPaperSizes();
const std::vector<PaperSize> &euroPaperSizes();
const std::vector<DevicePaper> &devicePaperSizes();
const std::vector<Ruling> &standardRulings();

// Size of a list index; an index outside the list gives the list's fallback
// ("Statement" for the US list, "A5" for the European list).
QSizeF usPaperSize(int index);
QSizeF euroPaperSize(int index);
// The device of a list index; an index outside the list gives the first device.
const DevicePaper &devicePaper(int index);
// The device of a command-line name (any case); null for none.
const DevicePaper *devicePaperNamed(const QString &key);

constexpr double mmPerInch = 25.4;
// "Statement" in the US list: the start-up paper and the US list's fallback.
constexpr int statementIndex = 5;

#endif // PAGETABLES_H
