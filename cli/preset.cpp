/*
 * Carries settings between a JSON file and the command line, with PresetValues as the form in
 * between. read() checks the file and its version before it sorts the members into known values
 * and ignored keys, write() stores values under the current version, and arguments() turns them
 * into options. They all go by the list in keys(). Reading and writing report failure by returning
 * false with a message in error, while unknown keys are no failure and get their own text from
 * ignoredMessage().
 */
#include "cli/preset.h"

#include "output/safefile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>

#include <cmath>

namespace {

// Not in keys(), so the version never turns into an option.
const QString versionKey = QStringLiteral("version");

// For messages only; files are opened under the name as given.
QString shownName(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// A JSON number as the command line would take it: whole numbers without a decimal point.
QString numberText(double number)
{
    // 20.0 becomes "20" and 0.5 stays "0.5". The bound keeps the cast within qint64, and the 'f'
    // format below avoids exponents.
    if (std::floor(number) == number && std::abs(number) < 1e15)
        return QString::number(qint64(number));
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

} // namespace

const QStringList &PresetFile::keys()
{
    // A key is also the long option's name without its dashes, so a new entry must match an
    // existing option.
    static const QStringList names = {
        QStringLiteral("template"), QStringLiteral("from"),        QStringLiteral("to"),
        QStringLiteral("span"),     QStringLiteral("week-start"),  QStringLiteral("paper"),
        QStringLiteral("size"),     QStringLiteral("orientation"), QStringLiteral("margins"),
        QStringLiteral("ruling"),   QStringLiteral("line-width"),  QStringLiteral("first-appt"),
        QStringLiteral("clock"),    QStringLiteral("title"),       QStringLiteral("title-align"),
        QStringLiteral("locale"),
    };
    return names;
}

// After a failure values is empty, but ignoredKeys may still hold names met before the faulty
// member.
bool PresetFile::read(const QString &fileName, PresetValues &values, QStringList &ignoredKeys,
                      QString &error)
{
    values.clear();
    ignoredKeys.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = tr("cannot read %1: %2").arg(shownName(fileName), file.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A valid JSON array gets here without a parse error, hence the second message.
    if (document.isNull() || !document.isObject()) {
        error = tr("%1 is not a settings file: %2")
                        .arg(shownName(fileName),
                             document.isNull() ? parseError.errorString()
                                               : tr("a JSON object was expected"));
        return false;
    }

    const QJsonObject object = document.object();
    const QJsonValue fileVersion = object.value(versionKey);
    const double number = fileVersion.toDouble(-1);
    // A missing version, the text "1", 0 and 1.5 are all refused here.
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
        if (it.key() == versionKey)
            continue;
        // Checked before the value's type, so an unknown key holding a list does not fail the
        // file.
        if (!keys().contains(it.key())) {
            ignoredKeys << it.key();
            continue;
        }
        // 20 and "20" both arrive as "20"; true, null, lists and nested objects are errors.
        if (it.value().isString()) {
            values.insert(it.key(), it.value().toString());
        } else if (it.value().isDouble()) {
            values.insert(it.key(), numberText(it.value().toDouble()));
        } else {
            error = tr("%1: the value of \"%2\" is not text or a number")
                            .arg(shownName(fileName), it.key());
            // Drops what was read before the bad member, so that no half set of settings is left.
            values.clear();
            return false;
        }
    }
    return true;
}

bool PresetFile::write(const QString &fileName, const PresetValues &values, QString &error)
{
    QJsonObject object;
    object.insert(versionKey, version);
    // Walks keys() rather than values, so an entry outside the list is left out without a message.
    for (const QString &key : keys()) {
        if (values.contains(key))
            object.insert(key, values.value(key));
    }
    // Written like an export: in full or not at all, and through to a device or a pipe.
    SafeOutputFile file(fileName);
    if (!file.open()) {
        error = tr("cannot write %1: %2").arg(shownName(fileName), file.errorString());
        return false;
    }
    file.device()->write(QJsonDocument(object).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        error = tr("cannot write %1: %2").arg(shownName(fileName), file.errorString());
        return false;
    }
    return true;
}

QStringList PresetFile::arguments(const PresetValues &values)
{
    // One argument per setting, the value joined by "=": whatever the value holds, it
    // cannot become another option.
    QStringList result;
    // The options come out in the order of keys(), whatever their order in the file: template
    // first, locale last.
    for (const QString &key : keys()) {
        if (values.contains(key))
            result << QStringLiteral("--%1=%2").arg(key, values.value(key));
    }
    return result;
}

QString PresetFile::ignoredMessage(const QString &fileName, const QStringList &ignoredKeys)
{
    return tr("%1: unknown settings ignored: %2")
            .arg(shownName(fileName), ignoredKeys.join(QStringLiteral(", ")));
}
