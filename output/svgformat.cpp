// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/svgformat.h"

#include <QPainterPath>
#include <QPointF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace SvgFormat {

namespace {

    // Beyond this a scaled value no longer fits the integer formatting; such numbers only come
    // from broken geometry and are written in exponent form.
    constexpr double integerLimit = 9e15;

    // n / 10^decimals, trailing zeros of the fraction dropped, no zero before the point.
    void appendFixed(QByteArray &out, qint64 n, int decimals)
    {
        // Zero needs its own case: the loops below would strip all its decimals and then write no
        // digit at all.
        if (n == 0) {
            out += '0';
            return;
        }
        const bool negative = n < 0;
        // Negating in unsigned arithmetic also holds for the smallest qint64, whose positive
        // counterpart does not fit the signed type.
        quint64 u = negative ? quint64(0) - quint64(n) : quint64(n);
        // With two decimals, 1250 becomes 125 with one decimal and is written 12.5, while 300
        // loses both and is written 3. Stopping at zero decimals keeps the zeros of whole numbers
        // such as 10.
        while (decimals > 0 && u % 10 == 0) {
            u /= 10;
            --decimals;
        }
        char buffer[32];
        // Digits come out lowest first, so the buffer is filled from its end backwards. Twenty
        // digits, a point and a sign fit well within it.
        char *const end = buffer + sizeof buffer;
        char *p = end;
        // Runs a fixed number of times rather than until u is zero, which keeps the zeros after
        // the point: 5 with two decimals gives .05.
        for (int i = 0; i < decimals; ++i) {
            *--p = char('0' + u % 10);
            u /= 10;
        }
        if (decimals > 0)
            *--p = '.';
        while (u != 0) {
            *--p = char('0' + u % 10);
            u /= 10;
        }
        if (negative)
            *--p = '-';
        out.append(p, end - p);
    }

    // Turns a coordinate into whole hundredths, 1.236 into 124, so that the path writers can
    // subtract positions exactly.
    qint64 hundredths(double value)
    {
        const double scaled = value * 100;
        // The test is negated so that NaN, for which every comparison is false, lands here too and
        // never reaches llround.
        if (!(std::abs(scaled) < integerLimit))
            return 0;
        return std::llround(scaled);
    }

    // Writes a coordinate of path data: a space before it unless its minus sign separates it.
    struct PathWriter
    {
        QByteArray &out;
        // The command that a further set of numbers would continue. Callers overwrite it where SVG
        // itself changes the implied command, as after a moveto.
        char last = 0;
        // True when the text so far ends in a number, so that a following digit would run into it.
        bool separate = false;

        void command(char c)
        {
            // A repeated command letter is left out. Lines by (5, 5) and (3, -2) become l5 5 3-2.
            if (c == last) {
                separate = true;
                return;
            }
            out += c;
            last = c;
            separate = false;
        }
        void number(qint64 value)
        {
            if (separate && value >= 0)
                out += ' ';
            appendFixed(out, value, 2);
            separate = true;
        }
        // A straight line by (dx, dy), as h or v where it is level or upright.
        void lineBy(qint64 dx, qint64 dy)
        {
            // A step of zero both ways also ends up here and is written as h0, so the segment is
            // not lost.
            if (dy == 0) {
                command('h');
                number(dx);
            } else if (dx == 0) {
                command('v');
                number(dy);
            } else {
                command('l');
                number(dx);
                number(dy);
            }
        }
    };

} // namespace

void appendNumber(QByteArray &out, double value, int decimals)
{
    static constexpr double scales[] = { 1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6 };
    // Keeps the index inside the table of scales.
    decimals = qBound(0, decimals, 6);
    const double scaled = value * scales[decimals];
    // Catches NaN and infinities as well as huge values. Only the finite ones are written in
    // exponent form; the others become 0, since SVG has no notation for them.
    if (!(std::abs(scaled) < integerLimit)) {
        out += std::isfinite(value) ? QByteArray::number(value, 'g', 15) : QByteArray("0");
        return;
    }
    // Rounding happens before the sign is looked at, so -.004 with two decimals gives 0 and not
    // -0.
    appendFixed(out, std::llround(scaled), decimals);
}

void appendAttribute(QByteArray &out, const char *name, double value, int decimals)
{
    out += ' ';
    out += name;
    out += "=\"";
    appendNumber(out, value, decimals);
    out += '"';
}

void appendReference(QByteArray &out, char prefix, int id)
{
    out += "url(#";
    out += prefix;
    out += QByteArray::number(id);
    out += ')';
}

void appendColour(QByteArray &out, QRgb colour)
{
    static constexpr char hex[] = "0123456789abcdef";
    const int channels[] = { qRed(colour), qGreen(colour), qBlue(colour) };
    out += '#';
    // The short form needs both hex digits of every channel to be equal: ff8800 becomes #f80, but
    // ff8810 is written in full.
    const bool shortForm = std::all_of(std::begin(channels), std::end(channels),
                                       [](int c) { return c >> 4 == (c & 15); });
    for (int c : channels) {
        out += hex[c >> 4];
        if (!shortForm)
            out += hex[c & 15];
    }
}

