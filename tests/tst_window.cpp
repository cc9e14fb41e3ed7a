#include "app/mywindow.h"
#include "output/pagedispatch.h"
#include "canvas/translation.h"
#include "app/renderarea.h"
#include "canvasfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QPainter>
#include <QTest>
#include <QToolBar>
#include <QToolBox>
#include <QTranslator>

namespace {

QStringList menuTitles(const MyWindow &window)
{
    QStringList titles;
    for (QAction *action : window.menuBar()->actions())
        titles << action->text();
    return titles;
}

// The entry of a menu; a negative entry counts from the end.
QAction *menuAction(const MyWindow &window, int menu, int entry)
{
    const QList<QAction *> actions = window.menuBar()->actions().at(menu)->menu()->actions();
    return actions.at(entry < 0 ? actions.size() + entry : entry);
}

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }

    void menusAndActions_data();
    void menusAndActions();
    void frame();
    void startUpValues();
    void showEventResendsTemplate();
    void catalogues_data();
    void catalogues();
    void pageLanguage_data();
    void pageLanguage();
    void pageLanguageChoices();
};

void TestWindow::menusAndActions_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("statusTip");

    QTest::newRow("save pdf") << 0 << 0 << "&Save PDF" << "Ctrl+S"
                              << "Save the current template as PDF";
    QTest::newRow("save svg") << 0 << 1 << "&Save SVG" << "Ctrl+P"
                              << "Save the current template as SVG";
    QTest::newRow("save svg, outlined text")
            << 0 << 2 << "Save SVG with &Outlined Text" << ""
            << "Save as SVG with every text as outlines, which look the same without fonts";
    QTest::newRow("save linked planner")
            << 0 << 3 << "Save &Linked Planner..." << ""
            << "Save year, month, week and day pages as one PDF with links between them";
    // The settings entries and the print commands each stand in their own group before the
    // separator that precedes Quit.
    QTest::newRow("open settings") << 0 << -8 << "&Open Settings..." << ""
                                   << "Open settings saved in a file";
    QTest::newRow("save settings")
            << 0 << -7 << "Save Settings &As..." << ""
            << "Save the settings in a file for the designer or the command line";
    QTest::newRow("reset settings") << 0 << -6 << "&Reset Settings" << ""
                                    << "Return every setting to its start-up value";
    QTest::newRow("print") << 0 << -4 << "&Print..." << "Ctrl+Shift+P"
                           << "Print the pages as laid out on the Printing page";
    QTest::newRow("print preview") << 0 << -3 << "Print Pre&view..." << ""
                                   << "Show the sheets as they will be printed";
    QTest::newRow("quit") << 0 << -1 << "&Quit" << "Ctrl+Q" << "Quit the application";
    QTest::newRow("dock toggle") << 1 << 0 << "Controls" << "" << "";
    QTest::newRow("zoom in") << 1 << 2 << "Zoom &In" << "Ctrl++" << "Show the page larger";
    QTest::newRow("zoom out") << 1 << 3 << "Zoom &Out" << "Ctrl+-" << "Show the page smaller";
    QTest::newRow("fit page") << 1 << 4 << "Fit &Page" << "Ctrl+0"
                              << "Show the whole page in the view";
    QTest::newRow("fit width") << 1 << 5 << "Fit &Width" << ""
                               << "Show the page as wide as the view";
    QTest::newRow("actual size") << 1 << 6 << "&Actual Size" << ""
                                 << "Show the page at its printed size on this screen";
    QTest::newRow("next page") << 1 << 8 << "&Next Page" << "PgDown"
                               << "Show the next page the save writes";
    QTest::newRow("previous page") << 1 << 9 << "P&revious Page" << "PgUp"
                                   << "Show the page before in the save";
    QTest::newRow("first page") << 1 << 10 << "&First Page" << "Home"
                                << "Show the first page the save writes";
    QTest::newRow("last page") << 1 << 11 << "&Last Page" << "End"
                               << "Show the last page the save writes";
    QTest::newRow("about") << 2 << 0 << "&About" << "" << "Show the application's About box";
    QTest::newRow("about qt") << 2 << 1 << "About &Qt" << ""
                              << "Show the Qt library's About box";
}

void TestWindow::menusAndActions()
{
    QFETCH(int, menu);
    QFETCH(int, entry);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(QString, statusTip);

    MyWindow window;
    QCOMPARE(menuTitles(window), QStringList({ "&File", "&View", "&Help" }));
    // Quit ends the file menu, after a separator; the settings entries and the print commands
    // have their own groups.
    QVERIFY(menuAction(window, 0, -2)->isSeparator());
    QVERIFY(menuAction(window, 0, -5)->isSeparator());
    QVERIFY(menuAction(window, 0, -9)->isSeparator());
    QVERIFY(menuAction(window, 1, 1)->isSeparator());
    QVERIFY(menuAction(window, 1, 7)->isSeparator());
    QAction *action = menuAction(window, menu, entry);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    QCOMPARE(action->statusTip(), statusTip);
}

