// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plannerdialog.h"

#include "app/mywindow.h"
#include "app/plannerpreview.h"
#include "app/renderarea.h"
#include "app/undohistory.h"
#include "settings/templatetable.h"
#include "settings/plannersections.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// Lets the user put together the sections of a linked planner and has it written. The rows are the
// working copy: the list widget mirrors them position for position, and a change to them leads to
// listChanged, which writes them as text, has PlannerSections read that text back and makes a plan
// of pages from it. The count, the message, the Save button and the preview follow from that
// result, so the plan must be made before the preview is drawn. On acceptance MyWindow first takes
// the choices into its settings, then writes the planner.
const QString coverItem = PlannerSections::coverItem;
const QString quarterItem = PlannerSections::quarterItem;
const QString notesItem = PlannerSections::notesPrefix;
const QString indexItem = PlannerSections::indexPrefix;
// The add list's entry for a new collection.
const QString newCollectionItem = QStringLiteral("index");

// The notes pages a new collection starts with.
constexpr int newCollectionSize = 50;

QString templateName(const TemplateEntry &entry)
{
    return QCoreApplication::translate("MyWindow", entry.name);
}

} // namespace

// Used when the settings carry no planner text. Each number is a template without notes pages.
QString PlannerDialog::defaultList()
{
    return QStringLiteral("30,20,10,0");
}

// The reverse of rowsOf: turns one row back into list text, a template's notes count included. An
// item rowsOf could not make out goes back as it stood, so it is kept and the check in listChanged
// decides on it.
QString PlannerDialog::Row::items() const
{
    switch (kind) {
    case Kind::Template:
        return PlannerSections::text({ { number, notes } });
    case Kind::Cover:
        return PlannerSections::text({ { PagePlan::coverNumber, 0 } });
    case Kind::Quarter:
        return PlannerSections::text({ { PagePlan::quarterNumber, 0 } });
    case Kind::Collection:
        return PlannerSections::text({ { PagePlan::collectionNumber, 0, size, name } });
    case Kind::Unknown:
        break;
    }
    return name;
}

// The rows of a list as the command line writes it; notes:N belongs to the template before.
std::vector<PlannerDialog::Row> PlannerDialog::rowsOf(const QString &list)
{
    std::vector<Row> result;
    if (list.trimmed().isEmpty())
        return result;
    // A blank part between two commas still makes a row, so it shows up in the list instead of
    // vanishing: "30,,10" gives three rows.
    for (const QString &part : list.split(QLatin1Char(','))) {
        const QString item = part.trimmed();
        Row row;
        row.name = item;
        bool ok = false;
        if (item.startsWith(notesItem)) {
            // "30,notes:2,20" gives two rows, the first with 2 notes pages. In
            // "30,notes:2,notes:3" the second count finds one already set and becomes a row of its
            // own, as does a count of 0 or one that follows a cover.
            const int notes = item.mid(notesItem.size()).toInt(&ok);
            if (ok && !result.empty() && result.back().kind == Row::Kind::Template
                && result.back().notes == 0 && notes > 0) {
                result.back().notes = notes;
                continue;
            }
        } else if (item == coverItem) {
            row.kind = Row::Kind::Cover;
        } else if (item == quarterItem) {
            row.kind = Row::Kind::Quarter;
        } else if (item.startsWith(indexItem)) {
            const QStringList fields = item.split(QLatin1Char(':'));
            // value() gives an empty string for a field that is not there, so a missing page count
            // fails in toInt and a missing third field means a collection without a name.
            row.size = fields.value(1).toInt(&ok);
            if (ok && fields.size() <= 3) {
                row.kind = Row::Kind::Collection;
                row.name = fields.value(2);
            }
        } else {
            row.number = item.toInt(&ok);
            if (ok)
                row.kind = Row::Kind::Template;
        }
        result.push_back(row);
    }
    return result;
}

