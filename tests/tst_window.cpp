// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mywindow.h"
#include "output/pagedispatch.h"
#include "settings/translation.h"
#include "app/renderarea.h"
#include "canvasfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMessageBox>
#include <QTextBrowser>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableWidget>
#include <QPainter>
#include <QTest>
#include <QToolBar>
#include <QToolBox>
#include <QTranslator>

namespace {

// Keeps the "&" marks and the order of the menu bar, so comparing the result with a list checks
// the number of menus, their order and their letters at once.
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
    // Separators are actions too and count as entries. The menu must exist and the entry must lie
    // within it, as at() has no fallback for an index out of range.
    const QList<QAction *> actions = window.menuBar()->actions().at(menu)->menu()->actions();
    // With 15 entries, -1 gives index 14, the last one, and -9 gives index 6. Counting from the
    // end keeps these numbers right when commands are added near the top of a menu.
    return actions.at(entry < 0 ? actions.size() + entry : entry);
}

// Installs the program's catalogue for locale (none for an empty one); whether it loaded.
bool installCatalogue(QTranslator &translator, const QString &locale)
{
    // With no catalogue installed the texts stay in the English of the source. This counts as
    // success, so data rows can carry an empty locale for English.
    if (locale.isEmpty())
        return true;
    // The directory of the catalogues comes from the environment, so a run needs TESSARAYS_BIN_DIR
    // set. On failure nothing is installed.
    if (!loadCatalogue(translator, locale, QString::fromLocal8Bit(qgetenv("TESSARAYS_BIN_DIR"))))
        return false;
    // The application keeps only a pointer: the translator belongs to the caller, who removes it
    // when the test is done. Callers install it before they build a window, so that the window is
    // built with the translated texts.
    QCoreApplication::installTranslator(&translator);
    return true;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data supplies the rows for
// the slot of the same name. The tests build their own MyWindow, but installed translators and the
// default QLocale belong to the whole process, so a test that changes them has to put them back
// before the next row or test runs.
class TestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test. catalogues() and pageLanguage() call initTestEnvironment()
    // again at their end, because they change the default locale.
    void initTestCase() { initTestEnvironment(); }

    void menusAndActions_data();
    void menusAndActions();
    void frame();
    void startUpValues();
    void showEventResendsTemplate();
    void catalogues_data();
    void catalogues();
    void menuLetters_data();
    void menuLetters();
    void qtCatalogue_data();
    void qtCatalogue();
    void keyboardShortcuts();
    void userGuideAndAbout_data();
    void userGuideAndAbout();
    void pageLanguage_data();
    void pageLanguage();
    void pageLanguageChoices();
};

