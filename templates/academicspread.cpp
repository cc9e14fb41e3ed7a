#include "canvas/painting.h"
#include "canvas/pageengine.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>

void PageEngine::drawAcademicSpread(QPainter &painter, bool leftPage)
{
    //: Font family of the academic calendar; a catalogue may name another.
    painter.setFont(QFont(tr("Blue Highway")));
    paintPageWhite(painter);
    setPenColour(painter, Qt::black);
    const QRectF frame = pageFrame(leftPage);
    const qreal X = frame.x();
    const qreal Y = frame.y();
    const qreal W = frame.width();
    const qreal H = frame.height();
    const qreal t = H / 50;

    const QString yearFormat = tr("yyyy");
    QString title = QCoreApplication::translate("QObject", "Calendar Year ");
    if (yearGrid[6][0].year() == yearGrid[0][52].year())
        title += formatDate(yearGrid[6][0], yearFormat);
    else
        title += formatDate(yearGrid[0][0], yearFormat) + tr(" - ")
                + formatDate(yearGrid[6][52], yearFormat);
    drawFittedText(QRectF(X, Y, W, H / 20), title, painter,
                   (leftPage ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, 0.9);

    painter.setBrush(Qt::NoBrush);
    const qreal yb = Y + H / 20 + H / 400;
    const QRectF gradientBand(X, yb, W, t);
    QLinearGradient gradient(X, yb, X, yb + t);
    gradient.setColorAt(0, greyPalette[5]);
    gradient.setColorAt(1, greyPalette[0]);
    painter.fillRect(gradientBand, QBrush(gradient));
    painter.drawRect(gradientBand);

    const qreal yd = yb + 1.25 * t;
    const qreal w2 = W - 1.25 * t;
    const qreal x2 = leftPage ? X + 1.25 * t : X;
    painter.fillRect(QRectF(x2, yd, w2, t), greyPalette[1]);

    const qreal yc = yd + 1.25 * t;
    const qreal gh = Y + H - yc;
    const qreal cw = w2 / 7;
    const qreal ch = gh / 27;
    painter.fillRect(QRectF(leftPage ? X : X + W - t, yc, t, gh), greyPalette[1]);

    setPenColour(painter, Qt::white);
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    const QString dayFormat = tr("dddd");
    for (int d = 0; d < 7; ++d)
        drawFittedText(QRectF(x2 + d * w2 / 7, yd, w2 / 7, t),
                       formatDate(yearGrid[d][0], dayFormat), painter, flagsCentred, 0.9);

    // Six names spaced evenly along the bar, reading upwards on the left page and downwards on
    // the right; they do not follow the weeks in which the months begin.
    const QString monthFormat = tr("MMMM");
    for (int i = 0; i < 6; ++i) {
        painter.save();
        if (leftPage) {
            painter.translate(X, yc + (i + 1) * gh / 6);
            painter.rotate(-90);
        } else {
            painter.translate(X + W, yc + i * gh / 6);
            painter.rotate(90);
        }
        const QDate month = currentDate.addMonths(leftPage ? i : i + 6);
        drawFittedText(QRectF(0, 0, gh / 6, t), formatDate(month, monthFormat), painter,
                       flagsCentred, 0.9);
        reportLink(painter, QRectF(0, 0, gh / 6, t), LinkTarget::Month, month);
        painter.restore();
    }

    // Week row 26 closes the left page and opens the right one.
    const int w0 = leftPage ? 0 : 26;
    for (int d = 0; d < 7; ++d) {
        for (int w = w0; w <= w0 + 26; ++w) {
            const QDate &date = yearGrid[d][w];
            drawAcademicDayCell(painter, QRectF(x2 + d * cw, yc + (w - w0) * ch, cw, ch), date,
                                date.month() % 2 == 1);
        }
    }
    painter.setBrush(Qt::NoBrush);
}

void PageEngine::drawAcademicDayCell(QPainter &painter, const QRectF &r, const QDate &date,
                                     bool lightShade)
{
    painter.save();
    //: Font family of the academic calendar; a catalogue may name another.
    painter.setFont(QFont(tr("Blue Highway")));
    painter.setPen(QPen(QBrush { greyPalette[0] }, penWidth, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(QBrush(lightShade ? greyPalette[6] : greyPalette[4], Qt::SolidPattern));
    painter.drawRect(r);
    drawFittedText(QRectF(r.x(), r.y(), r.width() / 8, r.height() / 4),
                   QString::number(date.day()), painter, flagsCentred, 0.9);
    reportLink(painter, r, LinkTarget::Day, date);
    drawEventMark(painter, r, date);
    painter.restore();
}
