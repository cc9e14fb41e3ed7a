#include "app/mywindow.h"

#include "app/renderarea.h"
#include "canvas/pagetables.h"
#include "canvas/templatetable.h"
#include "app/printingpanel.h"
#include "app/stylepanel.h"
#include "canvas/settingsoptions.h"
#include "output/sheetgeometry.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedLayout>
#include <QStatusBar>
#include <QTimeEdit>
#include <QToolBox>

namespace {

const QString settingsOrganisation = QStringLiteral("Quorvel");
const QString settingsApplication = QStringLiteral("Tessarays");
const QString pageGroup = QStringLiteral("page");
const QString unitKey = QStringLiteral("view/unit");
const QString shownKey = QStringLiteral("view/shown");
const QString zoomKey = QStringLiteral("view/zoom");
const QString dockPageKey = QStringLiteral("view/dockPage");
const QString geometryKey = QStringLiteral("window/geometry");
const QString stateKey = QStringLiteral("window/state");
const QString specialDatesKey = QStringLiteral("specialDates/files");
const QString dateFormat = QStringLiteral("yyyy-MM-dd");

constexpr int usSizesType = 0;
constexpr int euroSizesType = 1;
constexpr int customType = 2;
// Sizes and spacings closer than this are the same paper or ruling: the boxes' four decimals
// move a length by far less, and the listed sizes lie far further apart.
constexpr double sameLengthMm = 0.01;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// The list (0 US, 1 European) and index of the listed paper a page size is, either way up.
bool listedPaper(const QSizeF &size, int &list, int &index)
{
    const std::vector<PaperSize> *lists[] = { &usPaperSizes(), &euroPaperSizes() };
    for (int l = 0; l < 2; ++l) {
        for (size_t i = 0; i < lists[l]->size(); ++i) {
            QSizeF paper = (*lists[l])[i].sizeMm;
            if ((paper.width() > paper.height()) != (size.width() > size.height()))
                paper.transpose();
            if (qAbs(paper.width() - size.width()) < sameLengthMm
                && qAbs(paper.height() - size.height()) < sameLengthMm) {
                list = l;
                index = int(i);
                return true;
            }
        }
    }
    return false;
}

// Whether a sheet is one of the standard sheets the Printing page offers.
bool standardSheetOf(const QSizeF &sheetMm)
{
    for (const StandardSheet &sheet : standardSheets()) {
        if (sheet.sizeMm == sheetMm)
            return true;
    }
    return false;
}

} // namespace

template<typename Slot>
void MyWindow::choose(QComboBox *combo, int index, Slot slot)
{
    {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index);
    }
    (this->*slot)(index);
}

template<typename Slot>
void MyWindow::enter(QDoubleSpinBox *box, double value, Slot slot)
{
    {
        const QSignalBlocker blocker(box);
        box->setValue(value);
    }
    (this->*slot)(box->value());
}

void MyWindow::createSettingsActions()
{
    openSettingsAct = new QAction(tr("&Open Settings..."), this);
    openSettingsAct->setObjectName(QStringLiteral("actionOpenSettings"));
    openSettingsAct->setStatusTip(tr("Open settings saved in a file"));
    connect(openSettingsAct, &QAction::triggered, this, &MyWindow::openSettings);

    saveSettingsAct = new QAction(tr("Save Settings &As..."), this);
    saveSettingsAct->setObjectName(QStringLiteral("actionSaveSettings"));
    saveSettingsAct->setStatusTip(
            tr("Save the settings in a file for the designer or the command line"));
    connect(saveSettingsAct, &QAction::triggered, this, &MyWindow::saveSettingsAs);

    resetSettingsAct = new QAction(tr("&Reset Settings"), this);
    resetSettingsAct->setObjectName(QStringLiteral("actionResetSettings"));
    resetSettingsAct->setStatusTip(tr("Return every setting to its start-up value"));
    connect(resetSettingsAct, &QAction::triggered, this, &MyWindow::resetSettings);

    settingsFolder = QDir::homePath();
}

// The dock's settings as one value: the canvas's, with the lengths exactly as the boxes hold
// them and what only the dock knows (the paper's name, the orientation of a custom size, the
// page language, the calendar files shown).
PageSettings MyWindow::designerSettings() const
{
    PageSettings settings = renderArea->engine().settings();
    settings.pageMm = QSizeF(pageWidth, pageHeight);
    settings.paper = paperName();
    settings.orientation = portrait ? PageSettings::Orientation::Portrait
                                    : PageSettings::Orientation::Landscape;
    settings.topMm = topMargin;
    settings.bottomMm = bottomMargin;
    settings.innerMm = innerMargin;
    settings.outerMm = outerMargin;
    settings.penWidth = penWidthSlider->value();
    settings.locale = pageLanguageCombo->currentData().toString();
    settings.calendarFiles = shownCalendarFiles();
    return settings;
}

