// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/numberbox.h"
#include "app/mywindow.h"
#include "app/renderarea.h"
#include "canvasfixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBox>
#include <QSlider>
#include <QTest>
#include <QToolBox>

#include <memory>

namespace {

// The canvas reports its page and margins in dots, while the expectations here are written in
// millimetres or in inches times 25.4; this factor is what joins the two.
constexpr double dotsPerMm = PageEngine::dotsPerMm;

// The enumerators of these four enums are combo box indexes: choose() passes them on and the
// checks compare them with currentIndex(). Their order has to follow the order of the items in the
// window.
enum Unit { Centimeters = 0, Inches = 1 };
enum PageType { UsSizes = 0, EuroSizes = 1, Custom = 2 };
enum Orientation { Landscape = 0, Portrait = 1 };
enum RulingChoice { Wide = 0, College = 1, Narrow = 2, CustomRuling = 3 };

// The boxes that show a length, and so change their suffix with the unit. Some of them are hidden
// at start-up, which does not matter, since they are found by object name and not by what is on
// screen.
const char *const spinBoxNames[] = { "customWidthSpin", "customHeightSpin", "customSpacingSpin",
                                     "topMarginSpin",   "bottomMarginSpin", "innerMarginSpin",
                                     "outerMarginSpin" };

// Finds a child at any depth by object name and type. A missing name or a wrong type ends the
// whole run through qFatal(), so callers use the pointer without a null check.
template<typename T>
T *control(MyWindow &window, const char *name)
{
    T *widget = window.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

// A pick by mouse or keyboard: the index changes, then the combo reports the activation.
void choose(MyWindow &window, const char *comboName, int index)
{
    QComboBox *combo = control<QComboBox>(window, comboName);
    // setCurrentIndex() never emits activated(), and it emits currentIndexChanged() only when the
    // index really changes. Hence the signal sent by hand below: picking the current item again
    // still reports an activation and nothing else.
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

// Sets the value in the unit the window shows at that moment. The box rounds it to its decimals
// and clamps it to its range, and an unchanged value emits no signal. Real keystrokes are the
// business of typedDecimalsKept().
void type(MyWindow &window, const char *spinName, double value)
{
    control<QDoubleSpinBox>(window, spinName)->setValue(value);
}

// Compares through near() because a size may have passed through a box with four decimals on its
// way to the canvas. The page also has to start at the origin, so a shifted page of the right size
// fails.
bool pageIs(const PageEngine &canvas, double widthMm, double heightMm)
{
    const QRectF page = canvas.page();
    return near(page.x(), 0) && near(page.y(), 0) && near(page.width(), widthMm * dotsPerMm)
            && near(page.height(), heightMm * dotsPerMm);
}

// The rectangle is the area inside the margins, not four margin widths: x is the outer margin, y
// the top one. Quarter inch margins on a page 139.7 mm wide give x = 6.35 and a width of 139.7 -
// 12.7 = 127.
bool marginsAre(const PageEngine &canvas, const QRectF &mm)
{
    const QRectF margins = canvas.margins();
    return near(margins.x(), mm.x() * dotsPerMm) && near(margins.y(), mm.y() * dotsPerMm)
            && near(margins.width(), mm.width() * dotsPerMm)
            && near(margins.height(), mm.height() * dotsPerMm);
}

} // namespace

// Drives the window through its controls, found by object name, and reads the outcome from the
// page engine behind the canvas, so each check covers the way from control to page. Qt Test calls
// init() and cleanup() around every function and every data row; each row therefore begins with
// the start-up values that startUp() pins down, and no test depends on another.
class TestSizePanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
    void init() { window = std::make_unique<MyWindow>(); }
    // Runs after a failed row too, so a window left in an odd state does not reach the next one.
    void cleanup() { window.reset(); }

    void startUp();
    void paperSizes_data();
    void paperSizes();
    void customSizeKeepsItsSides();
    void margins_data();
    void margins();
    void unitSwitch();
    void collegeSpacingThroughInches();
    void standardRulings_data();
    void standardRulings();
    void customRulingCarriesSpacing();
    void rulingSentOnUserPickOnly();
    void penWidth_data();
    void penWidth();
    void notesStyleSurvivesRestore();
    void centredTitle();
    void clearedTitle();
    void typedDecimalsKept_data();
    void typedDecimalsKept();
    void numbersFollowTheMenuLanguage_data();
    void numbersFollowTheMenuLanguage();
    void marginsLeaveOneLine();
    void numberBoxSeparators_data();
    void numberBoxSeparators();

private:
    // Constant, so a test changes the page through the controls or, where it means to bypass them,
    // through window->canvas(). The reference ends with the window in cleanup().
    const PageEngine &canvas() { return window->canvas()->engine(); }
    std::unique_ptr<MyWindow> window;
};

// Pins the state that the other tests take for granted: a Statement page of 5.5 by 8.5 inches,
// upright, in inches, with college ruling and quarter inch margins. A changed default shows here
// first and then in the numbers of the tests below.
void TestSizePanels::startUp()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Shown, the window fits the whole page into its view.
    QCOMPARE(window->canvas()->scale(),
             control<QDoubleSpinBox>(*window, "scaleSpinBox")->value() / 100);
    QCOMPARE(canvas().currentTemplate(), 0);
    // Exactly 7.1, so the spacing has not passed through the inch box: its four decimals would
    // give 0.2795 * 25.4 = 7.0993, which this comparison rejects. collegeSpacingThroughInches()
    // covers that case.
    QCOMPARE(canvas().spacingMm(), 7.1);
    QVERIFY(near(canvas().spacingDots(), 7.1 * dotsPerMm));
    QCOMPARE(canvas().pen(), 5.5);
    QVERIFY(pageIs(canvas(), 139.7, 215.9));
    QVERIFY(marginsAre(canvas(), QRectF(6.35, 6.35, 139.7 - 2 * 6.35, 215.9 - 2 * 6.35)));
    QCOMPARE(canvas().title(), QStringLiteral("Title"));
    QCOMPARE(canvas().titleFlags(), int(Qt::AlignLeft));

