// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/monthpage.h"

#include "canvas/pageengine.h"

#include <QPainter>

void drawMonthCell(PageEngine &engine, QPainter &painter, const QRectF &r, const QDate &date,
                   bool inMonth)
{
    painter.save();
    QPen pen = painter.pen();
    QBrush brush = painter.brush();
    const qreal x = r.x();
    const qreal y = r.y();
    const qreal w = r.width();
    const qreal h = r.height();
    const QRectF numberBox(x, y, qMax(w, h) / 5, h / 5);

    pen.setColor(engine.greys()[5]);
    brush.setColor(engine.greys()[5]);
    brush.setStyle(Qt::SolidPattern);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawRect(QRectF(x, y, w, h / 5));

    const QColor shadow = inMonth ? engine.greys()[2] : engine.greys()[4];
    pen.setColor(shadow);
    brush.setColor(shadow);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawRect(numberBox.translated(numberBox.width() / 15, numberBox.height() / 15));

    painter.eraseRect(numberBox);

    if (inMonth) {
        pen.setColor(engine.greys()[1]);
        painter.setPen(pen);
    }
    brush.setColor(engine.theme().page);
    painter.setBrush(brush);
    painter.drawRect(numberBox);

    engine.drawFittedText(numberBox, QString::number(date.day()), painter, Qt::AlignCenter, 0.95);
    if (inMonth)
        engine.drawDayBandMoon(painter, QRectF(x, y, w, h / 5), numberBox.width(), date);
    engine.reportLink(painter, r, LinkTarget::Day, date);

    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    painter.restore();
}

void drawMonthPage(PageEngine &engine, QPainter &painter, bool leftPage)
{
    QFont font = engine.wordsFont();
    painter.setFont(font);
    QPen pen = engine.paintPageWhite(painter);

    // The month page keeps the margins on both sides: the grid stays put, only the title and
    // the notes header change ends.
    const QRectF r = engine.margins();
    const qreal width = r.width();
    const qreal height = r.height();
    const qreal line = engine.spacingDots();
    // Week numbers take a narrow column left of the grid, which keeps its row height.
    const qreal numbers = engine.showsWeekNumbers() ? width / 28 : 0;
    const qreal x0 = r.x() + numbers;
    const qreal c = (width - numbers) / 7;
    const bool wide = 5.5 * width / 7 > height;
    const qreal d = wide ? 2 * height / 11 : width / 7;
    const qreal gridTop = r.y() + height / 11;
    const int flags = (leftPage ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;

    pen.setColor(engine.theme().ink);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int titleSize = int(height / 11 - d / 8);
    if (titleSize >= 1) {
        font.setPixelSize(titleSize);
        painter.setFont(font);
        // The weekday band reaches up into the title's line: the title's glyphs end a
        // twentieth of its size above the band.
        const qreal titleBottom = gridTop - d / 7 - engine.pen() / 2 - titleSize / 20.0;
        engine.drawWholeTitle(
                QRectF(r.x(), r.y(), width, qMin<qreal>(titleSize, titleBottom - r.y())),
                PageEngine::formatDate(engine.shownDate(), QStringLiteral("MMMM yyyy")), painter,
                flags);
        engine.reportTextLink(
                painter, QRectF(r.x(), r.y(), width, titleSize),
                PageEngine::formatDate(engine.shownDate(), QStringLiteral("MMMM yyyy")), flags, 1.0,
                LinkTarget::Up, engine.shownDate());
    }

    pen.setColor(engine.greys()[2]);
    painter.setPen(pen);
    painter.setBrush(QBrush(engine.greys()[2], Qt::SolidPattern));
    painter.drawRect(QRectF(r.x(), gridTop - d / 7, width, d / 8));

    pen.setColor(engine.theme().titleText);
    painter.setPen(pen);
    painter.setBrush(QBrush(engine.theme().titleText, Qt::SolidPattern));
    const int nameSize = int(d / 8);
    if (nameSize >= 1) {
        font.setPixelSize(nameSize);
        painter.setFont(font);
        for (int i = 0; i < 7; ++i)
            engine.drawWholeText(
                    QRectF(x0 + i * c, gridTop - d / 7, c, d / 8),
                    PageEngine::formatDate(engine.monthGridDate(i, 0), QStringLiteral("dddd")),
                    painter, Qt::AlignCenter);
    }

    pen.setColor(engine.theme().ink);
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
    painter.setBrush(QBrush(engine.theme().ink, Qt::SolidPattern));

    const int month = engine.shownDate().month();
    // Out-of-month cells first, so that in-month cells lie on top where they touch.
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 5; ++j) {
            if (engine.monthGridDate(i, j).month() != month)
                drawMonthCell(engine, painter, QRectF(x0 + i * c, gridTop + j * d, c, d),
                              engine.monthGridDate(i, j), false);
        }
    }
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 5; ++j) {
            if (engine.monthGridDate(i, j).month() == month)
                drawMonthCell(engine, painter, QRectF(x0 + i * c, gridTop + j * d, c, d),
                              engine.monthGridDate(i, j), true);
        }
        // A sixth week row shares the fifth row's cells with the dates seven days before it.
        if (engine.monthGridDate(i, 5).month() == month)
            engine.drawDayNumberBox(QRectF(x0 + i * c, gridTop + 4 * d, c, d),
                                    engine.monthGridDate(i, 5), painter, true);
    }
    engine.drawMonthGridEvents(painter, QPointF(x0, gridTop), QSizeF(c, d), 0, 7, 0, 0, 5, true);
    for (int j = 0; j < 5; ++j)
        engine.drawWeekNumber(painter, QRectF(r.x(), gridTop + j * d, numbers, d / 5),
                              engine.monthGridDate(0, j), Qt::AlignCenter);
    // The sixth week's number stands by the lower half of the fifth row, where its dates are.
    if (engine.monthGridDate(0, 5).month() == month)
        engine.drawWeekNumber(painter, QRectF(r.x(), gridTop + 4.5 * d, numbers, d / 5),
                              engine.monthGridDate(0, 5), Qt::AlignCenter);

    if (!wide) {
        const qreal top = gridTop + 5 * d + line / 2;
        pen.setColor(engine.theme().ink);
        painter.setPen(pen);
        painter.setFont(font);
        const QRectF header(r.x(), top, width, line);
        if (leftPage)
            engine.drawHeaderBandLeft(painter, header, PageEngine::tr("Monthly Notes"));
        else
            engine.drawHeaderBandRight(painter, header, PageEngine::tr("Monthly Notes"));
        if (engine.spacingUsable()) {
            qreal y = top + 1.5 * line;
            do {
                engine.drawTaskRow(painter, QRectF(r.x(), y, width, line), 3, false);
                y += line;
            } while (y + line <= r.y() + height);
        }
    }
    painter.setBrush(Qt::NoBrush);
}
