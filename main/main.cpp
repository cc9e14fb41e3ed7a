// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mywindow.h"
#include "settings/translation.h"
#include "settings/fonts.h"
#include "cli/batchexport.h"
#include "files/safefile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt warns on every start when XDG_RUNTIME_DIR is not set (as for root on a console) and then
// uses /tmp/runtime-<user>. Preparing that folder the same way first keeps the terminal quiet.
void prepareRuntimeDir()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray dir = QFile::encodeName(QDir::tempPath())
            + "/runtime-" + QByteArray::number(uint(getuid()));
    mkdir(dir.constData(), 0700);
    struct stat info {};
    if (stat(dir.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid()
        && (info.st_mode & 0777) == 0700)
        qputenv("XDG_RUNTIME_DIR", dir);
}

// The designer needs a display; without one Qt would abort with a page of text.
bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY")
            || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void setUpTranslation(QTranslator &translator, QTranslator &qtTranslator)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARAYS_VERSION));
    installCatalogues(translator, qtTranslator, QLocale::system().name(),
                      QCoreApplication::applicationDirPath());
}

// "tessarays --preset FILE" alone opens the designer with that settings file.
QString designerSettingsFile(const QStringList &arguments)
{
    const QString option = QStringLiteral("--preset");
    const QStringList given = arguments.mid(1);
    if (given.size() == 2 && given.at(0) == option)
        return given.at(1);
    if (given.size() == 1 && given.at(0).startsWith(option + QLatin1Char('=')))
        return given.at(0).mid(option.size() + 1);
    return QString();
}

// The arguments with their bytes kept, so that a file name that is not valid UTF-8 names the
// same file when written; Qt's own list would replace those bytes.
QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << decodeFileName(QByteArray(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    const QStringList arguments = argumentList(argc, argv);
    prepareRuntimeDir();
    QTranslator translator;
    QTranslator qtTranslator;

    // The command line draws no window: it needs no display unless a platform is asked for.
    const QString settingsFile = designerSettingsFile(arguments);
    if (settingsFile.isEmpty() && BatchExport::requested(arguments)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        setUpTranslation(translator, qtTranslator);
        installFontFallbacks();
        QTextStream out(stdout);
        QTextStream err(stderr);
        BatchExport command(out, err, isatty(fileno(stderr)));
        SaveInterruption::install();
        // Qt has taken out the options it handles.
        const int code = command.run(argumentList(argc, argv));
        // The save has stopped and said why; the program ends as the signal asks.
        if (const int number = SaveInterruption::signal()) {
            SaveInterruption::reset();
            ::raise(number);
        }
        return code;
    }

    if (!displayAvailable()) {
        QCoreApplication app(argc, argv);
        setUpTranslation(translator, qtTranslator);
        QTextStream err(stderr);
        err << QCoreApplication::applicationName() << ": "
            << BatchExport::tr("no display to open the designer on; to write pages without "
                               "one, add --export FILE")
            << '\n';
        return BatchExport::BadInput;
    }

    // The desktop matches the window to its entry, and so to its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSARAYS_APP_ID));
    QApplication app(argc, argv);
    setUpTranslation(translator, qtTranslator);
    installFontFallbacks();
    MyWindow window;
    window.restoreSettings();
    window.show();
    if (!settingsFile.isEmpty())
        window.loadSettings(settingsFile);
    return app.exec();
}
