// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/imposition.h"

#include <algorithm>
#include <array>

namespace {

// Works out which plan page falls in which half of each sheet side. sheetSides() wraps the page
// count and the leading blank in a Positions, and one function per layout then deals out 1-based
// positions. Positions outside the plan become blankPage, so the layouts need no padding code of
// their own. These names are indexed by the value of SheetLayout and must keep the enum's order.
constexpr std::array<const char *, 4> layoutNames = { "single", "2up", "cut-stack", "booklet" };

// Turns 1-based positions in the padded page sequence into plan page indexes.
class Positions
{
public:
    Positions(int pageCount, bool leadingBlank)
        : pageCount(pageCount), lead(leadingBlank ? 1 : 0)
    {
    }

    int total() const { return pageCount + lead; }

    // With 3 pages and a leading blank, position 1 gives index -1 and so a blank, position 2 gives
    // page 0, and position 5 gives index 3, a padding blank.
    int page(int position) const
    {
        const int index = position - 1 - lead;
        return index >= 0 && index < pageCount ? index : blankPage;
    }

    SheetSide side(int leftPosition, int rightPosition) const
    {
        return { page(leftPosition), page(rightPosition) };
    }

private:
    int pageCount;
    int lead;
};

int ceilDiv(int value, int divisor)
{
    // Rounds up for values of 0 or more: 5 positions by 4 give 8 / 4 = 2 sheets.
    return (value + divisor - 1) / divisor;
}

std::vector<SheetSide> singleSides(const Positions &positions)
{
    std::vector<SheetSide> sides;
    for (int p = 1; p <= positions.total(); ++p)
        sides.push_back({ positions.page(p), blankPage });
    return sides;
}

std::vector<SheetSide> twoUpSides(const Positions &positions)
{
    std::vector<SheetSide> sides;
    for (int k = 1; k <= ceilDiv(positions.total(), 2); ++k)
        sides.push_back(positions.side(2 * k - 1, 2 * k));
    return sides;
}

std::vector<SheetSide> cutStackSides(const Positions &positions)
{
    std::vector<SheetSide> sides;
    // The left halves carry positions 1 to 2s and the right halves the rest, so after the cut the
    // left stack goes on top of the right. For 8 positions, s is 2: 1|5 backed by 6|2, then 3|7
    // backed by 8|4. The backs are swapped so that 2 lies behind 1.
    const int s = ceilDiv(positions.total(), 4);
    for (int i = 1; i <= s; ++i) {
        sides.push_back(positions.side(2 * i - 1, 2 * s + 2 * i - 1));
        sides.push_back(positions.side(2 * s + 2 * i, 2 * i));
    }
    return sides;
}

// One booklet of s sheets whose first page is at position base + 1.
void appendBooklet(const Positions &positions, int base, int s, std::vector<SheetSide> &sides)
{
    // Runs from the outermost sheet inwards. With base 0 and s = 2 the sides are 8|1, 2|7, 6|3 and
    // 4|5; the two positions of a side add up to 2 * base + 4 * s + 1, here 9.
    for (int i = 1; i <= s; ++i) {
        sides.push_back(positions.side(base + 4 * s - 2 * i + 2, base + 2 * i - 1));
        sides.push_back(positions.side(base + 2 * i, base + 4 * s - 2 * i + 1));
    }
}

std::vector<SheetSide> bookletSides(const Positions &positions, int signatureSheets)
{
    std::vector<SheetSide> sides;
    const int sheets = ceilDiv(positions.total(), 4);
    // sheets is at least 1 here, as sheetSides() returns early without pages, so the step of the
    // loop is positive and the loop ends.
    const int perSignature = signatureSheets > 0 ? signatureSheets : sheets;
    // 5 sheets in signatures of 2 give booklets of 2, 2 and 1 sheets, at bases 0, 8 and 16.
    for (int first = 0; first < sheets; first += perSignature)
        appendBooklet(positions, 4 * first, std::min(perSignature, sheets - first), sides);
    return sides;
}

} // namespace

QString sheetLayoutName(SheetLayout layout)
{
    return QString::fromLatin1(layoutNames[size_t(layout)]);
}

std::optional<SheetLayout> sheetLayoutFromName(const QString &name)
{
    for (size_t i = 0; i < layoutNames.size(); ++i) {
        if (name.compare(QLatin1String(layoutNames[i]), Qt::CaseInsensitive) == 0)
            return SheetLayout(i);
    }
    return std::nullopt;
}

QStringList sheetLayoutNames()
{
    QStringList names;
    for (const char *name : layoutNames)
        names << QString::fromLatin1(name);
    return names;
}

std::vector<SheetSide> sheetSides(int pageCount, SheetLayout layout, bool leadingBlank,
                                  int signatureSheets)
{
    if (pageCount <= 0)
        return {};
    const Positions positions(pageCount, leadingBlank);
    switch (layout) {
    case SheetLayout::Single:
        return singleSides(positions);
    case SheetLayout::TwoUp:
        return twoUpSides(positions);
    case SheetLayout::CutStack:
        return cutStackSides(positions);
    case SheetLayout::Booklet:
        return bookletSides(positions, signatureSheets);
    }
    return {};
}