// A row names a command by its menu (0 File, 1 Edit, 2 View, 3 Help) and its entry as menuAction()
// counts it. Moving a command or adding a separator therefore means changing the numbers here and
// the separator checks in menusAndActions() together.
void TestWindow::menusAndActions_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("statusTip");

    QTest::newRow("save pdf") << 0 << 0 << "&Save PDF..." << "Ctrl+S"
                              << "Save the current template as PDF";
    QTest::newRow("save svg") << 0 << 1 << "Save S&VG..." << "Ctrl+P"
                              << "Save the current template as SVG";
    // An empty shortcut is an expectation too: it becomes an empty QKeySequence, so the row fails
    // if the command is given keys.
    QTest::newRow("save svg, outlined text")
            << 0 << 2 << "Save SVG with Outlined &Text..." << ""
            << "Save as SVG with every text as outlines, which look the same without fonts";
    QTest::newRow("save png") << 0 << 3 << "Save P&NG..." << ""
                              << "Save the current template as PNG images, one per page";
    QTest::newRow("save linked planner")
            << 0 << 4 << "Save &Linked Planner..." << ""
            << "Save year, month, week and day pages as one PDF with links between them";
    // The settings entries and the print commands each stand in their own group before the
    // separator that precedes Quit.
    QTest::newRow("open settings") << 0 << -9 << "&Open Settings..." << ""
                                   << "Open settings saved in a file";
    QTest::newRow("open recent settings")
            << 0 << -8 << "Open Rec&ent Settings" << ""
            << "Open one of the settings files opened or saved last";
    QTest::newRow("save settings")
            << 0 << -7 << "Save Settings &As..." << ""
            << "Save the settings in a file for the designer or the command line";
    QTest::newRow("reset settings") << 0 << -6 << "&Reset Settings" << ""
                                    << "Return every setting to its start-up value";
    QTest::newRow("print") << 0 << -4 << "&Print..." << "Ctrl+Shift+P"
                           << "Print the pages as laid out on the Printing page";
    QTest::newRow("print preview") << 0 << -3 << "Print Previe&w..." << ""
                                   << "Show the sheets as they will be printed";
    QTest::newRow("quit") << 0 << -1 << "&Quit" << "Ctrl+Q" << "Quit the application";
    QTest::newRow("undo") << 1 << 0 << "&Undo" << "Ctrl+Z"
                          << "Take back the last change of the settings";
    QTest::newRow("redo") << 1 << 1 << "&Redo" << "Ctrl+Shift+Z"
                          << "Make the change taken back again";
    // The text is the same as the title of the controls dock, which frame() checks. It has no "&",
    // so menuLetters() passes over it.
    QTest::newRow("dock toggle") << 2 << 0 << "Controls" << "" << "";
    // The numbering jumps from 0 to 2 because entry 1 is a separator. In the same way 7 and 12 are
    // left out below.
    QTest::newRow("zoom in") << 2 << 2 << "Zoom &In" << "Ctrl++" << "Show the page larger";
    QTest::newRow("zoom out") << 2 << 3 << "Zoom &Out" << "Ctrl+-" << "Show the page smaller";
    QTest::newRow("fit page") << 2 << 4 << "Fit &Page" << "Ctrl+0"
                              << "Show the whole page in the view";
    QTest::newRow("fit width") << 2 << 5 << "Fit &Width" << ""
                               << "Show the page as wide as the view";
    QTest::newRow("actual size") << 2 << 6 << "&Actual Size" << ""
                                 << "Show the page at its printed size on this screen";
    QTest::newRow("next page") << 2 << 8 << "&Next Page" << "PgDown"
                               << "Show the next page the save writes";
    QTest::newRow("previous page") << 2 << 9 << "P&revious Page" << "PgUp"
                                   << "Show the page before in the save";
    QTest::newRow("first page") << 2 << 10 << "&First Page" << "Home"
                                << "Show the first page the save writes";
    QTest::newRow("last page") << 2 << 11 << "&Last Page" << "End"
                               << "Show the last page the save writes";
    QTest::newRow("show pages") << 2 << 13 << "Pa&ges" << "" << "Show the pages one by one";
    QTest::newRow("show sheets")
            << 2 << 14 << "&Sheets" << ""
            << "Show the sheet sides the save writes, as the Printing page lays the pages out";
    QTest::newRow("user guide") << 3 << 0 << "&User Guide" << "F1"
                                << "Read how to design, save and print pages";
    QTest::newRow("keyboard shortcuts") << 3 << 1 << "&Keyboard Shortcuts" << ""
                                        << "List the keys of every command";
    QTest::newRow("about") << 3 << 2 << "&About" << "" << "Show the application's About box";
    QTest::newRow("about qt") << 3 << 3 << "About &Qt" << ""
                              << "Show the Qt library's About box";
}

// Each row builds a fresh window and repeats the checks of the menu bar and the separators before
// it looks at its own command, so a misplaced separator fails every row, not just one.
void TestWindow::menusAndActions()
{
    QFETCH(int, menu);
    QFETCH(int, entry);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(QString, statusTip);

    MyWindow window;
    QCOMPARE(menuTitles(window), QStringList({ "&File", "&Edit", "&View", "&Help" }));
    // Quit ends the file menu, after a separator; the settings entries and the print commands
    // have their own groups.
    QVERIFY(menuAction(window, 0, -2)->isSeparator());
    // The separators at -10, -5 and -2 enclose the settings entries from -9 to -6 and the print
    // commands at -4 and -3.
    QVERIFY(menuAction(window, 0, -5)->isSeparator());
    QVERIFY(menuAction(window, 0, -10)->isSeparator());
    // The separators at 1, 7, 12 and 15 divide the view menu into the dock toggle, the zoom
    // commands 2 to 6, the page commands 8 to 11 and the choice of pages or sheets, 13 and 14.
    QVERIFY(menuAction(window, 2, 1)->isSeparator());
    QVERIFY(menuAction(window, 2, 7)->isSeparator());
    QVERIFY(menuAction(window, 2, 12)->isSeparator());
    QVERIFY(menuAction(window, 2, 15)->isSeparator());
    QAction *action = menuAction(window, menu, entry);
    QCOMPARE(action->text(), text);
    // QKeySequence reads a string as native text by default, so key names such as "Ctrl+Shift+P"
    // are understood in the language in force. No catalogue is installed in this test, which keeps
    // them English.
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    QCOMPARE(action->statusTip(), statusTip);
}

