// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/printingpanel.h"

#include "app/mywindow.h"
#include "app/renderarea.h"
#include "output/booklayout.h"
#include "settings/pagetables.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBox>

#include <cmath>

namespace {

// Turns the printing controls into a PrintSettings value and back, and hangs the print commands
// and this panel into the window. A change in a control ends in readControls, which builds the
// settings with fromControls and emits settingsChanged only when they differ from the current
// ones. setSettings goes the other way, fills the controls silently and then takes the same path.
// Where both run, showLayout has to come before showSheet, because showSheet narrows the crop mark
// state that showLayout has set.
constexpr int maximumSignatureSheets = 999;
// The layout list's last entry: a printed book, one page at a time.
constexpr int bookLayoutIndex = 4;

// Rounds to a tenth and drops a trailing zero: 215.94 becomes 215.9, and 210.04 becomes 210.
QString mmText(double mm)
{
    return QString::number(std::round(mm * 10) / 10);
}

} // namespace

PrintingPanel::PrintingPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("printingPanel"));

    layoutCombo = new QComboBox;
    layoutCombo->setObjectName(QStringLiteral("layoutCombo"));
    // The index is cast to SheetLayout and back, so the first four entries must keep the order of
    // that enum, and the book must stay at bookLayoutIndex.
    layoutCombo->addItems({ tr("One page per sheet side"), tr("2-up: two pages side by side"),
                            tr("Cut and stack"), tr("Booklet"), tr("Book") });
    layoutCombo->setToolTip(
            tr("2-up shows spreads side by side; cut and stack gives pages in order after the "
               "printed stack is cut in half; a booklet is folded in the middle."));

    profileCombo = new QComboBox;
    profileCombo->setObjectName(QStringLiteral("bookProfileCombo"));
    for (const BookProfile &profile : BookProfile::all())
        profileCombo->addItem(profile.service, profile.name);
    // The entry's data, not its translated text, goes into PrintSettings::book, and fromControls
    // compares it with this same word.
    profileCombo->addItem(tr("Custom"), QStringLiteral("custom"));
    profileCombo->setToolTip(tr("A book follows the rules of a print-on-demand service: PDF "
                                "saves write its interior and, beside it, its cover."));

    trimCombo = new QComboBox;
    trimCombo->setObjectName(QStringLiteral("bookTrimCombo"));

    stockCombo = new QComboBox;
    stockCombo->setObjectName(QStringLiteral("bookStockCombo"));
    // The position of an entry is cast to BookStock, so the order must follow the enum.
    stockCombo->addItems({ tr("White"), tr("Cream"), tr("Colour") });
    stockCombo->setToolTip(tr("The paper decides how thick the spine is."));

    thumbTabsCombo = new QComboBox;
    thumbTabsCombo->setObjectName(QStringLiteral("thumbTabsCombo"));
    // These positions are cast to ThumbTabs in the same way.
    thumbTabsCombo->addItems({ tr("For a year or more"), tr("Months"), tr("None") });
    thumbTabsCombo->setToolTip(tr("Month tabs at the outer edge of the pages, which show on "
                                  "the closed book's fore-edge."));
    // The first profile is current by now, so this fills the trim list to match it.
    showTrims(QString());

    sheetCombo = new QComboBox;
    sheetCombo->setObjectName(QStringLiteral("sheetCombo"));
    // This entry stands for no sheet chosen, which moves each standard sheet one place down: sheet
    // i is entry i + 1.
    sheetCombo->addItem(tr("Smallest that holds two pages"));
    for (const StandardSheet &sheet : standardSheets())
        sheetCombo->addItem(QCoreApplication::translate("MyWindow", sheet.name));

    signatureSpin = new QSpinBox;
    signatureSpin->setObjectName(QStringLiteral("signatureSpin"));
    signatureSpin->setRange(0, maximumSignatureSheets);
    // The text takes the place of the number at the spin box's minimum, which is 0 here.
    signatureSpin->setSpecialValueText(tr("Whole booklet"));

    cropMarksCheck = new QCheckBox(tr("Crop marks"));
    cropMarksCheck->setObjectName(QStringLiteral("cropMarksCheck"));

    duplexCheck = new QCheckBox(tr("Double-sided: start on a right-hand page"));
    duplexCheck->setObjectName(QStringLiteral("duplexCheck"));
    duplexCheck->setToolTip(
            tr("Puts one blank page first when the first page is a left-hand page, so that "
               "spreads face each other on paper. Cut and stack and booklets always do; 2-up "
               "sheets show spreads side by side."));

    sheetNote = new QLabel;
    sheetNote->setObjectName(QStringLiteral("sheetNote"));
    sheetNote->setWordWrap(true);

    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Layout:"), layoutCombo);
    layout->addRow(tr("Sheet:"), sheetCombo);
    layout->addRow(tr("Sheets per signature:"), signatureSpin);
    layout->addRow(cropMarksCheck);
    layout->addRow(duplexCheck);
    layout->addRow(tr("Service:"), profileCombo);
    layout->addRow(tr("Trim size:"), trimCombo);
    layout->addRow(tr("Paper:"), stockCombo);
    layout->addRow(tr("Thumb tabs:"), thumbTabsCombo);
    layout->addRow(sheetNote);

    // The combo boxes use activated, which fires for a user's choice but not for setCurrentIndex,
    // so filling them from code does not come back here.
    connect(layoutCombo, &QComboBox::activated, this, [this] {
        showLayout();
        readControls();
    });
    connect(sheetCombo, &QComboBox::activated, this, &PrintingPanel::readControls);
    connect(profileCombo, &QComboBox::activated, this, [this] {
        // The trims of a service carry their name as data, so a name shared by two services
        // survives the change. The custom trim has no data, so leaving it starts at the first trim
        // of the new service.
        showTrims(trimCombo->currentData().toString());
        readControls();
    });
    for (QComboBox *combo : { trimCombo, stockCombo, thumbTabsCombo })
        connect(combo, &QComboBox::activated, this, &PrintingPanel::readControls);
    connect(signatureSpin, &QSpinBox::valueChanged, this, &PrintingPanel::readControls);
    connect(cropMarksCheck, &QCheckBox::toggled, this, &PrintingPanel::readControls);
    // clicked, unlike toggled, is not sent by setChecked. duplexWanted therefore keeps the user's
    // wish while showLayout ticks or unticks the box for other layouts.
    connect(duplexCheck, &QCheckBox::clicked, this, [this](bool checked) {
        duplexWanted = checked;
        readControls();
    });
    showLayout();
    showSheet();
}

