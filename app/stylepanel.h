// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef STYLEPANEL_H
#define STYLEPANEL_H

#include "settings/pagesettings.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QFormLayout;
class QPushButton;

// The dock's "Style" page: the colours and fonts the pages are drawn in. It owns the theme,
// the accent colour, the two font families and the credit line of a PageSettings value.
class StylePanel : public QWidget
{
    Q_OBJECT

public:
    explicit StylePanel(QWidget *parent = nullptr);

    // Shows the style fields of settings as if the user had chosen them.
    void setSettings(const PageSettings &settings);
    // Writes the style fields shown into settings, leaving the others as they are.
    void applyTo(PageSettings &settings) const;
    // The form the page's rows go in, for further style choices.
    QFormLayout *form() const { return layout; }

Q_SIGNALS:
    // A style field was changed by the user; applyTo gives the new values.
    void settingsChanged();

private:
    void showAccent();
    void chooseAccent();

    QFormLayout *layout = nullptr;
    QComboBox *themeCombo = nullptr;
    QPushButton *accentButton = nullptr;
    QFontComboBox *wordsFontCombo = nullptr;
    QFontComboBox *numbersFontCombo = nullptr;
    QCheckBox *creditLineCheck = nullptr;
    QColor accent = PageTheme::defaultAccent();
    QString wordsFont;
    QString numbersFont;
};

#endif // STYLEPANEL_H
