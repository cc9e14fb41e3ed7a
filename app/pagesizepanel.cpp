// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pagesizepanel.h"

#include "app/numberbox.h"

#include "settings/pagetables.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// Holds one page's size, orientation and margins in millimetres and shows them in boxes that work
// in inches or centimetres. The slots change those members and call refreshPageSettings, which
// turns a listed page to the chosen orientation, writes the boxes, limits the margins and emits
// the result. Writing a box can run its slot again, so members and boxes settle on the same
// four-decimal values. Settings from outside go through choose and enter, which set a control
// silently and then run its slot by hand.
constexpr int wideStretch = 999;
// The four page types are positions in pageTypeCombo and must follow the order its items are added
// in. The first two double as the list numbers of listedPaper, which setSettings hands straight to
// the combo.
constexpr int usSizesType = 0;
constexpr int euroSizesType = 1;
constexpr int customType = 2;
constexpr int tabletType = 3;
constexpr int portraitIndex = 1;
constexpr double startMarginInches = 0.25;
// Sizes closer than this are the same paper: the boxes' four decimals move a length by far
// less, and the listed sizes lie far further apart.
constexpr double sameLengthMm = 0.01;

// The list (0 US, 1 European) and index of the listed paper a page size is, either way up.
bool listedPaper(const QSizeF &size, int &list, int &index)
{
    const std::vector<PaperSize> *lists[] = { &usPaperSizes(), &euroPaperSizes() };
    for (int l = 0; l < 2; ++l) {
        for (size_t i = 0; i < lists[l]->size(); ++i) {
            QSizeF paper = (*lists[l])[i].sizeMm;
            // The paper is turned to lie the way size does: for a 279.4 x 215.9 page, a sheet
            // listed as 215.9 x 279.4 is transposed before comparing. A square counts as upright.
            if ((paper.width() > paper.height()) != (size.width() > size.height()))
                paper.transpose();
            if (qAbs(paper.width() - size.width()) < sameLengthMm
                && qAbs(paper.height() - size.height()) < sameLengthMm) {
                list = l;
                index = int(i);
                return true;
            }
        }
    }
    return false;
}

