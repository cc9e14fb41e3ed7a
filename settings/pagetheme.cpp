// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/pagetheme.h"

#include <cmath>

namespace {

QColor grey(int level)
{
    return QColor(level, level, level, 255);
}

qreal channel(qreal value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// colour mixed with white, share parts of colour.
QColor tint(const QColor &colour, qreal share)
{
    return QColor::fromRgbF(float(1 - share * (1 - colour.redF())),
                            float(1 - share * (1 - colour.greenF())),
                            float(1 - share * (1 - colour.blueF())));
}

// colour made darker, keeping its hue, until text reads on it at the ratio asked.
QColor darkenedFor(QColor colour, const QColor &text, qreal ratio)
{
    for (int step = 0; step < 40 && contrastRatio(colour, text) < ratio; ++step)
        colour = colour.darker(110);
    return colour;
}

} // namespace

qreal relativeLuminance(const QColor &colour)
{
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
            + 0.0722 * channel(colour.blueF());
}

qreal contrastRatio(const QColor &a, const QColor &b)
{
    const qreal la = relativeLuminance(a);
    const qreal lb = relativeLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

bool PageTheme::hasColour() const
{
    for (const QColor &colour : { page, ink, text, titleBar, rule, lightRule, shade, lightShade,
                                  weekendShade, titleText, accent, gridBar }) {
        const QRgb rgb = colour.rgb();
        if (qRed(rgb) != qGreen(rgb) || qGreen(rgb) != qBlue(rgb))
            return true;
    }
    return false;
}

QStringList PageTheme::names()
{
    return { QStringLiteral("classic"), QStringLiteral("contrast"), QStringLiteral("colour"),
             QStringLiteral("dark") };
}

PageTheme PageTheme::of(Name name, const QColor &accent)
{
    PageTheme theme;
    theme.page = Qt::white;
    theme.ink = Qt::black;
    theme.titleText = Qt::white;
    theme.text = grey(20);
    theme.titleBar = grey(89);
    theme.rule = grey(140);
    theme.lightRule = grey(179);
    theme.shade = grey(207);
    theme.lightShade = grey(240);
    theme.weekendShade = grey(245);
    theme.accent = grey(207);
    theme.gridBar = QColor(0, 0, 0, 120);
    switch (name) {
    case Name::Classic:
        break;
    case Name::Contrast:
        theme.text = grey(0);
        theme.titleBar = grey(40);
        theme.rule = grey(70);
        theme.lightRule = grey(100);
        // Dark enough for the neighbouring months' days drawn in it to read at 3:1.
        theme.shade = grey(148);
        theme.lightShade = grey(215);
        theme.weekendShade = grey(225);
        theme.accent = grey(170);
        theme.gridBar = theme.rule;
        break;
    case Name::Colour: {
        const QColor bar = darkenedFor(accent.toRgb(), theme.titleText, 4.5);
        theme.titleBar = bar;
        theme.rule = darkenedFor(tint(bar, 0.75), theme.titleText, 4.5);
        theme.accent = tint(bar, 0.3);
        theme.weekendShade = tint(bar, 0.08);
        theme.shade = grey(148);
        theme.gridBar = theme.rule;
        break;
    }
    case Name::Dark:
        // The bars are light and the titles on them dark: the day numbers and week numbers
        // drawn in the bars' greys read on the dark page as the titles read on the bars.
        theme.page = grey(30);
        theme.ink = grey(240);
        theme.text = grey(245);
        theme.titleText = grey(30);
        theme.titleBar = grey(170);
        theme.rule = grey(150);
        theme.lightRule = grey(92);
        theme.shade = grey(108);
        theme.lightShade = grey(48);
        theme.weekendShade = grey(42);
        theme.accent = grey(84);
        theme.gridBar = theme.rule;
        break;
    }
    return theme;
}
