#include "app/mywindow.h"

#include "canvas/pagetables.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace {

constexpr int wideStretch = 999;
constexpr int usSizesType = 0;
constexpr int euroSizesType = 1;
constexpr int customType = 2;
constexpr int tabletType = 3;
constexpr int portraitIndex = 1;
constexpr double startMarginInches = 0.25;

QDoubleSpinBox *lengthSpinBox(const char *name, double maximum, double step)
{
    auto *box = new QDoubleSpinBox;
    box->setObjectName(QLatin1String(name));
    // The decimals come first: the range is rounded to them.
    box->setDecimals(4);
    box->setRange(0, maximum);
    box->setSingleStep(step);
    box->setSuffix(QStringLiteral(" x "));
    return box;
}

// A box the user is typing into keeps its text: rewriting it with the value it already holds
// would reformat it and put the cursor after the unit, cutting short what is being typed.
void showLength(QDoubleSpinBox *box, double value)
{
    if (!box->hasFocus())
        box->setValue(value);
}

QHBoxLayout *centredRow(std::initializer_list<QWidget *> widgets)
{
    auto *row = new QHBoxLayout;
    row->addStretch(wideStretch);
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    row->addStretch(wideStretch);
    return row;
}

} // namespace

QWidget *MyWindow::buildPageSizePanel()
{
    auto *panel = new QWidget;

    orientationCombo = new QComboBox;
    orientationCombo->setObjectName(QStringLiteral("orientationCombo"));
    orientationCombo->addItem(tr("Landscape"), 0);
    orientationCombo->addItem(tr("Portrait"), 1);
    connect(orientationCombo, &QComboBox::currentIndexChanged, this,
            &MyWindow::orientationComboChanged);

    pageTypeCombo = new QComboBox;
    pageTypeCombo->setObjectName(QStringLiteral("pageTypeCombo"));
    pageTypeCombo->addItems({ tr("US Sizes"), tr("Euro Sizes"), tr("Custom") });
    pageTypeCombo->addItem(tr("Tablets"));
    connect(pageTypeCombo, &QComboBox::currentIndexChanged, this,
            &MyWindow::majorTypeSizeComboChanged);

    usSizeCombo = new QComboBox;
    usSizeCombo->setObjectName(QStringLiteral("usSizeCombo"));
    for (const PaperSize &size : usPaperSizes())
        usSizeCombo->addItem(tr(size.name));
    connect(usSizeCombo, &QComboBox::currentIndexChanged, this, &MyWindow::usSizeComboChanged);

    euroSizeCombo = new QComboBox;
    euroSizeCombo->setObjectName(QStringLiteral("euroSizeCombo"));
    for (const PaperSize &size : euroPaperSizes())
        euroSizeCombo->addItem(tr(size.name));
    connect(euroSizeCombo, &QComboBox::currentIndexChanged, this, &MyWindow::euroSizeComboChanged);

    tabletSizeCombo = new QComboBox;
    tabletSizeCombo->setObjectName(QStringLiteral("tabletSizeCombo"));
    for (const DevicePaper &device : devicePaperSizes())
        tabletSizeCombo->addItem(tr(device.name));
    connect(tabletSizeCombo, &QComboBox::currentIndexChanged, this,
            &MyWindow::tabletSizeComboChanged);

    customHeightSpin = lengthSpinBox("customHeightSpin", 99.9999, 1);
    connect(customHeightSpin, &QDoubleSpinBox::valueChanged, this, &MyWindow::customHeightChanged);
    customWidthSpin = lengthSpinBox("customWidthSpin", 99.9999, 1);
    connect(customWidthSpin, &QDoubleSpinBox::valueChanged, this, &MyWindow::customWidthChanged);

    topMarginSpin = lengthSpinBox("topMarginSpin", 99.99, 0.1);
    bottomMarginSpin = lengthSpinBox("bottomMarginSpin", 99.99, 0.1);
    innerMarginSpin = lengthSpinBox("innerMarginSpin", 99.99, 0.1);
    outerMarginSpin = lengthSpinBox("outerMarginSpin", 99.99, 0.1);
    topMargin = topMarginSpin->value();
    bottomMargin = bottomMarginSpin->value();
    innerMargin = innerMarginSpin->value();
    outerMargin = outerMarginSpin->value();
    connect(topMarginSpin, &QDoubleSpinBox::valueChanged, this, &MyWindow::topMarginChanged);
    connect(bottomMarginSpin, &QDoubleSpinBox::valueChanged, this, &MyWindow::bottomMarginChanged);
    connect(innerMarginSpin, &QDoubleSpinBox::valueChanged, this, &MyWindow::innerMarginChanged);
    connect(outerMarginSpin, &QDoubleSpinBox::valueChanged, this, &MyWindow::outerMarginChanged);

    unitCombo = new QComboBox;
    unitCombo->setObjectName(QStringLiteral("unitCombo"));
    unitCombo->addItems({ tr("Centimeters"), tr("Inches") });
    connect(unitCombo, &QComboBox::activated, this, &MyWindow::unitComboBoxChanged);
    useInches = true;
    unitCombo->setCurrentIndex(1);

    sizeLabel = new QLabel;
    sizeLabel->setObjectName(QStringLiteral("sizeLabel"));
    auto *pageTypeLabel = new QLabel(QStringLiteral("Page Type"));
    sizeListLabel = new QLabel(QStringLiteral("Page Size"));
    byLabel = new QLabel(QStringLiteral("by"));

    auto *sizeCell = new QGridLayout;
    sizeCell->addWidget(usSizeCombo, 0, 0, Qt::AlignTop | Qt::AlignHCenter);
    sizeCell->addWidget(euroSizeCombo, 0, 0, Qt::AlignTop | Qt::AlignHCenter);
    sizeCell->addWidget(tabletSizeCombo, 0, 0, Qt::AlignTop | Qt::AlignHCenter);
    auto *sizeListRow = new QHBoxLayout;
    sizeListRow->addStretch(wideStretch);
    sizeListRow->addWidget(sizeListLabel);
    sizeListRow->addLayout(sizeCell);
    sizeListRow->addStretch(wideStretch);

    auto *marginsGroup = new QGroupBox(tr("Margins:"));
    auto *marginsForm = new QFormLayout(marginsGroup);
    marginsForm->addRow(tr("Top"), topMarginSpin);
    marginsForm->addRow(tr("Bottom"), bottomMarginSpin);
    marginsForm->addRow(tr("Inner"), innerMarginSpin);
    marginsForm->addRow(tr("Outer"), outerMarginSpin);

    auto *layout = new QVBoxLayout(panel);
    layout->addLayout(centredRow({ orientationCombo }));
    layout->addLayout(centredRow({ sizeLabel, unitCombo }));
    layout->addLayout(centredRow({ pageTypeLabel, pageTypeCombo }));
    layout->addLayout(sizeListRow);
    layout->addLayout(centredRow({ customWidthSpin, byLabel, customHeightSpin }));
    layout->addWidget(marginsGroup);
    layout->addStretch(wideStretch);
    customWidthSpin->hide();
    byLabel->hide();
    customHeightSpin->hide();

    pageTypeCombo->setCurrentIndex(usSizesType);
    majorTypeSizeComboChanged(usSizesType);
    usSizeCombo->setCurrentIndex(statementIndex);
    usSizeComboChanged(statementIndex);
    orientationCombo->setCurrentIndex(portraitIndex);
    orientationComboChanged(portraitIndex);

    for (QDoubleSpinBox *box :
         { topMarginSpin, bottomMarginSpin, innerMarginSpin, outerMarginSpin })
        box->setValue(startMarginInches);

    return panel;
}

