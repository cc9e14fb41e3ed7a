#include "app/mywindow.h"

#include "app/calendarmarkspanel.h"
#include "app/renderarea.h"
#include "events/eventcalendar.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int pathRole = Qt::UserRole;
const QChar shownMark = QLatin1Char('+');
const QChar hiddenMark = QLatin1Char('-');

} // namespace

QWidget *MyWindow::buildSpecialDatesPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("specialDatesPanel"));
    lastCalendarFolder = QDir::homePath();
    auto *intro = new QLabel(tr("Calendar files (.ics) whose holidays, birthdays and events the "
                                "pages show. Untick a file to hide its dates."));
    intro->setWordWrap(true);

    calendarList = new QListWidget;
    calendarList->setObjectName(QStringLiteral("calendarList"));
    calendarList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(calendarList, &QListWidget::itemChanged, this, &MyWindow::calendarFileChanged);

    auto *addButton = new QPushButton(tr("&Add..."));
    addButton->setObjectName(QStringLiteral("addCalendarButton"));
    addButton->setToolTip(tr("Add calendar files to the list"));
    connect(addButton, &QPushButton::clicked, this, &MyWindow::addCalendarFilesClicked);
    removeCalendarButton = new QPushButton(tr("&Remove"));
    removeCalendarButton->setObjectName(QStringLiteral("removeCalendarButton"));
    removeCalendarButton->setToolTip(tr("Remove the selected calendar files from the list"));
    removeCalendarButton->setEnabled(false);
    connect(removeCalendarButton, &QPushButton::clicked, this,
            &MyWindow::removeCalendarFilesClicked);
    connect(calendarList, &QListWidget::itemSelectionChanged, this, [this] {
        removeCalendarButton->setEnabled(!calendarList->selectedItems().isEmpty());
    });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addButton);
    buttons->addWidget(removeCalendarButton);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(intro);
    layout->addWidget(calendarList);
    layout->addLayout(buttons);
    layout->addWidget(new HolidayListPanel(renderArea, [this] { applyCalendarFiles(); }));
    return panel;
}

void MyWindow::addCalendarFilesClicked()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
            this, tr("Add Calendar Files"), lastCalendarFolder,
            tr("Calendar files (*.ics);;All files (*)"));
    if (paths.isEmpty())
        return;
    lastCalendarFolder = QFileInfo(paths.first()).absolutePath();
    addCalendarFiles(paths);
}

QListWidgetItem *MyWindow::calendarItem(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (int i = 0; i < calendarList->count(); ++i) {
        if (calendarList->item(i)->data(pathRole).toString() == absolute)
            return calendarList->item(i);
    }
    auto *item = new QListWidgetItem(QFileInfo(absolute).fileName(), calendarList);
    item->setData(pathRole, absolute);
    item->setToolTip(QDir::toNativeSeparators(absolute));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    return item;
}

void MyWindow::addCalendarFiles(const QStringList &paths)
{
    {
        const QSignalBlocker blocker(calendarList);
        for (const QString &path : paths)
            calendarItem(path)->setCheckState(Qt::Checked);
    }
    applyCalendarFiles();
}

void MyWindow::removeCalendarFilesClicked()
{
    const QList<QListWidgetItem *> selected = calendarList->selectedItems();
    if (selected.isEmpty())
        return;
    {
        const QSignalBlocker blocker(calendarList);
        qDeleteAll(selected);
    }
    removeCalendarButton->setEnabled(!calendarList->selectedItems().isEmpty());
    applyCalendarFiles();
}

void MyWindow::calendarFileChanged(QListWidgetItem *)
{
    applyCalendarFiles();
}

QStringList MyWindow::shownCalendarFiles() const
{
    QStringList files;
    for (int i = 0; i < calendarList->count(); ++i) {
        const QListWidgetItem *item = calendarList->item(i);
        if (item->checkState() == Qt::Checked)
            files << item->data(pathRole).toString();
    }
    return files;
}

void MyWindow::showCalendarFiles(const QStringList &files)
{
    {
        const QSignalBlocker blocker(calendarList);
        for (int i = 0; i < calendarList->count(); ++i)
            calendarList->item(i)->setCheckState(Qt::Unchecked);
        for (const QString &file : files)
            calendarItem(file)->setCheckState(Qt::Checked);
    }
    applyCalendarFiles();
}

void MyWindow::applyCalendarFiles()
{
    EventCalendar calendar;
    const QString zone = renderArea->engine().settings().timeZone;
    if (!zone.isEmpty())
        calendar.setTimeZone(EventCalendar::timeZoneNamed(zone));
    QStringList errors;
    bool reads = false;
    {
        const QSignalBlocker blocker(calendarList);
        for (int i = 0; i < calendarList->count(); ++i) {
            QListWidgetItem *item = calendarList->item(i);
            if (item->checkState() != Qt::Checked)
                continue;
            // Should reading the file bring the program down, the next start finds it
            // unticked.
            QStringList setting = specialDatesSetting();
            setting[i][0] = hiddenMark;
            rememberSpecialDates(setting);
            reads = true;
            QString error;
            if (!calendar.addFile(item->data(pathRole).toString(), &error, &errors)) {
                errors << error;
                item->setCheckState(Qt::Unchecked);
            }
        }
    }
    if (reads)
        rememberSpecialDates(specialDatesSetting());
    const PageSettings &settings = renderArea->engine().settings();
    const QLocale locale = settings.locale.isEmpty() ? QLocale() : QLocale(settings.locale);
    for (const QString &code : settings.holidays)
        calendar.addHolidays(code, QLocale::languageToCode(locale.language(),
                                                           QLocale::ISO639Part1));
    renderArea->setEventCalendar(calendar);
    if (errors.isEmpty())
        return;
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Special Dates"),
                                errors.join(QLatin1Char('\n')), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("calendarErrorBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

QStringList MyWindow::specialDatesSetting() const
{
    QStringList setting;
    for (int i = 0; i < calendarList->count(); ++i) {
        const QListWidgetItem *item = calendarList->item(i);
        setting << (item->checkState() == Qt::Checked ? shownMark : hiddenMark)
                        + item->data(pathRole).toString();
    }
    return setting;
}

void MyWindow::restoreSpecialDates(const QStringList &setting)
{
    {
        const QSignalBlocker blocker(calendarList);
        calendarList->clear();
        for (const QString &entry : setting) {
            if (entry.size() > 1 && (entry.front() == shownMark || entry.front() == hiddenMark))
                calendarItem(entry.mid(1))->setCheckState(
                        entry.front() == shownMark ? Qt::Checked : Qt::Unchecked);
        }
    }
    applyCalendarFiles();
}
