// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/academicspread.h"

#include "canvas/pageengine.h"
#include "canvas/painting.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>

namespace {

QFont academicFont(const PageEngine &engine)
{
    if (!engine.settings().wordsFont.isEmpty())
        return engine.wordsFont();
    //: Font family of the academic calendar; a catalogue may name another.
    return QFont(PageEngine::tr("Blue Highway"));
}

// One day of the year grid, shaded light or dark, its number in the corner.
void drawAcademicDayCell(PageEngine &engine, QPainter &painter, const QRectF &r, const QDate &date,
                         bool lightShade)
{
    painter.save();
    painter.setFont(academicFont(engine));
    painter.setPen(QPen(QBrush { engine.greys()[0] }, engine.lineWidth(), Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QBrush(lightShade ? engine.greys()[6] : engine.greys()[4], Qt::SolidPattern));
    painter.drawRect(r);
    engine.drawFittedText(QRectF(r.x(), r.y(), r.width() / 8, r.height() / 4),
                          QString::number(date.day()), painter, flagsCentred, 0.9);
    engine.reportLink(painter, r, LinkTarget::Day, date);
    engine.drawEventMark(painter, r, date);
    painter.restore();
}

} // namespace

void drawAcademicSpread(PageEngine &engine, QPainter &painter, bool leftPage)
{
    painter.setFont(academicFont(engine));
    engine.paintPageWhite(painter);
    setPenColour(painter, engine.theme().ink);
    const QRectF frame = engine.pageFrame(leftPage);
    const qreal X = frame.x();
    const qreal Y = frame.y();
    const qreal W = frame.width();
    const qreal H = frame.height();
    const qreal t = H / 50;

    const QString yearFormat = PageEngine::tr("yyyy");
    QString title =
            PageEngine::translateIn("QObject", QT_TRANSLATE_NOOP("QObject", "Calendar Year "));
    if (engine.yearGridDate(6, 0).year() == engine.yearGridDate(0, 52).year())
        title += PageEngine::formatDate(engine.yearGridDate(6, 0), yearFormat);
    else
        title += PageEngine::formatDate(engine.yearGridDate(0, 0), yearFormat)
                + PageEngine::tr(" - ")
                + PageEngine::formatDate(engine.yearGridDate(6, 52), yearFormat);
    engine.drawTitleText(QRectF(X, Y, W, H / 20), title, painter,
                          (leftPage ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, 0.9);

    painter.setBrush(Qt::NoBrush);
    const qreal yb = Y + H / 20 + H / 400;
    const QRectF gradientBand(X, yb, W, t);
    QLinearGradient gradient(X, yb, X, yb + t);
    gradient.setColorAt(0, engine.greys()[5]);
    gradient.setColorAt(1, engine.greys()[0]);
    painter.fillRect(gradientBand, QBrush(gradient));
    painter.drawRect(gradientBand);

    const qreal yd = yb + 1.25 * t;
    const qreal w2 = W - 1.25 * t;
    const qreal x2 = leftPage ? X + 1.25 * t : X;
    painter.fillRect(QRectF(x2, yd, w2, t), engine.greys()[1]);

    const qreal yc = yd + 1.25 * t;
    const qreal gh = Y + H - yc;
    const qreal cw = w2 / 7;
    const qreal ch = gh / 27;
    painter.fillRect(QRectF(leftPage ? X : X + W - t, yc, t, gh), engine.greys()[1]);

    setPenColour(painter, engine.theme().titleText);
    painter.setBrush(QBrush(engine.theme().titleText, Qt::SolidPattern));
    const QString dayFormat = PageEngine::tr("dddd");
    for (int d = 0; d < 7; ++d)
        engine.drawFittedText(QRectF(x2 + d * w2 / 7, yd, w2 / 7, t),
                              PageEngine::formatDate(engine.yearGridDate(d, 0), dayFormat), painter,
                              flagsCentred, 0.9);

    // Six names spaced evenly along the bar, reading upwards on the left page and downwards on
    // the right; they do not follow the weeks in which the months begin.
    const QString monthFormat = PageEngine::tr("MMMM");
    for (int i = 0; i < 6; ++i) {
        painter.save();
        if (leftPage) {
            painter.translate(X, yc + (i + 1) * gh / 6);
            painter.rotate(-90);
        } else {
            painter.translate(X + W, yc + i * gh / 6);
            painter.rotate(90);
        }
        const QDate month = engine.shownDate().addMonths(leftPage ? i : i + 6);
        engine.drawFittedText(QRectF(0, 0, gh / 6, t), PageEngine::formatDate(month, monthFormat),
                              painter, flagsCentred, 0.9);
        engine.reportLink(painter, QRectF(0, 0, gh / 6, t), LinkTarget::Month, month);
        painter.restore();
    }

    // Week row 26 closes the left page and opens the right one.
    const int w0 = leftPage ? 0 : 26;
    for (int d = 0; d < 7; ++d) {
        for (int w = w0; w <= w0 + 26; ++w) {
            const QDate date = engine.yearGridDate(d, w);
            drawAcademicDayCell(engine, painter, QRectF(x2 + d * cw, yc + (w - w0) * ch, cw, ch),
                                date, date.month() % 2 == 1);
        }
    }
    painter.setBrush(Qt::NoBrush);
}