void PrintingPanel::setPageSize(const QRectF &page)
{
    pageMm = page.size();
    // fromControls does not read the page size; the call is needed for the sheet note and the crop
    // mark box, which depend on it.
    readControls();
}

void PrintingPanel::setSettings(const PrintSettings &settings)
{
    {
        // The spin box and the crop mark box signal changes made from code as well. Unblocked,
        // they would send out settings half taken from the old state and half from the new.
        const QSignalBlocker layoutBlocker(layoutCombo);
        const QSignalBlocker sheetBlocker(sheetCombo);
        const QSignalBlocker signatureBlocker(signatureSpin);
        const QSignalBlocker cropBlocker(cropMarksCheck);
        const bool book = !settings.book.isEmpty();
        layoutCombo->setCurrentIndex(book ? bookLayoutIndex : int(settings.layout));
        if (book) {
            const int profile = profileCombo->findData(settings.book);
            // A service name that is not in the list gives -1, which becomes the first profile.
            profileCombo->setCurrentIndex(qMax(0, profile));
            // No control shows these figures, so they are held here for fromControls to hand back.
            bookFigures = settings.bookFigures;
            // showTrims reads the current profile, so the profile has to be set before this.
            showTrims(settings.bookTrim);
            stockCombo->setCurrentIndex(int(settings.bookStock));
            thumbTabsCombo->setCurrentIndex(int(settings.thumbTabs));
        }
        int sheet = 0;
        // Without a sheet size the loop does not run and entry 0 stays. A match at i = 2 selects
        // entry 3.
        for (size_t i = 0; settings.sheetMm && i < standardSheets().size(); ++i) {
            if (standardSheets()[i].sizeMm == *settings.sheetMm)
                sheet = int(i) + 1;
        }
        sheetCombo->setCurrentIndex(sheet);
        signatureSpin->setValue(settings.signatureSheets);
        cropMarksCheck->setChecked(settings.cropMarks);
        duplexWanted = settings.duplex;
    }
    showLayout();
    // The blockers are gone by now, and listeners get the whole change as one signal, or none if
    // nothing differs.
    readControls();
}