double MyWindow::displayFactor() const
{
    return useInches ? 1 / mmPerInch : 0.1;
}

double MyWindow::inputFactor() const
{
    return useInches ? mmPerInch : 10;
}

void MyWindow::orientationComboChanged(int index)
{
    portrait = index != 0;
    refreshPageSettings();
}

void MyWindow::majorTypeSizeComboChanged(int index)
{
    usSizeCombo->hide();
    euroSizeCombo->hide();
    tabletSizeCombo->hide();
    sizeListLabel->show();
    customWidthSpin->hide();
    byLabel->hide();
    customHeightSpin->hide();

    switch (index) {
    case usSizesType:
        customSize = false;
        usSizeCombo->show();
        usSizeComboChanged(usSizeCombo->currentIndex());
        break;
    case euroSizesType:
        customSize = false;
        euroSizeCombo->show();
        euroSizeComboChanged(euroSizeCombo->currentIndex());
        break;
    case tabletType:
        customSize = false;
        tabletSizeCombo->show();
        tabletSizeComboChanged(tabletSizeCombo->currentIndex());
        break;
    case customType:
        // The page keeps its size; the boxes already show it.
        customSize = true;
        sizeListLabel->hide();
        customWidthSpin->show();
        byLabel->show();
        customHeightSpin->show();
        customWidthSpin->setValue(pageWidth * displayFactor());
        customHeightSpin->setValue(pageHeight * displayFactor());
        break;
    default:
        customSize = false;
        break;
    }
}