    QCOMPARE(control<QToolBox>(*window, "toolBox")->currentIndex(), 2);
    QCOMPARE(control<QComboBox>(*window, "rulingCombo")->currentIndex(), int(College));
    // isHidden() tells whether the box itself was hidden. isVisible() would also be false for a
    // box on a closed tool box page or in a window that was never shown, as in most tests here.
    QVERIFY(control<QDoubleSpinBox>(*window, "customSpacingSpin")->isHidden());
    // The slider counts tenths: 55 stands for the pen width of 5.5 that the canvas and the label
    // give.
    QCOMPARE(control<QSlider>(*window, "penWidthSlider")->value(), 55);
    QCOMPARE(control<QLabel>(*window, "penWidthLabel")->text(),
             QStringLiteral("Line Width - 0.10 - 10.0 (5.5)"));
    QCOMPARE(control<QComboBox>(*window, "orientationCombo")->currentIndex(), int(Portrait));
    QCOMPARE(control<QComboBox>(*window, "unitCombo")->currentIndex(), int(Inches));
    QCOMPARE(control<QComboBox>(*window, "pageTypeCombo")->currentIndex(), int(UsSizes));
    QCOMPARE(control<QComboBox>(*window, "usSizeCombo")->currentText(),
             QStringLiteral("Statement"));
    // The trailing space belongs to the label text, and the comparison counts it.
    QCOMPARE(control<QLabel>(*window, "sizeLabel")->text(), QStringLiteral("5.50 by 8.50 "));
    QCOMPARE(control<QDoubleSpinBox>(*window, "topMarginSpin")->value(), 0.25);
    QCOMPARE(control<QDoubleSpinBox>(*window, "topMarginSpin")->suffix(), QStringLiteral(" in "));
    QCOMPARE(control<QComboBox>(*window, "notesStyleCombo")->currentText(),
             QStringLiteral("Plain Lined"));
    QCOMPARE(control<QComboBox>(*window, "notesAlignmentCombo")->currentIndex(), 0);
    QCOMPARE(control<QLineEdit>(*window, "titleEdit")->text(), QStringLiteral("Title"));
}

