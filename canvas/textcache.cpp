// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/textcache.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextLine>

namespace {

// Lines are laid out as QPainter lays out unwrapped text: no width limit, trailing spaces
// counted.
constexpr qreal unlimitedWidth = 0x01000000;

ShapedText *shape(const QFont &font, const QString &text, QPaintDevice *device)
{
    auto *entry = new ShapedText;
    QTextLayout &layout = entry->layout;
    layout.setText(text);
    layout.setFont(device ? QFont(font, device) : font);
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(unlimitedWidth);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();

    entry->advance = QFontMetrics(font).horizontalAdvance(text);
    entry->lineAdvance = line.horizontalAdvance();
    entry->ascent = line.ascent();
    entry->descent = line.descent();
    entry->ink = QFontMetricsF(font).tightBoundingRect(text);
    return entry;
}

} // namespace

TextCache::TextCache()
    : entries(maxEntries)
{
}

TextCache::TextCache(const TextCache &)
    : TextCache()
{
}

TextCache &TextCache::operator=(const TextCache &other)
{
    if (this != &other)
        entries.clear();
    return *this;
}

const ShapedText &TextCache::shaped(const QFont &font, const QString &text, QPaintDevice *device)
{
    const Key key { font, device ? device->logicalDpiY() : 0, text };
    if (const ShapedText *cached = entries.object(key))
        return *cached;
    ShapedText *entry = shape(font, text, device);
    entries.insert(key, entry);
    return *entry;
}
