// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRINTINGPANEL_H
#define PRINTINGPANEL_H

#include "settings/printsettings.h"

#include <QRectF>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

// The dock's "Printing" page: how the saves and the print commands put the pages on paper,
// and which sheet that takes for the page size shown.
class PrintingPanel : public QWidget
{
    Q_OBJECT

public:
    explicit PrintingPanel(QWidget *parent = nullptr);

    PrintSettings settings() const { return current; }
    // Shows settings in the controls as if the user had chosen them; a sheet that is not a
    // standard one shows as the smallest that holds two pages.
    void setSettings(const PrintSettings &settings);

Q_SIGNALS:
    void settingsChanged(const PrintSettings &settings);

public Q_SLOTS:
    // The page size in millimetres, as the page-size panel sends it.
    void setPageSize(const QRectF &pageMm);

private:
    PrintSettings fromControls() const;
    void readControls();
    void showLayout();
    void showSheet();
    void showTrims(const QString &chosen);
    bool bookChosen() const;

    QComboBox *layoutCombo = nullptr;
    QComboBox *sheetCombo = nullptr;
    QSpinBox *signatureSpin = nullptr;
    QCheckBox *cropMarksCheck = nullptr;
    QCheckBox *duplexCheck = nullptr;
    QLabel *sheetNote = nullptr;
    QComboBox *profileCombo = nullptr;
    QComboBox *trimCombo = nullptr;
    QComboBox *stockCombo = nullptr;
    QComboBox *thumbTabsCombo = nullptr;
    QString bookFigures; // the custom profile's, as a settings file gave them
    PrintSettings current;
    bool duplexWanted = false;
    QSizeF pageMm;
};

#endif // PRINTINGPANEL_H