// The size column is an index into the list that the page type selects. Width and height are the
// sides as they lie on the page, after the orientation has been applied. A null size text leaves
// the label unchecked.
void TestSizePanels::paperSizes_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("pageType");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<double>("widthMm");
    QTest::addColumn<double>("heightMm");
    QTest::addColumn<QString>("sizeText");

    QTest::newRow("A4 landscape") << int(Centimeters) << int(EuroSizes) << 5 << int(Landscape)
                                  << 297.0 << 210.0 << "29.70 by 21.00 ";
    QTest::newRow("A4 portrait") << int(Centimeters) << int(EuroSizes) << 5 << int(Portrait)
                                 << 210.0 << 297.0 << "21.00 by 29.70 ";
    // 2.125 inches lies on a rounding tie of the two-decimal size text: not compared.
    QTest::newRow("credit card portrait") << int(Inches) << int(UsSizes) << 1 << int(Portrait)
                                          << 2.125 * 25.4 << 3.37 * 25.4 << QString();
    QTest::newRow("credit card landscape") << int(Inches) << int(UsSizes) << 1 << int(Landscape)
                                           << 3.37 * 25.4 << 2.125 * 25.4 << QString();
    // The custom size boxes hold four decimals of 148 / 25.4 and 210 / 25.4.
    QTest::newRow("A5 in inches") << int(Inches) << int(EuroSizes) << 4 << int(Portrait)
                                  << 5.8268 * 25.4 << 8.2677 * 25.4 << "5.83 by 8.27 ";
    // In centimetres the sides are 14.8 and 21, which four decimals hold exactly, so the page
    // comes out at a full 148 by 210 mm. The inch row above ends at 5.8268 * 25.4 = 148.0007 mm
    // instead.
    QTest::newRow("A5 in centimetres") << int(Centimeters) << int(EuroSizes) << 4 << int(Portrait)
                                       << 148.0 << 210.0 << "14.80 by 21.00 ";
    QTest::newRow("Tabloid landscape") << int(Inches) << int(UsSizes) << 8 << int(Landscape)
                                       << 17 * 25.4 << 11 * 25.4 << "17.00 by 11.00 ";
}

void TestSizePanels::paperSizes()
{
    QFETCH(int, unit);
    QFETCH(int, pageType);
    QFETCH(int, size);
    QFETCH(int, orientation);
    QFETCH(double, widthMm);
    QFETCH(double, heightMm);
    QFETCH(QString, sizeText);

    choose(*window, "unitCombo", unit);
    choose(*window, "orientationCombo", orientation);
    choose(*window, "pageTypeCombo", pageType);
    // Only the list that belongs to the page type just chosen is activated; an index means another
    // size in the other list.
    choose(*window, pageType == UsSizes ? "usSizeCombo" : "euroSizeCombo", size);

    // On failure the message gives the real page in millimetres with six decimals, enough to tell
    // a rounding through the boxes from a wrong size.
    QVERIFY2(pageIs(canvas(), widthMm, heightMm),
             qPrintable(QStringLiteral("page %1 x %2 mm")
                                .arg(canvas().page().width() / dotsPerMm, 0, 'f', 6)
                                .arg(canvas().page().height() / dotsPerMm, 0, 'f', 6)));
    // isNull() is true for the QString() of the credit card rows and false for any text given in
    // the table, even an empty one.
    if (!sizeText.isNull())
        QCOMPARE(control<QLabel>(*window, "sizeLabel")->text(), sizeText);
    // The margins stay 6.35 mm on each side whatever the unit, so both sides of the area are the
    // page less 2 * 6.35 = 12.7 mm.
    QVERIFY(marginsAre(canvas(), QRectF(6.35, 6.35, widthMm - 12.7, heightMm - 12.7)));

    // The other orientation swaps the sides of a listed size.
    choose(*window, "orientationCombo", 1 - orientation);
    QVERIFY(pageIs(canvas(), heightMm, widthMm));
}

