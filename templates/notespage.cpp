// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/notespage.h"

#include "canvas/pageengine.h"
#include "canvas/painting.h"
#include "settings/templatetable.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace {

constexpr qreal smallestDotMm = 0.3;

// The height cut down to a whole number of line spaces.
qreal wholeSpaces(qreal length, qreal spacing)
{
    return std::floor(length / spacing) * spacing;
}

// Marks closer together than the pen keeps apart on paper, or more of them than anyone reads
// one by one, print as an even grey: the area gets that grey instead of each mark, which
// keeps the work of a page bounded whatever the spacing.
constexpr qreal smallestGapDots = 2;
constexpr qreal mostRules = 20000;
constexpr qreal mostDots = 250000;

// The pen's width on paper: a cosmetic pen prints one dot wide.
qreal inkWidth(const QPainter &painter)
{
    return qMax<qreal>(1, painter.pen().widthF());
}

void fillWithInkGrey(QPainter &painter, const QRectF &area, qreal coverage)
{
    const QColor ink = painter.pen().color();
    const qreal c = qBound<qreal>(0, coverage, 1);
    const auto mix = [c](qreal channel) { return 1 - c * (1 - channel); };
    painter.fillRect(area,
                     QColor::fromRgbF(float(mix(ink.redF())), float(mix(ink.greenF())),
                                      float(mix(ink.blueF()))));
}

// Whether rules at spacing over length print as grey, which is then drawn over area.
bool rulesAsGrey(QPainter &painter, const QRectF &area, qreal length, qreal spacing)
{
    const qreal width = inkWidth(painter);
    if (spacing - width >= qMax(width, smallestGapDots) && length / spacing <= mostRules)
        return false;
    fillWithInkGrey(painter, area, width / spacing);
    return true;
}

// Horizontal rules from left to right at top + spacing, top + 2 spacing, ...: the first
// always, further ones while above limit.
void drawHorizontalRules(QPainter &painter, qreal top, qreal left, qreal right, qreal spacing,
                         qreal limit)
{
    if (limit > top + spacing
        && rulesAsGrey(painter, QRectF(left, top, right - left, limit - top), limit - top, spacing))
        return;
    for (int k = 1;; ++k) {
        const qreal y = top + k * spacing;
        if (k > 1 && y >= limit)
            break;
        painter.drawLine(QPointF(left, y), QPointF(right, y));
    }
}

// Vertical rules from top to bottom at left + spacing, left + 2 spacing, ...: the first
// always, further ones while left of limit.
void drawVerticalRules(QPainter &painter, qreal left, qreal top, qreal bottom, qreal spacing,
                       qreal limit)
{
    if (limit > left + spacing
        && rulesAsGrey(painter, QRectF(left, top, limit - left, bottom - top), limit - left,
                       spacing))
        return;
    for (int k = 1;; ++k) {
        const qreal x = left + k * spacing;
        if (k > 1 && x >= limit)
            break;
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    }
}

// The Cornell layout: cue column, notes area and summary bar, with the grid and the dashed
// summary rules when withGrid. pen is the grey ruling pen.
void drawCornellBody(PageEngine &engine, QPainter &painter, const QPen &pen, const QRectF &c,
                     bool withGrid)
{
    const QRectF m = engine.margins();
    const qreal ls = engine.spacingDots();
    const auto &greys = engine.greys();
    QRectF bar(m.x(), c.y(), m.width(), m.height() / 44);
    const qreal summaryY = c.y() + 0.8 * c.height();
    painter.setBrush(greys[2]);
    painter.drawRect(bar);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(m.x(), c.y(), 0.3 * m.width(), 0.8 * c.height()));

    setPenColour(painter, engine.theme().titleText);
    const int labelFlags = flagsLeft;
    const qreal indent = bar.height() / 3;
    engine.drawFittedText(QRectF(bar.x() + indent, bar.y(), bar.width(), bar.height()),
                          PageEngine::tr("Cues"), painter, labelFlags, 0.9);
    engine.drawFittedText(
            QRectF(bar.x() + indent + 0.3 * bar.width(), bar.y(), 0.7 * bar.width(), bar.height()),
            PageEngine::tr("Notes"), painter, labelFlags, 0.9);

    // Half the pen width as QPen::width rounds it: below 0.5 this is 0, a cosmetic pen.
    QPen finePen = pen;
    finePen.setWidthF(qMax(0.5 * pen.width(), engine.leastLineWidth()));
    if (withGrid) {
        painter.setPen(pen);
        painter.save();
        painter.setPen(finePen);
        const qreal gridLeft = m.x() + 0.3 * m.width();
        const qreal gridTop = bar.y() + bar.height();
        drawVerticalRules(painter, gridLeft, gridTop, summaryY, ls, m.x() + m.width());
        drawHorizontalRules(painter, gridTop, gridLeft, c.x() + c.width(), ls, summaryY);
        painter.restore();
    }

    bar.moveTop(summaryY);
    painter.fillRect(bar, withGrid ? engine.theme().gridBar : greys[2]);
    setPenColour(painter, engine.theme().titleText);
    engine.drawFittedText(QRectF(bar.x() + indent, bar.y(), bar.width(), bar.height()),
                          PageEngine::tr("Summary"), painter, labelFlags, 0.9);
    painter.drawRect(bar);

    if (withGrid) {
        painter.save();
        finePen.setDashPattern({ 4, 4, 4, 4 });
        painter.setPen(finePen);
        drawHorizontalRules(painter, bar.y() + bar.height(), bar.x(), c.x() + c.width(), ls,
                            c.y() + c.height());
        painter.restore();
    }
    painter.drawRect(c);
}

} // namespace