// Each key as the command line takes it. A listed paper, a standard ruling and the shown
// unit are written only where the command line gets exactly the canvas's value from them;
// otherwise the length itself is written.
PresetValues MyWindow::presetValues() const
{
    return SettingsOptions::write(designerSettings(), printingPanel->settings(), useInches);
}

// The command line's name of the listed paper shown, when the command line gets exactly
// this page from it; empty for a custom page, a paper the command line names otherwise, or
// one the boxes' rounding moved.
QString MyWindow::paperName() const
{
    const int type = pageTypeCombo->currentIndex();
    if (type != usSizesType && type != euroSizesType)
        return QString();
    const auto &list = type == usSizesType ? usPaperSizes() : euroPaperSizes();
    const int index = (type == usSizesType ? usSizeCombo : euroSizeCombo)->currentIndex();
    if (index < 0 || index >= int(list.size()))
        return QString();
    const PaperSize &paper = list[size_t(index)];
    // The command line looks a name up in the US list first.
    const QString name = QString::fromLatin1(paper.name).toLower();
    const PaperSize *named = nullptr;
    for (const auto *candidates : { &usPaperSizes(), &euroPaperSizes() }) {
        for (const PaperSize &candidate : *candidates) {
            if (!named && name.compare(QLatin1String(candidate.name), Qt::CaseInsensitive) == 0)
                named = &candidate;
        }
    }
    if (named != &paper)
        return QString();
    QSizeF size = paper.sizeMm;
    if ((portrait && size.width() > size.height()) || (!portrait && size.height() > size.width()))
        size.transpose();
    return size.width() == pageWidth && size.height() == pageHeight ? name : QString();
}

QString MyWindow::applyPreset(const PresetValues &values)
{
    PageSettings settings;
    PrintSettings print;
    QString error = SettingsOptions::read(values, settings, print);
    if (error.isEmpty())
        error = designerRefusal(settings, print);
    if (!error.isEmpty())
        return error;
    showPage(settings);
    showLines(settings);
    showNotesAndClock(settings);
    showTemplate(settings);
    showRange(settings);
    // The designer lists the languages it has catalogues for, by language ("pl" for
    // "pl_PL"); a language without one pages in English with its dates.
    const QString locale = settings.locale;
    int language = pageLanguageCombo->findData(locale);
    for (int i = 1; language < 0 && !locale.isEmpty() && i < pageLanguageCombo->count(); ++i) {
        if (QLocale(pageLanguageCombo->itemData(i).toString()).language()
            == QLocale(locale).language())
            language = i;
    }
    pageLanguageCombo->setCurrentIndex(qMax(0, language));
    printingPanel->setSettings(print);
    stylePanel->setSettings(settings);
    renderArea->changeStyle([this](PageSettings &s) { stylePanel->applyTo(s); });
    renderArea->setTimeZone(settings.timeZone);
    showCalendarFiles(settings.calendarFiles);
    return QString();
}

// What the command line takes but the dock cannot show.
QString MyWindow::designerRefusal(const PageSettings &settings, const PrintSettings &print) const
{
    if (print.sheetMm && !standardSheetOf(*print.sheetMm))
        return tr("sheet %1 x %2 mm: the designer offers the standard sheets only")
                .arg(print.sheetMm->width())
                .arg(print.sheetMm->height());
    const int number = settings.templateNumber;
    const TemplateEntry *entry = findTemplate(number);
    if (!entry)
        return tr("template %1: the designer shows only the templates of its lists").arg(number);
    const Span stepSpan = settings.span;
    const QStringList spans = SettingsOptions::choices(key("span"));
    // A calendar list holds templates of one span; a notes page steps by the span chosen.
    if (entry->place.list != ChooserList::NotesStyles && stepSpan != entry->span)
        return tr("span %1: the designer steps template %2 by %3")
                .arg(spans.value(spanIndex(stepSpan)), QString::number(number),
                     spans.value(spanIndex(entry->span)));
    if (stepSpan == Span::Year && settings.to >= settings.from.addYears(1))
        return tr("to %1: in year span the designer saves the one year from %2")
                .arg(settings.to.toString(dateFormat), settings.from.toString(dateFormat));
    return QString();
}

