#include "canvas/pagetables.h"

#include <QCoreApplication>

namespace {

constexpr int a5Index = 4;

QSizeF inches(double width, double height)
{
    return QSizeF(width * mmPerInch, height * mmPerInch);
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

QSizeF euroPaperSize(int index)
{
    const auto &sizes = euroPaperSizes();
    if (index < 0 || index >= int(sizes.size()))
        index = a5Index;
    return sizes[index].sizeMm;
}
