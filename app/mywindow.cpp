// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mywindow.h"

#include "app/calendarfilespanel.h"
#include "app/pagesizepanel.h"
#include "app/printingpanel.h"
#include "app/calendarmarkspanel.h"
#include "app/renderarea.h"
#include "app/rulingpanel.h"
#include "app/templatepanel.h"
#include "app/undohistory.h"
#include "app/userguide.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolBox>

#include <utility>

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
    createActions();
    createMenus();
    createScaleToolBar();
    statusBar()->showMessage(tr("Ready"), 5000);

    createDock();
    createPrinting();
    specialDatesPanel = new SpecialDatesPanel;
    toolBox->addItem(specialDatesPanel, tr("Special Dates"));
    calendarMarksPanel = new CalendarMarksPanel;
    toolBox->addItem(calendarMarksPanel, tr("Week Numbers, Hours and Moon"));

    connect(this, &MyWindow::pageSizeChanged, renderArea, &RenderArea::setPageSize);
    connect(this, &MyWindow::pageMarginsChanged, renderArea, &RenderArea::setMarginSize);
    connect(this, &MyWindow::linesChanged, renderArea, &RenderArea::setLineSpacing);
    connect(this, &MyWindow::penWidthChanged, renderArea, &RenderArea::setPenWidth);
    connect(this, &MyWindow::templateNumber, renderArea, &RenderArea::setTemplate);
    connect(this, &MyWindow::firstDayOfWeek, renderArea, &RenderArea::setFirstDayOfWeek);
    connect(this, &MyWindow::startDateChanged, renderArea, &RenderArea::startDateChanged);
    connect(this, &MyWindow::stopDateChanged, renderArea, &RenderArea::stopDateChanged);
    connect(this, &MyWindow::dateChanged, renderArea, &RenderArea::setDate);
    connect(renderArea, &RenderArea::saved, this,
            [this](const QString &message) { statusBar()->showMessage(message, 5000); });

    createZoomActions();
    createNavigationActions();
    connectDock();
    // The start-up values, shown as if chosen; the range is today.
    PageSettings start;
    start.from = start.to = QDate::currentDate();
    showSettings(start, PrintSettings());
    toolBox->setCurrentIndex(2);
    keepDockWidth();
    setDockTabOrder();
    createEditMenu();
    watchSettings();
    createDockPageActions();
    // Page Down and its kin turn the pages from the start.
    scrollArea->setFocus();
}

// The undo stack tells the Edit menu's actions of its last steps as it goes: it goes first,
// while the window and its actions are whole.
MyWindow::~MyWindow()
{
    delete std::exchange(undoHistory, nullptr);
}

void MyWindow::createActions()
{
    savePdfAct = new QAction(tr("&Save PDF..."), this);
    savePdfAct->setShortcut(QKeySequence(tr("Ctrl+S")));
    savePdfAct->setStatusTip(tr("Save the current template as PDF"));
    connect(savePdfAct, &QAction::triggered, renderArea, &RenderArea::outputPDF);

    saveSvgAct = new QAction(tr("Save S&VG..."), this);
    saveSvgAct->setShortcut(QKeySequence(tr("Ctrl+P")));
    saveSvgAct->setStatusTip(tr("Save the current template as SVG"));
    connect(saveSvgAct, &QAction::triggered, renderArea, &RenderArea::outputSVG);

    saveSvgOutlinesAct = new QAction(tr("Save SVG with Outlined &Text..."), this);
    saveSvgOutlinesAct->setObjectName(QStringLiteral("actionSaveSvgOutlines"));
    saveSvgOutlinesAct->setStatusTip(
            tr("Save as SVG with every text as outlines, which look the same without fonts"));
    connect(saveSvgOutlinesAct, &QAction::triggered, renderArea,
            &RenderArea::outputSVGOutlines);

    savePngAct = new QAction(tr("Save P&NG..."), this);
    savePngAct->setObjectName(QStringLiteral("actionSavePng"));
    savePngAct->setStatusTip(tr("Save the current template as PNG images, one per page"));
    connect(savePngAct, &QAction::triggered, renderArea, &RenderArea::outputPNG);

    saveLinkedPlannerAct = new QAction(tr("Save &Linked Planner..."), this);
    saveLinkedPlannerAct->setObjectName(QStringLiteral("actionSaveLinkedPlanner"));
    saveLinkedPlannerAct->setStatusTip(
            tr("Save year, month, week and day pages as one PDF with links between them"));
    connect(saveLinkedPlannerAct, &QAction::triggered, this, &MyWindow::saveLinkedPlanner);
    createRefreshAction();

    userGuideAct = new QAction(tr("&User Guide"), this);
    userGuideAct->setObjectName(QStringLiteral("actionUserGuide"));
    userGuideAct->setShortcut(QKeySequence::HelpContents);
    userGuideAct->setStatusTip(tr("Read how to design, save and print pages"));
    connect(userGuideAct, &QAction::triggered, this, &MyWindow::userGuide);

    aboutAct = new QAction(tr("&About"), this);
    aboutAct->setObjectName(QStringLiteral("actionAbout"));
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
    fileMenu->addAction(savePngAct);
    fileMenu->addAction(saveLinkedPlannerAct);
    fileMenu->addAction(refreshPlannerAct);
    fileMenu->addSeparator();
    fileMenu->addAction(openSettingsAct);
    fileMenu->addMenu(recentSettingsMenu);
    fileMenu->addAction(saveSettingsAct);
    fileMenu->addAction(resetSettingsAct);
    fileMenu->addSeparator();
    fileMenu->addAction(quitAct);

    viewMenu = menuBar()->addMenu(tr("&View"));

    helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->addAction(userGuideAct);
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
    rulingPanel = new RulingPanel;
    pageSizePanel = new PageSizePanel;
    templatePanel = new TemplatePanel;
    dock = templatePanel->settings();
    toolBox->addItem(rulingPanel, tr("Line Spacing and Thickness"));
    toolBox->addItem(pageSizePanel, tr("Page Size"));
    toolBox->addItem(templatePanel, tr("Template"));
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
    const QList<QWidget *> order
            = rulingPanel->tabOrder() + pageSizePanel->tabOrder() + templatePanel->tabOrder();
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void MyWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    Q_EMIT templateNumber(dock.templateNumber);
    applyZoomMode();
}