QDoubleSpinBox *lengthSpinBox(const char *name, double maximum, double step)
{
    auto *box = new NumberBox;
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

// Equal stretches on both sides keep the widgets in the middle. The row has no parent until
// addLayout takes it over.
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

PageSizePanel::PageSizePanel(QWidget *parent) : QWidget(parent)
{

    orientationCombo = new QComboBox;
    orientationCombo->setObjectName(QStringLiteral("orientationCombo"));
    orientationCombo->addItem(tr("Landscape"), 0);
    orientationCombo->addItem(tr("Portrait"), 1);
    // Connected after the items are added: the first item moves the current index from -1 to 0,
    // which would run the slot while the other controls are still null.
    connect(orientationCombo, &QComboBox::currentIndexChanged, this,
            &PageSizePanel::orientationComboChanged);

    pageTypeCombo = new QComboBox;
    pageTypeCombo->setObjectName(QStringLiteral("pageTypeCombo"));
    pageTypeCombo->addItems({ tr("US Sizes"), tr("Euro Sizes"), tr("Custom") });
    pageTypeCombo->addItem(tr("Tablets"));
    connect(pageTypeCombo, &QComboBox::currentIndexChanged, this,
            &PageSizePanel::majorTypeSizeComboChanged);

    usSizeCombo = new QComboBox;
    usSizeCombo->setObjectName(QStringLiteral("usSizeCombo"));
    for (const PaperSize &size : usPaperSizes())
        usSizeCombo->addItem(QCoreApplication::translate("MyWindow", size.name));
    connect(usSizeCombo, &QComboBox::currentIndexChanged, this, &PageSizePanel::usSizeComboChanged);

    euroSizeCombo = new QComboBox;
    euroSizeCombo->setObjectName(QStringLiteral("euroSizeCombo"));
    for (const PaperSize &size : euroPaperSizes())
        euroSizeCombo->addItem(QCoreApplication::translate("MyWindow", size.name));
    connect(euroSizeCombo, &QComboBox::currentIndexChanged, this, &PageSizePanel::euroSizeComboChanged);

    tabletSizeCombo = new QComboBox;
    tabletSizeCombo->setObjectName(QStringLiteral("tabletSizeCombo"));
    for (const DevicePaper &device : devicePaperSizes())
        tabletSizeCombo->addItem(QCoreApplication::translate("MyWindow", device.name));
    connect(tabletSizeCombo, &QComboBox::currentIndexChanged, this,
            &PageSizePanel::tabletSizeComboChanged);

    customHeightSpin = lengthSpinBox("customHeightSpin", 99.9999, 1);
    connect(customHeightSpin, &QDoubleSpinBox::valueChanged, this, &PageSizePanel::customHeightChanged);
    customWidthSpin = lengthSpinBox("customWidthSpin", 99.9999, 1);
    connect(customWidthSpin, &QDoubleSpinBox::valueChanged, this, &PageSizePanel::customWidthChanged);

    topMarginSpin = lengthSpinBox("topMarginSpin", 99.99, 0.1);
    bottomMarginSpin = lengthSpinBox("bottomMarginSpin", 99.99, 0.1);
    innerMarginSpin = lengthSpinBox("innerMarginSpin", 99.99, 0.1);
    outerMarginSpin = lengthSpinBox("outerMarginSpin", 99.99, 0.1);
    topMargin = topMarginSpin->value();
    bottomMargin = bottomMarginSpin->value();
    innerMargin = innerMarginSpin->value();
    outerMargin = outerMarginSpin->value();
    connect(topMarginSpin, &QDoubleSpinBox::valueChanged, this, &PageSizePanel::topMarginChanged);
    connect(bottomMarginSpin, &QDoubleSpinBox::valueChanged, this, &PageSizePanel::bottomMarginChanged);
    connect(innerMarginSpin, &QDoubleSpinBox::valueChanged, this, &PageSizePanel::innerMarginChanged);
    connect(outerMarginSpin, &QDoubleSpinBox::valueChanged, this, &PageSizePanel::outerMarginChanged);

    unitCombo = new QComboBox;
    unitCombo->setObjectName(QStringLiteral("unitCombo"));
    unitCombo->addItems({ tr("Centimeters"), tr("Inches") });
    // Unlike the other combos this one listens to activated, which is sent only when the user
    // chooses. Setting the index from code does not run the slot, so setInches runs it through
    // choose.
    connect(unitCombo, &QComboBox::activated, this, &PageSizePanel::unitComboBoxChanged);
    useInches = true;
    unitCombo->setCurrentIndex(1);

    sizeLabel = new QLabel;
    sizeLabel->setObjectName(QStringLiteral("sizeLabel"));
    auto *pageTypeLabel = new QLabel(QStringLiteral("Page Type"));
    sizeListLabel = new QLabel(QStringLiteral("Page Size"));
    byLabel = new QLabel(QStringLiteral("by"));

    // The three size lists share one cell. majorTypeSizeComboChanged shows at most one of them, so
    // they take each other's place in the row.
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
    marginNote = new QLabel(tr("The margins leave one line spacing of page: they can grow no "
                               "further."));
    marginNote->setObjectName(QStringLiteral("marginNote"));
    marginNote->setWordWrap(true);
    marginNote->hide();
    marginsForm->addRow(marginNote);

    auto *layout = new QVBoxLayout(this);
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

    // By now the layout has made the controls children of the panel; without a parent, show() in
    // the slots would open a combo as a window of its own. The slots are also called directly,
    // because setCurrentIndex sends nothing when the index is already the wanted one, as 0 is
    // here.
    pageTypeCombo->setCurrentIndex(usSizesType);
    majorTypeSizeComboChanged(usSizesType);
    usSizeCombo->setCurrentIndex(statementIndex);
    usSizeComboChanged(statementIndex);
    orientationCombo->setCurrentIndex(portraitIndex);
    orientationComboChanged(portraitIndex);

    for (QDoubleSpinBox *box :
         { topMarginSpin, bottomMarginSpin, innerMarginSpin, outerMarginSpin })
        box->setValue(startMarginInches);
    // Only the refresh that follows gets past the building check. It fills current, so settings()
    // is complete when the constructor returns.
    building = false;
    refreshPageSettings();
}

QList<QWidget *> PageSizePanel::tabOrder() const
{
    return { orientationCombo, unitCombo,        pageTypeCombo,   usSizeCombo,
             euroSizeCombo,    customWidthSpin,  customHeightSpin, topMarginSpin,
             bottomMarginSpin, innerMarginSpin,  outerMarginSpin };
}

void PageSizePanel::followSettings(const PageSettings &settings)
{
    // The page fields are stored too, but the panel's own members stay as they are and overwrite
    // those fields at the next refresh. Nothing is emitted, so calling this in answer to
    // settingsChanged starts no loop.
    current = settings;
    limitMargins();
}

// Each margin box goes no further than leaves one line spacing of content between it and the
// opposite margin; a box already past it (a finer ruling was chosen before) keeps its value.
void PageSizePanel::limitMargins()
{
    const double f = displayFactor();
    const double spacing = current.spacingMm;
    const struct
    {
        QDoubleSpinBox *box;
        double largestMm;
    } limits[] = {
        { topMarginSpin, pageHeight - bottomMargin - spacing },
        { bottomMarginSpin, pageHeight - topMargin - spacing },
        { innerMarginSpin, pageWidth - outerMargin - spacing },
        { outerMarginSpin, pageWidth - innerMargin - spacing },
    };
    bool atLimit = false;
    for (const auto &limit : limits) {
        // Rounded down to the boxes' four decimals, so the limit does not pass what the page
        // allows. A page 279.4 mm high with a 6.35 mm bottom margin and 7 mm spacing leaves 266.05
        // mm for the top, 10.47441 in, hence 10.4744. A negative remainder counts as 0.
        const double largest = std::floor(qMax(0.0, limit.largestMm) * f * 1e4) / 1e4;
        // A maximum below the present value would make the box cut it and run its slot, so the
        // larger of the two is taken.
        limit.box->setMaximum(qMax(limit.box->value(), largest));
        atLimit = atLimit || limit.box->value() >= largest;
    }
    marginNote->setVisible(atLimit);
}

// Turns millimetres into the unit shown: 25.4 mm give 1 in or 2.54 cm. inputFactor is the way
// back.
double PageSizePanel::displayFactor() const
{
    return useInches ? 1 / mmPerInch : 0.1;
}

double PageSizePanel::inputFactor() const
{
    return useInches ? mmPerInch : 10;
}

void PageSizePanel::orientationComboChanged(int index)
{
    portrait = index != 0;
    refreshPageSettings();
}

// Shows the controls of the chosen type and hides the others. A listed type applies the entry its
// combo already stands on, so coming back from a custom size brings the listed paper back.
void PageSizePanel::majorTypeSizeComboChanged(int index)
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
        // customSize is already set here, so a refresh started by these writes does not swap the
        // sides.
        customWidthSpin->setValue(pageWidth * displayFactor());
        customHeightSpin->setValue(pageHeight * displayFactor());
        break;
    default:
        customSize = false;
        break;
    }
}