void appendEscaped(QByteArray &out, QStringView text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r')
                    out += char(c);
                break;
            }
        } else if (c < 0x800) {
            // Two bytes: U+00E9 becomes c3 a9.
            out += char(0xc0 | (c >> 6));
            out += char(0x80 | (c & 0x3f));
        } else if (QChar::isHighSurrogate(c)) {
            // A pair makes one character of four bytes, and its second half is skipped here. A
            // high surrogate without its partner writes nothing.
            if (i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
                const char32_t u = QChar::surrogateToUcs4(c, text[i + 1].unicode());
                ++i;
                out += char(0xf0 | (u >> 18));
                out += char(0x80 | ((u >> 12) & 0x3f));
                out += char(0x80 | ((u >> 6) & 0x3f));
                out += char(0x80 | (u & 0x3f));
            }
        } else if (!QChar::isLowSurrogate(c) && c != 0xfffe && c != 0xffff) {
            // Three bytes: U+20AC becomes e2 82 ac.
            out += char(0xe0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3f));
            out += char(0x80 | (c & 0x3f));
        }
    }
}

void appendPathData(QByteArray &out, const QPainterPath &path)
{
    PathWriter writer { out };
    qint64 x = 0;
    qint64 y = 0;
    const int count = path.elementCount();
    int i = 0;
    // Each pass writes one subpath, the elements from i up to the next moveto.
    while (i < count) {
        int end = i + 1;
        while (end < count && path.elementAt(end).type != QPainterPath::MoveToElement)
            ++end;
        const QPainterPath::Element &first = path.elementAt(i);
        const QPainterPath::Element &last = path.elementAt(end - 1);
        // Compares the exact coordinates, not the rounded ones, so ends that merely round to the
        // same hundredth stay open. A lone moveto does not count as closed.
        const bool closed = end - 1 > i && first.x == last.x && first.y == last.y;

        const qint64 startX = hundredths(first.x);
        const qint64 startY = hundredths(first.y);
        writer.command('m');
        writer.number(startX - x);
        writer.number(startY - y);
        // Pairs after a moveto are linetos.
        writer.last = 'l';
        x = startX;
        y = startY;
        for (int k = i + 1; k < end;) {
            const QPainterPath::Element &e = path.elementAt(k);
            // A curve takes three elements: two control points and the end point. All three are
            // written relative to the point where the curve starts, so x and y move only after the
            // last.
            if (e.type == QPainterPath::CurveToElement && k + 2 < end) {
                writer.command('c');
                for (int j = 0; j < 3; ++j) {
                    const QPainterPath::Element &p = path.elementAt(k + j);
                    writer.number(hundredths(p.x) - x);
                    writer.number(hundredths(p.y) - y);
                }
                const QPainterPath::Element &p = path.elementAt(k + 2);
                x = hundredths(p.x);
                y = hundredths(p.y);
                k += 3;
                continue;
            }
            ++k;
            // The closing line is drawn by the close command.
            if (closed && k == end && e.type == QPainterPath::LineToElement)
                break;
            // Points at 0, .333, .666 and 1 round to 0, 33, 67 and 100 hundredths, giving steps of
            // 33, 34 and 33 that still add up to 1.
            const qint64 nx = hundredths(e.x);
            const qint64 ny = hundredths(e.y);
            writer.lineBy(nx - x, ny - y);
            x = nx;
            y = ny;
        }
        if (closed) {
            writer.command('z');
            writer.last = 'z';
            // The close command takes the current point back to the start of the subpath, and the
            // next relative moveto counts from there.
            x = startX;
            y = startY;
        }
        i = end;
    }
}

void appendPolylineData(QByteArray &out, const QPointF *points, int count, bool close)
{
    PathWriter writer { out };
    qint64 x = 0;
    qint64 y = 0;
    for (int i = 0; i < count; ++i) {
        const qint64 nx = hundredths(points[i].x());
        const qint64 ny = hundredths(points[i].y());
        if (i == 0) {
            writer.command('m');
            writer.number(nx);
            writer.number(ny);
            writer.last = 'l';
        } else {
            writer.lineBy(nx - x, ny - y);
        }
        x = nx;
        y = ny;
    }
    if (close && count > 0)
        out += 'z';
}

void appendDotsData(QByteArray &out, const QPointF *points, int count)
{
    PathWriter writer { out };
    qint64 x = 0;
    qint64 y = 0;
    for (int i = 0; i < count; ++i) {
        const qint64 nx = hundredths(points[i].x());
        const qint64 ny = hundredths(points[i].y());
        writer.command('m');
        writer.number(nx - x);
        writer.number(ny - y);
        out += "h0";
        // If this stayed m, the next moveto would lose its letter and its numbers would be read as
        // a line. Dots at (1, 1) and (3, 1) give m1 1h0m2 0h0.
        writer.last = 'h';
        x = nx;
        y = ny;
    }
}

void appendMatrix(QByteArray &out, const QTransform &t)
{
    out += "matrix(";
    // The linear part multiplies coordinates, so its rounding error grows with them: half a
    // millionth moves a point at 10000 by .005, within the rounding of the translation.
    appendNumber(out, t.m11(), 6);
    out += ' ';
    appendNumber(out, t.m12(), 6);
    out += ' ';
    appendNumber(out, t.m21(), 6);
    out += ' ';
    appendNumber(out, t.m22(), 6);
    out += ' ';
    appendNumber(out, t.dx());
    out += ' ';
    appendNumber(out, t.dy());
    out += ')';
}

} // namespace SvgFormat
