// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mywindow.h"

#include "templates/hourroom.h"
#include "app/calendarfilespanel.h"
#include "app/keptsettings.h"
#include "app/pagesizepanel.h"
#include "app/calendarmarkspanel.h"
#include "app/renderarea.h"
#include "app/rulingpanel.h"
#include "app/templatepanel.h"
#include "settings/pagetables.h"
#include "settings/templatetable.h"
#include "app/printingpanel.h"
#include "app/recentsettings.h"
#include "app/undohistory.h"
#include "app/stylepanel.h"
#include "settings/settingsoptions.h"
#include "settings/sheetgeometry.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QToolBox>

namespace {

const QString pageGroup = QStringLiteral("page");
const QString unitKey = QStringLiteral("view/unit");
const QString shownKey = QStringLiteral("view/shown");
const QString zoomKey = QStringLiteral("view/zoom");
const QString dockPageKey = QStringLiteral("view/dockPage");
const QString geometryKey = QStringLiteral("window/geometry");
const QString stateKey = QStringLiteral("window/state");
const QString saveFolderKey = QStringLiteral("folders/save");
const QString settingsFolderKey = QStringLiteral("folders/settings");
const QString dateFormat = QStringLiteral("yyyy-MM-dd");

QString key(const char *name)
{
    return QString::fromLatin1(name);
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

    recentSettingsMenu = new QMenu(tr("Open Rec&ent Settings"), this);
    recentSettingsMenu->setObjectName(QStringLiteral("recentSettingsMenu"));
    recentSettingsMenu->menuAction()->setObjectName(QStringLiteral("actionOpenRecentSettings"));
    recentSettingsMenu->menuAction()->setStatusTip(
            tr("Open one of the settings files opened or saved last"));
    recentSettings = new RecentSettings(recentSettingsMenu, this);
    connect(recentSettings, &RecentSettings::chosen, this, &MyWindow::openRecentSettings);

    settingsFolder = renderArea->saveFolder();
}

void MyWindow::openRecentSettings(const QString &fileName)
{
    if (QFileInfo(fileName).isFile()) {
        loadSettings(fileName);
        return;
    }
    recentSettings->remove(fileName);
    QMessageBox box(QMessageBox::Warning, tr("Open Recent Settings"),
                    tr("The settings file %1 no longer exists. It has been removed from the "
                       "recent settings.")
                            .arg(QDir::toNativeSeparators(fileName)),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("missingSettingsBox"));
    box.exec();
}

// The dock's settings as one value, the lengths exactly as the boxes hold them.
PageSettings MyWindow::designerSettings() const
{
    return dock;
}

// Each key as the command line takes it. A listed paper, a standard ruling and the shown
// unit are written only where the command line gets exactly the canvas's value from them;
// otherwise the length itself is written.
PresetValues MyWindow::presetValues() const
{
    return SettingsOptions::write(designerSettings(), printingPanel->settings(),
                                  pageSizePanel->inches());
}

QString MyWindow::applyPreset(const PresetValues &values)
{
    PageSettings settings;
    PrintSettings print;
    QString error = readPageOptions(values, settings, print);
    if (error.isEmpty())
        error = designerRefusal(settings, print);
    if (!error.isEmpty())
        return error;
    showSettings(settings, print);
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

void MyWindow::showSettings(const PageSettings &settings, const PrintSettings &print)
{
    // The time zone and the linked planner's choices have no control on the dock: they come
    // along with the dock's value.
    dock.timeZone = settings.timeZone;
    dock.notesStyle = settings.notesStyle;
    dock.tabs = settings.tabs;
    dock.leftHanded = settings.leftHanded;
    dock.planner = settings.planner;
    rulingPanel->followSettings(dock);
    pageSizePanel->followSettings(dock);
    templatePanel->followSettings(dock);
    specialDatesPanel->followSettings(dock);
    calendarMarksPanel->followSettings(dock);
    pageSizePanel->setSettings(settings);
    rulingPanel->setSettings(settings);
    templatePanel->setSettings(settings);
    printingPanel->setSettings(print);
    specialDatesPanel->setSettings(settings);
    calendarMarksPanel->setSettings(settings);
    stylePanel->setSettings(settings);
    PageSettings styled = dock;
    stylePanel->applyTo(styled);
    dockSettingsChanged(styled);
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
    recentSettings->add(fileName);
    statusBar()->showMessage(tr("Saved the settings to %1").arg(QDir::toNativeSeparators(fileName)),
                             5000);
}

void MyWindow::openSettings()
{
    const QString fileName
            = QFileDialog::getOpenFileName(this, tr("Open Settings"), settingsFolder,
                                           tr("Settings files and PDF files this program wrote (*.json *.pdf);;All files (*)"));
    if (!fileName.isEmpty())
        loadSettings(fileName);
}

void MyWindow::loadSettings(const QString &fileName)
{
    settingsFolder = QFileInfo(fileName).absolutePath();
    undoHistory->nameNextChange(tr("Open Settings"));
    QStringList ignored;
    QString error;
    if (!openSettingsFile(fileName, ignored, error)) {
        QMessageBox::warning(this, tr("Open Settings"), error);
        return;
    }
    recentSettings->add(fileName);
    statusBar()->showMessage(
            tr("Opened the settings of %1").arg(QDir::toNativeSeparators(fileName)), 5000);
    if (!ignored.isEmpty())
        QMessageBox::information(this, tr("Open Settings"),
                                 PresetFile::ignoredMessage(fileName, ignored));
}

void MyWindow::resetSettings()
{
    undoHistory->nameNextChange(tr("Reset Settings"));
    templatePanel->resetLists();
    pageSizePanel->setInches(true);
    applyPreset(PresetValues());
    restoreSpecialDates(QStringList());
    toolBox->setCurrentIndex(2);
    setZoomMode(ZoomMode::FitPage);
    statusBar()->showMessage(tr("Every setting is back at its start-up value"), 5000);
}

void MyWindow::storeSettings() const
{
    QSettings settings(KeptSettings::organisation(), KeptSettings::application());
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
    settings.setValue(unitKey, pageSizePanel->inches() ? QStringLiteral("in") : QStringLiteral("cm"));
    settings.setValue(shownKey, renderArea->engine().shownDate().toString(dateFormat));
    settings.setValue(zoomKey, zoomText());
    settings.setValue(dockPageKey, toolBox->currentIndex());
    settings.setValue(KeptSettings::specialDatesKey(), specialDatesSetting());
    settings.setValue(geometryKey, saveGeometry());
    settings.setValue(stateKey, saveState());
    settings.setValue(saveFolderKey, renderArea->saveFolder());
    settings.setValue(settingsFolderKey, settingsFolder);
}

void MyWindow::restoreSettings()
{
    QSettings settings(KeptSettings::organisation(), KeptSettings::application());
    restoreGeometry(settings.value(geometryKey).toByteArray());
    restoreState(settings.value(stateKey).toByteArray());
    if (settings.value(unitKey).toString() == QLatin1String("cm"))
        pageSizePanel->setInches(false);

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
        else if (shown.isValid() && shown >= dock.from && shown <= dock.to)
            templatePanel->showDate(shown, false);
    }

    restoreSpecialDates(settings.value(KeptSettings::specialDatesKey()).toStringList());
    const int dockPage = settings.value(dockPageKey, toolBox->currentIndex()).toInt();
    if (dockPage >= 0 && dockPage < toolBox->count())
        toolBox->setCurrentIndex(dockPage);
    setZoomText(settings.value(zoomKey).toString());
    renderArea->setSaveFolder(settings.value(saveFolderKey).toString());
    const QString keptSettingsFolder = settings.value(settingsFolderKey).toString();
    if (QFileInfo(keptSettingsFolder).isDir())
        settingsFolder = keptSettingsFolder;
    // What the last session left is where this one starts, not a change to undo.
    undoHistory->restart();
}

void MyWindow::closeEvent(QCloseEvent *event)
{
    storeSettings();
    QMainWindow::closeEvent(event);
}
