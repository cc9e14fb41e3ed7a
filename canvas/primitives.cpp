// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/eventtext.h"
#include "canvas/painting.h"
#include "canvas/pageengine.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// The 42 dates of a month view: from the 1st stepped back to the first day of the week.
QDate miniMonthStart(const QDate &date, int firstDayOfWeek)
{
    QDate start(date.year(), date.month(), 1);
    while (start.dayOfWeek() != firstDayOfWeek)
        start = start.addDays(-1);
    return start;
}

} // namespace

QRectF PageEngine::fittedLabelRect(const QRectF &r, const QString &text, QPainter &painter,
                                   qreal fraction)
{
    QFont font = painter.font();
    const int pixelSize = int(fraction * r.height());
    if (pixelSize >= 1)
        font.setPixelSize(pixelSize);
    const int textWidth =
            pixelSize >= 1 ? textCache.shaped(font, text, painter.device()).advance : 0;
    // The box grows with its text up to the width of its row; a longer text is condensed.
    return QRectF(r.x(), r.y(), qMin(textWidth + 0.5 * r.height(), r.width()), r.height());
}

void PageEngine::drawTabShape(QPainter &painter, const QRectF &r, int style)
{
    const qreal x = r.x();
    const qreal y = r.y();
    const qreal w = r.width();
    const qreal h = r.height();
    switch (style) {
    case 0:
        painter.drawRect(r);
        break;
    case 1: {
        QPainterPath path;
        path.moveTo(x, y);
        path.lineTo(x + w - h, y);
        path.arcTo(QRectF(x + w - 2 * h, y, 2 * h, 2 * h), 90, -88);
        path.lineTo(x + w, y + h);
        path.lineTo(x, y + h);
        path.closeSubpath();
        painter.drawPath(path);
        break;
    }
    case 2: {
        QPainterPath path;
        path.moveTo(x + w, y);
        path.lineTo(x + h, y);
        path.arcTo(QRectF(x, y, 2 * h, 2 * h), 90, 88);
        path.lineTo(x, y + h);
        path.lineTo(x + w, y + h);
        path.closeSubpath();
        painter.drawPath(path);
        break;
    }
    case 3:
    case 4: {
        painter.drawRect(r);
        painter.setBrush(QBrush(painter.pen().color(), Qt::SolidPattern));
        QPolygonF triangle;
        if (style == 3)
            triangle << QPointF(x, y) << QPointF(x - 0.5 * h, y + 0.5 * h) << QPointF(x, y + h);
        else
            triangle << QPointF(x + w, y) << QPointF(x + w + 0.5 * h, y + 0.5 * h)
                     << QPointF(x + w, y + h);
        painter.drawPolygon(triangle);
        break;
    }
    default:
        break;
    }
}

void PageEngine::drawGradientTab(QPainter &painter, const QRectF &r, const QColor &colour0,
                                 const QColor &colour1, int direction, int style)
{
    painter.save();
    QLinearGradient gradient;
    switch (direction) {
    case 0:
        gradient = QLinearGradient(r.x(), r.y() + r.height(), r.x(), r.y());
        break;
    case 1:
        gradient = QLinearGradient(r.x(), r.y(), r.x(), r.y() + r.height());
        break;
    case 2:
        gradient = QLinearGradient(r.x() + r.width(), r.y(), r.x(), r.y());
        break;
    case 3:
        gradient = QLinearGradient(r.x(), r.y(), r.x() + r.width(), r.y());
        break;
    default:
        break;
    }
    gradient.setColorAt(0, colour0);
    gradient.setColorAt(1, colour1);
    painter.setBrush(QBrush(gradient));
    drawTabShape(painter, r, style);
    painter.restore();
}

void PageEngine::drawShadowBox(QPainter &painter, const QRectF &r, const QColor &frame,
                               const QColor &shadow)
{
    painter.save();
    const qreal offset = r.height() / 20;
    setPenAndSolidBrush(painter, shadow);
    painter.drawRect(r.translated(offset, offset));
    painter.eraseRect(r);
    setPenColour(painter, frame);
    painter.setBrush(QBrush(pageTheme.page, Qt::SolidPattern));
    painter.drawRect(r);
    painter.restore();
}