QString PlannerDialog::rowText(const Row &row) const
{
    switch (row.kind) {
    case Row::Kind::Template: {
        const TemplateEntry *entry = findTemplate(row.number);
        if (!entry)
            return tr("Template %1, which does not exist").arg(row.number);
        // Indexed by spanIndex, so the order day, week, month, year has to agree with it. Notes
        // paper is told apart by its family and does not use this array.
        const QString pages[4] = { tr("day pages"), tr("week pages"), tr("month pages"),
                                   tr("year pages") };
        const QString kind = entry->family == TemplateFamily::Notes
                ? tr("notes paper")
                : pages[spanIndex(entry->span)];
        const QString text = tr("%1  %2 (%3)").arg(entry->number).arg(templateName(*entry), kind);
        return row.notes > 0 ? tr("%1 + notes pages: %2 for each").arg(text).arg(row.notes)
                             : text;
    }
    case Row::Kind::Cover:
        return tr("Cover");
    case Row::Kind::Quarter:
        return tr("Quarter pages");
    case Row::Kind::Collection:
        return row.name.isEmpty()
                ? tr("Notes collection of %1 pages").arg(row.size)
                : tr("Notes collection \"%1\" of %2 pages").arg(row.name).arg(row.size);
    case Row::Kind::Unknown:
        break;
    }
    return tr("Unknown item \"%1\"").arg(row.name);
}

PlannerDialog::PlannerDialog(const PageEngine &designerEngine, QWidget *parent)
    : QDialog(parent), engine(designerEngine)
{
    setObjectName(QStringLiteral("plannerDialog"));
    setWindowTitle(tr("Save Linked Planner"));
    const PageSettings settings = engine.settings();

    sectionList = new QListWidget(this);
    sectionList->setObjectName(QStringLiteral("plannerSectionList"));
    sectionList->installEventFilter(this);
    connect(sectionList, &QListWidget::currentRowChanged, this, &PlannerDialog::showCurrentRow);

    preview = new PlannerPreview(this);
    preview->setObjectName(QStringLiteral("plannerPreview"));

    auto *sectionsColumn = new QVBoxLayout;
    sectionsColumn->addWidget(new QLabel(tr("Sections, in the planner's order:"), this));
    sectionsColumn->addWidget(sectionList);
    sectionsColumn->addWidget(buildSectionControls());
    auto *top = new QHBoxLayout;
    top->addLayout(sectionsColumn, 1);
    top->addWidget(preview, 0, Qt::AlignTop);

    listEdit = new QLineEdit(this);
    listEdit->setObjectName(QStringLiteral("plannerListText"));
    listEdit->setReadOnly(true);
    listEdit->setToolTip(tr("The sections as the command line's --planner option takes them"));
    countLabel = new QLabel(this);
    countLabel->setObjectName(QStringLiteral("plannerPageCount"));
    messageLabel = new QLabel(this);
    messageLabel->setObjectName(QStringLiteral("plannerMessage"));
    messageLabel->setWordWrap(true);
    auto *form = new QFormLayout;
    form->addRow(tr("List:"), listEdit);
    form->addRow(tr("Pages:"), countLabel);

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
    layout->addLayout(top);
    layout->addWidget(buildChoices(settings));
    layout->addLayout(form);
    layout->addWidget(messageLabel);
    layout->addWidget(note);
    layout->addWidget(buttons);

    // Comes last because showRows runs listChanged and showCurrentRow, which write to the boxes,
    // labels and buttons made above.
    rows = rowsOf(settings.planner.isEmpty() ? defaultList() : settings.planner);
    showRows(0);
}