void MyWindow::showPage(const PageSettings &settings)
{
    const bool landscape = settings.orientation == PageSettings::Orientation::Landscape;
    const QSizeF size = settings.pageMm;
    const QRectF content = settings.marginRectMm();
    int list = 0;
    int index = 0;
    if (listedPaper(size, list, index)) {
        choose(pageTypeCombo, list, &MyWindow::majorTypeSizeComboChanged);
        if (list == usSizesType)
            choose(usSizeCombo, index, &MyWindow::usSizeComboChanged);
        else
            choose(euroSizeCombo, index, &MyWindow::euroSizeComboChanged);
        choose(orientationCombo, size.width() > size.height() ? 0 : 1,
               &MyWindow::orientationComboChanged);
    } else {
        choose(pageTypeCombo, customType, &MyWindow::majorTypeSizeComboChanged);
        choose(orientationCombo, landscape ? 0 : 1, &MyWindow::orientationComboChanged);
        enter(customWidthSpin, size.width() * displayFactor(), &MyWindow::customWidthChanged);
        enter(customHeightSpin, size.height() * displayFactor(), &MyWindow::customHeightChanged);
    }
    const double f = displayFactor();
    enter(topMarginSpin, content.top() * f, &MyWindow::topMarginChanged);
    enter(bottomMarginSpin, (size.height() - content.bottom()) * f, &MyWindow::bottomMarginChanged);
    enter(innerMarginSpin, (size.width() - content.right()) * f, &MyWindow::innerMarginChanged);
    enter(outerMarginSpin, content.left() * f, &MyWindow::outerMarginChanged);
}

void MyWindow::showLines(const PageSettings &settings)
{
    const double spacing = settings.spacingMm;
    const auto &rulings = standardRulings();
    int ruling = int(rulings.size()); // custom
    for (size_t i = 0; i < rulings.size(); ++i) {
        if (qAbs(rulings[i].spacingMm - spacing) < sameLengthMm)
            ruling = int(i);
    }
    choose(rulingCombo, ruling, &MyWindow::linesComboBoxChanged);
    if (ruling == int(rulings.size()))
        enter(customSpacingSpin, spacing * displayFactor(), &MyWindow::customLineChanged);
    penWidthSlider->setValue(settings.penWidth);
}

void MyWindow::showNotesAndClock(const PageSettings &settings)
{
    titleEdit->setText(settings.title);
    const int alignment = settings.titleAlignment == Qt::AlignCenter ? 1
            : settings.titleAlignment == Qt::AlignRight             ? 2
                                                                    : 0;
    choose(notesAlignmentCombo, alignment, &MyWindow::notesAlignmentComboBoxChanged);
    apptClockCombo->setCurrentIndex(settings.clock);
    firstApptTimeEdit->setTime(settings.firstAppointment);
}

void MyWindow::showTemplate(const PageSettings &settings)
{
    // designerRefusal lets only numbers with a row in the template table through.
    const TemplateEntry *entry = findTemplate(settings.templateNumber);
    const auto showFamily = [this](int family) {
        {
            const QSignalBlocker blocker(familyCombo);
            familyCombo->setCurrentIndex(family);
        }
        familyStack->setCurrentIndex(family);
    };
    const auto select = [](QComboBox *combo, int index) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index);
    };
    int slot = 0;
    int index = 0;
    if (findVariant(entry->number, slot, index)) {
        showFamily(0);
        select(pagesCombo, pagesCombo->findData(entry->pages));
        select(spanCombo, spanIndex(entry->span));
        select(variantCombos[slot], index);
        pagesComboChanged(pagesCombo->currentIndex());
        return;
    }
    // A notes page steps by the span the calendar page chose.
    select(spanCombo, spanIndex(settings.span));
    spanComboChanged(spanIndex(settings.span));
    select(notesStyleCombo, entry->place.item);
    showFamily(1);
    notesComboBoxChanged(entry->place.item);
}

void MyWindow::showRange(const PageSettings &settings)
{
    choose(weekStartCombo, weekStartCombo->findData(int(settings.weekStart)),
           &MyWindow::firstDayComboChanged);
    const QDate from = settings.from;
    showNormalisedDate(from, false);
    if (span != Span::Year) {
        stopDateEdit->setDate(settings.to);
        startDateEdit->setDate(from);
    }
}

bool MyWindow::saveSettingsFile(const QString &fileName, QString &error) const
{
    return PresetFile::write(fileName, presetValues(), error);
}

bool MyWindow::openSettingsFile(const QString &fileName, QStringList &ignoredKeys, QString &error)
{
    PresetValues values;
    if (!PresetFile::read(fileName, values, ignoredKeys, error))
        return false;
    const QString refusal = applyPreset(values);
    if (refusal.isEmpty())
        return true;
    error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(fileName), refusal);
    return false;
}

void MyWindow::saveSettingsAs()
{
    const QString proposed = QDir(settingsFolder).filePath(QStringLiteral("tessarays.json"));
    QString fileName = QFileDialog::getSaveFileName(this, tr("Save Settings"), proposed,
                                                    tr("Settings files (*.json)"));
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".json");
    settingsFolder = QFileInfo(fileName).absolutePath();
    QString error;
    if (!saveSettingsFile(fileName, error)) {
        QMessageBox::warning(this, tr("Save Settings"), error);
        return;
    }
    statusBar()->showMessage(tr("Saved the settings to %1").arg(QDir::toNativeSeparators(fileName)),
                             5000);
}