void PageEngine::drawTaskRow(QPainter &painter, const QRectF &r, int style, bool withBox)
{
    if (style < 0 || style > 3)
        return;
    painter.save();
    const QRectF box(r.x(), r.y() + 0.2 * r.height(), 0.6 * r.height(), 0.6 * r.height());
    QRectF row = r;
    if (withBox) {
        row.setX(r.x() + 0.3 * r.height());
        row.setWidth(r.width() - 0.3 * r.height());
    }
    const QRectF leftBand(row.x(), row.y(), r.x() + 0.125 * r.width() - row.x(), row.height());
    const QRectF rightBand(row.x() + row.width() - 0.125 * r.width(), row.y(), 0.125 * r.width(),
                           row.height());
    QColor frame = greyPalette[0];
    QColor shadow = greyPalette[1];
    switch (style) {
    case 0:
        painter.drawRect(row);
        break;
    case 1:
        setPenColour(painter, greyPalette[3]);
        painter.setBrush(QBrush(greyPalette[5], Qt::SolidPattern));
        painter.drawRect(row);
        frame = greyPalette[2];
        shadow = greyPalette[3];
        break;
    case 2:
    case 3:
        setPenAndSolidBrush(painter, greyPalette[5]);
        painter.drawRect(leftBand);
        if (style == 3)
            painter.drawRect(rightBand);
        setPenColour(painter, greyPalette[3]);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(row);
        break;
    }
    if (withBox)
        drawShadowBox(painter, box, frame, shadow);
    painter.restore();
}

void PageEngine::drawDayNumberBox(const QRectF &r, const QDate &date, QPainter &painter,
                                  bool emphasis)
{
    painter.save();
    const qreal x = r.x();
    const qreal y = r.y();
    const qreal w = r.width();
    const qreal h = r.height();
    setPenAndSolidBrush(painter, greyPalette[5]);
    painter.drawRect(QRectF(x, y + h / 2, w, h / 5));
    setPenAndSolidBrush(painter, emphasis ? greyPalette[2] : greyPalette[4]);
    painter.drawRect(QRectF(x + w / 75, y + h / 2 + h / 75, w / 5, h / 5));
    const QRectF box(x, y + h / 2, w / 5, h / 5);
    painter.eraseRect(box);
    if (emphasis)
        setPenColour(painter, greyPalette[1]);
    painter.setBrush(QBrush(pageTheme.page, Qt::SolidPattern));
    painter.drawRect(box);
    drawFittedText(box, QString::number(date.day()), painter, flagsCentred, 0.95);
    drawDayBandMoon(painter, QRectF(x, y + h / 2, w, h / 5), box.width(), date);
    reportLink(painter, QRectF(x, y + h / 2, w, h / 2), LinkTarget::Day, date);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(x, y + h / 2), QPointF(x + w, y + h / 2));
    painter.restore();
}

namespace {

enum class LabelEnd { Left, Right };

void drawHeaderBand(PageEngine &canvas, QPainter &painter, const QRectF &r, const QString &text,
                    LabelEnd end)
{
    painter.save();
    QRectF label = canvas.fittedLabelRect(r, text, painter, 1.0);
    if (end == LabelEnd::Right)
        label.moveLeft(r.x() + r.width() - label.width());
    const QRectF band(r.x(), r.y() + r.height() / 6, r.width(), 5 * r.height() / 6);
    const int penOffset = 2 * painter.pen().width();
    // The shadow falls to the right and below, and ends with the band.
    QRectF shadow = label.translated(penOffset, penOffset);
    if (shadow.right() > r.right())
        shadow.setRight(qMax(r.right(), shadow.left()));
    const auto &greys = canvas.greys();
    canvas.drawGradientTab(painter, band, greys[1], greys[6], 1, end == LabelEnd::Right ? 2 : 1);
    painter.fillRect(shadow, QBrush(greys[4], Qt::SolidPattern));
    painter.setBrush(QBrush(canvas.theme().page, Qt::SolidPattern));
    painter.drawRect(label);
    setPenColour(painter, greys[0]);
    if (end == LabelEnd::Right)
        canvas.drawFittedText(QRectF(label.x(), label.y(), label.width() - 0.5 * label.height(),
                                     label.height()),
                              text, painter, flagsRight, 0.9, canvas.clearGap(label.height()));
    else
        canvas.drawFittedText(QRectF(label.x() + 0.25 * label.height(), label.y(),
                                     label.width() - 0.75 * label.height(), label.height()),
                              text, painter, flagsLeft, 0.9, canvas.clearGap(label.height()));
    painter.restore();
}

} // namespace