// A listed size turns with the orientation, a custom size does not: its width stays the width the
// user gave. The steps go from a list to Custom, through both orientations, and back to the list.
void TestSizePanels::customSizeKeepsItsSides()
{
    auto *widthBox = control<QDoubleSpinBox>(*window, "customWidthSpin");
    QVERIFY(widthBox->isHidden());

    choose(*window, "pageTypeCombo", Custom);
    QVERIFY(!widthBox->isHidden());
    QVERIFY(!control<QDoubleSpinBox>(*window, "customHeightSpin")->isHidden());
    QVERIFY(control<QComboBox>(*window, "usSizeCombo")->isHidden());
    // The custom boxes start from the listed size that was in use, here 5.5 inches, so switching
    // to Custom leaves the page as it was.
    QCOMPARE(widthBox->value(), 5.5);
    QVERIFY(pageIs(canvas(), 139.7, 215.9));

    // 139.7 mm stays the width although it is the shorter side. A listed size would now lie on its
    // long side.
    choose(*window, "orientationCombo", Landscape);
    QVERIFY(pageIs(canvas(), 139.7, 215.9));
    QCOMPARE(control<QLabel>(*window, "sizeLabel")->text(), QStringLiteral("5.50 by 8.50 "));

    // A width of 9 above a height of 8.5 under Portrait makes a page wider than high, which a
    // custom size may be.
    type(*window, "customWidthSpin", 9);
    choose(*window, "orientationCombo", Portrait);
    QVERIFY(pageIs(canvas(), 9 * 25.4, 215.9));
    QCOMPARE(control<QLabel>(*window, "sizeLabel")->text(), QStringLiteral("9.00 by 8.50 "));

    // Back to a list: the chosen size returns, turned to the orientation.
    choose(*window, "pageTypeCombo", UsSizes);
    QVERIFY(widthBox->isHidden());
    QVERIFY(!control<QComboBox>(*window, "usSizeCombo")->isHidden());
    // The typed width of 9 inches has no effect on the listed size.
    QVERIFY(pageIs(canvas(), 139.7, 215.9));
}

// All values are inches, the unit of a new window.
void TestSizePanels::margins_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("inner");
    QTest::addColumn<double>("outer");

    QTest::newRow("quarter inch") << 0.25 << 0.25 << 0.25 << 0.25;
    // Four different values, so that two margins exchanged on their way to the canvas cannot go
    // unnoticed.
    QTest::newRow("all different") << 1.0 << 0.5 << 0.75 << 0.125;
    QTest::newRow("none") << 0.0 << 0.0 << 0.0 << 0.0;
    // 8 of 8.5 inches in height and 5 of 5.5 in width are taken, which leaves half an inch each
    // way. That is still more than one college line of 0.2795 inches, so the boxes do not cut
    // these values down.
    QTest::newRow("nearly the page") << 4.0 << 4.0 << 2.5 << 2.5;
}

void TestSizePanels::margins()
{
    QFETCH(double, top);
    QFETCH(double, bottom);
    QFETCH(double, inner);
    QFETCH(double, outer);

    // Moves each box away from its start value of 0.25 first. Without this the quarter inch row
    // would set values the boxes already hold, no signal would be sent, and the row would pass on
    // the start-up margins alone.
    for (const char *name : { "topMarginSpin", "bottomMarginSpin", "innerMarginSpin",
                              "outerMarginSpin" })
        type(*window, name, 0.5);
    type(*window, "topMarginSpin", top);
    type(*window, "bottomMarginSpin", bottom);
    type(*window, "innerMarginSpin", inner);
    type(*window, "outerMarginSpin", outer);

    const double width = 5.5 * 25.4;
    const double height = 8.5 * 25.4;
    // Sent unchanged, even with a negative width or height.
    QVERIFY(marginsAre(canvas(),
                       QRectF(outer * 25.4, top * 25.4, width - (outer + inner) * 25.4,
                              height - (top + bottom) * 25.4)));
    // Margins move the inner area and leave the page itself alone.
    QVERIFY(pageIs(canvas(), width, height));
}