void PageSizePanel::usSizeComboChanged(int index)
{
    const QSizeF size = usPaperSize(index);
    pageWidth = size.width();
    pageHeight = size.height();
    refreshPageSettings();
}

void PageSizePanel::euroSizeComboChanged(int index)
{
    const QSizeF size = euroPaperSize(index);
    pageWidth = size.width();
    pageHeight = size.height();
    refreshPageSettings();
}

// A tablet brings its margins along with its writing area.
void PageSizePanel::tabletSizeComboChanged(int index)
{
    const DevicePaper &device = devicePaper(index);
    pageWidth = device.sizeMm.width();
    pageHeight = device.sizeMm.height();
    // These replace the margins entered so far, and they stay when another page type is chosen
    // later.
    topMargin = device.topMm;
    bottomMargin = device.bottomMm;
    innerMargin = device.innerMm;
    outerMargin = device.outerMm;
    refreshPageSettings();
}

// Runs for typing and also when refreshPageSettings writes the box. Typing 11 with inches chosen
// stores 11 x 25.4 = 279.4 mm. The other length slots work alike.
void PageSizePanel::customHeightChanged(double value)
{
    pageHeight = value * inputFactor();
    refreshPageSettings();
}

void PageSizePanel::customWidthChanged(double value)
{
    pageWidth = value * inputFactor();
    refreshPageSettings();
}

void PageSizePanel::topMarginChanged(double value)
{
    topMargin = value * inputFactor();
    refreshPageSettings();
}

void PageSizePanel::bottomMarginChanged(double value)
{
    bottomMargin = value * inputFactor();
    refreshPageSettings();
}

void PageSizePanel::innerMarginChanged(double value)
{
    innerMargin = value * inputFactor();
    refreshPageSettings();
}

void PageSizePanel::outerMarginChanged(double value)
{
    outerMargin = value * inputFactor();
    refreshPageSettings();
}

