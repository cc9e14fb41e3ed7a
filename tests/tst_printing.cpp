// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mywindow.h"
#include "app/renderarea.h"
#include "canvasfixture.h"
#include "exportfiles.h"
#include "output/pageplan.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The rows below rest on this date and on the page sizes: Statement is 5.5 x 8.5 inches, 396 x 612
// points at 72 to the inch, so two side by side make 792 x 612, exactly a landscape Letter sheet.
const QDate friday(2027, 1, 1);
const QSizeF statementPt(396, 612);
const QSizeF letterPt(612, 792);
const QSizeF letterLandscapePt(792, 612);

// Index of each layout in the layout combo and of a sheet in the sheet combo.
enum LayoutItem { SingleItem, TwoUpItem, CutStackItem, BookletItem };
// Positions, not sizes, so reordering the sheet combo breaks the tests that use them. printingPage
// checks the text at letterItem; the other two show only through the result, such as the 1224 x
// 792 booklet.
constexpr int letterItem = 2;
constexpr int tabloidItem = 4;
constexpr int a6Item = 6;

// Seven days of alternating pages from a Friday, starting on a left-hand page, on Statement.
void setUpWeek(RenderArea &canvas)
{
    setUpCanvas(canvas, friday, 2);
    // The last day counts too: six days after the 1st is the 7th, which gives the seven pages that
    // the page counts below start from.
    canvas.stopDateChanged(friday.addDays(6));
}

// Finds a control by object name and type, at any depth in the window. A wrong name or a wrong
// type ends the run through qFatal, so callers use the result without a null check.
template<class Widget>
Widget *control(const QWidget &window, const char *name)
{
    auto *widget = window.findChild<Widget *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

// Setting the index from code does not emit activated, which Qt keeps for a choice by the user, so
// it is emitted by hand. That also makes it fire when the index was already the current one, as
// with sheet 0 in the data rows.
void choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

// Answers every modal dialog that opens with handler, as a user would.
class ModalAnswer : public QObject
{
public:
    // Must exist before the call that opens the dialog, since that call blocks until the dialog
    // closes. The timer still fires inside the dialog's own event loop. The handler has to close
    // the dialog, or the test hangs.
    explicit ModalAnswer(std::function<void(QWidget *)> handler)
        : handler(std::move(handler))
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            // A dialog can stay open for several ticks; remembering it keeps the handler from
            // running again for the same one.
            if (!modal || modal == handled)
                return;
            handled = modal;
            ++answered;
            // The member needs this-> here: the plain name would mean the constructor's parameter,
            // which is not captured and has already been moved from.
            this->handler(modal);
        });
        timer.start(10);
    }

    // Comparing this with 1 shows both that a dialog did open and that no second one followed it.
    int answered = 0;

private:
    std::function<void(QWidget *)> handler;
    // Becomes null when the dialog is deleted, so a later dialog that happens to reuse its address
    // is still taken as new.
    QPointer<QWidget> handled;
    QTimer timer;
};

// Width and height are compared separately, so a sheet of the right size but turned the other way
// does not match. Half a point leaves space for rounding between millimetres, points and drawing
// units.
bool nearSize(const QSizeF &a, const QSizeF &b)
{
    return near(a.width(), b.width(), 0.5) && near(a.height(), b.height(), 0.5);
}

QString sizeText(const QSizeF &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

} // namespace

// Qt Test runs each private slot as a test, apart from initTestCase, which runs first, and the
// _data slots, which fill the rows for the test of the same name. Every test builds its own window
// or canvas, so settings made in one are not carried over in a shared object.
class TestPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
    void printingPage();
    void printingPageDrivesTheSave_data();
    void printingPageDrivesTheSave();
    void sheetThatDoesNotFit();
    void cropMarksNeedRoom();
    void printToPdfPrinter_data();
    void printToPdfPrinter();
    void paperTooSmallForThePrint();
    void printDialogGetsTheSheet();
    void printPreviewShowsTheSheets();
    void shortcutsAreDistinct();
};