// A change of unit converts what the boxes show and must not move anything on the page. Hidden
// boxes take part as well, so a box that appears later already has the right suffix.
void TestSizePanels::unitSwitch()
{
    choose(*window, "unitCombo", Centimeters);
    for (const char *name : spinBoxNames)
        QCOMPARE(control<QDoubleSpinBox>(*window, name)->suffix(), QStringLiteral(" cm "));
    // 0.25 inches are 0.635 cm, and the 5.5 inches of the width are 13.97 cm; both fit the
    // decimals of the boxes, so the page and margins come out unchanged below.
    QCOMPARE(control<QDoubleSpinBox>(*window, "outerMarginSpin")->value(), 0.635);
    QCOMPARE(control<QDoubleSpinBox>(*window, "customWidthSpin")->value(), 13.97);
    QCOMPARE(control<QLabel>(*window, "sizeLabel")->text(), QStringLiteral("13.97 by 21.59 "));
    QVERIFY(pageIs(canvas(), 139.7, 215.9));
    QVERIFY(marginsAre(canvas(), QRectF(6.35, 6.35, 139.7 - 12.7, 215.9 - 12.7)));

    choose(*window, "unitCombo", Inches);
    for (const char *name : spinBoxNames)
        QCOMPARE(control<QDoubleSpinBox>(*window, name)->suffix(), QStringLiteral(" in "));
}

// Shows the rounding that a trip through the units brings. 7.1 mm are 0.71 cm, which the box holds
// exactly, but 0.279528 inches, which it rounds to 0.2795; back in inches the canvas gets that
// rounded value, 7.0993 mm.
void TestSizePanels::collegeSpacingThroughInches()
{
    choose(*window, "unitCombo", Centimeters);
    QCOMPARE(canvas().spacingMm(), 7.1);
    choose(*window, "unitCombo", Inches);

    QCOMPARE(control<QDoubleSpinBox>(*window, "customSpacingSpin")->value(), 0.2795);
    QVERIFY(near(canvas().spacingMm(), 0.2795 * 25.4));
    QVERIFY(near(canvas().spacingDots(), 0.2795 * 25.4 * dotsPerMm));
}

void TestSizePanels::standardRulings_data()
{
    QTest::addColumn<int>("ruling");
    QTest::addColumn<double>("spacingMm");

    QTest::newRow("wide") << int(Wide) << 8.7;
    QTest::newRow("college") << int(College) << 7.1;
    // A quarter inch is 6.35 mm, stated as a product because this ruling is defined in inches and
    // the other two in millimetres.
    QTest::newRow("narrow, a quarter inch") << int(Narrow) << 0.25 * 25.4;
}

void TestSizePanels::standardRulings()
{
    QFETCH(int, ruling);
    QFETCH(double, spacingMm);

    // An inch of custom spacing comes first so that every ruling has something to replace.
    // Otherwise the college row would pass on the start-up value without a line being sent.
    choose(*window, "rulingCombo", CustomRuling);
    type(*window, "customSpacingSpin", 1);
    QVERIFY(near(canvas().spacingMm(), 25.4));

    choose(*window, "rulingCombo", ruling);
    QVERIFY(near(canvas().spacingMm(), spacingMm));
    QVERIFY(near(canvas().spacingDots(), spacingMm * dotsPerMm));
    QVERIFY(control<QDoubleSpinBox>(*window, "customSpacingSpin")->isHidden());
}

