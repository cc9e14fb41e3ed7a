// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TEXTCACHE_H
#define TEXTCACHE_H

#include <QCache>
#include <QFont>
#include <QHashFunctions>
#include <QRectF>
#include <QString>
#include <QTextLayout>

class QPaintDevice;

// One line of text shaped once for a font on a device, with the measures the page routines
// place it by.
struct ShapedText
{
    QTextLayout layout; // one line at (0, 0), glyphs kept for drawing
    int advance = 0; // QFontMetrics::horizontalAdvance, the width texts are condensed by
    qreal lineAdvance = 0; // advance of the laid-out line, including trailing spaces
    qreal ascent = 0;
    qreal descent = 0;
    QRectF ink; // the glyphs' tight bounds, relative to the start of the baseline
};

// A bounded cache of shaped lines keyed by font, device resolution and text. Drawing a
// cached line gives the same glyphs at the same places as shaping it afresh. Each engine
// owns one and uses it on its own thread: a copy starts empty, so a copied engine can be
// handed to another thread.
class TextCache
{
public:
    TextCache();
    TextCache(const TextCache &);
    TextCache &operator=(const TextCache &);

    // The shaped line of text in font on device; valid until the next call.
    const ShapedText &shaped(const QFont &font, const QString &text, QPaintDevice *device);
    int size() const { return int(entries.size()); }

    static constexpr int maxEntries = 1024;

private:
    struct Key
    {
        QFont font;
        int dpi;
        QString text;

        bool operator==(const Key &other) const
        {
            return dpi == other.dpi && text == other.text && font == other.font;
        }
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.font, key.dpi, key.text);
        }
    };

    QCache<Key, ShapedText> entries;
};

#endif // TEXTCACHE_H
