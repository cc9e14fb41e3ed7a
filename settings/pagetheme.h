// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PAGETHEME_H
#define PAGETHEME_H

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>

// The named colours every page routine draws with. The classic table holds the seven greys,
// white and black the pages were first drawn in, so its pages stay as they always were.
struct PageTheme
{
    enum class Name { Classic, Contrast, Colour, Dark };

    QColor page; // the paper, white boxes and whatever is erased
    QColor ink; // titles and outlines drawn black in the classic pages
    QColor text; // labels and numbers; grey 0
    QColor titleBar; // bars under titles and the header bands' dark end; grey 1
    QColor rule; // rules and the weekday bands; grey 2
    QColor lightRule; // task-row outlines; grey 3
    QColor shade; // shadows and day-name bars; grey 4
    QColor lightShade; // the bands of rows and cells; grey 5
    QColor weekendShade; // the palest shade; grey 6
    QColor titleText; // titles on bars, white in the classic pages
    QColor accent; // today's marks
    QColor gridBar; // the notes grid's summary bar, over the grid's rules
    qreal penScale = 1; // heavier rules for screens that wash thin lines out

    // The grey n of the classic pages as this theme draws it.
    std::array<QColor, 7> greys() const
    {
        return { text, titleBar, rule, lightRule, shade, lightShade, weekendShade };
    }

    // Whether any colour of the table is not a grey.
    bool hasColour() const;

    // The table of a theme; accent is the colour theme's (others ignore it).
    static PageTheme of(Name name, const QColor &accent = defaultAccent());
    static QColor defaultAccent() { return QColor(0x1f, 0x5f, 0xa8); }
    static QStringList names();
};

// The relative luminance of a colour, from 0 (black) to 1 (white).
qreal relativeLuminance(const QColor &colour);

// The contrast ratio of two colours by their relative luminance, from 1 to 21.
qreal contrastRatio(const QColor &a, const QColor &b);

#endif // PAGETHEME_H
