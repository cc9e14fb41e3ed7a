// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shortcutsdialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

// Builds a read-only table of the commands that have keys, one row for each. The rows come from
// one recursive search for actions under the window at construction, so later changes to a command
// or its keys do not appear in an open dialog. The window is also the dialog's parent and must not
// be null, since its children are read at once.
ShortcutsDialog::ShortcutsDialog(QWidget *window)
    : QDialog(window)
{
    setObjectName(QStringLiteral("keyboardShortcutsDialog"));
    setWindowTitle(tr("Keyboard Shortcuts"));

    auto *table = new QTableWidget(0, 2, this);
    table->setObjectName(QStringLiteral("shortcutsTable"));
    table->setHorizontalHeaderLabels({ tr("Command"), tr("Keys") });
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->shortcuts().isEmpty())
            continue;
        QStringList keys;
        for (const QKeySequence &sequence : action->shortcuts())
            keys << sequence.toString(QKeySequence::NativeText);
        // The command as the menu names it, without its letter's marker or the dots.
        QString command = action->text();
        // Drops an ampersand unless another follows it: "&Open" becomes "Open", and a doubled one,
        // the menus' way to write a real ampersand, leaves one behind.
        command.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        if (command.endsWith(QStringLiteral("...")))
            command.chop(3);
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(command));
        table->setItem(row, 1, new QTableWidgetItem(keys.join(QStringLiteral(", "))));
    }
    table->resizeColumnsToContents();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so it reports through rejected and never through
    // accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(buttons);
    resize(table->horizontalHeader()->length() + 60, 420);
}
