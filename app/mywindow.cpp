#include "app/mywindow.h"

#include "app/renderarea.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolBox>

MyWindow::MyWindow(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Quorvel Tessarays (") + QLocale::system().name()
                   + QLatin1Char(')'));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tessarays.svg")));
    resize(screen()->availableGeometry().size() * 0.8);

    renderArea = new RenderArea(this);
    renderArea->setObjectName(QStringLiteral("renderArea"));
    scrollArea = new QScrollArea;
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidget(renderArea);
    scrollArea->setWidgetResizable(false);
    scrollArea->setFrameStyle(QFrame::Box);
    setCentralWidget(scrollArea);
    spacingMm = 7.1;
    customSize = false;

    createActions();
    createMenus();
    createScaleToolBar();
    statusBar()->showMessage(tr("Ready"), 5000);

    createDock();
    createPrinting();
    toolBox->addItem(buildSpecialDatesPanel(), tr("Special Dates"));

    connect(this, &MyWindow::pageSizeChanged, renderArea, &RenderArea::setPageSize);
    connect(this, &MyWindow::pageMarginsChanged, renderArea, &RenderArea::setMarginSize);
    connect(this, &MyWindow::linesChanged, renderArea, &RenderArea::setLineSpacing);
    connect(this, &MyWindow::penWidthChanged, renderArea, &RenderArea::setPenWidth);
    connect(renderArea, &RenderArea::saved, this,
            [this](const QString &message) { statusBar()->showMessage(message, 5000); });

    // Now that the canvas listens: the college ruling as if picked, the line width and the page.
    linesComboBoxChanged(1);
    Q_EMIT penWidthChanged(penWidthSlider->value());
    refreshPageSettings();

    toolBox->setCurrentIndex(2);

    createZoomActions();
    createNavigationActions();
    keepDockWidth();
    setDockTabOrder();
    // Page Down and its kin turn the pages from the start.
    scrollArea->setFocus();
}

void MyWindow::createActions()
{
    savePdfAct = new QAction(tr("&Save PDF"), this);
    savePdfAct->setShortcut(QKeySequence(tr("Ctrl+S")));
    savePdfAct->setStatusTip(tr("Save the current template as PDF"));
    connect(savePdfAct, &QAction::triggered, renderArea, &RenderArea::outputPDF);

    saveSvgAct = new QAction(tr("&Save SVG"), this);
    saveSvgAct->setShortcut(QKeySequence(tr("Ctrl+P")));
    saveSvgAct->setStatusTip(tr("Save the current template as SVG"));
    connect(saveSvgAct, &QAction::triggered, renderArea, &RenderArea::outputSVG);

    saveSvgOutlinesAct = new QAction(tr("Save SVG with &Outlined Text"), this);
    saveSvgOutlinesAct->setObjectName(QStringLiteral("actionSaveSvgOutlines"));
    saveSvgOutlinesAct->setStatusTip(
            tr("Save as SVG with every text as outlines, which look the same without fonts"));
    connect(saveSvgOutlinesAct, &QAction::triggered, renderArea,
            &RenderArea::outputSVGOutlines);
    saveLinkedPlannerAct = new QAction(tr("Save &Linked Planner..."), this);
    saveLinkedPlannerAct->setObjectName(QStringLiteral("actionSaveLinkedPlanner"));
    saveLinkedPlannerAct->setStatusTip(
            tr("Save year, month, week and day pages as one PDF with links between them"));
    connect(saveLinkedPlannerAct, &QAction::triggered, this, &MyWindow::saveLinkedPlanner);

    aboutAct = new QAction(tr("&About"), this);
    aboutAct->setStatusTip(tr("Show the application's About box"));
    connect(aboutAct, &QAction::triggered, this, &MyWindow::about);

    aboutQtAct = new QAction(tr("About &Qt"), this);
    aboutQtAct->setStatusTip(tr("Show the Qt library's About box"));
    connect(aboutQtAct, &QAction::triggered, qApp, &QApplication::aboutQt);

    quitAct = new QAction(tr("&Quit"), this);
    quitAct->setShortcut(QKeySequence(tr("Ctrl+Q")));
    quitAct->setStatusTip(tr("Quit the application"));
    connect(quitAct, &QAction::triggered, this, &QWidget::close);

    createSettingsActions();
}

