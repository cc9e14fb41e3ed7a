// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PAGESIZEPANEL_H
#define PAGESIZEPANEL_H

#include "settings/pagesettings.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QLabel;

// The dock's "Page Size" page: orientation, a listed paper, a tablet or a custom size, the
// margins, and the unit every length of the dock is shown in.
class PageSizePanel : public QWidget
{
    Q_OBJECT

public:
    explicit PageSizePanel(QWidget *parent = nullptr);

    // The value with the page size, paper, orientation and margins as the boxes hold them.
    PageSettings settings() const { return current; }
    // Shows the page of settings as if the user had chosen it.
    void setSettings(const PageSettings &settings);
    // Takes the other pages' fields without showing anything.
    void followSettings(const PageSettings &settings);
    bool inches() const { return useInches; }
    void setInches(bool inches);

    QList<QWidget *> tabOrder() const;

Q_SIGNALS:
    void settingsChanged(const PageSettings &settings);
    void unitChanged(bool inches);

private:
    void orientationComboChanged(int index);
    void majorTypeSizeComboChanged(int index);
    void usSizeComboChanged(int index);
    void euroSizeComboChanged(int index);
    void tabletSizeComboChanged(int index);
    void customHeightChanged(double value);
    void customWidthChanged(double value);
    void topMarginChanged(double value);
    void bottomMarginChanged(double value);
    void innerMarginChanged(double value);
    void outerMarginChanged(double value);
    void unitComboBoxChanged(int index);

    void refreshPageSettings();
    void limitMargins();
    void applyUnitSuffix();
    double displayFactor() const;
    double inputFactor() const;
    QString paperName() const;
    template<typename Slot>
    void choose(QComboBox *combo, int index, Slot slot);
    template<typename Slot>
    void enter(QDoubleSpinBox *box, double value, Slot slot);

    QComboBox *orientationCombo = nullptr;
    QComboBox *unitCombo = nullptr;
    QComboBox *pageTypeCombo = nullptr;
    QComboBox *usSizeCombo = nullptr;
    QComboBox *euroSizeCombo = nullptr;
    QComboBox *tabletSizeCombo = nullptr;
    QDoubleSpinBox *customWidthSpin = nullptr;
    QDoubleSpinBox *customHeightSpin = nullptr;
    QDoubleSpinBox *topMarginSpin = nullptr;
    QDoubleSpinBox *bottomMarginSpin = nullptr;
    QDoubleSpinBox *innerMarginSpin = nullptr;
    QDoubleSpinBox *outerMarginSpin = nullptr;
    QLabel *sizeLabel = nullptr;
    QLabel *sizeListLabel = nullptr;
    QLabel *byLabel = nullptr;
    QLabel *marginNote = nullptr;

    PageSettings current;
    double pageWidth = -1;
    double pageHeight = -1;
    bool customSize = false;
    bool useInches = true;
    bool portrait = true;
    double topMargin = 0;
    double bottomMargin = 0;
    double innerMargin = 0;
    double outerMargin = 0;
    // Set while the controls are being built, so that nothing is sent before they all exist.
    bool building = true;
};

#endif // PAGESIZEPANEL_H
