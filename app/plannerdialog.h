// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PLANNERDIALOG_H
#define PLANNERDIALOG_H

#include "canvas/pageengine.h"
#include "output/pageplan.h"

#include <QDialog>
#include <QString>

#include <vector>

class PlannerPreview;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// Composes a linked planner over the designer's range with its page settings: its sections
// in order (calendar templates with notes pages for each of their pages, quarter pages,
// named notes collections, a cover), the side of its tab strip, the writing hand and the
// notes pages' ruling. The sections are items of the command line's --planner list, which
// the dialog checks as the command line does; it shows how many pages the planner has and
// the first page of the section chosen in the list.
class PlannerDialog : public QDialog
{
    Q_OBJECT

public:
    // engine: the designer's; its settings hold the planner's last choices.
    explicit PlannerDialog(const PageEngine &engine, QWidget *parent = nullptr);

    // The sections as the command line's --planner list.
    QString listText() const;
    // The sections of that list; none while it cannot be saved.
    const std::vector<SectionRequest> &sections() const { return readSections; }
    // The pages of the planner; 0 while the list cannot be saved.
    int pageCount() const { return plan.size(); }
    // Writes the choices into settings: the list, the tab side, the hand and the notes style.
    void applyTo(PageSettings &settings) const;

    // The list offered when the settings hold none: year, month, week and day pages.
    static QString defaultList();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One entry of the section list: a template with its notes pages, or an item of another
    // kind; an item the dialog does not know is kept as written, for the check to name.
    struct Row
    {
        enum class Kind { Template, Cover, Quarter, Collection, Unknown };
        Kind kind = Kind::Unknown;
        int number = 0; // the template
        int notes = 0; // notes pages for each of the template's pages
        int size = 0; // the collection's notes pages
        QString name; // the collection's name, or the unknown item

        QString items() const;
    };

    static std::vector<Row> rowsOf(const QString &list);
    QString rowText(const Row &row) const;
    QWidget *buildSectionControls();
    QWidget *buildChoices(const PageSettings &settings);

    void addSection();
    void removeSection();
    void moveSection(int by);
    void showRows(int current);
    void showCurrentRow();
    void rowEdited();
    void listChanged();
    void showPreview();

    PageEngine engine; // the designer's, with the dialog's choices
    std::vector<Row> rows;
    std::vector<SectionRequest> readSections;
    PagePlan plan;

    QListWidget *sectionList = nullptr;
    QComboBox *addCombo = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *removeButton = nullptr;
    QPushButton *upButton = nullptr;
    QPushButton *downButton = nullptr;
    QSpinBox *notesSpin = nullptr;
    QLineEdit *collectionName = nullptr;
    QSpinBox *collectionSize = nullptr;
    QComboBox *tabsCombo = nullptr;
    QComboBox *handCombo = nullptr;
    QComboBox *notesStyleCombo = nullptr;
    QLineEdit *listEdit = nullptr;
    QLabel *countLabel = nullptr;
    QLabel *messageLabel = nullptr;
    PlannerPreview *preview = nullptr;
    QDialogButtonBox *buttons = nullptr;
};

#endif // PLANNERDIALOG_H
