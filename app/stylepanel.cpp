// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/stylepanel.h"

#include "app/mywindow.h"
#include "app/renderarea.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The family a font box shows for a settings value: the pages' own font when none is chosen.
QFont shownFont(const QString &family, const QString &pagesOwn)
{
    return QFont(family.isEmpty() ? pagesOwn : family);
}

} // namespace

// Fills the controls through setSettings before the signals are connected, so building the panel
// announces no change.
StylePanel::StylePanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("stylePanel"));

    // The entries stand in the order of PageTheme::Name, because setSettings and applyTo cast
    // between the index and that enum.
    themeCombo = new QComboBox;
    themeCombo->setObjectName(QStringLiteral("themeCombo"));
    themeCombo->addItems({ tr("Classic greys"), tr("Contrast, for e-ink screens"),
                           tr("Colour accent"), tr("Dark, for tablets and screens") });

    accentButton = new QPushButton;
    accentButton->setObjectName(QStringLiteral("accentButton"));
    accentButton->setToolTip(tr("The colour of the title bars, headings and today's marks"));

    wordsFontCombo = new QFontComboBox;
    wordsFontCombo->setObjectName(QStringLiteral("wordsFontCombo"));
    wordsFontCombo->setEditable(false);
    numbersFontCombo = new QFontComboBox;
    numbersFontCombo->setObjectName(QStringLiteral("numbersFontCombo"));
    numbersFontCombo->setEditable(false);

    creditLineCheck = new QCheckBox(tr("Credit line under each page"));
    creditLineCheck->setObjectName(QStringLiteral("creditLineCheck"));

    layout = new QFormLayout(this);
    layout->addRow(tr("Theme"), themeCombo);
    layout->addRow(tr("Accent"), accentButton);
    layout->addRow(tr("Font of words"), wordsFontCombo);
    layout->addRow(tr("Font of numbers"), numbersFontCombo);
    layout->addRow(creditLineCheck);

    setSettings(PageSettings());

    // activated comes only from the user, so setSettings can move the index without a signal. The
    // accent button is refreshed first, as its enabled state depends on the theme.
    connect(themeCombo, &QComboBox::activated, this, [this] {
        showAccent();
        Q_EMIT settingsChanged();
    });
    connect(creditLineCheck, &QCheckBox::clicked, this, &StylePanel::settingsChanged);
    connect(accentButton, &QPushButton::clicked, this, &StylePanel::chooseAccent);
    // currentFontChanged also follows a change made in code, which is why setSettings blocks both
    // font boxes.
    connect(wordsFontCombo, &QFontComboBox::currentFontChanged, this, [this](const QFont &font) {
        wordsFont = font.family();
        Q_EMIT settingsChanged();
    });
    connect(numbersFontCombo, &QFontComboBox::currentFontChanged, this,
            [this](const QFont &font) {
                numbersFont = font.family();
                Q_EMIT settingsChanged();
            });
}

void StylePanel::setSettings(const PageSettings &settings)
{
    const QSignalBlocker blockWords(wordsFontCombo);
    const QSignalBlocker blockNumbers(numbersFontCombo);
    themeCombo->setCurrentIndex(int(settings.theme));
    creditLineCheck->setChecked(settings.creditLine);
    accent = settings.accent;
    // The settings' own strings are kept, not the family the box shows. An empty family, meaning
    // the pages' own font, thus comes back from applyTo still empty until the user picks a font.
    wordsFont = settings.wordsFont;
    numbersFont = settings.numbersFont;
    wordsFontCombo->setCurrentFont(
            shownFont(wordsFont, PageSettings::defaultWordsFont()));
    numbersFontCombo->setCurrentFont(
            shownFont(numbersFont, PageSettings::defaultNumbersFont()));
    showAccent();
}

void StylePanel::applyTo(PageSettings &settings) const
{
    settings.theme = PageTheme::Name(themeCombo->currentIndex());
    // The accent is written under every theme, so a colour chosen for the accent theme survives a
    // change to another and back.
    settings.accent = accent;
    settings.wordsFont = wordsFont;
    settings.numbersFont = numbersFont;
    settings.creditLine = creditLineCheck->isChecked();
}

void StylePanel::showAccent()
{
    accentButton->setText(accent.name().toUpper());
    QPixmap swatch(16, 16);
    swatch.fill(accent);
    accentButton->setIcon(QIcon(swatch));
    // Only the colour theme lets the accent be changed; the other themes still show the swatch.
    accentButton->setEnabled(themeCombo->currentIndex() == int(PageTheme::Name::Colour));
}

void StylePanel::chooseAccent()
{
    const QColor chosen = QColorDialog::getColor(accent, this, tr("Accent Colour"));
    // A cancelled dialog returns an invalid colour; that and an unchanged colour end here without
    // a signal.
    if (!chosen.isValid() || chosen == accent)
        return;
    // Comparing two QColor values also compares their colour models, so the accent is kept in RGB
    // whatever model the dialog returned.
    accent = chosen.toRgb();
    showAccent();
    Q_EMIT settingsChanged();
}

QWidget *MyWindow::buildStylePanel()
{
    stylePanel = new StylePanel;
    connect(stylePanel, &StylePanel::settingsChanged, this, [this] {
        // Starts from a copy of the dock's settings, so that applyTo replaces the style fields and
        // the choices of the other pages pass through unchanged.
        PageSettings settings = dock;
        stylePanel->applyTo(settings);
        dockSettingsChanged(settings);
    });
    return stylePanel;
}
