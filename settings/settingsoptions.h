// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SETTINGSOPTIONS_H
#define SETTINGSOPTIONS_H

#include "settings/pagesettings.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

struct PrintSettings;

// The given options by name, without dashes: each option's values in the order given; a flag
// has none.
using OptionValues = QMap<QString, QStringList>;

// The page and print settings as option texts, the one form the command line, settings files
// and the designer's kept settings share ("paper" -> "a5", "margins" -> "0.25in").
class SettingsOptions
{
    Q_DECLARE_TR_FUNCTIONS(SettingsOptions)

public:
    // The option names of the page settings (settings files hold these), then those of the
    // print settings.
    static const QStringList &pageKeys();
    static const QStringList &printKeys();
    // Print options that are flags, given without a value.
    static const QStringList &flagKeys();

    // The option of a page or print setting, with its help text.
    static QCommandLineOption option(const QString &name);
    // The print settings' options: --duplex, --layout, --sheet, --sheet-size, --signature and
    // --crop-marks.
    static QList<QCommandLineOption> printOptions();

    // Options written "--name=value" or "--name" (as arguments() writes them) by name.
    static OptionValues fromArguments(const QStringList &arguments);
    // The values as arguments "--name=value", or "--name" for a set flag, in key order.
    static QStringList arguments(const OptionValues &values);

    // Reads the options into settings and print, starting from their start-up values; the
    // message of the first bad option, or an empty text. Dates not given are today's.
    static QString read(const OptionValues &options, PageSettings &settings,
                        PrintSettings &print);

    // The options that give settings and print back exactly. Lengths are written in inches
    // when inches is set, else in centimetres, where that is exact; a listed paper and a
    // standard ruling by their names.
    static OptionValues write(const PageSettings &settings, const PrintSettings &print,
                              bool inches);

    // The values of a choice option ("span", "week-start", "clock", "title-align",
    // "orientation", the standard "ruling" names) in the order of what they stand for.
    static QStringList choices(const QString &option);

    // Whether the margins leave content at least one line spacing high and one wide, the
    // least a ruled page can show.
    static bool marginsLeaveContent(const PageSettings &settings);
    // The margins cut down so that they leave exactly that much content: each pair (top and
    // bottom, inner and outer) that takes too much keeps its proportion, a pair that leaves
    // enough stays. Empty when the page itself is smaller than one line spacing.
    struct Margins
    {
        double topMm = 0;
        double bottomMm = 0;
        double innerMm = 0;
        double outerMm = 0;
    };
    static std::optional<Margins> largestFittingMargins(const PageSettings &settings);

    // The edits that turn a into b, letters compared without case.
    static int editDistance(const QString &a, const QString &b);

    // The message for a value an option does not take.
    static QString badValue(const QString &option, const QString &value, const QString &allowed);
};

#endif // SETTINGSOPTIONS_H