// Checks the parts of the window as they are right after construction. The window is never shown
// here, so values that depend on the size of the view still have their initial state.
void TestWindow::frame()
{
    MyWindow window;
    // Only the start and the closing bracket are compared, which leaves the text between the
    // brackets free to change.
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("Quorvel Tessarays (")));
    QVERIFY(window.windowTitle().endsWith(QLatin1Char(')')));

    auto *scroll = qobject_cast<QScrollArea *>(window.centralWidget());
    QVERIFY(scroll);
    QCOMPARE(scroll->widget(), window.canvas());
    // The scroll area must not stretch the canvas to the viewport, because the size of the canvas
    // follows from the zoom.
    QVERIFY(!scroll->widgetResizable());
    // A frame style joins a shape and a shadow in one number. Equality with the bare shape means
    // that no shadow bit is set.
    QCOMPARE(scroll->frameStyle(), int(QFrame::Box));

    auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("scaleToolBar"));
    QVERIFY(toolBar);
    QCOMPARE(toolBar->windowTitle(), QStringLiteral("Scale"));
    auto *label = toolBar->findChild<QLabel *>();
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Scale: "));
    auto *spin = window.findChild<QDoubleSpinBox *>(QStringLiteral("scaleSpinBox"));
    // The box holds per cent while the canvas holds a factor: the 25.0 expected below stands for a
    // scale of 0.25. Two decimals and a maximum of 99.99 keep the zoom below full scale in this
    // box.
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
    // 7 is 1 + 2 + 4, the Qt flags for closable, movable and floatable. A vertical title bar would
    // add 8 and fail.
    QCOMPARE(int(dock->features()), 7);
    auto *toolBox = qobject_cast<QToolBox *>(dock->widget());
    QVERIFY(toolBox);
    // The count comes first, so a page added at the end fails too, although the indexes below
    // would still match.
    QCOMPARE(toolBox->count(), 7);
    QCOMPARE(toolBox->itemText(0), QStringLiteral("Line Spacing and Thickness"));
    QCOMPARE(toolBox->itemText(1), QStringLiteral("Page Size"));
    QCOMPARE(toolBox->itemText(2), QStringLiteral("Template"));
    QCOMPARE(toolBox->itemText(3), QStringLiteral("Style"));
    QCOMPARE(toolBox->itemText(4), QStringLiteral("Printing"));
    QCOMPARE(toolBox->itemText(5), QStringLiteral("Special Dates"));
    QCOMPARE(toolBox->itemText(6), QStringLiteral("Week Numbers, Hours and Moon"));
    // Index 2 is the Template page, so inserting a page before it shifts this number as well as
    // the texts above.
    QCOMPARE(toolBox->currentIndex(), 2);

    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Ready"));
    QVERIFY(!window.windowIcon().isNull());
}

void TestWindow::startUpValues()
{
    MyWindow window;
    window.show();
    // The view has its real size only once the window is on screen, and the fitted zoom depends on
    // that size.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RenderArea *canvas = window.canvas();
    // The whole page in view, at the zoom the scale box shows.
    auto *spin = window.findChild<QDoubleSpinBox *>(QStringLiteral("scaleSpinBox"));
    // The box rounds to two decimals, so the canvas must use the rounded zoom. If the box shows
    // 63.27, the scale has to be 0.6327; an unrounded 0.632749 would fail.
    QCOMPARE(canvas->scale(), spin->value() / 100);
    auto *scroll = qobject_cast<QScrollArea *>(window.centralWidget());
    // The canvas is a child of the viewport, so its geometry is already in viewport coordinates.
    // Being contained means that no part of the page has to be scrolled into view.
    QVERIFY(scroll->viewport()->rect().contains(canvas->geometry()));
    QCOMPARE(canvas->engine().currentTemplate(), 0);
}