void MyWindow::usSizeComboChanged(int index)
{
    const QSizeF size = usPaperSize(index);
    pageWidth = size.width();
    pageHeight = size.height();
    refreshPageSettings();
}

void MyWindow::euroSizeComboChanged(int index)
{
    const QSizeF size = euroPaperSize(index);
    pageWidth = size.width();
    pageHeight = size.height();
    refreshPageSettings();
}

// A tablet brings its margins along with its writing area.
void MyWindow::tabletSizeComboChanged(int index)
{
    const DevicePaper &device = devicePaper(index);
    pageWidth = device.sizeMm.width();
    pageHeight = device.sizeMm.height();
    topMargin = device.topMm;
    bottomMargin = device.bottomMm;
    innerMargin = device.innerMm;
    outerMargin = device.outerMm;
    refreshPageSettings();
}

void MyWindow::customHeightChanged(double value)
{
    pageHeight = value * inputFactor();
    refreshPageSettings();
}

void MyWindow::customWidthChanged(double value)
{
    pageWidth = value * inputFactor();
    refreshPageSettings();
}

void MyWindow::topMarginChanged(double value)
{
    topMargin = value * inputFactor();
    refreshPageSettings();
}

void MyWindow::bottomMarginChanged(double value)
{
    bottomMargin = value * inputFactor();
    refreshPageSettings();
}

void MyWindow::innerMarginChanged(double value)
{
    innerMargin = value * inputFactor();
    refreshPageSettings();
}

void MyWindow::outerMarginChanged(double value)
{
    outerMargin = value * inputFactor();
    refreshPageSettings();
}

void MyWindow::unitComboBoxChanged(int index)
{
    useInches = index != 0;
    applyUnitSuffix();
    refreshPageSettings();
}

void MyWindow::applyUnitSuffix()
{
    const QString suffix = useInches ? tr(" in ") : tr(" cm ");
    for (QDoubleSpinBox *box : { customWidthSpin, customHeightSpin, customSpacingSpin,
                                 topMarginSpin, bottomMarginSpin, innerMarginSpin,
                                 outerMarginSpin }) {
        if (box->suffix() != suffix)
            box->setSuffix(suffix);
    }
}

// Every spin box written here that changes value runs its own slot, which stores the box's
// four-decimal value back in millimetres and refreshes again inside this call; the outermost
// refresh therefore emits last, with the final values.
void MyWindow::refreshPageSettings()
{
    if (!customSize
        && ((portrait && pageWidth > pageHeight) || (!portrait && pageHeight > pageWidth)))
        std::swap(pageWidth, pageHeight);

    const double f = displayFactor();
    sizeLabel->setText(QStringLiteral("%L1 by %L2 ")
                               .arg(pageWidth * f, 0, 'f', 2)
                               .arg(pageHeight * f, 0, 'f', 2));

    showLength(customWidthSpin, pageWidth * f);
    showLength(customHeightSpin, pageHeight * f);
    showLength(customSpacingSpin, spacingMm * f);
    showLength(outerMarginSpin, outerMargin * f);
    showLength(innerMarginSpin, innerMargin * f);
    showLength(topMarginSpin, topMargin * f);
    showLength(bottomMarginSpin, bottomMargin * f);

    applyUnitSuffix();

    Q_EMIT linesChanged(spacingMm);
    Q_EMIT pageSizeChanged(QRectF(0, 0, pageWidth, pageHeight));
    Q_EMIT pageMarginsChanged(QRectF(outerMargin, topMargin,
                                     pageWidth - outerMargin - innerMargin,
                                     pageHeight - topMargin - bottomMargin));
}
