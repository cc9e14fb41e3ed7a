// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/sheetgeometry.h"

#include "settings/pagetables.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// How much two pages side by side may be wider than their sheet, or a page taller, and still
// fit: half a point, as PDF page sizes are kept in whole points.
constexpr double fitToleranceDots = dotsPerInch / 72 / 2;
// Two sizes in millimetres this close are the same paper.
constexpr double sameSizeMm = 0.05;

constexpr double markPenDots = dotsPerInch / 72 / 4; // a quarter point
constexpr double markOffsetDots = dotsPerInch / 12; // between a page's edge and its marks
constexpr double markLengthDots = dotsPerInch / 4;
constexpr double shortestMarkDots = dotsPerInch / 24;

QSizeF inches(double width, double height)
{
    return QSizeF(width * mmPerInch, height * mmPerInch);
}

bool sameSize(const QSizeF &a, const QSizeF &b)
{
    const auto near = [](double x, double y) { return std::abs(x - y) <= sameSizeMm; };
    return (near(a.width(), b.width()) && near(a.height(), b.height()))
            || (near(a.width(), b.height()) && near(a.height(), b.width()));
}

bool listed(const std::vector<PaperSize> &papers, const QSizeF &pageMm)
{
    return std::any_of(papers.begin(), papers.end(),
                       [&](const PaperSize &paper) { return sameSize(paper.sizeMm, pageMm); });
}

// Whether a sheet is of the page's family; every sheet is for a page of no listed size, and a
// size listed in both lists (the credit card) takes the sheets of both families.
bool sameFamily(const QSizeF &pageMm, PaperFamily family)
{
    const bool us = listed(usPaperSizes(), pageMm);
    const bool iso = listed(euroPaperSizes(), pageMm)
            || std::any_of(standardSheets().begin(), standardSheets().end(),
                           [&](const StandardSheet &sheet) {
                               return sheet.family == PaperFamily::Iso
                                       && sameSize(sheet.sizeMm, pageMm);
                           });
    return (!us && !iso) || (family == PaperFamily::Us ? us : iso);
}

// The sheet turned landscape.
QSizeF landscape(const QSizeF &size)
{
    return QSizeF(std::max(size.width(), size.height()), std::min(size.width(), size.height()));
}

bool holdsTwo(const QSizeF &pageDots, const QSizeF &sheetDots)
{
    const QSizeF sheet = landscape(sheetDots);
    return 2 * pageDots.width() <= sheet.width() + fitToleranceDots
            && pageDots.height() <= sheet.height() + fitToleranceDots;
}

// "139.7 x 215.9 mm (5.5 x 8.5 in)" for a size in dots.
QString sizeText(const QSizeF &dots)
{
    const auto mm = [](double value) {
        return QString::number(std::round(value / dotsPerInch * mmPerInch * 10) / 10);
    };
    const auto in = [](double value) {
        return QString::number(std::round(value / dotsPerInch * 100) / 100);
    };
    return SheetGeometry::tr("%1 x %2 mm (%3 x %4 in)")
            .arg(mm(dots.width()), mm(dots.height()), in(dots.width()), in(dots.height()));
}

// A mark on the line through from, running in direction (a unit step along one axis) for up to
// markLengthDots or until limit, the coordinate along that axis where the room ends. Nothing
// when the room left is too short or the stroke would leave the sheet or touch a page.
void drawMark(QPainter &painter, const QPointF &from, const QPointF &direction, double limit,
              const QRectF &sheet, const QRectF &leftPage, const QRectF &rightPage)
{
    const bool horizontal = direction.y() == 0;
    const double start = horizontal ? from.x() : from.y();
    const double step = horizontal ? direction.x() : direction.y();
    const double length = std::min(markLengthDots, (limit - start) * step);
    if (!(length >= shortestMarkDots))
        return;
    const QLineF mark(from, from + direction * length);
    const double halfPen = markPenDots / 2;
    const QRectF stroke = QRectF(mark.p1(), mark.p2())
                                  .normalized()
                                  .adjusted(horizontal ? 0 : -halfPen, horizontal ? -halfPen : 0,
                                            horizontal ? 0 : halfPen, horizontal ? halfPen : 0);
    if (!sheet.contains(stroke) || stroke.intersects(leftPage) || stroke.intersects(rightPage))
        return;
    painter.drawLine(mark);
}

} // namespace

QSizeF dotsFromMm(const QSizeF &sizeMm)
{
    return sizeMm * (dotsPerInch / mmPerInch);
}