// Walks one window through the layouts in an order that matters: the tick set under single pages
// is forced on by the booklet, cleared by 2-up and must be back at the end. The user's choice
// therefore has to be kept apart from what the box shows.
void TestPrinting::printingPage()
{
    MyWindow window;
    auto *layout = control<QComboBox>(window, "layoutCombo");
    auto *sheet = control<QComboBox>(window, "sheetCombo");
    auto *signature = control<QSpinBox>(window, "signatureSpin");
    auto *cropMarks = control<QCheckBox>(window, "cropMarksCheck");
    auto *duplex = control<QCheckBox>(window, "duplexCheck");
    auto *note = control<QLabel>(window, "sheetNote");

    // The four sheet layouts and a printed book.
    QCOMPARE(layout->count(), 5);
    QCOMPARE(layout->itemText(4), QStringLiteral("Book"));
    QCOMPARE(layout->currentIndex(), int(SingleItem));
    QCOMPARE(sheet->itemText(0), QStringLiteral("Smallest that holds two pages"));
    QCOMPARE(sheet->itemText(letterItem), QStringLiteral("Letter"));
    QCOMPARE(duplex->text(), QStringLiteral("Double-sided: start on a right-hand page"));
    QVERIFY(duplex->isEnabled());
    QVERIFY(!duplex->isChecked());
    QVERIFY(!sheet->isEnabled());
    QVERIFY(!cropMarks->isEnabled());
    QVERIFY(!signature->isEnabled());
    QCOMPARE(note->text(), QString());
    // An untouched page must give the same settings as a default-constructed PrintSettings.
    QCOMPARE(window.canvas()->printing(), PrintSettings());

    duplex->click();
    QVERIFY(window.canvas()->printing().duplex);

    // Booklets always start on a right-hand page; the box shows it and cannot change it.
    choose(layout, BookletItem);
    QVERIFY(sheet->isEnabled());
    // Two Statement pages fill a Letter sheet: no room for crop marks.
    QVERIFY(!cropMarks->isEnabled());
    QVERIFY(signature->isEnabled());
    QVERIFY(!duplex->isEnabled());
    QVERIFY(duplex->isChecked());
    // The sheet combo is still on its first entry, so the sheet is worked out: two pages of 139.7
    // mm are 279.4 mm wide and 215.9 mm high, which is Letter on its side.
    QCOMPARE(note->text(),
             QStringLiteral("Each sheet: Letter, 279.4 x 215.9 mm, landscape, two pages at full "
                            "size."));
    QCOMPARE(window.canvas()->printing().layout, SheetLayout::Booklet);

    // 2-up shows spreads side by side and takes no blank; single pages keep the choice.
    choose(layout, TwoUpItem);
    QVERIFY(!duplex->isChecked());
    QVERIFY(!signature->isEnabled());
    choose(layout, SingleItem);
    QVERIFY(duplex->isEnabled());
    QVERIFY(duplex->isChecked());
    QCOMPARE(note->text(), QString());
}

// The crop-marks box is disabled, and says why, where the sheet leaves no margin for them;
// its tick stays for a larger sheet.
void TestPrinting::cropMarksNeedRoom()
{
    MyWindow window;
    auto *layout = control<QComboBox>(window, "layoutCombo");
    auto *sheet = control<QComboBox>(window, "sheetCombo");
    auto *cropMarks = control<QCheckBox>(window, "cropMarksCheck");
    choose(layout, TwoUpItem);
    // Tabloid is 1224 x 792 points on its side and the pair of pages takes 792 x 612, so 432
    // points are left across and 180 down. On Letter nothing is left either way.
    choose(sheet, tabloidItem);
    QVERIFY(cropMarks->isEnabled());
    cropMarks->click();
    QVERIFY(window.canvas()->printing().cropMarks);

    choose(sheet, letterItem);
    QVERIFY(!cropMarks->isEnabled());
    QVERIFY(cropMarks->toolTip().contains(QStringLiteral("no room")));

    choose(sheet, tabloidItem);
    QVERIFY(cropMarks->isEnabled());
    QVERIFY(cropMarks->toolTip().isEmpty());
    QVERIFY(cropMarks->isChecked());
    QVERIFY(window.canvas()->printing().cropMarks);
}

// Values must follow the column order and match the column types, hence the int casts on the enum.
// The pages column counts PDF pages, or files when saving as SVG.
void TestPrinting::printingPageDrivesTheSave_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<bool>("duplex");
    QTest::addColumn<bool>("svg");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QSizeF>("sizePt");

    QTest::newRow("single") << int(SingleItem) << 0 << false << false << 7 << statementPt;
    // Seven pages starting on a left-hand page need one blank in front to start on a right-hand
    // one: 7 + 1 = 8.
    QTest::newRow("double-sided") << int(SingleItem) << 0 << true << false << 8 << statementPt;
    // Two pages to a side, so seven pages take four sides, the last one half empty.
    QTest::newRow("2up") << int(TwoUpItem) << 0 << false << false << 4 << letterLandscapePt;
    QTest::newRow("cut-stack") << int(CutStackItem) << 0 << false << false << 4
                               << letterLandscapePt;
    // The blank and seven pages make eight, which fill two folded sheets, or four sides. Here the
    // chosen sheet, not the smallest one that fits, sets the size.
    QTest::newRow("booklet on tabloid")
            << int(BookletItem) << tabloidItem << false << false << 4 << QSizeF(1224, 792);
    QTest::newRow("booklet as svg")
            << int(BookletItem) << 0 << false << true << 4 << letterLandscapePt;
}