// Choosing the custom ruling takes over the spacing of the ruling before it, so the lines do not
// jump: 8.7 mm of wide ruling appear as 0.87 in the box, which shows centimetres here.
void TestSizePanels::customRulingCarriesSpacing()
{
    auto *spacingBox = control<QDoubleSpinBox>(*window, "customSpacingSpin");
    choose(*window, "unitCombo", Centimeters);
    choose(*window, "rulingCombo", Wide);
    choose(*window, "rulingCombo", CustomRuling);

    QVERIFY(!spacingBox->isHidden());
    QCOMPARE(spacingBox->value(), 0.87);
    QVERIFY(near(canvas().spacingMm(), 8.7));

    type(*window, "customSpacingSpin", 1.2);
    QVERIFY(near(canvas().spacingMm(), 12));

    // The box cannot go below its minimum; the clamped value is what is sent.
    type(*window, "customSpacingSpin", 0);
    // The minimum of 0.001 cm is 0.01 mm, so the canvas never gets a spacing of zero from this
    // box.
    QCOMPARE(spacingBox->value(), 0.001);
    QVERIFY(near(canvas().spacingMm(), 0.01));
}

void TestSizePanels::rulingSentOnUserPickOnly()
{
    auto *rulingCombo = control<QComboBox>(*window, "rulingCombo");

    // The index changes in code, without the activation that choose() adds. The canvas keeps the
    // 7.1 mm of college ruling, although the combo now shows Wide.
    rulingCombo->setCurrentIndex(Wide);
    QCOMPARE(canvas().spacingMm(), 7.1);

    choose(*window, "rulingCombo", Wide);
    QCOMPARE(canvas().spacingMm(), 8.7);
    // Sets the canvas directly, behind the panels, so that the pick that follows has something to
    // correct. The combo is already on Wide, which leaves the activation as the only signal that
    // can restore 8.7 mm.
    window->canvas()->setLineSpacing(1);
    choose(*window, "rulingCombo", Wide);
    QCOMPARE(canvas().spacingMm(), 8.7);
}

// Both ends of the slider, which counts tenths: 1 is a pen of 0.1 and 100 one of 10.0. The label
// gives the value with one decimal.
void TestSizePanels::penWidth_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("pen");

    QTest::newRow("thinnest") << 1 << "Line Width - 0.10 - 10.0 (0.1)" << 0.1;
    QTest::newRow("thickest") << 100 << "Line Width - 0.10 - 10.0 (10.0)" << 10.0;
}

void TestSizePanels::penWidth()
{
    QFETCH(int, value);
    QFETCH(QString, label);
    QFETCH(double, pen);

    // A plain value change is enough here, unlike the ruling combo, which waits for an activation.
    // Neither row equals the start value of 55, so the signal is sent in both.
    control<QSlider>(*window, "penWidthSlider")->setValue(value);
    QCOMPARE(control<QLabel>(*window, "penWidthLabel")->text(), label);
    QCOMPARE(canvas().pen(), pen);
}

void TestSizePanels::notesStyleSurvivesRestore()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    choose(*window, "notesStyleCombo", 6);
    QCOMPARE(control<QComboBox>(*window, "notesStyleCombo")->currentText(),
             QStringLiteral("Dots"));
    // The seventh style, index 6, stands for template 46 with the window's other choices at their
    // start-up values.
    QCOMPARE(canvas().currentTemplate(), 46);

    // Showing the window anew re-sends the template the panels chose.
    window->canvas()->setTemplate(0);
    window->showMinimized();
    window->showNormal();
    // The canvas was set to template 0 without the panels knowing, so 46 can only have come back
    // from what they hold.
    QCOMPARE(canvas().currentTemplate(), 46);
}

void TestSizePanels::centredTitle()
{
    auto *titleEdit = control<QLineEdit>(*window, "titleEdit");

    choose(*window, "notesAlignmentCombo", 1);
    // Qt::AlignCenter is 132: horizontal centring, 4, plus vertical centring, 128. The other two
    // alignments are plain horizontal flags.
    QCOMPARE(canvas().titleFlags(), 132);
    QCOMPARE(titleEdit->alignment(), Qt::AlignCenter);

    choose(*window, "notesAlignmentCombo", 2);
    QCOMPARE(canvas().titleFlags(), int(Qt::AlignRight));
    QCOMPARE(titleEdit->alignment(), Qt::AlignRight);
}