bool PrintingPanel::bookChosen() const
{
    return layoutCombo->currentIndex() == bookLayoutIndex;
}

// The trims of the chosen profile, chosen kept where the profile has it; the custom profile
// takes the trim as typed.
void PrintingPanel::showTrims(const QString &chosen)
{
    // Clearing and refilling the list moves its current index several times, which nobody should
    // hear of.
    const QSignalBlocker blocker(trimCombo);
    trimCombo->clear();
    const QString name = profileCombo->currentData().toString();
    const BookProfile *profile = BookProfile::named(name);
    // A name without a BookProfile makes the box a text field for a typed trim.
    trimCombo->setEditable(!profile);
    if (profile) {
        for (const BookTrim &trim : profile->trims)
            trimCombo->addItem(trim.name, trim.name);
    } else {
        trimCombo->addItem(chosen.isEmpty() ? QStringLiteral("6x9in") : chosen);
    }
    // A trim the profile lacks gives -1 and falls back to the first one. In the custom case the
    // single entry is the chosen trim itself.
    trimCombo->setCurrentIndex(qMax(0, trimCombo->findText(chosen)));
}

PrintSettings PrintingPanel::fromControls() const
{
    PrintSettings settings;
    // A book leaves the sheet, signature, crop mark and duplex fields at their defaults, so two
    // equal books compare equal whatever those disabled controls hold.
    if (bookChosen()) {
        settings.book = profileCombo->currentData().toString();
        // The text is read rather than the data, because a typed trim has no data.
        settings.bookTrim = trimCombo->currentText();
        settings.bookStock = BookStock(qMax(0, stockCombo->currentIndex()));
        settings.thumbTabs = ThumbTabs(qMax(0, thumbTabsCombo->currentIndex()));
        // Figures kept from a settings file must not travel with a service that has its own rules.
        if (settings.book == QLatin1String("custom"))
            settings.bookFigures = bookFigures;
        return settings;
    }
    settings.layout = SheetLayout(qMax(0, layoutCombo->currentIndex()));
    // The box itself may show a state forced by the layout, so the wish is read instead.
    settings.duplex = duplexWanted;
    settings.cropMarks = cropMarksCheck->isChecked();
    settings.signatureSheets = signatureSpin->value();
    // Entry 0 gives -1 and leaves sheetMm unset; entry 3 gives standard sheet 2.
    const int sheet = sheetCombo->currentIndex() - 1;
    if (sheet >= 0 && sheet < int(standardSheets().size()))
        settings.sheetMm = standardSheets()[size_t(sheet)].sizeMm;
    return settings;
}

void PrintingPanel::readControls()
{
    // This runs even when the settings turn out equal, since the page size may have changed under
    // them.
    showSheet();
    const PrintSettings settings = fromControls();
    if (settings == current)
        return;
    // Stored before the signal, so that a slot calling settings() gets the new value.
    current = settings;
    Q_EMIT settingsChanged(current);
}