void PageEngine::drawHeaderBandRight(QPainter &painter, const QRectF &r, const QString &text)
{
    drawHeaderBand(*this, painter, r, text, LabelEnd::Right);
}

void PageEngine::drawHeaderBandLeft(QPainter &painter, const QRectF &r, const QString &text)
{
    drawHeaderBand(*this, painter, r, text, LabelEnd::Left);
}

void PageEngine::drawMiniMonth(QPainter &painter, const QDate &date, const QRectF &block,
                               bool highlight)
{
    drawMiniMonthWeekNumbers(painter, date, block);
    const QRectF r = miniMonthDays(block);
    painter.save();
    painter.translate(r.x(), r.y());
    const qreal w = r.width();
    const qreal h = r.height();
    QFont words = wordsFont();
    const int titleSize = int(h / 6);
    if (titleSize >= 1)
        words.setPixelSize(titleSize);
    const QDate start = miniMonthStart(date, firstDayOfWeek);

    painter.setPen(
            QPen(QBrush(pageTheme.page), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QBrush(pageTheme.page, Qt::SolidPattern));
    painter.setFont(words);
    const QRectF titleBar(0, 0, w, h / 6);
    setPenAndSolidBrush(painter, greyPalette[1]);
    painter.drawRect(titleBar);
    reportLink(painter, titleBar, LinkTarget::Month, date);
    setPenAndSolidBrush(painter, pageTheme.titleText);
    if (titleSize >= 1)
        drawWholeTitle(titleBar, formatDate(date, QStringLiteral("MMMM")), painter, flagsCentred);

    setPenAndSolidBrush(painter, greyPalette[4]);
    painter.drawRect(QRectF(0, h / 6, w, h / 12));
    setPenColour(painter, greyPalette[0]);
    painter.setBrush(QBrush(greyPalette[1], Qt::SolidPattern));
    for (int k = 0; k < 7; ++k)
        drawFittedText(QRectF(k * w / 7, h / 6, w / 7, h / 12),
                       formatDate(start.addDays(k), QStringLiteral("ddd")), painter, flagsCentred,
                       0.95);

    painter.setFont(numbersFont());
    setPenColour(painter, greyPalette[0]);
    // A sixth week row reaches the foot of the block, where the next block or label may begin:
    // where the numbers would come closer to a cell's edge than a clear gap, they are set
    // smaller, by a measure of the block alone, so every month of one size looks alike.
    const qreal cellHeight = h / 8;
    qreal numberFraction = 0.8;
    QFont numberFont = painter.font();
    if (int(numberFraction * cellHeight) >= 1) {
        numberFont.setPixelSize(int(numberFraction * cellHeight));
        const qreal digits = textCache.shaped(numberFont, QStringLiteral("0123456789"),
                                              painter.device())
                                     .ink.height();
        const qreal room = cellHeight - 2 * clearGap(cellHeight);
        if (digits > room)
            numberFraction *= qMax<qreal>(0, room) / digits;
    }
    for (int n = 0; n < 6; ++n) {
        for (int k = 0; k < 7; ++k) {
            const QDate day = start.addDays(7 * n + k);
            if (day.month() != date.month())
                continue;
            const QRectF cell(k * w / 7, (n + 2) * h / 8, w / 7, h / 8);
            if (highlight && day == currentDate) {
                painter.save();
                setPenAndSolidBrush(painter, pageTheme.accent);
                painter.drawRect(cell);
                painter.restore();
            }
            const BoldWhile bold(painter, hasAllDayEventOn(day));
            drawFittedText(cell, QString::number(day.day()), painter, flagsCentred,
                           numberFraction);
            reportLink(painter, cell, LinkTarget::Day, day);
        }
        if (start.addDays(7 * n + 6).month() != date.month())
            break;
    }
    painter.restore();
}

void PageEngine::drawMiniMonthAlt(QPainter &painter, const QDate &date, const QRectF &block)
{
    drawMiniMonthWeekNumbers(painter, date, block);
    const QRectF r = miniMonthDays(block);
    painter.save();
    painter.translate(r.x(), r.y());
    const qreal w = r.width();
    const qreal h = r.height();
    const QDate start = miniMonthStart(date, firstDayOfWeek);
    painter.setFont(wordsFont());
    drawFittedText(QRectF(0, 0, w, h / 6), formatDate(date, QStringLiteral("MMMM")), painter,
                   flagsLeft, 0.5);
    reportLink(painter, QRectF(0, 0, w, h / 6), LinkTarget::Month, date);
    for (int k = 0; k < 7; ++k)
        drawFittedText(QRectF(k * w / 7, h / 6, w / 7, h / 12),
                       formatDate(start.addDays(k), QStringLiteral("ddd")), painter, flagsCentred,
                       0.5);
    painter.setFont(numbersFont());
    for (int n = 0; n < 6; ++n) {
        for (int k = 0; k < 7; ++k) {
            const QDate day = start.addDays(7 * n + k);
            const BoldWhile bold(painter, hasAllDayEventOn(day));
            if (day.month() == date.month())
                drawFittedText(QRectF(k * w / 7, (n + 2) * h / 8, w / 7, h / 8),
                               QString::number(day.day()), painter, flagsCentred, 0.4);
            if (day.month() == date.month())
                reportLink(painter, QRectF(k * w / 7, (n + 2) * h / 8, w / 7, h / 8),
                           LinkTarget::Day, day);
        }
        if (start.addDays(7 * n + 6).month() != date.month())
            break;
    }
    painter.restore();
}

void PageEngine::drawTimeSlot(QPainter &painter, const QRectF &r, int type, const QString &label)
{
    painter.save();
    const qreal x = r.x();
    const qreal y = r.y();
    const qreal w = r.width();
    const qreal h = r.height();
    const qreal s = type == 2 ? h / 2 : type == 3 ? h / 4 : h;
    QFont font = painter.font();
    if (int(s) >= 1)
        font.setPixelSize(int(s));
    painter.setFont(font);
    const QPen solid = painter.pen();
    QPen dashed = solid;
    dashed.setDashPattern({ 4, 4, 4, 4 });
    const QRectF hourBox(x, y, s, s);
    const QRectF row(x + s / 8, y, w - s / 8, h);

    if (type == 2) {
        painter.setPen(dashed);
        painter.drawLine(QPointF(row.x() + s, y + s), QPointF(x + w, y + s));
        painter.setPen(solid);
        if (!label.isEmpty())
            drawFittedText(QRectF(row.x(), y + s, s, s), QStringLiteral(":30"), painter,
                           flagsCentred, 0.75);
    } else if (type == 3) {
        painter.setPen(dashed);
        painter.drawLine(QPointF(row.x() + s, y + s), QPointF(x + w, y + s));
        painter.drawLine(QPointF(row.x() + s, y + 3 * s), QPointF(x + w, y + 3 * s));
        painter.setPen(solid);
        painter.drawLine(QPointF(row.x(), y + 2 * s), QPointF(x + w, y + 2 * s));
        if (!label.isEmpty())
            drawFittedText(QRectF(row.x(), y + 2 * s, s, s), QStringLiteral(":30"), painter,
                           flagsCentred, 0.75);
    }
    painter.setPen(solid);
    painter.drawRect(row);
    if (type != 0) {
        drawShadowBox(painter, hourBox, greyPalette[0], greyPalette[1]);
        if (!label.isEmpty()) {
            setPenColour(painter, greyPalette[0]);
            drawFittedText(hourBox, label, painter, flagsCentred, 0.9);
        }
    }
    painter.restore();
}