void drawNotesPage(PageEngine &engine, QPainter &painter, bool)
{
    QFont font = engine.wordsFont();
    painter.setFont(font);
    QPen pen = engine.paintPageWhite(painter);

    const QRectF m = engine.margins();
    const qreal mBottom = m.y() + m.height();
    const qreal mRight = m.x() + m.width();
    const qreal ls = engine.spacingDots();

    // Qt reports no bounding rectangle for an empty title (and a title too small for one
    // pixel is not drawn): the header bar then sits at the top of the content rectangle, as
    // QPainter::boundingRect places an empty text.
    QRectF br(m.x(), m.y(), 0, 0);
    const int ts = int(m.height() / 27.5);
    pen.setColor(engine.theme().ink);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (ts >= 1) {
        font.setPixelSize(ts);
        painter.setFont(font);
        // The header bar goes under the line where Qt places it; the title is drawn whole
        // between the content's top and that line's bottom, condensed to the content's width
        // when wider, so that tall accents and long titles stay inside the content.
        br = painter.boundingRect(QRectF(m.x(), m.y(), m.width(), ts),
                                  engine.titleFlags() | Qt::AlignVCenter | Qt::TextDontClip,
                                  engine.title());
        const qreal bottom = br.y() + br.height();
        if (bottom > m.y())
            engine.drawWholeText(QRectF(m.x(), m.y(), m.width(), bottom - m.y()), engine.title(),
                                 painter, engine.titleFlags() | Qt::AlignBottom);
    }

    const QRectF bar(m.x(), br.y() + br.height() + br.height() / 20, m.width(), m.height() / 44);
    QLinearGradient gradient(m.x(), bar.y(), m.x(), bar.y() + bar.height());
    gradient.setColorAt(0, engine.greys()[4]);
    gradient.setColorAt(1, engine.greys()[0]);
    painter.fillRect(bar, QBrush(gradient));
    painter.drawRect(bar);

    pen.setColor(engine.greys()[2]);
    painter.setPen(pen);
    const qreal top = bar.y() + 1.25 * bar.height();
    QRectF c(m.x(), top, m.width(), mBottom - top);

    const TemplateEntry *entry = findTemplate(engine.currentTemplate());
    const NotesStyle style = entry ? entry->notes : NotesStyle::None;
    if (style != NotesStyle::CornellPlain && !engine.spacingUsable())
        return;

    switch (style) {
    case NotesStyle::PlainLined:
        c.setHeight(wholeSpaces(c.height(), ls));
        painter.drawRect(c);
        drawHorizontalRules(painter, c.y(), c.x(), c.x() + c.width(), ls, mBottom);
        break;
    case NotesStyle::LinedGreyColumn:
    case NotesStyle::GreyLinedGreyColumn: {
        c.setHeight(wholeSpaces(c.height(), ls));
        const QRectF column(c.x(), c.y(), c.width() / 6, c.height());
        if (style == NotesStyle::LinedGreyColumn) {
            painter.fillRect(column, engine.greys()[5]);
        } else {
            painter.fillRect(c, engine.greys()[6]);
            painter.fillRect(column, engine.greys()[4]);
        }
        drawHorizontalRules(painter, c.y(), c.x(), c.x() + c.width(), ls, mBottom);
        painter.drawRect(c);
        break;
    }
    case NotesStyle::CornellPlain:
    case NotesStyle::CornellGrid:
        drawCornellBody(engine, painter, pen, c, style == NotesStyle::CornellGrid);
        break;
    case NotesStyle::Grid:
        c.setHeight(wholeSpaces(c.height(), ls));
        c.setWidth(wholeSpaces(c.width(), ls));
        c.moveLeft(c.x() + (m.width() - c.width()) / 2);
        drawHorizontalRules(painter, c.y(), c.x(), c.x() + c.width(), ls, mBottom);
        drawVerticalRules(painter, c.x(), c.y(), c.y() + c.height(), ls, mRight);
        painter.drawRect(c);
        break;
    case NotesStyle::Dots: {
        const int rows = int(std::floor(c.height() / ls));
        const int cols = int(std::floor(c.width() / ls));
        c.setHeight(rows * ls);
        c.setWidth(cols * ls);
        c.moveLeft(c.x() + (m.width() - c.width()) / 2);
        // A dot of the pen's width is all but invisible on paper: at least 0.3 mm across,
        // growing with the line width from the default 5.5 on.
        const qreal dot
                = smallestDotMm * PageEngine::dotsPerMm * qMax<qreal>(1, engine.pen() / 5.5);
        QPen dotPen = painter.pen();
        dotPen.setWidthF(qMax(dot, engine.leastLineWidth()));
        painter.setPen(dotPen);
        const qreal dots = qreal(rows) * (cols + 1);
        if (ls - dot < qMax(dot, smallestGapDots) || dots > mostDots) {
            fillWithInkGrey(painter, QRectF(c.x(), c.y() + ls / 2, c.width() + ls, c.height()),
                            M_PI * dot * dot / 4 / (ls * ls));
            break;
        }
        for (int i = 1; i <= rows; ++i) {
            for (int j = 0; j <= cols; ++j) {
                const QPointF point(c.x() + j * ls, c.y() + i * ls);
                painter.drawPoints(&point, 1);
            }
        }
        break;
    }
    case NotesStyle::None:
        break;
    }
}
