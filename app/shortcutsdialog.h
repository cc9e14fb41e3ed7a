// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SHORTCUTSDIALOG_H
#define SHORTCUTSDIALOG_H

#include <QDialog>

// Lists every command of a window that has keys, with its keys as the menus show them.
class ShortcutsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ShortcutsDialog(QWidget *window);
};

#endif // SHORTCUTSDIALOG_H