void TestSizePanels::clearedTitle()
{
    auto *titleEdit = control<QLineEdit>(*window, "titleEdit");
    titleEdit->setText(QStringLiteral("Meeting notes"));
    QCOMPARE(canvas().title(), QStringLiteral("Meeting notes"));

    titleEdit->clear();
    // QString compares null and empty strings as equal, so this asks only that no text is left, in
    // particular that the start-up title does not return.
    QCOMPARE(canvas().title(), QString());
}

// The box is given by object name, the keys as typed, and the value in inches. The values need
// between one and three decimals, so that digits are still to come after the decimal point.
void TestSizePanels::typedDecimalsKept_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");

    QTest::newRow("custom spacing") << "customSpacingSpin" << "0.25" << 0.25;
    QTest::newRow("custom width") << "customWidthSpin" << "1.5" << 1.5;
    QTest::newRow("custom height") << "customHeightSpin" << "12.125" << 12.125;
    QTest::newRow("top margin") << "topMarginSpin" << "0.375" << 0.375;
    QTest::newRow("bottom margin") << "bottomMarginSpin" << "1.5" << 1.5;
    QTest::newRow("inner margin") << "innerMarginSpin" << "0.25" << 0.25;
    QTest::newRow("outer margin") << "outerMarginSpin" << "0.05" << 0.05;
}

// Each keystroke updates the page, but the box being typed into keeps what was typed.
void TestSizePanels::typedDecimalsKept()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(double, value);

    window->show();
    // Keyboard focus needs the active window; a window that is merely exposed may not receive the
    // keys.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    choose(*window, "unitCombo", Inches);
    // The custom ruling and the custom page type bring up the boxes for spacing, width and height,
    // which are hidden otherwise. The margin boxes do not need it.
    choose(*window, "rulingCombo", CustomRuling);
    choose(*window, "pageTypeCombo", Custom);
    auto *spin = control<QDoubleSpinBox>(*window, box.toLatin1().constData());
    auto *toolBox = window->findChild<QToolBox *>();
    // A tool box shows one page at a time, so the page that holds the box has to be opened before
    // the box can become visible and take the focus.
    for (int i = 0; i < toolBox->count(); ++i) {
        if (toolBox->widget(i)->isAncestorOf(spin))
            toolBox->setCurrentIndex(i);
    }
    QVERIFY(spin->isVisible());
    spin->setFocus();
    QVERIFY(QTest::qWaitFor([spin] { return spin->hasFocus(); }));
    // The first key replaces the old number instead of being inserted into it.
    spin->selectAll();
    QTest::keyClicks(spin, typed);

    // No Return is sent: the value has to be right from the keys alone. If a page update wrote the
    // formatted number back between two keys, the next digit would land in a changed text, and the
    // result would differ.
    QCOMPARE(spin->value(), value);
    if (box == QLatin1String("customSpacingSpin"))
        QVERIFY(near(canvas().spacingMm(), value * 25.4));
    if (box == QLatin1String("customWidthSpin"))
        QVERIFY(near(canvas().page().width(), value * 25.4 * dotsPerMm));
}

// The margin column is the box text without its suffix, 0.25 with all four decimals. The width
// column is only the end of the label, as the words before it hold numbers of their own.
void TestSizePanels::numbersFollowTheMenuLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("margin");
    QTest::addColumn<QString>("width");

    QTest::newRow("English") << "en_US" << "5.50 by 8.50 " << "0.2500" << " (5.5)";
    QTest::newRow("German") << "de_DE" << "5,50 by 8,50 " << "0,2500" << " (5,5)";
    QTest::newRow("French") << "fr_FR" << "5,50 by 8,50 " << "0,2500" << " (5,5)";
}

// The size line, the spin boxes and the line width write numbers alike, in the menus' locale.
void TestSizePanels::numbersFollowTheMenuLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, size);
    QFETCH(QString, margin);
    QFETCH(QString, width);

    // The default locale is process-wide and has to be in place before the window is built. The
    // window made by init() is older than this change, so the test makes its own and destroys it
    // before leaving the block.
    QLocale::setDefault(QLocale(locale));
    {
        MyWindow localWindow;
        QCOMPARE(control<QLabel>(localWindow, "sizeLabel")->text(), size);
        QCOMPARE(control<QDoubleSpinBox>(localWindow, "topMarginSpin")->cleanText(), margin);
        QVERIFY(control<QLabel>(localWindow, "penWidthLabel")->text().endsWith(width));
    }
    initTestEnvironment();
}