void TestWindow::frame()
{
    MyWindow window;
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("Quorvel Tessarays (")));
    QVERIFY(window.windowTitle().endsWith(QLatin1Char(')')));

    auto *scroll = qobject_cast<QScrollArea *>(window.centralWidget());
    QVERIFY(scroll);
    QCOMPARE(scroll->widget(), window.canvas());
    QVERIFY(!scroll->widgetResizable());
    QCOMPARE(scroll->frameStyle(), int(QFrame::Box));

    auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("scaleToolBar"));
    QVERIFY(toolBar);
    QCOMPARE(toolBar->windowTitle(), QStringLiteral("Scale"));
    auto *label = toolBar->findChild<QLabel *>();
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Scale: "));
    auto *spin = window.findChild<QDoubleSpinBox *>(QStringLiteral("scaleSpinBox"));
    QCOMPARE(spin->minimum(), 0.0);
    QCOMPARE(spin->maximum(), 99.99);
    QCOMPARE(spin->decimals(), 2);
    QCOMPARE(spin->suffix(), QStringLiteral(" %"));
    // Until the window is shown there is no view to fit the page to.
    QCOMPARE(spin->value(), 25.0);

    auto *dock = window.findChild<QDockWidget *>(QStringLiteral("controlsDock"));
    QVERIFY(dock);
    QCOMPARE(dock->windowTitle(), QStringLiteral("Controls"));
    QCOMPARE(window.dockWidgetArea(dock), Qt::RightDockWidgetArea);
    QCOMPARE(dock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    QCOMPARE(int(dock->features()), 7);
    auto *toolBox = qobject_cast<QToolBox *>(dock->widget());
    QVERIFY(toolBox);
    QCOMPARE(toolBox->count(), 6);
    QCOMPARE(toolBox->itemText(0), QStringLiteral("Line Spacing and Thickness"));
    QCOMPARE(toolBox->itemText(1), QStringLiteral("Page Size"));
    QCOMPARE(toolBox->itemText(2), QStringLiteral("Template"));
    QCOMPARE(toolBox->itemText(3), QStringLiteral("Printing"));
    QCOMPARE(toolBox->itemText(4), QStringLiteral("Special Dates"));
    QCOMPARE(toolBox->itemText(5), QStringLiteral("Week Numbers, Hours and Moon"));
    QCOMPARE(toolBox->currentIndex(), 2);

    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Ready"));
    QVERIFY(!window.windowIcon().isNull());
}

void TestWindow::startUpValues()
{
    MyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RenderArea *canvas = window.canvas();
    // The whole page in view, at the zoom the scale box shows.
    auto *spin = window.findChild<QDoubleSpinBox *>(QStringLiteral("scaleSpinBox"));
    QCOMPARE(canvas->scale(), spin->value() / 100);
    auto *scroll = qobject_cast<QScrollArea *>(window.centralWidget());
    QVERIFY(scroll->viewport()->rect().contains(canvas->geometry()));
    QCOMPARE(canvas->engine().currentTemplate(), 0);
}

void TestWindow::showEventResendsTemplate()
{
    MyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RenderArea *canvas = window.canvas();
    canvas->setTemplate(47);
    window.hide();
    window.show();
    QCOMPARE(canvas->engine().currentTemplate(), 0);
}

void TestWindow::catalogues_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("dock");
    QTest::addColumn<QString>("startLabel");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("weekday");

    QTest::newRow("German") << "de_DE" << QStringList({ "&Datei", "&Ansicht", "&Hilfe" })
                            << "Steuerung" << "Erster Tag:" << "Tagesaufgaben" << "Dienstag";
    QTest::newRow("French") << "fr_FR" << QStringList({ "&Fichier", "&Affichage", "Ai&de" })
                            << "Commandes" << "Premier jour :" << "Tâches du jour" << "mardi";
    QTest::newRow("Spanish") << "es_ES" << QStringList({ "&Archivo", "&Ver", "A&yuda" })
                             << "Controles" << "Primer día:" << "Tareas del día" << "martes";
    QTest::newRow("Italian") << "it_IT" << QStringList({ "&File", "&Visualizza", "&Aiuto" })
                             << "Controlli" << "Primo giorno:" << "Attività del giorno"
                             << "martedì";
    QTest::newRow("Dutch") << "nl_NL" << QStringList({ "&Bestand", "Beel&d", "&Help" })
                           << "Bediening" << "Eerste dag:" << "Dagtaken" << "dinsdag";
    QTest::newRow("Portuguese") << "pt_BR" << QStringList({ "&Arquivo", "&Exibir", "Aj&uda" })
                                << "Controles" << "Primeiro dia:" << "Tarefas do dia"
                                << "terça-feira";
    QTest::newRow("Polish") << "pl_PL" << QStringList({ "&Plik", "&Widok", "Pomo&c" })
                            << "Sterowanie" << "Pierwszy dzień:" << "Zadania dnia" << "wtorek";
    QTest::newRow("Swedish") << "sv_SE" << QStringList({ "&Arkiv", "&Visa", "&Hjälp" })
                             << "Reglage" << "Första dag:" << "Dagens uppgifter" << "tisdag";
}