void TestPrinting::printingPageDrivesTheSave()
{
    QFETCH(int, layout);
    QFETCH(int, sheet);
    QFETCH(bool, duplex);
    QFETCH(bool, svg);
    QFETCH(int, pages);
    QFETCH(QSizeF, sizePt);

    MyWindow window;
    RenderArea *canvas = window.canvas();
    setUpWeek(*canvas);
    // Layout comes first, as it must for a user: the sheet combo is disabled while single pages
    // are chosen.
    choose(control<QComboBox>(window, "layoutCombo"), layout);
    choose(control<QComboBox>(window, "sheetCombo"), sheet);
    // click() does nothing on a disabled box, so a row may ask for this only with a layout that
    // leaves the box enabled.
    if (duplex)
        control<QCheckBox>(window, "duplexCheck")->click();

    // A fresh directory for each row, so the listing below holds nothing but what this save wrote.
    QTemporaryDir dir;
    const QString name = dir.filePath(svg ? QStringLiteral("plan") : QStringLiteral("plan.pdf"));
    if (svg)
        canvas->writeSvg(name);
    else
        canvas->writePdf(name);

    QVERIFY2(window.statusBar()->currentMessage().contains(QDir::toNativeSeparators(name)),
             qPrintable(window.statusBar()->currentMessage()));
    const QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    if (svg) {
        QCOMPARE(files.size(), pages);
        // The view box has 1200 units to the inch, so 13200 x 10200 becomes 792 x 612 points. Only
        // the first file is measured.
        const QRectF box = svgViewBox(dir.filePath(files.first()));
        QVERIFY(nearSize(box.size() * (72.0 / 1200), sizePt));
        return;
    }
    QCOMPARE(files, QStringList { "plan.pdf" });
    const PdfInfo info = readPdfInfo(name);
    QCOMPARE(info.pages, pages);
    QVERIFY2(nearSize(info.pageSizePt, sizePt), qPrintable(sizeText(info.pageSizePt)));
}

void TestPrinting::sheetThatDoesNotFit()
{
    MyWindow window;
    RenderArea *canvas = window.canvas();
    setUpWeek(*canvas);
    choose(control<QComboBox>(window, "layoutCombo"), TwoUpItem);
    choose(control<QComboBox>(window, "sheetCombo"), a6Item);
    // Kept to compare with the warning later: the page and the message box must give the same
    // text.
    const QString note = control<QLabel>(window, "sheetNote")->text();
    QVERIFY2(note.startsWith(QStringLiteral("Two pages of 139.7 x 215.9 mm")), qPrintable(note));

    // The save says so before it asks for a file name, and asks nothing else.
    QString warning;
    QStringList titles;
    ModalAnswer answer([&](QWidget *modal) {
        titles << modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            warning = box->text();
        // Closing the dialog lets the blocked outputPDF() call return. Titles are recorded for any
        // kind of dialog, so a file dialog opening instead would show up in the comparison.
        modal->close();
    });
    canvas->outputPDF();
    QCOMPARE(answer.answered, 1);
    QCOMPARE(titles, QStringList { "Save PDF File" });
    QCOMPARE(warning, note);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// Paper is given upright in millimetres with the direction as a separate flag. The expected size
// is that of the printer's paper, so single pages on Letter give 612 x 792, not the Statement
// size.
void TestPrinting::printToPdfPrinter_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QSizeF>("paperMm");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("duplex"); // the Printing page's check box
    QTest::addColumn<int>("pages");
    QTest::addColumn<QSizeF>("sizePt");

    const QSizeF statement(139.7, 215.9);
    const QSizeF letter(215.9, 279.4);
    QTest::newRow("single on statement")
            << int(SingleItem) << statement << false << false << 7 << statementPt;
    QTest::newRow("single on letter")
            << int(SingleItem) << letter << false << false << 7 << letterPt;
    QTest::newRow("single, double-sided")
            << int(SingleItem) << statement << false << true << 8 << statementPt;
    QTest::newRow("2up on landscape letter")
            << int(TwoUpItem) << letter << true << false << 4 << letterLandscapePt;
    // The paper stays upright in the result, yet the count is still four sides: the pair is turned
    // to fit the paper instead of being refused.
    QTest::newRow("2up on portrait letter, turned")
            << int(TwoUpItem) << letter << false << false << 4 << letterPt;
    QTest::newRow("cut-stack") << int(CutStackItem) << letter << true << false << 4
                               << letterLandscapePt;
    QTest::newRow("booklet") << int(BookletItem) << letter << true << false << 4
                             << letterLandscapePt;
}

