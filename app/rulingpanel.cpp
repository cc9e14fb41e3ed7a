// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/rulingpanel.h"

#include "app/numberbox.h"

#include "settings/pagetables.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// The row selected at the start; rows follow standardRulings(), so this must be a valid index into
// that list.
constexpr int collegeIndex = 1;

} // namespace

RulingPanel::RulingPanel(QWidget *parent) : QWidget(parent)
{
    customSpacingSpin = new NumberBox;
    customSpacingSpin->setObjectName(QStringLiteral("customSpacingSpin"));
    // The decimals come before the range because the box rounds its limits to them: at the default
    // two, 0.001 would become 0 and 99.9999 would become 100.
    customSpacingSpin->setDecimals(4);
    customSpacingSpin->setRange(0.001, 99.9999);
    customSpacingSpin->setSingleStep(0.01);
    customSpacingSpin->setSuffix(tr(" in "));

    rulingCombo = new QComboBox;
    rulingCombo->setObjectName(QStringLiteral("rulingCombo"));
    // The names are looked up in the "MyWindow" translation context, not this class's own.
    for (const Ruling &ruling : standardRulings())
        rulingCombo->addItem(QCoreApplication::translate("MyWindow", ruling.name));
    // Custom comes last, so its row equals the number of standard rulings; setSettings() and
    // linesComboBoxChanged() rely on that.
    rulingCombo->addItem(tr("Custom"));
    connect(customSpacingSpin, &QDoubleSpinBox::valueChanged, this,
            &RulingPanel::customLineChanged);
    // The activated signal comes only from the user's choice, so setting the row in code does not
    // run the slot.
    connect(rulingCombo, &QComboBox::activated, this, &RulingPanel::linesComboBoxChanged);

    penWidthSlider = new QSlider(Qt::Horizontal);
    penWidthSlider->setObjectName(QStringLiteral("penWidthSlider"));
    // The slider counts tenths: 1 is shown as 0.1 and 100 as 10.0.
    penWidthSlider->setRange(1, 100);

    penWidthLabel = new QLabel(tr("Line Width - 0.10 - 10.0"));
    penWidthLabel->setObjectName(QStringLiteral("penWidthLabel"));
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Line Spacing:"), rulingCombo);
    layout->addRow(customSpacingSpin);
    layout->addRow(penWidthLabel, penWidthSlider);

    rulingCombo->setCurrentIndex(collegeIndex);
    customSpacingSpin->hide();
    {
        const QSignalBlocker blocker(penWidthSlider);
        penWidthSlider->setValue(current.penWidth);
    }
    setPenWidthLabel(current.penWidth);
    connect(penWidthSlider, &QSlider::valueChanged, this, &RulingPanel::penWidthSliderChanged);
    connect(penWidthSlider, &QSlider::valueChanged, this, &RulingPanel::setPenWidthLabel);
}

QList<QWidget *> RulingPanel::tabOrder() const
{
    return { rulingCombo, customSpacingSpin, penWidthSlider };
}

// Multiplying millimetres by this gives the shown unit, and dividing goes back: 7.1 mm is 0.71 cm.
double RulingPanel::displayFactor() const
{
    return useInches ? 1 / mmPerInch : 0.1;
}

// Leaves the widgets alone and emits nothing. The slots send the whole of current, so it has to
// hold the latest values of the settings this panel does not edit.
void RulingPanel::followSettings(const PageSettings &settings)
{
    current = settings;
}

// Takes only the spacing and pen width, and passes them through the slots a user's edit runs, so
// settingsChanged is emitted. The other fields of current stay as they were.
void RulingPanel::setSettings(const PageSettings &settings)
{
    const auto &rulings = standardRulings();
    int ruling = int(rulings.size()); // custom
    for (size_t i = 0; i < rulings.size(); ++i) {
        // Spacings closer than this are the same ruling: the box's four decimals move a
        // length by far less, and the listed rulings lie far further apart.
        if (qAbs(rulings[i].spacingMm - settings.spacingMm) < 0.01)
            ruling = int(i);
    }
    rulingCombo->setCurrentIndex(ruling);
    if (ruling < int(rulings.size())) {
        linesComboBoxChanged(ruling);
    } else {
        customSpacingSpin->show();
        {
            // Blocked because setValue() signals only a changed value; the direct call below then
            // runs the slot exactly once either way.
            const QSignalBlocker blocker(customSpacingSpin);
            customSpacingSpin->setValue(settings.spacingMm * displayFactor());
        }
        // The box's rounded value is what counts: 10 mm shows as 0.3937 in and is stored as
        // 9.99998 mm.
        customLineChanged(customSpacingSpin->value());
    }
    penWidthSlider->setValue(settings.penWidth);
}

// The box shows the spacing in the unit; a value it rounds becomes the spacing, as if typed.
void RulingPanel::setInches(bool inches)
{
    // The unit changes before the value, since customLineChanged() converts back with the same
    // factor.
    useInches = inches;
    customSpacingSpin->setSuffix(inches ? tr(" in ") : tr(" cm "));
    // A box the user is typing into keeps its text.
    if (!customSpacingSpin->hasFocus())
        customSpacingSpin->setValue(current.spacingMm * displayFactor());
}

void RulingPanel::linesComboBoxChanged(int index)
{
    const auto &rulings = standardRulings();
    const int customIndex = int(rulings.size());
    if (index >= 0 && index < customIndex) {
        current.spacingMm = rulings[size_t(index)].spacingMm;
        customSpacingSpin->hide();
    } else if (index == customIndex) {
        // The spacing in force carries over, as the box shows it.
        setInches(useInches);
        customSpacingSpin->show();
    }
    // Also sent for Custom, where refilling the box may already have sent it once.
    Q_EMIT settingsChanged(current);
}

void RulingPanel::customLineChanged(double value)
{
    // In inches, 0.28 gives 7.112 mm.
    current.spacingMm = value / displayFactor();
    Q_EMIT settingsChanged(current);
}

void RulingPanel::penWidthSliderChanged(int value)
{
    current.penWidth = value;
    Q_EMIT settingsChanged(current);
}

void RulingPanel::setPenWidthLabel(int value)
{
    // The L in the place marker uses the locale's decimal sign; 25 shows as 2.5.
    penWidthLabel->setText(tr("Line Width - 0.10 - 10.0")
                           + QStringLiteral(" (%L1)").arg(value / 10.0, 2, 'f', 1));
}