QWidget *PlannerDialog::buildSectionControls()
{
    auto *box = new QWidget(this);
    addCombo = new QComboBox(box);
    addCombo->setObjectName(QStringLiteral("plannerAddCombo"));
    addCombo->addItem(tr("Cover"), coverItem);
    addCombo->addItem(tr("Quarter pages"), quarterItem);
    addCombo->addItem(tr("Notes collection"), newCollectionItem);
    // Each template is listed with the label its row will have and carries its number as data,
    // which addSection reads through rowsOf as a list of one item.
    for (const TemplateEntry &entry : templateTable()) {
        Row row;
        row.kind = Row::Kind::Template;
        row.number = entry.number;
        addCombo->addItem(rowText(row), QString::number(entry.number));
    }
    addButton = new QPushButton(tr("&Add"), box);
    addButton->setObjectName(QStringLiteral("plannerAddButton"));
    // A push button in a dialog takes over Enter while it has the focus unless this is switched
    // off.
    addButton->setAutoDefault(false);
    connect(addButton, &QPushButton::clicked, this, &PlannerDialog::addSection);
    removeButton = new QPushButton(tr("&Remove"), box);
    removeButton->setObjectName(QStringLiteral("plannerRemoveButton"));
    removeButton->setAutoDefault(false);
    connect(removeButton, &QPushButton::clicked, this, &PlannerDialog::removeSection);
    upButton = new QPushButton(tr("&Up"), box);
    upButton->setObjectName(QStringLiteral("plannerUpButton"));
    upButton->setAutoDefault(false);
    connect(upButton, &QPushButton::clicked, this, [this] { moveSection(-1); });
    downButton = new QPushButton(tr("Do&wn"), box);
    downButton->setObjectName(QStringLiteral("plannerDownButton"));
    downButton->setAutoDefault(false);
    connect(downButton, &QPushButton::clicked, this, [this] { moveSection(1); });
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(addCombo, 1);
    buttonRow->addWidget(addButton);
    buttonRow->addWidget(removeButton);
    buttonRow->addWidget(upButton);
    buttonRow->addWidget(downButton);

    notesSpin = new QSpinBox(box);
    notesSpin->setObjectName(QStringLiteral("plannerNotesSpin"));
    notesSpin->setRange(0, PlannerSections::mostNotesPerStep);
    connect(notesSpin, &QSpinBox::valueChanged, this, &PlannerDialog::rowEdited);
    collectionName = new QLineEdit(box);
    collectionName->setObjectName(QStringLiteral("plannerCollectionName"));
    // A comma would end the item and a colon start another field of it.
    collectionName->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[^,:]*")), collectionName));
    // textEdited is sent for typing only, while the spin boxes' valueChanged also fires when code
    // sets a value.
    connect(collectionName, &QLineEdit::textEdited, this, &PlannerDialog::rowEdited);
    collectionSize = new QSpinBox(box);
    collectionSize->setObjectName(QStringLiteral("plannerCollectionSize"));
    collectionSize->setRange(1, PlannerSections::mostCollectionPages);
    connect(collectionSize, &QSpinBox::valueChanged, this, &PlannerDialog::rowEdited);
    auto *details = new QFormLayout;
    details->addRow(tr("Notes pages for each page:"), notesSpin);
    details->addRow(tr("Collection name:"), collectionName);
    details->addRow(tr("Collection pages:"), collectionSize);

    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(QMargins());
    layout->addLayout(buttonRow);
    layout->addLayout(details);
    return box;
}

QWidget *PlannerDialog::buildChoices(const PageSettings &settings)
{
    auto *box = new QWidget(this);
    tabsCombo = new QComboBox(box);
    tabsCombo->setObjectName(QStringLiteral("plannerTabsCombo"));
    // In the order of PageSettings::TabSide.
    tabsCombo->addItems({ tr("Right"), tr("Left"), tr("Top"), tr("Bottom") });
    tabsCombo->setCurrentIndex(int(settings.tabs));
    handCombo = new QComboBox(box);
    handCombo->setObjectName(QStringLiteral("plannerHandCombo"));
    handCombo->addItems({ tr("Right hand"), tr("Left hand") });
    handCombo->setCurrentIndex(settings.leftHanded ? 1 : 0);
    notesStyleCombo = new QComboBox(box);
    notesStyleCombo->setObjectName(QStringLiteral("plannerNotesStyleCombo"));
    for (const TemplateEntry *entry : chooserItems(ChooserList::NotesStyles))
        notesStyleCombo->addItem(templateName(*entry), int(entry->notes));
    notesStyleCombo->setCurrentIndex(notesStyleCombo->findData(int(settings.notesStyle)));
    // Connected once all three have their choice, so filling them starts no check before the rows
    // are read in. The plan is remade first, since the preview draws from it.
    for (QComboBox *combo : { tabsCombo, handCombo, notesStyleCombo }) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            listChanged();
            showPreview();
        });
    }

    auto *layout = new QFormLayout(box);
    layout->setContentsMargins(QMargins());
    layout->addRow(tr("Tab strip:"), tabsCombo);
    layout->addRow(tr("Writing hand:"), handCombo);
    layout->addRow(tr("Notes pages' ruling:"), notesStyleCombo);
    return box;
}

