// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calendarmarkspanel.h"

#include "events/holidaytables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

CalendarMarksPanel::CalendarMarksPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("calendarMarksPanel"));
    weekNumbers = new QComboBox;
    weekNumbers->setObjectName(QStringLiteral("weekNumbersCombo"));
    weekNumbers->addItem(tr("None"), int(WeekNumbering::None));
    weekNumbers->addItem(tr("ISO 8601 (from Monday)"), int(WeekNumbering::Iso));
    weekNumbers->addItem(tr("US (from Sunday)"), int(WeekNumbering::Us));

    hourRange = new QCheckBox(tr("Hour rows from"));
    hourRange->setObjectName(QStringLiteral("hourRangeCheck"));
    hourRange->setToolTip(tr("Day pages and week pages with hour columns: hour rows from the "
                             "first hour to the last, sharing the column; else from the first "
                             "appointment time"));
    firstHour = new QSpinBox;
    firstHour->setObjectName(QStringLiteral("firstHourSpin"));
    lastHour = new QSpinBox;
    lastHour->setObjectName(QStringLiteral("lastHourSpin"));
    for (QSpinBox *box : { firstHour, lastHour })
        box->setRange(0, 23);
    firstHour->setValue(7);
    lastHour->setValue(21);
    hourStep = new QComboBox;
    hourStep->setObjectName(QStringLiteral("hourStepCombo"));
    hourStep->addItem(tr("every hour"), 60);
    hourStep->addItem(tr("every half hour"), 30);
    auto *hours = new QHBoxLayout;
    hours->addWidget(hourRange);
    hours->addWidget(firstHour);
    hours->addWidget(new QLabel(tr("to")));
    hours->addWidget(lastHour);
    hours->addWidget(hourStep);
    hours->addStretch();

    moon = new QCheckBox(tr("Moon phases"));
    moon->setObjectName(QStringLiteral("moonCheck"));
    moon->setToolTip(tr("New moon, first quarter, full moon and last quarter on their days"));

    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Week numbers:"), weekNumbers);
    layout->addRow(hours);
    layout->addRow(moon);

    connect(weekNumbers, &QComboBox::currentIndexChanged, this, &CalendarMarksPanel::apply);
    connect(hourStep, &QComboBox::currentIndexChanged, this, &CalendarMarksPanel::apply);
    connect(hourRange, &QCheckBox::toggled, this, &CalendarMarksPanel::apply);
    connect(moon, &QCheckBox::toggled, this, &CalendarMarksPanel::apply);
    for (QSpinBox *box : { firstHour, lastHour })
        connect(box, &QSpinBox::valueChanged, this, &CalendarMarksPanel::apply);
    showSettings(current);
}

void CalendarMarksPanel::followSettings(const PageSettings &settings)
{
    current = settings;
}

void CalendarMarksPanel::showSettings(const PageSettings &settings)
{
    const QSignalBlocker blockers[]
            = { QSignalBlocker(weekNumbers), QSignalBlocker(hourRange), QSignalBlocker(firstHour),
                QSignalBlocker(lastHour),    QSignalBlocker(hourStep),  QSignalBlocker(moon) };
    weekNumbers->setCurrentIndex(weekNumbers->findData(int(settings.weekNumbers)));
    hourRange->setChecked(settings.firstHour >= 0);
    if (settings.firstHour >= 0) {
        firstHour->setValue(settings.firstHour);
        lastHour->setValue(settings.lastHour);
    }
    hourStep->setCurrentIndex(settings.hourStep == 30 ? 1 : 0);
    moon->setChecked(settings.moon);
}

void CalendarMarksPanel::setSettings(const PageSettings &settings)
{
    showSettings(settings);
    apply();
}

void CalendarMarksPanel::apply()
{
    PageSettings &settings = current;
    settings.weekNumbers = WeekNumbering(weekNumbers->currentData().toInt());
    // The last hour follows the first, so the range is never empty.
    if (lastHour->value() <= firstHour->value()) {
        const QSignalBlocker blocker(lastHour);
        lastHour->setValue(std::min(firstHour->value() + 1, 23));
        if (lastHour->value() <= firstHour->value()) {
            const QSignalBlocker firstBlocker(firstHour);
            firstHour->setValue(22);
        }
    }
    settings.firstHour = hourRange->isChecked() ? firstHour->value() : -1;
    settings.lastHour = hourRange->isChecked() ? lastHour->value() : -1;
    settings.hourStep = hourStep->currentData().toInt();
    settings.moon = moon->isChecked();
    Q_EMIT settingsChanged(current);
}

HolidayListPanel::HolidayListPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("holidayListPanel"));
    auto *intro = new QLabel(tr("Public holidays of the countries and states ticked:"));
    intro->setWordWrap(true);
    filter = new QLineEdit;
    filter->setObjectName(QStringLiteral("holidayFilter"));
    filter->setPlaceholderText(tr("Filter, e.g. DE or Bayern"));
    filter->setClearButtonEnabled(true);
    places = new QListWidget;
    places->setObjectName(QStringLiteral("holidayList"));
    for (const QString &code : HolidayTables::codes()) {
        auto *item
                = new QListWidgetItem(code + QStringLiteral("  ") + HolidayTables::placeName(code));
        item->setData(Qt::UserRole, code);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        places->addItem(item);
    }
    auto *source = new QLabel(tr("From %1.").arg(HolidayTables::source()));
    source->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(intro);
    layout->addWidget(filter);
    layout->addWidget(places);
    layout->addWidget(source);

    connect(filter, &QLineEdit::textChanged, this, [this](const QString &text) {
        for (int i = 0; i < places->count(); ++i)
            places->item(i)->setHidden(
                    !places->item(i)->text().contains(text, Qt::CaseInsensitive));
    });
    connect(places, &QListWidget::itemChanged, this, &HolidayListPanel::codesChanged);
}

void HolidayListPanel::setCodes(const QStringList &codes)
{
    const QSignalBlocker blocker(places);
    for (int i = 0; i < places->count(); ++i) {
        QListWidgetItem *item = places->item(i);
        item->setCheckState(codes.contains(item->data(Qt::UserRole).toString()) ? Qt::Checked
                                                                                : Qt::Unchecked);
    }
}

QStringList HolidayListPanel::codes() const
{
    QStringList ticked;
    for (int i = 0; i < places->count(); ++i) {
        if (places->item(i)->checkState() == Qt::Checked)
            ticked << places->item(i)->data(Qt::UserRole).toString();
    }
    return ticked;
}