void PageSizePanel::unitComboBoxChanged(int index)
{
    // Has to change before a box is rewritten, since the slots convert with it. Going from inches
    // to centimetres, a 6.35 mm margin is written as 0.635; with the old factor its slot would
    // store 0.635 x 25.4 = 16.129 mm.
    useInches = index != 0;
    applyUnitSuffix();
    refreshPageSettings();
    Q_EMIT unitChanged(useInches);
}

void PageSizePanel::setInches(bool inches)
{
    choose(unitCombo, inches ? 1 : 0, &PageSizePanel::unitComboBoxChanged);
}

void PageSizePanel::applyUnitSuffix()
{
    const QString suffix = useInches ? tr(" in ") : tr(" cm ");
    for (QDoubleSpinBox *box : { customWidthSpin, customHeightSpin, topMarginSpin,
                                 bottomMarginSpin, innerMarginSpin, outerMarginSpin }) {
        // Setting a suffix rebuilds the box's text. Each refresh comes through here, also during
        // typing, so an unchanged suffix is left alone.
        if (box->suffix() != suffix)
            box->setSuffix(suffix);
    }
}

// Every spin box written here that changes value runs its own slot, which stores the box's
// four-decimal value back in millimetres and refreshes again inside this call; the outermost
// refresh therefore emits last, with the final values.
void PageSizePanel::refreshPageSettings()
{
    // A listed paper is turned to fit the orientation: 215.9 x 279.4 becomes 279.4 x 215.9 for
    // landscape. A custom page keeps its sides as entered, whatever the orientation, and a square
    // is never swapped.
    if (!customSize
        && ((portrait && pageWidth > pageHeight) || (!portrait && pageHeight > pageWidth)))
        std::swap(pageWidth, pageHeight);

    const double f = displayFactor();
    sizeLabel->setText(QStringLiteral("%L1 by %L2 ")
                               .arg(pageWidth * f, 0, 'f', 2)
                               .arg(pageHeight * f, 0, 'f', 2));

    // Each line reads its member when its turn comes, so it sees what the slots of earlier boxes
    // stored. If the box changes, a width of 210 mm is written as 8.2677 in and comes back as
    // 209.99958 mm, which is then the page's width.
    showLength(customWidthSpin, pageWidth * f);
    showLength(customHeightSpin, pageHeight * f);
    showLength(outerMarginSpin, outerMargin * f);
    showLength(innerMarginSpin, innerMargin * f);
    showLength(topMarginSpin, topMargin * f);
    showLength(bottomMarginSpin, bottomMargin * f);

    applyUnitSuffix();

    if (building)
        return;
    limitMargins();
    current.pageMm = QSizeF(pageWidth, pageHeight);
    current.paper = paperName();
    // A tablet's page is its screen, as the command line takes it from the name.
    if (const DevicePaper *device = devicePaperNamed(current.paper))
        current.pageMm = portrait ? device->sizeMm : device->sizeMm.transposed();
    current.orientation = portrait ? PageSettings::Orientation::Portrait
                                   : PageSettings::Orientation::Landscape;
    current.topMm = topMargin;
    current.bottomMm = bottomMargin;
    current.innerMm = innerMargin;
    current.outerMm = outerMargin;
    Q_EMIT settingsChanged(current);
}

template<typename Slot>
void PageSizePanel::choose(QComboBox *combo, int index, Slot slot)
{
    {
        // Blocked so that the slot runs once, by the direct call, which also covers an index that
        // does not change and sends no signal.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index);
    }
    (this->*slot)(index);
}

template<typename Slot>
void PageSizePanel::enter(QDoubleSpinBox *box, double value, Slot slot)
{
    {
        const QSignalBlocker blocker(box);
        // The slot then gets box->value(), the number after rounding and fitting to the box's
        // range. Unlike showLength, this writes a focused box too.
        box->setValue(value);
    }
    (this->*slot)(box->value());
}