void TestWindow::showEventResendsTemplate()
{
    MyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RenderArea *canvas = window.canvas();
    // Sets the template on the canvas directly, past the controls of the window, so that canvas
    // and window disagree.
    canvas->setTemplate(47);
    window.hide();
    // Showing a hidden widget delivers its show event before show() returns, so the result can be
    // checked without waiting. Template 0 must be back in place of 47.
    window.show();
    QCOMPARE(canvas->engine().currentTemplate(), 0);
}

// The menus, the dock title and the start label are read from widgets; the caption and the weekday
// are looked for on the drawn page. The weekday is always Tuesday, the day of the date that
// catalogues() sets, spelled as the locale writes it.
void TestWindow::catalogues_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("dock");
    QTest::addColumn<QString>("startLabel");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("weekday");

    QTest::newRow("German") << "de_DE" << QStringList({ "&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe" })
                            << "Steuerung" << "Erster Tag:" << "Tagesaufgaben" << "Dienstag";
    QTest::newRow("French") << "fr_FR" << QStringList({ "&Fichier", "&Édition", "&Affichage", "Ai&de" })
                            << "Commandes" << "Premier jour :" << "Tâches du jour" << "mardi";
    QTest::newRow("Spanish") << "es_ES" << QStringList({ "&Archivo", "&Editar", "&Ver", "A&yuda" })
                             << "Controles" << "Primer día:" << "Tareas del día" << "martes";
    // The first menu reads the same as in English, so it is the other three that show whether the
    // catalogue is in use.
    QTest::newRow("Italian") << "it_IT" << QStringList({ "&File", "&Modifica", "&Visualizza", "&Aiuto" })
                             << "Controlli" << "Primo giorno:" << "Attività del giorno"
                             << "martedì";
    QTest::newRow("Dutch") << "nl_NL" << QStringList({ "&Bestand", "Be&werken", "Beel&d", "&Help" })
                           << "Bediening" << "Eerste dag:" << "Dagtaken" << "dinsdag";
    QTest::newRow("Portuguese") << "pt_BR" << QStringList({ "&Arquivo", "E&ditar", "&Exibir", "Aj&uda" })
                                << "Controles" << "Primeiro dia:" << "Tarefas do dia"
                                << "terça-feira";
    QTest::newRow("Polish") << "pl_PL" << QStringList({ "&Plik", "&Edycja", "&Widok", "Pomo&c" })
                            << "Sterowanie" << "Pierwszy dzień:" << "Zadania dnia" << "wtorek";
    QTest::newRow("Swedish") << "sv_SE" << QStringList({ "&Arkiv", "&Redigera", "&Visa", "&Hjälp" })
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
    QVERIFY(installCatalogue(translator, locale));
    // The catalogue alone does not translate day names: they follow the default locale, which has
    // to be set before the window is built.
    QLocale::setDefault(QLocale(locale));
    {
        // The window lives in an inner block so that it is destroyed before the translator is
        // removed, and nothing in it has to react to the language changing back.
        MyWindow window;
        QCOMPARE(menuTitles(window), menus);
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("Quorvel Tessarays (")));
        auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("scaleToolBar"));
        // This label and the start of the window title are expected to read the same in every
        // listed language.
        QCOMPARE(toolBar->findChild<QLabel *>()->text(), QStringLiteral("Scale: "));
        QCOMPARE(window.findChild<QDockWidget *>(QStringLiteral("controlsDock"))->windowTitle(),
                 dock);
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("startLabel"))->text(), startLabel);

        // The day page's captions come from the catalogue, its dates from the locale.
        RenderArea *canvas = window.canvas();
        // 10 March 2009 is a Tuesday. A fixed date keeps the expected weekday independent of the
        // day the test runs.
        canvas->setDate(QDate(2009, 3, 10));
        RecordingDevice device;
        // Draws with the engine of the canvas into a device that records the texts, so that they
        // can be compared as strings instead of pixels.
        record(device, [&](QPainter &p) { templateDispatcher(canvas->engine(), 0, 0, p); });
        // Exactly one match is required, so a caption that is missing and one drawn twice both
        // fail.
        QCOMPARE(device.texts(caption).size(), size_t(1));
        QCOMPARE(device.texts(weekday).size(), size_t(1));
    }
    QCoreApplication::removeTranslator(&translator);
    // Undoes the change of the default locale, which would otherwise carry over into the next row
    // and the tests after it.
    initTestEnvironment();
}