void TestPrinting::printToPdfPrinter()
{
    QFETCH(int, layout);
    QFETCH(QSizeF, paperMm);
    QFETCH(bool, landscape);
    QFETCH(bool, duplex);
    QFETCH(int, pages);
    QFETCH(QSizeF, sizePt);

    MyWindow window;
    RenderArea *canvas = window.canvas();
    setUpWeek(*canvas);
    choose(control<QComboBox>(window, "layoutCombo"), layout);

    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(name);
    // Without margins the whole sheet is usable, which two Statement pages on Letter need, as they
    // fill it to the edges.
    printer.setPageLayout(QPageLayout(QPageSize(paperMm, QPageSize::Millimeter),
                                      landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF()));
    printer.setFullPage(true);
    if (duplex)
        control<QCheckBox>(window, "duplexCheck")->click();

    QVERIFY(canvas->printTo(printer));
    // The message counts sides and not calendar pages: seven days in 2-up report 4.
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Sheet sides printed: %1").arg(pages));
    const PdfInfo info = readPdfInfo(name);
    QCOMPARE(info.pages, pages);
    QVERIFY2(nearSize(info.pageSizePt, sizePt), qPrintable(sizeText(info.pageSizePt)));
}

// A4 on its side is 297 x 210 mm and the pair needs 279.4 x 215.9 mm, so the width is enough but
// the height falls 5.9 mm short.
void TestPrinting::paperTooSmallForThePrint()
{
    RenderArea canvas;
    setUpWeek(canvas);
    PrintSettings settings;
    settings.layout = SheetLayout::TwoUp;
    canvas.setPrintSettings(settings);

    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(name);
    printer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));

    QString warning;
    ModalAnswer answer([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            warning = box->text();
        modal->close();
    });
    QVERIFY(!canvas.printTo(printer));
    QCOMPARE(answer.answered, 1);
    QVERIFY2(warning.contains(QStringLiteral("do not fit side by side")), qPrintable(warning));
    // The refusal has to come before painting begins on the printer, since that would create the
    // file.
    QVERIFY(!QFile::exists(name));
}

void TestPrinting::printDialogGetsTheSheet()
{
    RenderArea canvas;
    setUpWeek(canvas);
    PrintSettings settings;
    settings.layout = SheetLayout::Booklet;
    canvas.setPrintSettings(settings);

    QPageLayout shown;
    ModalAnswer answer([&](QWidget *modal) {
        // The layout is copied while the dialog is open, because its printer may be gone once
        // print() returns. With any other dialog, shown stays invalid and the checks below fail.
        if (auto *dialog = qobject_cast<QPrintDialog *>(modal))
            shown = dialog->printer()->pageLayout();
        modal->close();
    });
    canvas.print();
    QCOMPARE(answer.answered, 1);
    QCOMPARE(shown.pageSize().id(), QPageSize::Letter);
    QCOMPARE(shown.orientation(), QPageLayout::Landscape);
}

void TestPrinting::printPreviewShowsTheSheets()
{
    RenderArea canvas;
    setUpWeek(canvas);
    PrintSettings settings;
    settings.layout = SheetLayout::CutStack;
    canvas.setPrintSettings(settings);

    // Both start at values the test does not accept, so a dialog without a preview widget fails
    // instead of passing unnoticed.
    int pages = -1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    ModalAnswer answer([&](QWidget *modal) {
        if (auto *preview = modal->findChild<QPrintPreviewWidget *>()) {
            pages = preview->pageCount();
            orientation = preview->orientation();
        }
        modal->close();
    });
    canvas.printPreview();
    QCOMPARE(answer.answered, 1);
    // Seven days at two pages to a side, the same four sides that saving and printing give for
    // this layout.
    QCOMPARE(pages, 4);
    QCOMPARE(orientation, QPageLayout::Landscape);
}


// Every action of the window that has a shortcut has its own.
void TestPrinting::shortcutsAreDistinct()
{
    MyWindow window;
    QMap<QKeySequence, QString> owners;
    for (const QAction *action : window.findChildren<QAction *>()) {
        const QKeySequence shortcut = action->shortcut();
        // Actions without a shortcut all share the empty sequence and would be reported as
        // clashing with each other.
        if (shortcut.isEmpty())
            continue;
        QVERIFY2(!owners.contains(shortcut),
                 qPrintable(QStringLiteral("%1 is the shortcut of %2 and of %3")
                                    .arg(shortcut.toString(), owners.value(shortcut),
                                         action->text())));
        owners.insert(shortcut, action->text());
    }
    // Keeps the test from passing with nothing compared, for example if the actions were no longer
    // children of the window.
    QVERIFY(owners.size() > 3);
}

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
