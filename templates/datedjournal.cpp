// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/datedjournal.h"

#include "canvas/pageengine.h"

#include <QPainter>

#include <cmath>

void drawDatedJournalPage(PageEngine &engine, QPainter &painter, bool leftPage,
                          JournalRuling ruling)
{
    const QFont font = engine.wordsFont();
    QPen pen = engine.paintPageWhite(painter);
    // Without a usable line height there is nothing to measure the page by: it stays white.
    if (!engine.spacingUsable()) {
        painter.setBrush(Qt::NoBrush);
        return;
    }
    const qreal l = engine.spacingDots();
    const QRectF r = engine.pageFrame(leftPage);
    const qreal rBottom = r.y() + r.height();
    QRectF b(r.x(), r.y() + 1.5 * l, r.width(), r.height() - 1.5 * l);
    if (ruling == JournalRuling::Grid) {
        b.setHeight(l * std::floor(b.height() / l));
        b.setWidth(l * std::floor(r.width() / l));
        b.moveLeft(r.x() + (r.width() - b.width()) / 2);
    }

    pen.setColor(engine.theme().ink);
    painter.setPen(pen);
    painter.setFont(font);

    const QRectF header(b.x(), r.y(), b.width(), l);
    const QString date
            = PageEngine::formatDate(engine.shownDate(), QStringLiteral("dddd d MMMM yyyy"));
    if (leftPage)
        engine.drawHeaderBandLeft(painter, header, date);
    else
        engine.drawHeaderBandRight(painter, header, date);
    engine.reportLink(painter, header, LinkTarget::Up, engine.shownDate());
    engine.drawDayEvents(painter, QRectF(b.x(), r.y() + l, b.width(), l / 2), QString(), 0,
                         engine.shownDate(), leftPage ? Qt::AlignLeft : Qt::AlignRight, 1,
                         PageEngine::EventKinds::AllDay, engine.greys()[0]);

    switch (ruling) {
    case JournalRuling::Lined:
        // The first row always, further ones while they end inside the content.
        for (int k = 0;; ++k) {
            const qreal y = r.y() + 1.5 * l + k * l;
            if (k > 0 && y + l > rBottom)
                break;
            engine.drawTaskRow(painter, QRectF(b.x(), y, b.width(), l), 3, false);
        }
        break;
    case JournalRuling::Grid:
        painter.drawRect(b);
        for (int k = 0;; ++k) {
            const qreal y = b.y() + k * l;
            if (k > 0 && y >= b.y() + b.height())
                break;
            painter.drawLine(QPointF(b.x(), y), QPointF(b.x() + b.width(), y));
        }
        for (int k = 0;; ++k) {
            const qreal x = b.x() + k * l;
            if (k > 0 && x >= b.x() + b.width())
                break;
            painter.drawLine(QPointF(x, b.y()), QPointF(x, b.y() + b.height()));
        }
        break;
    case JournalRuling::Plain:
        painter.drawRect(QRectF(b.x(), b.y() + b.height() - l, b.width(), l));
        break;
    }
    painter.setBrush(Qt::NoBrush);
}