void TestWindow::menuLetters_data()
{
    QTest::addColumn<QString>("locale");
    // The null string is empty for installCatalogue(), so this row runs on the source texts.
    QTest::newRow("English") << QString();
    for (const char *locale : { "de_DE", "fr_FR", "es_ES", "it_IT", "nl_NL", "pl_PL", "pt_BR",
                                "sv_SE" })
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

// In every language each entry of a menu, and each menu of the bar, has its own letter, and
// the file commands that ask for a file say so with "...".
void TestWindow::menuLetters()
{
    QFETCH(QString, locale);
    QTranslator translator;
    QVERIFY(installCatalogue(translator, locale));
    {
        MyWindow window;
        // Returns the character after the first "&" in lower case: "v" for "Save S&VG...". A text
        // without "&", or with one at its very end, gives an empty string. Lower case matters
        // because menu letters ignore case.
        const auto letter = [](const QString &text) {
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            return at < 0 || at + 1 >= text.size() ? QString() : text.mid(at + 1, 1).toLower();
        };
        // The list starts with one element, the entries of the menu bar itself, which makes the
        // titles of the bar subject to the same check as the entries of a menu.
        QList<QList<QAction *>> menus { window.menuBar()->actions() };
        for (QAction *menu : window.menuBar()->actions()) {
            menus << menu->menu()->actions();
            for (QAction *entry : menu->menu()->actions()) {
                // Submenus are added as lists of their own, one level deep, since their letters
                // compete only with each other and not with those of the menu above.
                if (entry->menu())
                    menus << entry->menu()->actions();
            }
        }
        for (const QList<QAction *> &entries : std::as_const(menus)) {
            // Starts empty for each list: the same letter may serve in two menus, as "o" does in
            // "&Open Settings..." and "Zoom &Out", but not twice within one.
            QStringList seen;
            for (QAction *entry : entries) {
                const QString key = letter(entry->text());
                // Separators and entries without a letter cannot clash.
                if (key.isEmpty())
                    continue;
                QVERIFY2(!seen.contains(key), qPrintable(entry->text()));
                seen << key;
            }
        }
        // The numbers are those of menusAndActions_data(). Entries -8 and -6, the recent settings
        // and the reset, are left out because their texts carry no "...".
        for (int entry : { 0, 1, 2, 3, -9, -7, -4, -3 })
            QVERIFY2(menuAction(window, 0, entry)->text().endsWith(QStringLiteral("...")),
                     qPrintable(menuAction(window, 0, entry)->text()));
    }
    // The default locale was not touched here, so removing the translator is enough to restore the
    // state.
    QCoreApplication::removeTranslator(&translator);
}

// The cancel text and the key names come from Qt's catalogue, the file menu from the program's. A
// row passes only if both are in use. The shortcut is the local spelling of Ctrl+Shift+P.
void TestWindow::qtCatalogue_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("fileMenu");

    QTest::newRow("German") << "de_DE" << "Abbrechen" << "Strg+Umschalt+P" << "&Datei";
    QTest::newRow("French") << "fr_FR" << "Annuler" << "Ctrl+Maj+P" << "&Fichier";
    QTest::newRow("Spanish") << "es_ES" << "Cancelar" << "Control+Mayúsculas+P" << "&Archivo";
}

