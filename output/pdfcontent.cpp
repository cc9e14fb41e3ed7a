// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/pdfcontent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Shortens the numbers of a PDF content stream in one pass from input to output. The current byte
// decides how the next piece is copied, and only runs of regular characters are examined as
// numbers or operators. Numbers are written at once and also remembered as operands until an
// operator comes, because a text move has to take its two numbers back out of the output and write
// them anew from the running line position. If the pass gives up, the caller gets the original
// bytes instead of the partial output.
bool isWhite(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDelimiter(char c)
{
    // strchr() also finds the zero that ends its string, so without the first test a zero byte
    // would count as a delimiter as well as white space.
    return c != '\0' && std::strchr("()<>[]{}/%", c) != nullptr;
}

bool isRegular(char c)
{
    return !isWhite(c) && !isDelimiter(c);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether token is a number: an optional sign, digits and at most one point; and whether it
// has a point.
bool isNumber(const char *token, int length, bool *real)
{
    // Reads token[0] unchecked, so length must be at least 1; token() is entered only on a regular
    // character, which ensures it.
    int i = (token[0] == '-' || token[0] == '+') ? 1 : 0;
    bool point = false;
    bool digit = false;
    for (; i < length; ++i) {
        if (token[i] == '.' && !point)
            point = true;
        else if (isDigit(token[i]))
            digit = true;
        else
            return false;
    }
    *real = point;
    // A lone sign or point has no digit and is no number.
    return digit;
}

// value to decimals places, without trailing zeros, and 0 for what rounds to zero.
void appendNumber(QByteArray &out, double value, int decimals)
{
    char text[64];
    int size = std::snprintf(text, sizeof text, "%.*f", decimals, value);
    if (size <= 0 || size >= int(sizeof text)) {
        out.append("0");
        return;
    }
    // Zeros are cut only behind a point, so 12.50 becomes 12.5 and 3.00 becomes 3, while a whole
    // 100 would keep its zeros.
    if (std::strchr(text, '.')) {
        while (text[size - 1] == '0')
            --size;
        if (text[size - 1] == '.')
            --size;
    }
    // A small negative value such as -0.00001 prints as -0.0000 and is cut to -0 above.
    if (size == 2 && text[0] == '-' && text[1] == '0') {
        out.append('0');
        return;
    }
    out.append(text, size);
}

int decimalsFor(double value)
{
    return std::fabs(value) < 1 ? 4 : 2;
}

// The operands since the last operator: where each was written and its value as given.
struct Operand
{
    // Positions in the output, not in the input, with end one past the last byte. They hold only
    // until the output before them changes.
    qsizetype start;
    qsizetype end;
    double value;
};

class Shortener
{
public:
    explicit Shortener(const QByteArray &content)
        : data(content.constData()), size(qsizetype(content.size()))
    {
        out.reserve(content.size());
    }

    // False for a stream that cannot be rewritten.
    bool run()
    {
        while (i < size) {
            // The double bracket is tested before the single one; otherwise a dictionary would be
            // copied as a hexadecimal string up to its first closing bracket.
            const char c = data[i];
            if (c == '(')
                copyLiteralString();
            else if (c == '<' && i + 1 < size && data[i + 1] == '<')
                copy(2);
            else if (c == '<')
                copyUntilAfter('>');
            else if (c == '%')
                copyComment();
            else if (c == '/')
                copyName();
            else if (isRegular(c)) {
                if (!token())
                    return false;
            } else
                copy(1);
        }
        return true;
    }

    QByteArray out;

private:
    // Leaves the operands alone, since the white space between two numbers passes through here.
    void copy(qsizetype length)
    {
        out.append(data + i, std::min(length, size - i));
        i = std::min(i + length, size);
    }

    void copyLiteralString()
    {
        const qsizetype start = i++;
        int depth = 1;
        // Brackets nest, so (a(b)c) ends at the second closing one. A backslash skips the byte
        // after it, which keeps escaped brackets out of the count.
        while (i < size && depth > 0) {
            if (data[i] == '\\')
                ++i;
            else if (data[i] == '(')
                ++depth;
            else if (data[i] == ')')
                --depth;
            ++i;
        }
        // A backslash as the last byte moves i past the end.
        i = std::min(i, size);
        out.append(data + start, i - start);
        operands.clear();
    }

    void copyUntilAfter(char last)
    {
        const qsizetype start = i++;
        while (i < size && data[i] != last)
            ++i;
        if (i < size)
            ++i;
        out.append(data + start, i - start);
        operands.clear();
    }

    // Operands are kept, because a comment may stand between a move's numbers; rewriteMove()
    // carries it over with the text between them.
    void copyComment()
    {
        const qsizetype start = i;
        while (i < size && data[i] != '\n' && data[i] != '\r')
            ++i;
        out.append(data + start, i - start);
    }

    void copyName()
    {
        const qsizetype start = i++;
        while (i < size && isRegular(data[i]))
            ++i;
        out.append(data + start, i - start);
        operands.clear();
    }

    bool token()
    {
        const qsizetype start = i;
        while (i < size && isRegular(data[i]))
            ++i;
        const char *text = data + start;
        const int length = int(i - start);
        bool real = false;
        if (isNumber(text, length, &real)) {
            // The copy gives strtod() a terminated string that ends with the token.
            const double value = std::strtod(QByteArray(text, length).constData(), nullptr);
            const qsizetype at = out.size();
            if (real)
                appendNumber(out, value, decimalsFor(value));
            else
                out.append(text, length);
            operands.push_back({ at, out.size(), value });
            return true;
        }
        const QByteArray op(text, length);
        // Inline image data is not made of tokens.
        if (op == "BI")
            return false;
        // Both operators set a new starting place, so the given and the written position restart
        // together.
        if (op == "BT" || op == "Tm") {
            lineX = lineY = 0;
            writtenX = writtenY = 0;
        } else if ((op == "Td" || op == "TD") && operands.size() >= 2)
            rewriteMove();
        out.append(op);
        operands.clear();
        return true;
    }

    // Text moves are relative to the line before: each is written as the difference of the
    // rounded places, so that rounding does not add up along a line of glyphs.
    void rewriteMove()
    {
        const Operand x = operands[operands.size() - 2];
        const Operand y = operands.back();
        // Both pieces are copied out before truncate() drops them from the output.
        const QByteArray between = out.mid(x.end, y.start - x.end);
        const QByteArray after = out.mid(y.end);
        out.truncate(x.start);
        // Adds the value as read, not the shortened text that token() has already written.
        lineX += x.value;
        lineY += y.value;
        // Three moves of 0.334 reach 33, 67 and 100 hundredths and are written as 0.33, 0.34 and
        // 0.33, which add up to 1; rounded one by one they would give 0.99.
        const long long placeX = std::llround(lineX * 100);
        const long long placeY = std::llround(lineY * 100);
        appendNumber(out, double(placeX - writtenX) / 100, 2);
        out.append(between);
        appendNumber(out, double(placeY - writtenY) / 100, 2);
        out.append(after);
        writtenX = placeX;
        writtenY = placeY;
    }

    // Points into the caller's array, which must outlive this object.
    const char *data;
    qsizetype size;
    qsizetype i = 0;
    std::vector<Operand> operands;
    // The text line's place as given and as written, in hundredths, since BT or Tm.
    double lineX = 0;
    double lineY = 0;
    long long writtenX = 0;
    long long writtenY = 0;
};

} // namespace

QByteArray shortenContentNumbers(const QByteArray &content)
{
    Shortener shortener(content);
    return shortener.run() ? shortener.out : content;
}
