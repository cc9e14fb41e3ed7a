// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"

#include "settings/pagelanguage.h"

#include <QLocale>
#include <QPainter>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

QRectF PageEngine::pageFrame(bool leftPage) const
{
    if (leftPage)
        return marginRect;
    // Mirrored about the page's vertical centre line: the inner margin stays at the spine.
    return QRectF(pageRect.width() - marginRect.width() - marginRect.x(), marginRect.y(),
                  marginRect.width(), marginRect.height());
}

bool PageEngine::spacingUsable() const
{
    return std::isfinite(lineSpacingDots) && lineSpacingDots > 0;
}

QString PageEngine::hourLabel(const QTime &time) const
{
    switch (apptTimeType) {
    case 1:
        return formatTime(time, QStringLiteral("h a")).section(QLatin1Char(' '), 0, 0);
    case 2:
        return formatTime(time, QStringLiteral("H"));
    default:
        return QString();
    }
}

int PageEngine::hourRangeRows(qreal room, qreal minRow) const
{
    if (current.firstHour < 0 || !(minRow > 0))
        return 0;
    const int wanted = (current.lastHour - current.firstHour) * 60 / current.hourStep + 1;
    const int fits = std::max(int(room / minRow), 0);
    hourRoom = hourRoom < 0 ? fits : std::min(hourRoom, fits);
    return std::min(wanted, fits);
}

int PageEngine::takeHourRoom()
{
    return std::exchange(hourRoom, -1);
}

QTime PageEngine::hourRangeTime(int row) const
{
    return QTime(current.firstHour, 0).addSecs(60 * row * current.hourStep);
}

QString PageEngine::hourRangeLabel(int row) const
{
    const QTime time = hourRangeTime(row);
    return time.minute() == 0 ? hourLabel(time) : QStringLiteral(":30");
}

QPen PageEngine::paintPageWhite(QPainter &painter) const
{
    const QBrush white(pageTheme.page, Qt::SolidPattern);
    const QPen pen(white, lineWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(white);
    // What the routines erase takes the page's colour.
    painter.setBackground(white);
    painter.drawRect(pageRect);
    return pen;
}

namespace {

QLocale pageLocale()
{
    const PageLanguage *active = PageLanguage::active();
    return active ? active->locale() : QLocale();
}

// Whether a date format shows the day of the month ("d" or "dd" outside quotes).
bool showsDayOfMonth(const QString &format)
{
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        if (!quoted && c == QLatin1Char('d') && run <= 2)
            return true;
        i += run;
    }
    return false;
}


// A date format cut into its fields (runs of one letter outside quotes) and the literal text
// between them (quotes kept), in turn.
struct FormatPiece
{
    QString text;
    QChar field; // the field's letter, or null for literal text
};

std::vector<FormatPiece> formatPieces(const QString &format)
{
    std::vector<FormatPiece> pieces;
    const auto literal = [&pieces](const QString &text) {
        if (!pieces.empty() && pieces.back().field.isNull())
            pieces.back().text += text;
        else
            pieces.push_back({ text, QChar() });
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            const qsizetype close = format.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype end = close < 0 ? format.size() : close + 1;
            literal(format.mid(i, end - i));
            i = end;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        if (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y'))
            pieces.push_back({ format.mid(i, run), c });
        else
            literal(format.mid(i, run));
        i += run;
    }
    return pieces;
}

// The field a piece of an English page format stands for: 'w' weekday, 'd' day, 'M' month,
// 'y' year; null for literal text.
QChar fieldKind(const FormatPiece &piece)
{
    if (piece.field == QLatin1Char('d'))
        return piece.text.size() >= 3 ? QLatin1Char('w') : QLatin1Char('d');
    return piece.field;
}

} // namespace

QString PageEngine::localDateFormat(const QLocale &locale, const QString &format)
{
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return format;
    // Only a date that names its day and month has an order and punctuation of its own.
    const std::vector<FormatPiece> english = formatPieces(format);
    std::map<QChar, QString> wanted;
    for (const FormatPiece &piece : english) {
        if (!piece.field.isNull())
            wanted[fieldKind(piece)] = piece.text;
    }
    if (!wanted.count(QLatin1Char('d')) || !wanted.count(QLatin1Char('M'))
        || wanted.at(QLatin1Char('M')).size() < 3)
        return format;
    // The locale's long date, its names as long or short as the English form has them and
    // without the fields that form leaves out, each with the text that leads to it.
    QString local;
    QString pending;
    bool first = true;
    for (const FormatPiece &piece : formatPieces(locale.dateFormat(QLocale::LongFormat))) {
        if (piece.field.isNull()) {
            pending += piece.text;
            continue;
        }
        const QChar kind = fieldKind(piece);
        if (!wanted.count(kind)) {
            pending.clear();
            continue;
        }
        local += (first ? QString() : pending)
                + (kind == QLatin1Char('d') ? piece.text : wanted.at(kind));
        pending.clear();
        first = false;
    }
    // The English form's own text at its ends, where the page joins it to other text.
    const QString lead = english.front().field.isNull() ? english.front().text : QString();
    const QString tail = english.back().field.isNull() ? english.back().text : QString();
    return lead + local + tail;
}

QString PageEngine::formatDate(const QDate &date, const QString &givenFormat)
{
    const QLocale locale = pageLocale();
    const QString format = localDateFormat(locale, givenFormat);
    // Qt names every long month in the form that goes with a day ("1 stycznia"); a month named
    // without its day, as in a heading, takes the form that stands alone ("styczeń 2027").
    if (!format.contains(QLatin1String("MMMM")) || showsDayOfMonth(format))
        return locale.toString(date, format);
    QString name = locale.standaloneMonthName(date.month(), QLocale::LongFormat);
    name.replace(QLatin1Char('\''), QLatin1String("''"));
    QString standalone = format;
    standalone.replace(QLatin1String("MMMM"), QLatin1Char('\'') + name + QLatin1Char('\''));
    return locale.toString(date, standalone);
}

QString PageEngine::formatTime(const QTime &time, const QString &format)
{
    return pageLocale().toString(time, format);
}