// Qt's own texts (standard buttons, key names in the menus) come in the language of the
// program's catalogue.
void TestWindow::qtCatalogue()
{
    QFETCH(QString, locale);
    QFETCH(QString, cancel);
    QFETCH(QString, shortcut);
    QFETCH(QString, fileMenu);

    QTranslator own;
    QTranslator qt;
    // Fills and installs two translators, which is why both are removed at the end. No result is
    // checked here; a catalogue that did not load shows in the comparisons below.
    installCatalogues(own, qt, locale, QString::fromLocal8Bit(qgetenv("TESSARAYS_BIN_DIR")));
    {
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
        MyWindow window;
        QCOMPARE(menuTitles(window).value(0), fileMenu);
        QAction *print = window.findChild<QAction *>(QStringLiteral("actionPrint"));
        // The native format translates the key names. The portable format would give
        // "Ctrl+Shift+P" in any language and prove nothing.
        QCOMPARE(print->shortcut().toString(QKeySequence::NativeText), shortcut);
    }
    QCoreApplication::removeTranslator(&own);
    QCoreApplication::removeTranslator(&qt);
}

// Help > Keyboard Shortcuts lists every command that has keys, once, with its keys.
void TestWindow::keyboardShortcuts()
{
    MyWindow window;
    // The table is looked up right after this call, so the command has to build its dialog and
    // return. A dialog that ran its own event loop here would block the test.
    window.findChild<QAction *>(QStringLiteral("actionKeyboardShortcuts"))->trigger();
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("shortcutsTable"));
    QVERIFY(table);
    // Keyed by command name, so two rows with the same name leave a single entry. The names are
    // listed without "&" and "...": "&Save PDF..." appears as "Save PDF".
    QMap<QString, QString> listed;
    for (int row = 0; row < table->rowCount(); ++row)
        listed.insert(table->item(row, 0)->text(), table->item(row, 1)->text());
    QCOMPARE(listed.value("Save PDF"), QStringLiteral("Ctrl+S"));
    QCOMPARE(listed.value("Undo"), QStringLiteral("Ctrl+Z"));
    QCOMPARE(listed.value("Redo"), QStringLiteral("Ctrl+Shift+Z"));
    QCOMPARE(listed.value("Next Page"), QStringLiteral("PgDown"));
    // Counts from the actions themselves, independently of the table. An action with several
    // shortcuts counts once.
    int withKeys = 0;
    for (QAction *action : window.findChildren<QAction *>())
        withKeys += action->shortcuts().isEmpty() ? 0 : 1;
    QCOMPARE(table->rowCount(), withKeys);
    // The number of rows alone would miss a command listed twice in place of another. With 12
    // commands that gives 12 rows but only 11 names in the map.
    QCOMPARE(listed.size(), withKeys);
}

void TestWindow::userGuideAndAbout_data()
{
    QTest::addColumn<QString>("locale"); // the catalogue, or none
    QTest::addColumn<QString>("guideHeading");
    QTest::addColumn<QString>("licence"); // as the About box says what the program's is

    QTest::newRow("English") << "" << "Choosing a template" << "licence";
    QTest::newRow("German") << "de_DE" << "Eine Vorlage wählen" << "Lizenz";
    // A stem, not a whole word, so that it matches the word with different Polish endings.
    QTest::newRow("Polish") << "pl_PL" << "Wybór szablonu" << "licencj";
}