// Controls the layout takes no notice of are disabled; the double-sided box shows whether
// the layout starts on a right-hand page whatever was asked.
void PrintingPanel::showLayout()
{
    const SheetLayout layout = fromControls().layout;
    // For a book fromControls leaves the layout at its default, so the book has to be asked for
    // separately.
    const bool book = bookChosen();
    for (QComboBox *combo : { profileCombo, trimCombo, stockCombo, thumbTabsCombo })
        combo->setEnabled(book);
    const bool single = layout == SheetLayout::Single && !book;
    // A book's pages go one by one to the printer, which binds them: no sheet, no marks.
    const bool sheets = layout != SheetLayout::Single && !book;
    sheetCombo->setEnabled(sheets);
    cropMarksCheck->setEnabled(sheets);
    signatureSpin->setEnabled(layout == SheetLayout::Booklet);
    duplexCheck->setEnabled(single);
    // One page per side shows the user's wish, 2-up is unticked, and cut and stack, booklet and
    // book are ticked.
    duplexCheck->setChecked(single ? duplexWanted : book || layout != SheetLayout::TwoUp);
}

void PrintingPanel::showSheet()
{
    const PrintSettings settings = fromControls();
    if (bookChosen()) {
        QString error;
        // Called for its error text alone; the request it returns is not kept.
        BookRequest::of(settings, &error);
        sheetNote->setText(error.isEmpty()
                                   ? tr("The page is the trim less the service's margins; a "
                                        "PDF save reports the page count, gutter and spine.")
                                   : error);
        return;
    }
    // The page size is empty until setPageSize is first called, and there is no sheet to describe
    // before that.
    if (!twoPagesPerSide(settings.layout) || pageMm.isEmpty()) {
        sheetNote->clear();
        return;
    }
    QString error;
    const std::optional<SheetGeometry> geometry
            = twoPageSheet(settings, dotsFromMm(pageMm), &error);
    if (!geometry) {
        sheetNote->setText(error);
        return;
    }
    // Crop marks need a margin around the pages; where the sheet leaves none, the box is
    // disabled and says why. Its tick is kept for a larger sheet, and in settings files.
    const bool room = geometry->roomForCropMarks();
    cropMarksCheck->setEnabled(room);
    cropMarksCheck->setToolTip(room ? QString()
                                    : tr("This sheet leaves no room around the pages for crop "
                                         "marks; choose a larger sheet to have them."));
    // Entry 0 gives -1, and the default sheet for this page is looked up. It serves for the name;
    // the measures shown come from the geometry.
    const int chosen = sheetCombo->currentIndex() - 1;
    const std::optional<StandardSheet> sheet
            = chosen >= 0 ? standardSheets()[size_t(chosen)] : defaultSheet(pageMm);
    const QSizeF sheetMm = geometry->sheet.size() * (mmPerInch / dotsPerInch);
    sheetNote->setText(tr("Each sheet: %1, %2 x %3 mm, landscape, two pages at full size.")
                               .arg(QCoreApplication::translate("MyWindow", sheet->name),
                                    mmText(sheetMm.width()), mmText(sheetMm.height())));
}

// Uses the render area, the file menu with its quit action, and the tool box, so those must exist
// before this is called.
void MyWindow::createPrinting()
{
    printAct = new QAction(tr("&Print..."), this);
    printAct->setObjectName(QStringLiteral("actionPrint"));
    // Ctrl+P saves SVG files, as it always has.
    printAct->setShortcut(QKeySequence(tr("Ctrl+Shift+P")));
    printAct->setStatusTip(tr("Print the pages as laid out on the Printing page"));
    connect(printAct, &QAction::triggered, renderArea, &RenderArea::print);

    printPreviewAct = new QAction(tr("Print Previe&w..."), this);
    printPreviewAct->setObjectName(QStringLiteral("actionPrintPreview"));
    printPreviewAct->setStatusTip(tr("Show the sheets as they will be printed"));
    connect(printPreviewAct, &QAction::triggered, renderArea, &RenderArea::printPreview);

    // Both insertions go in front of the quit action, which puts the separator between the print
    // commands and it.
    fileMenu->insertActions(quitAct, { printAct, printPreviewAct });
    fileMenu->insertSeparator(quitAct);

    printingPanel = new PrintingPanel;
    toolBox->addItem(printingPanel, tr("Printing"));
    connect(printingPanel, &PrintingPanel::settingsChanged, renderArea,
            &RenderArea::setPrintSettings);
    // The signal reports changes alone, so the starting settings are handed over once by hand.
    renderArea->setPrintSettings(printingPanel->settings());
}