void MyWindow::openSettings()
{
    const QString fileName
            = QFileDialog::getOpenFileName(this, tr("Open Settings"), settingsFolder,
                                           tr("Settings files (*.json);;All files (*)"));
    if (!fileName.isEmpty())
        loadSettings(fileName);
}

void MyWindow::loadSettings(const QString &fileName)
{
    settingsFolder = QFileInfo(fileName).absolutePath();
    QStringList ignored;
    QString error;
    if (!openSettingsFile(fileName, ignored, error)) {
        QMessageBox::warning(this, tr("Open Settings"), error);
        return;
    }
    statusBar()->showMessage(
            tr("Opened the settings of %1").arg(QDir::toNativeSeparators(fileName)), 5000);
    if (!ignored.isEmpty())
        QMessageBox::information(this, tr("Open Settings"),
                                 PresetFile::ignoredMessage(fileName, ignored));
}

void MyWindow::resetSettings()
{
    for (QComboBox *combo : variantCombos) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(0);
    }
    {
        const QSignalBlocker blocker(notesStyleCombo);
        notesStyleCombo->setCurrentIndex(0);
    }
    choose(unitCombo, 1, &MyWindow::unitComboBoxChanged);
    applyPreset(PresetValues());
    restoreSpecialDates(QStringList());
    toolBox->setCurrentIndex(2);
    setZoomMode(ZoomMode::FitPage);
    statusBar()->showMessage(tr("Every setting is back at its start-up value"), 5000);
}

void MyWindow::rememberSpecialDates(const QStringList &setting)
{
    QSettings settings(settingsOrganisation, settingsApplication);
    settings.setValue(specialDatesKey, setting);
    settings.sync();
}

void MyWindow::storeSettings() const
{
    QSettings settings(settingsOrganisation, settingsApplication);
    settings.remove(pageGroup);
    settings.beginGroup(pageGroup);
    // The calendar files are kept with their ticks under their own key.
    PresetValues values = presetValues();
    values.remove(QStringLiteral("events"));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), SettingsOptions::flagKeys().contains(it.key())
                                  ? QVariant(true)
                                  : QVariant(it.value().value(0)));
    settings.endGroup();
    settings.setValue(unitKey, useInches ? QStringLiteral("in") : QStringLiteral("cm"));
    settings.setValue(shownKey, renderArea->engine().shownDate().toString(dateFormat));
    settings.setValue(zoomKey, zoomText());
    settings.setValue(dockPageKey, toolBox->currentIndex());
    settings.setValue(specialDatesKey, specialDatesSetting());
    settings.setValue(geometryKey, saveGeometry());
    settings.setValue(stateKey, saveState());
}

void MyWindow::restoreSettings()
{
    QSettings settings(settingsOrganisation, settingsApplication);
    restoreGeometry(settings.value(geometryKey).toByteArray());
    restoreState(settings.value(stateKey).toByteArray());
    if (settings.value(unitKey).toString() == QLatin1String("cm"))
        choose(unitCombo, 0, &MyWindow::unitComboBoxChanged);

    settings.beginGroup(pageGroup);
    const bool kept = !settings.childKeys().isEmpty();
    PresetValues values;
    for (const QString &name : PresetFile::keys()) {
        if (name == QLatin1String("events") || !settings.contains(name))
            continue;
        if (SettingsOptions::flagKeys().contains(name)) {
            if (settings.value(name).toBool())
                values.insert(name, QStringList());
        } else {
            values.insert(name, QStringList { settings.value(name).toString() });
        }
    }
    settings.endGroup();
    if (kept) {
        const QString error = applyPreset(values);
        const QDate shown = QDate::fromString(settings.value(shownKey).toString(), dateFormat);
        if (!error.isEmpty())
            statusBar()->showMessage(
                    tr("The settings of the last session were not restored: %1").arg(error));
        else if (shown.isValid() && shown >= rememberedStart && shown <= rememberedStop)
            showNormalisedDate(shown, false);
    }

    restoreSpecialDates(settings.value(specialDatesKey).toStringList());
    const int dockPage = settings.value(dockPageKey, toolBox->currentIndex()).toInt();
    if (dockPage >= 0 && dockPage < toolBox->count())
        toolBox->setCurrentIndex(dockPage);
    setZoomText(settings.value(zoomKey).toString());
}

void MyWindow::closeEvent(QCloseEvent *event)
{
    storeSettings();
    QMainWindow::closeEvent(event);
}
