// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef RULINGPANEL_H
#define RULINGPANEL_H

#include "settings/pagesettings.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSlider;

// The dock's "Line Spacing and Thickness" page: the ruling, a custom spacing in the unit the
// page-size page shows, and the pen width.
class RulingPanel : public QWidget
{
    Q_OBJECT

public:
    explicit RulingPanel(QWidget *parent = nullptr);

    // The value with this page's fields as the controls show them.
    PageSettings settings() const { return current; }
    // Shows the spacing and pen width of settings as if the user had chosen them.
    void setSettings(const PageSettings &settings);
    // Takes the other pages' fields without showing anything.
    void followSettings(const PageSettings &settings);
    // Shows the custom spacing in inches or centimetres.
    void setInches(bool inches);

    QList<QWidget *> tabOrder() const;

Q_SIGNALS:
    void settingsChanged(const PageSettings &settings);

public Q_SLOTS:
    void linesComboBoxChanged(int index);
    void penWidthSliderChanged(int value);
    void setPenWidthLabel(int value);

private:
    void customLineChanged(double value);
    double displayFactor() const;

    QComboBox *rulingCombo = nullptr;
    QDoubleSpinBox *customSpacingSpin = nullptr;
    QSlider *penWidthSlider = nullptr;
    QLabel *penWidthLabel = nullptr;
    PageSettings current;
    bool useInches = true;
};

#endif // RULINGPANEL_H