// Help > User Guide and Help > About come in the language of the menus; About says what the
// program is, its licence and the libraries and data it uses.
void TestWindow::userGuideAndAbout()
{
    QFETCH(QString, locale);
    QFETCH(QString, guideHeading);
    QFETCH(QString, licence);

    QTranslator translator;
    QVERIFY(installCatalogue(translator, locale));
    {
        MyWindow window;
        window.findChild<QAction *>(QStringLiteral("actionUserGuide"))->trigger();
        auto *guide = window.findChild<QTextBrowser *>(QStringLiteral("userGuideBrowser"));
        QVERIFY(guide);
        // The main window is never shown in this test, so the guide can only be visible in a
        // top-level window of its own. That is also why guide->window() is what gets closed below.
        QVERIFY(guide->isVisible());
        // Plain text drops the markup, so a heading is found whatever formatting it has.
        const QString guideText = guide->toPlainText();
        QVERIFY2(guideText.contains(guideHeading), qPrintable(guideText));
        QVERIFY(guideText.contains(QStringLiteral("tessarays --help")));

        window.findChild<QAction *>(QStringLiteral("actionAbout"))->trigger();
        auto *about = window.findChild<QMessageBox *>(QStringLiteral("aboutBox"));
        QVERIFY(about);
        QVERIFY(about->isVisible());
        const QString text = about->text();
        // These names have to appear untranslated in every language of the rows. QT_VERSION_STR is
        // the Qt version the test is compiled with.
        for (const char *named : { "Quorvel Tessarays", "tessarays --help", "qpdf", "libical",
                                   "libnova", "date-holidays", "CC-BY-SA-4.0", "GPL-3.0-or-later",
                                   "GNU General Public License", QT_VERSION_STR })
            QVERIFY2(text.contains(QLatin1String(named)), named);
        QVERIFY2(!text.contains(QLatin1String("example")), qPrintable(text));
        // The program's licence, besides the holiday data's.
        QVERIFY2(text.count(licence, Qt::CaseInsensitive) >= 2, qPrintable(text));
        // Both windows are closed while the main window still exists, before the block destroys
        // it.
        about->close();
        guide->window()->close();
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestWindow::pageLanguage_data()
{
    QTest::addColumn<QString>("menus"); // the application's catalogue, or none
    QTest::addColumn<QString>("pages"); // the combo's item data; empty: the system language
    QTest::addColumn<QStringList>("menuTitles");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("weekday");

    const QStringList english = { "&File", "&Edit", "&View", "&Help" };
    const QStringList german = { "&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe" };
    // The menus stay English and the default locale is left alone, so both the caption and the
    // weekday can turn German only through the combo.
    QTest::newRow("German pages") << "" << "de" << english << "Tagesaufgaben" << "Dienstag";
    QTest::newRow("French pages") << "" << "fr" << english << "Tâches du jour" << "mardi";
    QTest::newRow("Polish pages") << "" << "pl" << english << "Zadania dnia" << "wtorek";
    // English is a real choice, not just the lack of a catalogue: the German one is installed for
    // the application and must not reach the page.
    QTest::newRow("English pages, German menus")
            << "de_DE" << "en" << german << "Daily Tasks" << "Tuesday";
    QTest::newRow("French pages, German menus")
            << "de_DE" << "fr" << german << "Tâches du jour" << "mardi";
    // Empty item data selects the system language, which is German here because pageLanguage()
    // makes the locale of the menus the default.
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
    // Without a catalogue for the menus the default locale also stays as initTestEnvironment()
    // left it.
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
        // Searches the item data, which holds the language code, and not the displayed name. The
        // result is -1 if the language is not offered.
        const int index = combo->findData(pages);
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt reserves for a choice made by the
        // user, so the test emits it itself to act as one.
        Q_EMIT combo->activated(index);

        // The fetched list of the same name hides the helper function, hence the "::".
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
    // Starts at 1 to pass over the system language, which has empty item data.
    for (int i = 1; i < combo->count(); ++i)
        languages << combo->itemData(i).toString();
    QStringList expected = catalogueLocales(QString::fromLocal8Bit(qgetenv("TESSARAYS_BIN_DIR")));
    expected << QStringLiteral("en");
    // The list read from the combo is not sorted, so this also checks its order: English stands
    // among the others by its code, for example between "de" and "es".
    expected.sort();
    QCOMPARE(languages, expected);
    // Both sides of the comparison above depend on the catalogues found. If there were none, both
    // could hold just "en" and agree, so two languages are required by name.
    QVERIFY(languages.contains(QStringLiteral("de")));
    QVERIFY(languages.contains(QStringLiteral("fr")));
    // Each language is listed under its own name for itself, whatever the language of the menus.
    QCOMPARE(combo->itemText(combo->findData(QStringLiteral("de"))), QStringLiteral("Deutsch"));
    QCOMPARE(combo->itemText(combo->findData(QStringLiteral("fr"))), QStringLiteral("Français"));
}

// Provides main() with an application object and runs the slots of TestWindow. The class is
// defined in a source file, so the moc output has to be included after it.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
