// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mywindow.h"

#include "app/printingpanel.h"
#include "app/renderarea.h"
#include "app/shortcutsdialog.h"
#include "app/undohistory.h"
#include "settings/settingsoptions.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QMenuBar>
#include <QTimer>
#include <QToolBox>
#include <QUndoStack>

namespace {

// Kept settings are written this long after the last change, so that typing a title writes
// them once rather than on every key.
constexpr int keepDelayMs = 1000;

} // namespace

void MyWindow::createEditMenu()
{
    undoHistory
            = new UndoHistory([this] { return undoSnapshot(); },
                              [this](const PresetValues &values) { applyPreset(values); }, this);
    QUndoStack *stack = undoHistory->stack();

    undoAct = new QAction(tr("&Undo"), this);
    undoAct->setObjectName(QStringLiteral("actionUndo"));
    undoAct->setShortcut(QKeySequence(tr("Ctrl+Z")));
    undoAct->setStatusTip(tr("Take back the last change of the settings"));
    undoAct->setEnabled(false);
    connect(undoAct, &QAction::triggered, stack, &QUndoStack::undo);
    connect(stack, &QUndoStack::canUndoChanged, undoAct, &QAction::setEnabled);
    connect(stack, &QUndoStack::undoTextChanged, undoAct, [this](const QString &change) {
        undoAct->setText(change.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(change));
    });

    redoAct = new QAction(tr("&Redo"), this);
    redoAct->setObjectName(QStringLiteral("actionRedo"));
    redoAct->setShortcut(QKeySequence(tr("Ctrl+Shift+Z")));
    redoAct->setStatusTip(tr("Make the change taken back again"));
    redoAct->setEnabled(false);
    connect(redoAct, &QAction::triggered, stack, &QUndoStack::redo);
    connect(stack, &QUndoStack::canRedoChanged, redoAct, &QAction::setEnabled);
    connect(stack, &QUndoStack::redoTextChanged, redoAct, [this](const QString &change) {
        redoAct->setText(change.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(change));
    });

    editMenu = new QMenu(tr("&Edit"), this);
    editMenu->addAction(undoAct);
    editMenu->addAction(redoAct);
    menuBar()->insertMenu(viewMenu->menuAction(), editMenu);

    auto *shortcutsAct = new QAction(tr("&Keyboard Shortcuts"), this);
    shortcutsAct->setObjectName(QStringLiteral("actionKeyboardShortcuts"));
    shortcutsAct->setStatusTip(tr("List the keys of every command"));
    connect(shortcutsAct, &QAction::triggered, this, [this] {
        auto *dialog = new ShortcutsDialog(this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    });
    helpMenu->insertAction(aboutAct, shortcutsAct);
}

// Lengths in inches whatever unit the boxes show, so that changing the unit is no change.
PresetValues MyWindow::undoSnapshot() const
{
    return SettingsOptions::write(designerSettings(), printingPanel->settings(), true);
}

// Every change of a setting reaches the canvas, the printing page, the page language or the
// Special Dates list; each is a step to undo and is kept shortly after.
void MyWindow::watchSettings()
{
    keptSettingsTimer = new QTimer(this);
    keptSettingsTimer->setObjectName(QStringLiteral("keptSettingsTimer"));
    keptSettingsTimer->setSingleShot(true);
    keptSettingsTimer->setInterval(keepDelayMs);
    connect(keptSettingsTimer, &QTimer::timeout, this, &MyWindow::storeSettings);

    connect(renderArea, &RenderArea::settingsChanged, this, &MyWindow::settingsTouched);
    connect(renderArea, &RenderArea::saved, this, &MyWindow::settingsTouched);
    connect(printingPanel, &PrintingPanel::settingsChanged, this, &MyWindow::settingsTouched);
    if (auto *language = findChild<QComboBox *>(QStringLiteral("pageLanguageComboBox")))
        connect(language, &QComboBox::currentIndexChanged, this, &MyWindow::settingsTouched);
    if (auto *unit = findChild<QComboBox *>(QStringLiteral("unitCombo")))
        connect(unit, &QComboBox::currentIndexChanged, this, &MyWindow::settingsTouched);
    if (auto *list = findChild<QListWidget *>(QStringLiteral("calendarList"))) {
        connect(list->model(), &QAbstractItemModel::rowsInserted, this, &MyWindow::settingsTouched);
        connect(list->model(), &QAbstractItemModel::rowsRemoved, this, &MyWindow::settingsTouched);
        connect(list->model(), &QAbstractItemModel::dataChanged, this, &MyWindow::settingsTouched);
    }
    connect(toolBox, &QToolBox::currentChanged, keptSettingsTimer, qOverload<>(&QTimer::start));
    connect(scaleSpinBox, &QDoubleSpinBox::valueChanged, keptSettingsTimer,
            qOverload<>(&QTimer::start));
}

void MyWindow::settingsTouched()
{
    // Controls still send changes while the window takes them down.
    if (!undoHistory)
        return;
    undoHistory->noteChange();
    keptSettingsTimer->start();
}
