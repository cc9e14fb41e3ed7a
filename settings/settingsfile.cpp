// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsfile.h"

#include "files/inputfile.h"
#include "files/safefile.h"
#include "settings/embeddedsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>

#include <cmath>

namespace {

const QString versionKey = QStringLiteral("version");
// The program that wrote the settings into a file of pages, and its version.
const QString programKey = QStringLiteral("program");

QString shownName(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// A JSON number as the command line would take it: whole numbers without a decimal point.
QString numberText(double number)
{
    if (std::floor(number) == number && std::abs(number) < 1e15)
        return QString::number(qint64(number));
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

QStringList absolutePaths(const QStringList &files)
{
    QStringList result;
    for (const QString &file : files)
        result << QFileInfo(file).absoluteFilePath();
    return result;
}

} // namespace

const QStringList &PresetFile::keys()
{
    static const QStringList names = SettingsOptions::pageKeys() + SettingsOptions::printKeys();
    return names;
}

bool PresetFile::read(const QString &fileName, PresetValues &values, QStringList &ignoredKeys,
                      QString &error)
{
    values.clear();
    ignoredKeys.clear();
    QFile file;
    QString reason;
    if (InputFile::open(file, fileName, &reason) != InputFile::Status::Opened) {
        error = tr("cannot read %1: %2").arg(shownName(fileName), reason);
        return false;
    }
    // A PDF this program wrote carries the settings it was made with.
    if (EmbeddedSettings::isPdf(file.peek(8))) {
        file.close();
        QByteArray json;
        error = EmbeddedSettings::readPdf(fileName, &json);
        return error.isEmpty() && parse(json, fileName, values, ignoredKeys, error);
    }
    // Read no further than a settings file can be: a device such as /dev/zero never ends.
    const QByteArray contents = file.read(largestFile + 1);
    if (contents.size() > largestFile) {
        error = tr("%1 is not a settings file: it is larger than %2 KB")
                        .arg(shownName(fileName))
                        .arg(largestFile / 1024);
        return false;
    }
    return parse(contents, fileName, values, ignoredKeys, error);
}

bool PresetFile::parse(const QByteArray &contents, const QString &fileName, PresetValues &values,
                       QStringList &ignoredKeys, QString &error)
{
    values.clear();
    ignoredKeys.clear();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(contents, &parseError);
    if (document.isNull() || !document.isObject()) {
        error = tr("%1 is not a settings file: %2")
                        .arg(shownName(fileName),
                             document.isNull() ? parseError.errorString()
                                               : tr("a JSON object was expected"));
        return false;
    }

    const auto refuse = [&values, &error](const QString &message) {
        error = message;
        values.clear();
        return false;
    };
    const QJsonObject object = document.object();
    const QJsonValue fileVersion = object.value(versionKey);
    const double number = fileVersion.toDouble(-1);
    if (!fileVersion.isDouble() || number < 1 || std::floor(number) != number) {
        error = tr("%1 is not a settings file: it has no version number").arg(shownName(fileName));
        return false;
    }
    if (number > version) {
        error = tr("%1 is a settings file of version %2; this program reads version %3")
                        .arg(shownName(fileName), numberText(number))
                        .arg(version);
        return false;
    }

    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == versionKey || it.key() == programKey)
            continue;
        if (!keys().contains(it.key())) {
            ignoredKeys << it.key();
            continue;
        }
        const bool flag = SettingsOptions::flagKeys().contains(it.key());
        const bool list =
                it.key() == QLatin1String("events") || it.key() == QLatin1String("holidays");
        if (flag && it.value().isBool()) {
            if (it.value().toBool())
                values.insert(it.key(), QStringList());
        } else if (list && it.value().isArray()) {
            QStringList texts;
            for (const QJsonValue &item : it.value().toArray()) {
                if (!item.isString())
                    break;
                texts << item.toString();
            }
            if (texts.size() != it.value().toArray().size())
                return refuse(tr("%1: the value of \"%2\" is not a list of texts")
                                      .arg(shownName(fileName), it.key()));
            // Calendar files named without a folder are beside the settings file.
            const QDir folder = QFileInfo(fileName).absoluteDir();
            for (QString &text : texts) {
                if (it.key() == QLatin1String("events"))
                    text = folder.filePath(text);
            }
            values.insert(it.key(), texts);
        } else if (!flag && it.value().isString()) {
            values.insert(it.key(), QStringList { it.value().toString() });
        } else if (!flag && it.value().isDouble()) {
            values.insert(it.key(), QStringList { numberText(it.value().toDouble()) });
        } else {
            return refuse(flag ? tr("%1: the value of \"%2\" is not true or false")
                                         .arg(shownName(fileName), it.key())
                               : tr("%1: the value of \"%2\" is not text or a number")
                                         .arg(shownName(fileName), it.key()));
        }
    }
    return true;
}

QJsonObject PresetFile::toObject(const PresetValues &values)
{
    QJsonObject object;
    object.insert(versionKey, version);
    for (const QString &key : keys()) {
        const auto found = values.constFind(key);
        if (found == values.cend())
            continue;
        if (SettingsOptions::flagKeys().contains(key))
            object.insert(key, true);
        else if (key == QLatin1String("events"))
            object.insert(key, QJsonArray::fromStringList(absolutePaths(*found)));
        else if (key == QLatin1String("holidays"))
            object.insert(key, QJsonArray::fromStringList(*found));
        else if (!found->isEmpty())
            object.insert(key, found->last());
    }
    return object;
}

QByteArray PresetFile::embeddedJson(const PresetValues &values)
{
    QJsonObject object = toObject(values);
    object.insert(programKey,
                  QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(),
                                              QCoreApplication::applicationVersion()));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool PresetFile::write(const QString &fileName, const PresetValues &values, QString &error)
{
    const QJsonObject object = toObject(values);
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // What read() would refuse is not written.
    if (bytes.size() > largestFile) {
        error = tr("cannot write %1: the settings take %2 KB, more than a settings file may "
                   "hold (%3 KB)")
                        .arg(shownName(fileName))
                        .arg((bytes.size() + 1023) / 1024)
                        .arg(largestFile / 1024);
        return false;
    }
    // Written like an export: in full or not at all, and through to a device or a pipe.
    SafeOutputFile file(fileName);
    if (!file.open()) {
        error = tr("cannot write %1: %2").arg(shownName(fileName), file.errorString());
        return false;
    }
    file.device()->write(bytes);
    if (!file.commit()) {
        error = tr("cannot write %1: %2").arg(shownName(fileName), file.errorString());
        return false;
    }
    return true;
}

QStringList PresetFile::arguments(const PresetValues &values)
{
    return SettingsOptions::arguments(values);
}

QString PresetFile::ignoredMessage(const QString &fileName, const QStringList &ignoredKeys)
{
    // A long list is named by its first few, so that the message stays one readable line.
    constexpr int named = 5;
    if (ignoredKeys.size() <= named)
        return tr("%1: unknown settings ignored: %2")
                .arg(shownName(fileName), ignoredKeys.join(QStringLiteral(", ")));
    return tr("%1: %2 unknown settings ignored, the first: %3")
            .arg(shownName(fileName))
            .arg(ignoredKeys.size())
            .arg(ignoredKeys.mid(0, named).join(QStringLiteral(", ")));
}
