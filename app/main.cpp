#include "app/mywindow.h"
#include "app/translation.h"
#include "canvas/fonts.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QTranslator translator;
    QApplication app(argc, argv);
    loadCatalogue(translator, QLocale::system().name(), QCoreApplication::applicationDirPath());
    QCoreApplication::installTranslator(&translator);
    installFontFallbacks();

    MyWindow window;
    window.show();
    return app.exec();
}