// The margin boxes stop where one line spacing of content is left, and say so.
void TestSizePanels::marginsLeaveOneLine()
{
    window->show();
    auto *note = control<QLabel>(*window, "marginNote");
    auto *outer = control<QDoubleSpinBox>(*window, "outerMarginSpin");
    control<QDoubleSpinBox>(*window, "innerMarginSpin")->setValue(3);
    // 5.5 - 3 - 0.25 leaves 2.25 inches, far more than one line, so nothing is limited yet.
    QVERIFY(note->isHidden());
    outer->setValue(3);
    // Statement is 5.5 in wide; inner 3 in and one college line (0.2795 in) leave 2.2205 in.
    QVERIFY(outer->value() < 2.221);
    QVERIFY(outer->value() > 2.22);
    QVERIFY(!note->isHidden());
    // The box stops at a value with four decimals, so the width left can miss the line spacing by
    // a fraction of a dot; one dot of slack allows for that.
    QVERIFY(canvas().margins().width() >= canvas().spacingDots() - 1);
    // Back within the limit, with 1.5 inches left, the note has to go away on its own.
    outer->setValue(1);
    QVERIFY(note->isHidden());
}

// The shown column is the text right after typing, without padding zeros: a typed dot appears as
// the locale's own separator, and a refused key leaves no trace.
void TestSizePanels::numberBoxSeparators_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("German, dot") << "de_DE" << "0.75" << 0.75 << "0,75";
    QTest::newRow("German, comma") << "de_DE" << "0,75" << 0.75 << "0,75";
    QTest::newRow("German, dot never groups") << "de_DE" << "1.234" << 1.234 << "1,234";
    // Only the second dot is refused; the 5 after it still arrives and joins the decimals, so the
    // keys 1.2.5 give 1.25.
    QTest::newRow("German, second separator refused") << "de_DE" << "1.2.5" << 1.25 << "1,25";
    QTest::newRow("English, dot") << "en_US" << "0.75" << 0.75 << "0.75";
    QTest::newRow("English, comma refused") << "en_US" << "1,5" << 15.0 << "15";
    QTest::newRow("French, dot") << "fr_FR" << "2.5" << 2.5 << "2,5";
    // U+202F, the narrow no-break space, groups digits in French. It is dropped, and the digits
    // around it close up to 1250.
    QTest::newRow("French, grouping space refused")
            << "fr_FR" << QString::fromUtf8("1\u202f250") << 1250.0 << "1250";
}

// A number box reads "." and the locale's decimal separator as the decimal point, refuses
// what would group digits, and shows no group separator.
void TestSizePanels::numberBoxSeparators()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, shown);

    NumberBox box;
    box.setLocale(QLocale(locale));
    // Wide enough for 1250 and 1234.5, the numbers in which a group separator could appear.
    box.setRange(0, 9999);
    box.setDecimals(4);
    box.setSuffix(QStringLiteral(" in "));
    box.show();
    box.setFocus();
    box.selectAll();
    for (const QChar c : typed) {
        // keyClick() takes a plain char, so only ASCII goes that way. Any other character is sent
        // as the text of a key event without a key code.
        if (c.unicode() < 0x80)
            QTest::keyClick(&box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Compared before Return, while the typed digits are still as entered; committing the value
    // may reformat the text.
    QCOMPARE(box.text(), shown + QStringLiteral(" in "));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.value(), value);

    box.setValue(1234.5);
    // A value set in code is written with all four decimals and without a separator after the
    // thousands: 1234,5000 in German.
    QCOMPARE(box.text(), QStringLiteral("1234") + QLocale(locale).decimalPoint()
                     + QStringLiteral("5000 in "));
}

QTEST_MAIN(TestSizePanels)
#include "tst_sizepanels.moc"