void MyWindow::about()
{
    const QString version = QCoreApplication::applicationVersion();
    const QString homepage = QStringLiteral(TESSARAYS_HOMEPAGE);
    const QString text
            = tr("<p><b>Quorvel Tessarays</b> %1</p>"
                 "<p>Designs printable planner pages in four template families (calendars, "
                 "notes, checklists and charts) and saves them as PDF, SVG or PNG files or "
                 "prints them, one or two pages to a sheet side or as a booklet. A linked "
                 "planner for tablets leads from each year to its months, weeks and days. "
                 "Special dates come from calendar files and the public holidays. The command "
                 "line writes the same pages without a window (tessarays --help).</p>")
                      .arg(version.isEmpty() ? QString() : tr("version %1").arg(version))
            + (homepage.isEmpty() ? QString()
                                  : QStringLiteral("<p><a href=\"%1\">%1</a></p>")
                                            .arg(homepage.toHtmlEscaped()))
            + QStringLiteral("<p>%1 %2</p>")
                      .arg(tr("Licence: %1").arg(QStringLiteral(TESSARAYS_LICENCE)),
                           tr("Quorvel Tessarays is free software: you may share and change "
                              "it under the terms of the GNU General Public License, version 3 "
                              "or any later version. It comes with no warranty."))
            + tr("<p>Uses Qt %1 (running on Qt %2), qpdf for the links and bookmarks of PDF "
                 "files, libical for calendar files and libnova for the moon's phases. The "
                 "public holidays come from the date-holidays data set 3.39.2 by its authors, "
                 "licence CC-BY-SA-4.0.</p>")
                      .arg(QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion()))
            + (PageEngine::homepage().isEmpty()
                       ? QString()
                       : QStringLiteral("<p><a href=\"%1\">%1</a></p>")
                                 .arg(PageEngine::homepage().toHtmlEscaped()));
    auto *box = new QMessageBox(QMessageBox::NoIcon, tr("About Tessarays"), text,
                                QMessageBox::Close, this);
    box->setObjectName(QStringLiteral("aboutBox"));
    box->setTextFormat(Qt::RichText);
    box->setIconPixmap(windowIcon().pixmap(64));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void MyWindow::userGuide()
{
    auto *guide = new UserGuideDialog(this);
    guide->setAttribute(Qt::WA_DeleteOnClose);
    guide->show();
}

