#include "app/mywindow.h"
#include "app/translation.h"
#include "canvas/fonts.h"
#include "cli/batchexport.h"

#include <QApplication>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>

#include <unistd.h>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The command line draws no window, so it needs no display unless a platform is asked for.
    const bool batch = BatchExport::requested(arguments);
    if (batch && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTranslator translator;
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARAYS_VERSION));
    loadCatalogue(translator, QLocale::system().name(), QCoreApplication::applicationDirPath());
    QCoreApplication::installTranslator(&translator);
    installFontFallbacks();

    if (batch) {
        QTextStream out(stdout);
        QTextStream err(stderr);
        BatchExport command(out, err, isatty(fileno(stderr)));
        return command.run(QCoreApplication::arguments());
    }

    MyWindow window;
    window.show();
    return app.exec();
}
