#include "app/mywindow.h"
#include "app/translation.h"
#include "app/renderarea.h"
#include "canvasfixture.h"

#include <QAction>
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

QAction *menuAction(const MyWindow &window, int menu, int entry)
{
    return window.menuBar()->actions().at(menu)->menu()->actions().at(entry);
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
    QTest::newRow("save linked planner")
            << 0 << 2 << "Save &Linked Planner..." << ""
            << "Save year, month, week and day pages as one PDF with links between them";
    QTest::newRow("quit") << 0 << 4 << "&Quit" << "Ctrl+Q" << "Quit the application";
    QTest::newRow("dock toggle") << 1 << 0 << "Controls" << "" << "";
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
    QVERIFY(menuAction(window, 0, 3)->isSeparator());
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
    QCOMPARE(spin->value(), 25.0);

    auto *dock = window.findChild<QDockWidget *>(QStringLiteral("controlsDock"));
    QVERIFY(dock);
    QCOMPARE(dock->windowTitle(), QStringLiteral("Controls"));
    QCOMPARE(window.dockWidgetArea(dock), Qt::RightDockWidgetArea);
    QCOMPARE(dock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    QCOMPARE(int(dock->features()), 7);
    auto *toolBox = qobject_cast<QToolBox *>(dock->widget());
    QVERIFY(toolBox);
    QCOMPARE(toolBox->count(), 3);
    QCOMPARE(toolBox->itemText(0), QStringLiteral("Line Spacing and Thickness"));
    QCOMPARE(toolBox->itemText(1), QStringLiteral("Page Size"));
    QCOMPARE(toolBox->itemText(2), QStringLiteral("Template"));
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
    QCOMPARE(canvas->scale(), 0.25);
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
        record(device, [&](QPainter &p) { canvas->engine().templateDispatcher(0, 0, p); });
        QCOMPARE(device.texts(caption).size(), size_t(1));
        QCOMPARE(device.texts(weekday).size(), size_t(1));
    }
    QCoreApplication::removeTranslator(&translator);
    initTestEnvironment();
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