void MyWindow::connectDock()
{
    connect(rulingPanel, &RulingPanel::settingsChanged, this, &MyWindow::dockSettingsChanged);
    connect(pageSizePanel, &PageSizePanel::settingsChanged, this,
            &MyWindow::dockSettingsChanged);
    // The custom spacing box shows the spacing again in the unit whenever the page changes;
    // the spacing is then what the box holds, as if typed.
    connect(pageSizePanel, &PageSizePanel::settingsChanged, rulingPanel,
            [this] { rulingPanel->setInches(pageSizePanel->inches()); });
    connect(templatePanel, &TemplatePanel::settingsChanged, this,
            &MyWindow::dockSettingsChanged);
    connect(templatePanel, &TemplatePanel::dateShown, this, &MyWindow::dateChanged);
    connect(templatePanel, &TemplatePanel::dateShown, this, &MyWindow::pagesChanged);
    connect(specialDatesPanel, &SpecialDatesPanel::settingsChanged, this,
            &MyWindow::dockSettingsChanged);
    connect(calendarMarksPanel, &CalendarMarksPanel::settingsChanged, this,
            &MyWindow::dockSettingsChanged);
    connect(specialDatesPanel, &SpecialDatesPanel::calendarRead, renderArea,
            &RenderArea::setEventCalendar);
    // Another layout shows other sheets, of another size, from the side of the page shown.
    connect(printingPanel, &PrintingPanel::settingsChanged, this, [this] {
        sideShownFor = QDate();
        applyZoomMode();
    });
    connect(printingPanel, &PrintingPanel::settingsChanged, this, &MyWindow::pagesChanged);
    // The range a span or week start realigned is announced against the range before it.
    connect(templatePanel, &TemplatePanel::rangeRealigned, this,
            [this] { announceRangeChange(rangeBeforeChange); });
}

// The window's signals tell the canvas each setting that changed, in the order its grids
// need (the week start before the dates); then the canvas takes the whole value.
void MyWindow::dockSettingsChanged(const PageSettings &settings)
{
    const PageSettings before = renderArea->engine().settings();
    rangeBeforeChange = saveRange();
    dock = settings;
    sideShownFor = QDate();
    rulingPanel->followSettings(dock);
    pageSizePanel->followSettings(dock);
    templatePanel->followSettings(dock);
    specialDatesPanel->followSettings(dock);
    calendarMarksPanel->followSettings(dock);

    if (dock.pageMm != before.pageMm)
        Q_EMIT pageSizeChanged(QRectF(QPointF(), dock.pageMm));
    if (dock.marginRectMm() != before.marginRectMm())
        Q_EMIT pageMarginsChanged(dock.marginRectMm());
    if (dock.spacingMm != before.spacingMm)
        Q_EMIT linesChanged(dock.spacingMm);
    if (dock.penWidth != before.penWidth)
        Q_EMIT penWidthChanged(dock.penWidth);
    if (dock.weekStart != before.weekStart)
        Q_EMIT firstDayOfWeek(dock.weekStart);
    if (dock.from != before.from)
        Q_EMIT startDateChanged(dock.from);
    if (dock.to != before.to)
        Q_EMIT stopDateChanged(dock.to);
    // A template chosen again is sent again, as the chooser always has.
    if (dock.templateNumber != before.templateNumber || sender() == templatePanel)
        Q_EMIT templateNumber(dock.templateNumber);
    renderArea->setSettings(dock);
    printingPanel->setPageSize(QRectF(QPointF(), dock.pageMm));
    pagesChanged();
}

void MyWindow::calClicked(const QDate &date)
{
    templatePanel->calClicked(date);
}

void MyWindow::calActivated(const QDate &date)
{
    templatePanel->calActivated(date);
}

void MyWindow::calPaged(int year, int month)
{
    templatePanel->calPaged(year, month);
}

void MyWindow::calChanged()
{
    templatePanel->calChanged();
}

void MyWindow::linesComboBoxChanged(int index)
{
    rulingPanel->linesComboBoxChanged(index);
}

void MyWindow::penWidthSliderChanged(int value)
{
    rulingPanel->penWidthSliderChanged(value);
}

void MyWindow::setPenWidthLabel(int value)
{
    rulingPanel->setPenWidthLabel(value);
}

void MyWindow::notesAlignmentComboBoxChanged(int index)
{
    templatePanel->notesAlignmentComboBoxChanged(index);
}

void MyWindow::addCalendarFiles(const QStringList &paths)
{
    specialDatesPanel->addCalendarFiles(paths);
}

QStringList MyWindow::specialDatesSetting() const
{
    return specialDatesPanel->specialDatesSetting();
}

void MyWindow::restoreSpecialDates(const QStringList &setting)
{
    specialDatesPanel->restoreSpecialDates(setting);
}