const std::vector<StandardSheet> &standardSheets()
{
    static const std::vector<StandardSheet> sheets = {
        { "Statement", inches(5.5, 8.5), PaperFamily::Us },
        { "Letter", inches(8.5, 11), PaperFamily::Us },
        { "Legal", inches(8.5, 14), PaperFamily::Us },
        { "Tabloid", inches(11, 17), PaperFamily::Us },
        { "A7", QSizeF(74, 105), PaperFamily::Iso },
        { "A6", QSizeF(105, 148), PaperFamily::Iso },
        { "A5", QSizeF(148, 210), PaperFamily::Iso },
        { "A4", QSizeF(210, 297), PaperFamily::Iso },
        { "A3", QSizeF(297, 420), PaperFamily::Iso },
        { "B7", QSizeF(88, 125), PaperFamily::Iso },
        { "B6", QSizeF(125, 176), PaperFamily::Iso },
        { "B5", QSizeF(176, 250), PaperFamily::Iso },
        { "B4", QSizeF(250, 353), PaperFamily::Iso },
    };
    return sheets;
}

std::optional<StandardSheet> standardSheetNamed(const QString &name)
{
    for (const StandardSheet &sheet : standardSheets()) {
        if (name.compare(QLatin1String(sheet.name), Qt::CaseInsensitive) == 0)
            return sheet;
    }
    return std::nullopt;
}

std::optional<StandardSheet> defaultSheet(const QSizeF &pageMm)
{
    const QSizeF pageDots = dotsFromMm(pageMm);
    std::optional<StandardSheet> best;
    for (const StandardSheet &sheet : standardSheets()) {
        if (!sameFamily(pageMm, sheet.family) || !holdsTwo(pageDots, dotsFromMm(sheet.sizeMm)))
            continue;
        const auto area = [](const QSizeF &size) { return size.width() * size.height(); };
        if (!best || area(sheet.sizeMm) < area(best->sizeMm))
            best = sheet;
    }
    return best;
}

std::optional<SheetGeometry> SheetGeometry::twoPages(const QSizeF &pageDots,
                                                     const QSizeF &sheetDots, QString *error)
{
    const QSizeF sheet = landscape(sheetDots);
    if (!holdsTwo(pageDots, sheetDots)) {
        if (error) {
            *error = tr("Two pages of %1 do not fit side by side on a landscape sheet of %2; "
                        "the sheet must be at least %3.")
                             .arg(sizeText(pageDots), sizeText(sheet),
                                  sizeText(QSizeF(2 * pageDots.width(), pageDots.height())));
        }
        return std::nullopt;
    }
    const double half = sheet.width() / 2;
    const QPointF inHalf((half - pageDots.width()) / 2, (sheet.height() - pageDots.height()) / 2);
    SheetGeometry geometry;
    geometry.sheet = QRectF(QPointF(0, 0), sheet);
    geometry.leftPage = QRectF(inHalf, pageDots);
    geometry.rightPage = QRectF(inHalf + QPointF(half, 0), pageDots);
    return geometry;
}

bool SheetGeometry::roomForCropMarks() const
{
    const double needed = markOffsetDots + shortestMarkDots;
    return leftPage.left() - sheet.left() >= needed || leftPage.top() - sheet.top() >= needed;
}

void drawCropMarks(QPainter &painter, const QRectF &sheet, const QRectF &leftPage,
                   const QRectF &rightPage)
{
    painter.save();
    painter.setPen(QPen(QBrush(Qt::black), markPenDots, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    const auto mark = [&](const QPointF &from, const QPointF &direction, double limit) {
        drawMark(painter, from, direction, limit, sheet, leftPage, rightPage);
    };

    // Each page's marks keep to its half of the sheet and clear of the middle, so the marks of
    // the inner corners stay apart.
    const double middle = sheet.center().x();
    const double innerClearance = markOffsetDots / 2;
    const QPointF left(-1, 0), right(1, 0), up(0, -1), down(0, 1);
    const auto pageMarks = [&](const QRectF &page, double leftLimit, double rightLimit) {
        for (const double y : { page.top(), page.bottom() }) {
            mark(QPointF(page.left() - markOffsetDots, y), left, leftLimit);
            mark(QPointF(page.right() + markOffsetDots, y), right, rightLimit);
        }
        for (const double x : { page.left(), page.right() }) {
            mark(QPointF(x, page.top() - markOffsetDots), up, sheet.top());
            mark(QPointF(x, page.bottom() + markOffsetDots), down, sheet.bottom());
        }
    };
    pageMarks(leftPage, sheet.left(), middle - innerClearance);
    pageMarks(rightPage, middle + innerClearance, sheet.right());
    const double pagesTop = std::min(leftPage.top(), rightPage.top());
    const double pagesBottom = std::max(leftPage.bottom(), rightPage.bottom());
    mark(QPointF(middle, pagesTop - markOffsetDots), up, sheet.top());
    mark(QPointF(middle, pagesBottom + markOffsetDots), down, sheet.bottom());
    painter.restore();
}