void MyWindow::createMenus()
{
    fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(savePdfAct);
    fileMenu->addAction(saveSvgAct);
    fileMenu->addAction(saveSvgOutlinesAct);
    fileMenu->addAction(saveLinkedPlannerAct);
    fileMenu->addSeparator();
    fileMenu->addAction(openSettingsAct);
    fileMenu->addAction(saveSettingsAct);
    fileMenu->addAction(resetSettingsAct);
    fileMenu->addSeparator();
    fileMenu->addAction(quitAct);

    viewMenu = menuBar()->addMenu(tr("&View"));

    helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->addAction(aboutAct);
    helpMenu->addAction(aboutQtAct);
}

void MyWindow::createScaleToolBar()
{
    scaleToolBar = addToolBar(tr("Scale"));
    scaleToolBar->setObjectName(QStringLiteral("scaleToolBar"));
    scaleToolBar->addWidget(new QLabel(QStringLiteral("Scale: ")));
    scaleSpinBox = new QDoubleSpinBox;
    scaleSpinBox->setObjectName(QStringLiteral("scaleSpinBox"));
    scaleToolBar->addWidget(scaleSpinBox);
    connect(scaleSpinBox, &QDoubleSpinBox::valueChanged, renderArea, &RenderArea::setScale);
    scaleSpinBox->setValue(25);
}

void MyWindow::createDock()
{
    controlsDock = new QDockWidget(tr("Controls"), this);
    controlsDock->setObjectName(QStringLiteral("controlsDock"));
    controlsDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    controlsDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                              | QDockWidget::DockWidgetFloatable);
    toolBox = new QToolBox;
    toolBox->setObjectName(QStringLiteral("toolBox"));
    toolBox->addItem(buildRulingPanel(), tr("Line Spacing and Thickness"));
    toolBox->addItem(buildPageSizePanel(), tr("Page Size"));
    toolBox->addItem(buildTemplatePanel(), tr("Template"));
    toolBox->addItem(buildStylePanel(), tr("Style"));
    controlsDock->setWidget(toolBox);
    addDockWidget(Qt::RightDockWidgetArea, controlsDock);
    viewMenu->addAction(controlsDock->toggleViewAction());
}

// The dock is as wide as its widest page with room for a page's scroll bar, so that it keeps
// one width whichever page is open and cuts no control when a page scrolls.
void MyWindow::keepDockWidth()
{
    int width = 0;
    for (int i = 0; i < toolBox->count(); ++i)
        width = qMax(width, toolBox->widget(i)->sizeHint().width());
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, toolBox);
    toolBox->setMinimumWidth(width + bar + 2 * toolBox->frameWidth());
}

// Tab goes through each dock page as it reads, top to bottom and left to right.
void MyWindow::setDockTabOrder()
{
    QList<QWidget *> order = {
        rulingCombo,    customSpacingSpin, penWidthSlider,  orientationCombo, unitCombo,
        pageTypeCombo,  usSizeCombo,       euroSizeCombo,   customWidthSpin,  customHeightSpin,
        topMarginSpin,  bottomMarginSpin,  innerMarginSpin, outerMarginSpin,  familyCombo,
        weekStartCombo, startDateEdit,     calendar,        stopDateEdit,     pagesCombo,
        spanCombo,
    };
    for (QComboBox *combo : variantCombos)
        order << combo;
    order << firstApptTimeEdit << apptClockCombo << notesStyleCombo << notesAlignmentCombo
          << titleEdit;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void MyWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    Q_EMIT templateNumber(currentTemplate);
    applyZoomMode();
}

void MyWindow::about()
{
    QMessageBox::about(this, tr("About Tessarays"), tr("This is the Quorvel Tessaray application"));
}
