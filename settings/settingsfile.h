// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SETTINGSFILE_H
#define SETTINGSFILE_H

#include "settings/settingsoptions.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// The page and print settings by the command line's option names, each value written as the
// command line takes it ("paper" -> "a5", "margins" -> "0.25in").
using PresetValues = OptionValues;

// A settings file: a JSON object with a version number and one value per setting: text (or a
// number) for most, a list of texts for the calendar files, true for a print flag. The
// designer saves and opens it, and the command line reads it as options (--preset FILE) and
// writes it (--save-preset FILE). Version 1 files, which hold page settings only, still open.
class PresetFile
{
    Q_DECLARE_TR_FUNCTIONS(PresetFile)

public:
    static constexpr int version = 2;
    // The largest settings file read, in bytes: far above what every setting takes.
    static constexpr qint64 largestFile = 1024 * 1024;

    // The option names a settings file holds: every page and print setting of
    // SettingsOptions.
    static const QStringList &keys();

    // Reads fileName into values: a settings file, or a PDF this program wrote, which carries
    // the settings it was made with. Keys that are not settings are left out and named in
    // ignoredKeys. A file that cannot be read, is not a settings file, has a version this
    // program does not know, or a value of the wrong kind gives the message in error and
    // false.
    static bool read(const QString &fileName, PresetValues &values, QStringList &ignoredKeys,
                     QString &error);

    // The same for the contents of a settings file; fileName names it in messages, and
    // calendar files named without a folder are beside it.
    static bool parse(const QByteArray &contents, const QString &fileName, PresetValues &values,
                      QStringList &ignoredKeys, QString &error);

    // The settings of values as the compact JSON of a settings file that also names this
    // program and its version, for a file of pages to carry the settings that made it.
    static QByteArray embeddedJson(const PresetValues &values);

    // Writes the settings of values to fileName, replacing it only when complete.
    static bool write(const QString &fileName, const PresetValues &values, QString &error);

    // The values as options "--key=value" (or "--key" for a flag), in the order of keys().
    static QStringList arguments(const PresetValues &values);

    // The message for keys left out of a file.
    static QString ignoredMessage(const QString &fileName, const QStringList &ignoredKeys);

private:
    static QJsonObject toObject(const PresetValues &values);
};

#endif // SETTINGSFILE_H
