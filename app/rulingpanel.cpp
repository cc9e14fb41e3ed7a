#include "app/mywindow.h"

#include "canvas/pagetables.h"
#include "app/renderarea.h"
#include "canvas/templatetable.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr int wideStretch = 999;
constexpr int collegeIndex = 1;
constexpr int startPenWidth = 55;

// Title alignment flags by alignment combo index: left, centred both ways, right.
constexpr std::array<int, 3> titleAlignments = { Qt::AlignLeft, Qt::AlignCenter, Qt::AlignRight };

QHBoxLayout *centredRow(QWidget *widget)
{
    auto *row = new QHBoxLayout;
    row->addStretch(wideStretch);
    row->addWidget(widget);
    row->addStretch(wideStretch);
    return row;
}

} // namespace

QWidget *MyWindow::buildRulingPanel()
{
    auto *panel = new QWidget;

    customSpacingSpin = new QDoubleSpinBox;
    customSpacingSpin->setObjectName(QStringLiteral("customSpacingSpin"));
    customSpacingSpin->setDecimals(4);
    customSpacingSpin->setRange(0.001, 99.9999);
    customSpacingSpin->setSingleStep(0.01);
    customSpacingSpin->setSuffix(QStringLiteral(" x "));

    rulingCombo = new QComboBox;
    rulingCombo->setObjectName(QStringLiteral("rulingCombo"));
    for (const Ruling &ruling : standardRulings())
        rulingCombo->addItem(tr(ruling.name));
    rulingCombo->addItem(tr("Custom"));
    connect(customSpacingSpin, &QDoubleSpinBox::valueChanged, this, &MyWindow::customLineChanged);
    connect(rulingCombo, &QComboBox::activated, this, &MyWindow::linesComboBoxChanged);

    penWidthSlider = new QSlider(Qt::Horizontal);
    penWidthSlider->setObjectName(QStringLiteral("penWidthSlider"));
    penWidthSlider->setRange(1, 100);

    penWidthLabel = new QLabel(tr("Line Width - 0.10 - 10.0"));
    penWidthLabel->setObjectName(QStringLiteral("penWidthLabel"));
    auto *layout = new QFormLayout(panel);
    layout->addRow(tr("Line Spacing:"), rulingCombo);
    layout->addRow(customSpacingSpin);
    layout->addRow(penWidthLabel, penWidthSlider);

    rulingCombo->setCurrentIndex(collegeIndex);
    linesComboBoxChanged(collegeIndex);

    connect(penWidthSlider, &QSlider::valueChanged, this, &MyWindow::penWidthSliderChanged);
    connect(penWidthSlider, &QSlider::valueChanged, this, &MyWindow::setPenWidthLabel);
    penWidthSlider->setValue(startPenWidth);
    Q_EMIT penWidthChanged(startPenWidth);

    customSpacingSpin->hide();
    return panel;
}

QWidget *MyWindow::buildNotesPage()
{
    auto *page = new QWidget;

    notesStyleCombo = new QComboBox;
    notesStyleCombo->setObjectName(QStringLiteral("notesStyleCombo"));
    for (const TemplateEntry *entry : chooserItems(ChooserList::NotesStyles))
        notesStyleCombo->addItem(tr(entry->name));
    connect(notesStyleCombo, &QComboBox::activated, this, &MyWindow::notesComboBoxChanged);

    notesAlignmentCombo = new QComboBox;
    notesAlignmentCombo->setObjectName(QStringLiteral("notesAlignmentCombo"));
    notesAlignmentCombo->addItems({ tr("Align Left"), tr("Centered"), tr("Align Right") });
    connect(notesAlignmentCombo, &QComboBox::activated, this,
            &MyWindow::notesAlignmentComboBoxChanged);

    titleEdit = new QLineEdit(renderArea->text());
    titleEdit->setObjectName(QStringLiteral("titleEdit"));
    connect(titleEdit, &QLineEdit::textChanged, renderArea, &RenderArea::setText);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(centredRow(notesStyleCombo));
    layout->addLayout(centredRow(notesAlignmentCombo));
    layout->addWidget(titleEdit);
    layout->addStretch(wideStretch);
    return page;
}

void MyWindow::linesComboBoxChanged(int index)
{
    const auto &rulings = standardRulings();
    const int customIndex = int(rulings.size());
    if (index >= 0 && index < customIndex) {
        spacingMm = rulings[index].spacingMm;
        customSpacingSpin->hide();
    } else if (index == customIndex) {
        // The spacing in force carries over, as the box holds it; a changed box value
        // reaches spacingMm through customLineChanged.
        customSpacingSpin->setValue(spacingMm * displayFactor());
        customSpacingSpin->show();
    }
    Q_EMIT linesChanged(spacingMm);
}

void MyWindow::customLineChanged(double value)
{
    spacingMm = value * inputFactor();
    refreshPageSettings();
}

void MyWindow::penWidthSliderChanged(int value)
{
    Q_EMIT penWidthChanged(value);
}

void MyWindow::setPenWidthLabel(int value)
{
    penWidthLabel->setText(tr("Line Width - 0.10 - 10.0")
                           + QStringLiteral(" (%L1)").arg(value / 10.0, 2, 'f', 1));
}

void MyWindow::notesComboBoxChanged(int index)
{
    const TemplateEntry *entry = chooserItem(ChooserList::NotesStyles, index);
    if (!entry)
        return;
    currentTemplate = entry->number;
    Q_EMIT templateNumber(currentTemplate);
}

void MyWindow::notesAlignmentComboBoxChanged(int index)
{
    if (index < 0 || index >= int(titleAlignments.size()))
        return;
    const int flags = titleAlignments[index];
    titleEdit->setAlignment(Qt::Alignment(flags));
    renderArea->setTitleAlignment(flags);
}