// The command line's name of the listed paper or tablet shown, when the command line gets
// exactly this page from it; empty for a custom page, a paper the command line names otherwise,
// or one the boxes' rounding moved.
QString PageSizePanel::paperName() const
{
    const int type = pageTypeCombo->currentIndex();
    if (type == tabletType) {
        // The boxes keep four decimals of an inch, which moves a size in millimetres a little.
        constexpr double boxRoundingMm = 0.001;
        const DevicePaper &device = devicePaper(tabletSizeCombo->currentIndex());
        const QSizeF size = portrait ? device.sizeMm : device.sizeMm.transposed();
        return std::abs(size.width() - pageWidth) < boxRoundingMm
                        && std::abs(size.height() - pageHeight) < boxRoundingMm
                ? QString::fromLatin1(device.key)
                : QString();
    }
    if (type != usSizesType && type != euroSizesType)
        return QString();
    const auto &list = type == usSizesType ? usPaperSizes() : euroPaperSizes();
    const int index = (type == usSizesType ? usSizeCombo : euroSizeCombo)->currentIndex();
    if (index < 0 || index >= int(list.size()))
        return QString();
    const PaperSize &paper = list[size_t(index)];
    // The command line looks a name up in the US list first.
    const QString name = QString::fromLatin1(paper.name).toLower();
    const PaperSize *named = nullptr;
    for (const auto *candidates : { &usPaperSizes(), &euroPaperSizes() }) {
        for (const PaperSize &candidate : *candidates) {
            if (!named && name.compare(QLatin1String(candidate.name), Qt::CaseInsensitive) == 0)
                named = &candidate;
        }
    }
    // Compared by address: if a US paper has the same name, it is found first, and the European
    // paper of that name gets none.
    if (named != &paper)
        return QString();
    QSizeF size = paper.sizeMm;
    if ((portrait && size.width() > size.height()) || (!portrait && size.height() > size.width()))
        size.transpose();
    // The comparison is exact: a 210 mm side that a box in inches stored back as 209.99958 mm
    // gives no name.
    return size.width() == pageWidth && size.height() == pageHeight ? name : QString();
}

// Puts the page size, orientation and margins of settings into the controls; its other fields
// reach current through followSettings instead. The steps refresh one by one, so settingsChanged
// goes out several times with a half-entered page before the last one carries the whole.
void PageSizePanel::setSettings(const PageSettings &settings)
{
    const bool landscape = settings.orientation == PageSettings::Orientation::Landscape;
    const QSizeF size = settings.pageMm;
    const QRectF content = settings.marginRectMm();
    int list = 0;
    int index = 0;
    const DevicePaper *device = devicePaperNamed(settings.paper);
    // The name alone does not make a tablet; the size must be its screen's, either way up.
    // Otherwise the size is looked up among the papers and, failing that, taken as custom.
    if (device && (size == device->sizeMm || size == device->sizeMm.transposed())) {
        choose(pageTypeCombo, tabletType, &PageSizePanel::majorTypeSizeComboChanged);
        // The index is the distance from the table's start, so devicePaperNamed has to point into
        // that same table.
        choose(tabletSizeCombo, int(device - devicePaperSizes().data()),
               &PageSizePanel::tabletSizeComboChanged);
        choose(orientationCombo, landscape ? 0 : 1, &PageSizePanel::orientationComboChanged);
    } else if (listedPaper(size, list, index)) {
        choose(pageTypeCombo, list, &PageSizePanel::majorTypeSizeComboChanged);
        if (list == usSizesType)
            choose(usSizeCombo, index, &PageSizePanel::usSizeComboChanged);
        else
            choose(euroSizeCombo, index, &PageSizePanel::euroSizeComboChanged);
        // For a listed paper the sides decide, not settings.orientation: if the two disagreed, the
        // refresh would turn the page over.
        choose(orientationCombo, size.width() > size.height() ? 0 : 1,
               &PageSizePanel::orientationComboChanged);
    } else {
        choose(pageTypeCombo, customType, &PageSizePanel::majorTypeSizeComboChanged);
        choose(orientationCombo, landscape ? 0 : 1, &PageSizePanel::orientationComboChanged);
        // The type is custom by now, so width and height can be entered one after the other
        // without a swap in between.
        enter(customWidthSpin, size.width() * displayFactor(), &PageSizePanel::customWidthChanged);
        enter(customHeightSpin, size.height() * displayFactor(), &PageSizePanel::customHeightChanged);
    }
    const double f = displayFactor();
    // The margins come last, because choosing a tablet writes that tablet's own margins, which
    // these must replace. The inner margin is the space to the right of the content, the outer one
    // the space to its left.
    enter(topMarginSpin, content.top() * f, &PageSizePanel::topMarginChanged);
    enter(bottomMarginSpin, (size.height() - content.bottom()) * f, &PageSizePanel::bottomMarginChanged);
    enter(innerMarginSpin, (size.width() - content.right()) * f, &PageSizePanel::innerMarginChanged);
    enter(outerMarginSpin, content.left() * f, &PageSizePanel::outerMarginChanged);
}
