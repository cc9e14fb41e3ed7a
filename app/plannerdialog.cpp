#include "app/plannerdialog.h"

#include "app/mywindow.h"
#include "app/renderarea.h"
#include "canvas/templatetable.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int noSection = -1;

struct SectionChoice
{
    Span span;
    int defaultNumber;
    const char *objectName;
};

// Year, month, week and day, in the planner's order.
const SectionChoice sectionChoices[4] = {
    { Span::Year, 30, "plannerYearCombo" },
    { Span::Month, 20, "plannerMonthCombo" },
    { Span::Week, 10, "plannerWeekCombo" },
    { Span::Day, 0, "plannerDayCombo" },
};

} // namespace

PlannerDialog::PlannerDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("plannerDialog"));
    setWindowTitle(tr("Save Linked Planner"));
    const QString labels[4] = { tr("Year pages:"), tr("Month pages:"), tr("Week pages:"),
                                tr("Day pages:") };
    auto *form = new QFormLayout;
    for (int i = 0; i < 4; ++i) {
        const SectionChoice &choice = sectionChoices[i];
        auto *combo = new QComboBox(this);
        combo->setObjectName(QLatin1String(choice.objectName));
        combo->addItem(tr("None"), noSection);
        for (const TemplateEntry &entry : templateTable()) {
            if (entry.family != TemplateFamily::Calendars || !entry.first
                || entry.span != choice.span)
                continue;
            combo->addItem(QStringLiteral("%1  %2").arg(entry.number).arg(
                                   QCoreApplication::translate("MyWindow", entry.name)),
                           entry.number);
        }
        combo->setCurrentIndex(combo->findData(choice.defaultNumber));
        connect(combo, &QComboBox::currentIndexChanged, this, &PlannerDialog::updateButtons);
        sectionCombos[i] = combo;
        form->addRow(labels[i], combo);
    }

    auto *note = new QLabel(tr("One PDF with a section for each kind of page over the range "
                               "from the first to the last day, with the current page "
                               "settings. Dates, month names and headings lead to their "
                               "pages; bookmarks list the year, months, weeks and days."),
                            this);
    note->setWordWrap(true);
    buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("plannerButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
    updateButtons();
}

std::vector<int> PlannerDialog::templateNumbers() const
{
    std::vector<int> numbers;
    for (const QComboBox *combo : sectionCombos) {
        const int number = combo->currentData().toInt();
        if (number != noSection)
            numbers.push_back(number);
    }
    return numbers;
}

void PlannerDialog::updateButtons()
{
    buttons->button(QDialogButtonBox::Save)->setEnabled(!templateNumbers().empty());
}

void MyWindow::saveLinkedPlanner()
{
    PlannerDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        renderArea->outputLinkedPlanner(dialog.templateNumbers());
}
