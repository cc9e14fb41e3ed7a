#ifndef PLANNERDIALOG_H
#define PLANNERDIALOG_H

#include <QDialog>

#include <vector>

class QComboBox;
class QDialogButtonBox;

// Chooses the sections of a linked planner: a year, a month, a week and a day template, each
// optional; the planner covers the designer's range with its page settings.
class PlannerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PlannerDialog(QWidget *parent = nullptr);

    // The chosen template numbers, the year section first.
    std::vector<int> templateNumbers() const;

private:
    void updateButtons();

    QComboBox *sectionCombos[4] = {};
    QDialogButtonBox *buttons = nullptr;
};

#endif // PLANNERDIALOG_H
