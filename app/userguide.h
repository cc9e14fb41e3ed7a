// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef USERGUIDE_H
#define USERGUIDE_H

#include <QDialog>

// Help > User Guide: how to design, move through, save and print pages, linked planners and
// special dates, in the language of the menus.
class UserGuideDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UserGuideDialog(QWidget *parent = nullptr);

    // The guide as HTML.
    static QString text();
};

#endif // USERGUIDE_H