void TestWindow::catalogues()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, menus);
    QFETCH(QString, dock);
    QFETCH(QString, startLabel);
    QFETCH(QString, caption);
    QFETCH(QString, weekday);

    QTranslator translator;
    QVERIFY(loadCatalogue(translator, locale,
                          QString::fromLocal8Bit(qgetenv("TESSARAYS_BIN_DIR"))));
    QCoreApplication::installTranslator(&translator);
    QLocale::setDefault(QLocale(locale));
    {
        MyWindow window;
        QCOMPARE(menuTitles(window), menus);
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("Quorvel Tessarays (")));
        auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("scaleToolBar"));
        QCOMPARE(toolBar->findChild<QLabel *>()->text(), QStringLiteral("Scale: "));
        QCOMPARE(window.findChild<QDockWidget *>(QStringLiteral("controlsDock"))->windowTitle(),
                 dock);
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("startLabel"))->text(), startLabel);

        // The day page's captions come from the catalogue, its dates from the locale.
        RenderArea *canvas = window.canvas();
        canvas->setDate(QDate(2009, 3, 10));
        RecordingDevice device;
        record(device, [&](QPainter &p) { templateDispatcher(canvas->engine(), 0, 0, p); });
        QCOMPARE(device.texts(caption).size(), size_t(1));
        QCOMPARE(device.texts(weekday).size(), size_t(1));
    }
    QCoreApplication::removeTranslator(&translator);
    initTestEnvironment();
}

void TestWindow::pageLanguage_data()
{
    QTest::addColumn<QString>("menus"); // the application's catalogue, or none
    QTest::addColumn<QString>("pages"); // the combo's item data; empty: the system language
    QTest::addColumn<QStringList>("menuTitles");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("weekday");

    const QStringList english = { "&File", "&View", "&Help" };
    const QStringList german = { "&Datei", "&Ansicht", "&Hilfe" };
    QTest::newRow("German pages") << "" << "de" << english << "Tagesaufgaben" << "Dienstag";
    QTest::newRow("French pages") << "" << "fr" << english << "Tâches du jour" << "mardi";
    QTest::newRow("Polish pages") << "" << "pl" << english << "Zadania dnia" << "wtorek";
    QTest::newRow("English pages, German menus")
            << "de_DE" << "en" << german << "Daily Tasks" << "Tuesday";
    QTest::newRow("French pages, German menus")
            << "de_DE" << "fr" << german << "Tâches du jour" << "mardi";
    QTest::newRow("system language as the menus")
            << "de_DE" << "" << german << "Tagesaufgaben" << "Dienstag";
}

// The page language combo changes the page texts and dates and leaves the menus alone.
void TestWindow::pageLanguage()
{
    QFETCH(QString, menus);
    QFETCH(QString, pages);
    QFETCH(QStringList, menuTitles);
    QFETCH(QString, caption);
    QFETCH(QString, weekday);

    QTranslator translator;
    if (!menus.isEmpty()) {
        QVERIFY(loadCatalogue(translator, menus,
                              QString::fromLocal8Bit(qgetenv("TESSARAYS_BIN_DIR"))));
        QCoreApplication::installTranslator(&translator);
        QLocale::setDefault(QLocale(menus));
    }
    {
        MyWindow window;
        auto *combo = window.findChild<QComboBox *>(QStringLiteral("pageLanguageComboBox"));
        QVERIFY(combo);
        QCOMPARE(combo->currentIndex(), 0);
        const int index = combo->findData(pages);
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);

        QCOMPARE(::menuTitles(window), menuTitles);
        RenderArea *canvas = window.canvas();
        canvas->setDate(QDate(2009, 3, 10));
        RecordingDevice device;
        record(device, [&](QPainter &p) { templateDispatcher(canvas->engine(), 0, 0, p); });
        QCOMPARE(device.texts(caption).size(), size_t(1));
        QCOMPARE(device.texts(weekday).size(), size_t(1));
    }
    QCoreApplication::removeTranslator(&translator);
    initTestEnvironment();
}

// The system language first, then English and every catalogue beside the program.
void TestWindow::pageLanguageChoices()
{
    MyWindow window;
    auto *combo = window.findChild<QComboBox *>(QStringLiteral("pageLanguageComboBox"));
    QVERIFY(combo);
    QCOMPARE(combo->itemText(0), QStringLiteral("System Language"));
    QStringList languages;
    for (int i = 1; i < combo->count(); ++i)
        languages << combo->itemData(i).toString();
    QStringList expected = catalogueLocales(QString::fromLocal8Bit(qgetenv("TESSARAYS_BIN_DIR")));
    expected << QStringLiteral("en");
    expected.sort();
    QCOMPARE(languages, expected);
    QVERIFY(languages.contains(QStringLiteral("de")));
    QVERIFY(languages.contains(QStringLiteral("fr")));
    QCOMPARE(combo->itemText(combo->findData(QStringLiteral("de"))), QStringLiteral("Deutsch"));
    QCOMPARE(combo->itemText(combo->findData(QStringLiteral("fr"))), QStringLiteral("Français"));
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