QString PlannerDialog::listText() const
{
    QStringList items;
    for (const Row &row : rows)
        items << row.items();
    return items.join(QLatin1Char(','));
}

// Changes these four fields and leaves the rest. listChanged uses it for the dialog's engine and
// saveLinkedPlanner for the window's settings, so preview and saved planner rest on the same
// choices. The positions in tabsCombo and handCombo carry the meaning, so their item order
// matters.
void PlannerDialog::applyTo(PageSettings &settings) const
{
    settings.planner = listText();
    settings.tabs = PageSettings::TabSide(tabsCombo->currentIndex());
    settings.leftHanded = handCombo->currentIndex() == 1;
    settings.notesStyle = NotesStyle(notesStyleCombo->currentData().toInt());
}

// Gives the section list two keys of its own: Delete removes the chosen row, Alt with Up or Down
// moves it. Returning true ends the event there, so the list does not handle the key as well;
// other events go on to QDialog.
bool PlannerDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == sectionList && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete) {
            removeSection();
            return true;
        }
        if (key->modifiers() == Qt::AltModifier
            && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            moveSection(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PlannerDialog::addSection()
{
    const QString item = addCombo->currentData().toString();
    Row row;
    // This entry carries no page count, so rowsOf could not make a collection of it. The row is
    // made here with 50 pages and no name.
    if (item == newCollectionItem) {
        row.kind = Row::Kind::Collection;
        row.size = newCollectionSize;
    } else {
        // front() needs a row to be there: the remaining entries hold a cover, a quarter or a
        // number, each a single item, so exactly one row comes back.
        row = rowsOf(item).front();
    }
    // The new row goes after the chosen one, or to the end if none is chosen. With row 1 of four
    // chosen it gets position 2, and the old rows 2 and 3 move down.
    const int at = sectionList->currentRow() < 0 ? int(rows.size()) : sectionList->currentRow() + 1;
    rows.insert(rows.begin() + at, row);
    showRows(at);
}

void PlannerDialog::removeSection()
{
    const int at = sectionList->currentRow();
    if (at < 0 || at >= int(rows.size()))
        return;
    rows.erase(rows.begin() + at);
    // The row that moves up into the gap is chosen next. Removing row 3 of four leaves three, and
    // min(3, 2) = 2 chooses the new last one; removing the only row gives -1, no choice.
    showRows(std::min(at, int(rows.size()) - 1));
}

void PlannerDialog::moveSection(int by)
{
    const int at = sectionList->currentRow();
    const int to = at + by;
    // The keys lead here even where the Up and Down buttons are disabled. The chosen row needs its
    // own check: -1 moved down by one would give 0, a valid target.
    if (at < 0 || to < 0 || to >= int(rows.size()))
        return;
    std::swap(rows[size_t(at)], rows[size_t(to)]);
    showRows(to);
}

// Fills the list from the rows with row current chosen, then checks the list.
void PlannerDialog::showRows(int current)
{
    {
        // Clearing and refilling changes the current row, which would run showCurrentRow on a
        // half-filled list.
        const QSignalBlocker blocker(sectionList);
        sectionList->clear();
        for (const Row &row : rows)
            sectionList->addItem(rowText(row));
        sectionList->setCurrentRow(current);
    }
    // The plan comes first: showCurrentRow ends in showPreview, which matches the plan's sections
    // with the rows.
    listChanged();
    showCurrentRow();
}

// Shows the chosen row's own values in the boxes that change them.
void PlannerDialog::showCurrentRow()
{
    const int at = sectionList->currentRow();
    const Row *row = at >= 0 && at < int(rows.size()) ? &rows[size_t(at)] : nullptr;
    const bool isTemplate = row && row->kind == Row::Kind::Template;
    const bool isCollection = row && row->kind == Row::Kind::Collection;
    {
        // Without the blockers a write would run rowEdited, which copies the boxes into the chosen
        // row. Going from a template with 3 notes pages to a collection, the fall of notesSpin to
        // 0 would store the still empty name and the size of 50 in that collection.
        const QSignalBlocker notesBlocker(notesSpin);
        const QSignalBlocker nameBlocker(collectionName);
        const QSignalBlocker sizeBlocker(collectionSize);
        notesSpin->setValue(isTemplate ? row->notes : 0);
        collectionName->setText(isCollection ? row->name : QString());
        collectionSize->setValue(isCollection ? row->size : newCollectionSize);
    }
    notesSpin->setEnabled(isTemplate);
    collectionName->setEnabled(isCollection);
    collectionSize->setEnabled(isCollection);
    removeButton->setEnabled(row != nullptr);
    upButton->setEnabled(row != nullptr && at > 0);
    downButton->setEnabled(row != nullptr && at + 1 < int(rows.size()));
    showPreview();
}

// Copies the boxes that belong to the chosen row's kind into the row. Only that line of the list
// is rewritten and the boxes are not refilled, so the cursor stays where the user is typing.
void PlannerDialog::rowEdited()
{
    const int at = sectionList->currentRow();
    if (at < 0 || at >= int(rows.size()))
        return;
    Row &row = rows[size_t(at)];
    if (row.kind == Row::Kind::Template)
        row.notes = notesSpin->value();
    if (row.kind == Row::Kind::Collection) {
        // Trimmed in the row only. The box keeps a space at the end, so a name of two words can be
        // typed.
        row.name = collectionName->text().trimmed();
        row.size = collectionSize->value();
    }
    sectionList->item(at)->setText(rowText(row));
    listChanged();
    showPreview();
}

// Checks the list as the command line would and makes the plan it gives.
void PlannerDialog::listChanged()
{
    const QString list = listText();
    listEdit->setText(list);
    // Sections and plan are emptied first, so nothing of the former list remains if this one has a
    // problem.
    readSections.clear();
    plan = PagePlan();
    QString problem;
    if (rows.empty())
        problem = tr("Add at least one section.");
    else if (const QString allowed = PlannerSections::read(list, readSections); !allowed.isEmpty())
        problem = tr("These sections cannot be saved as a planner; allowed: %1").arg(allowed);
    if (problem.isEmpty()) {
        PageSettings settings = engine.settings();
        applyTo(settings);
        // The engine needs the tab side, writing hand and notes style before the plan is made from
        // it.
        engine.setSettings(settings);
        plan = PagePlan::forSections(engine, readSections);
    } else {
        readSections.clear();
    }
    messageLabel->setText(problem);
    messageLabel->setVisible(!problem.isEmpty());
    countLabel->setText(problem.isEmpty() ? QString::number(plan.size()) : tr("none"));
    // Save is enabled only for a list that passed the check, so an accepted dialog has sections to
    // write.
    buttons->button(QDialogButtonBox::Save)->setEnabled(problem.isEmpty());
}

// The chosen row's first page. Each row makes one section of the plan and any notes pages
// follow in sections of their own.
void PlannerDialog::showPreview()
{
    std::vector<int> firstPages;
    for (const PlanSection &section : plan.sections()) {
        // Notes sections are passed over, so entry n belongs to row n. A template with notes pages
        // followed by a cover makes three sections but two entries, for two rows.
        if (section.notesOf < 0)
            firstPages.push_back(section.firstPage);
    }
    const int at = sectionList->currentRow();
    // If the counts differ, pages cannot be matched to rows; that is so after a failed check, when
    // the plan is empty but the rows are not.
    if (at < 0 || firstPages.size() != rows.size() || at >= int(firstPages.size()))
        preview->showNone();
    else
        preview->showPage(engine, plan, firstPages[size_t(at)]);
}

// Cancelling leaves the window's settings and undo history as they were. Otherwise the choices go
// through dockSettingsChanged and the sections to renderArea.
void MyWindow::saveLinkedPlanner()
{
    PlannerDialog dialog(renderArea->engine(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The choices are kept with the settings before the planner is written with them.
    PageSettings chosen = dock;
    dialog.applyTo(chosen);
    // Unchanged choices make no undo step. Settings that held no planner text do count as changed,
    // since the list shown is now written into them. The name is given before the change it
    // belongs to.
    if (chosen != dock) {
        undoHistory->nameNextChange(dialog.windowTitle());
        dockSettingsChanged(chosen);
    }
    renderArea->outputLinkedPlanner(dialog.sections());
}
