// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/undohistory.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>

namespace {

// The settings a step is named after, the user's choices first: a new template moves the
// dates with it, and the step is the template's. Several options can make one setting.
struct SettingName
{
    const char *key;
    const char *name;
};

const SettingName settingNames[] = {
    { "template", QT_TRANSLATE_NOOP("UndoHistory", "Template") },
    { "span", QT_TRANSLATE_NOOP("UndoHistory", "Span") },
    { "paper", QT_TRANSLATE_NOOP("UndoHistory", "Paper Size") },
    { "size", QT_TRANSLATE_NOOP("UndoHistory", "Paper Size") },
    { "orientation", QT_TRANSLATE_NOOP("UndoHistory", "Orientation") },
    { "margins", QT_TRANSLATE_NOOP("UndoHistory", "Margins") },
    { "ruling", QT_TRANSLATE_NOOP("UndoHistory", "Line Spacing") },
    { "line-width", QT_TRANSLATE_NOOP("UndoHistory", "Line Width") },
    { "week-start", QT_TRANSLATE_NOOP("UndoHistory", "First Day of the Week") },
    { "first-appt", QT_TRANSLATE_NOOP("UndoHistory", "First Appointment") },
    { "clock", QT_TRANSLATE_NOOP("UndoHistory", "Clock") },
    { "title", QT_TRANSLATE_NOOP("UndoHistory", "Title") },
    { "title-align", QT_TRANSLATE_NOOP("UndoHistory", "Title Alignment") },
    { "locale", QT_TRANSLATE_NOOP("UndoHistory", "Page Language") },
    { "events", QT_TRANSLATE_NOOP("UndoHistory", "Special Dates") },
    { "timezone", QT_TRANSLATE_NOOP("UndoHistory", "Special Dates") },
    { "layout", QT_TRANSLATE_NOOP("UndoHistory", "Printing Layout") },
    { "sheet", QT_TRANSLATE_NOOP("UndoHistory", "Printing Layout") },
    { "sheet-size", QT_TRANSLATE_NOOP("UndoHistory", "Printing Layout") },
    { "signature", QT_TRANSLATE_NOOP("UndoHistory", "Printing Layout") },
    { "duplex", QT_TRANSLATE_NOOP("UndoHistory", "Printing Layout") },
    { "crop-marks", QT_TRANSLATE_NOOP("UndoHistory", "Printing Layout") },
    { "from", QT_TRANSLATE_NOOP("UndoHistory", "Date Range") },
    { "to", QT_TRANSLATE_NOOP("UndoHistory", "Date Range") },
};

// The text box being typed into, whose keystrokes make one step.
QObject *typingTarget()
{
    QWidget *focus = QApplication::focusWidget();
    if (qobject_cast<QLineEdit *>(focus) && qobject_cast<QAbstractSpinBox *>(focus->parent()))
        return focus->parent();
    if (qobject_cast<QLineEdit *>(focus) || qobject_cast<QAbstractSpinBox *>(focus))
        return focus;
    return nullptr;
}

} // namespace

class UndoHistory::Step : public QUndoCommand
{
public:
    Step(UndoHistory &history, PresetValues before, PresetValues after, const QString &name)
        : QUndoCommand(name)
        , history(history)
        , before(std::move(before))
        , after(std::move(after))
        , target(typingTarget())
    {
    }

    void undo() override { history.show(before); }
    void redo() override
    {
        // The change is on show when the step is made.
        if (!done)
            done = true;
        else
            history.show(after);
    }
    int id() const override { return 1; }
    // Keystrokes in one box, changing one setting, are one step.
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const Step *>(other);
        if (!target || next->target != target || next->text() != text())
            return false;
        after = next->after;
        return true;
    }

private:
    UndoHistory &history;
    PresetValues before;
    PresetValues after;
    QPointer<QObject> target;
    bool done = false;
};

UndoHistory::UndoHistory(Snapshot snapshot, Apply apply, QObject *parent)
    : QObject(parent)
    , snapshot(std::move(snapshot))
    , apply(std::move(apply))
    , undoStack(new QUndoStack(this))
{
    current = this->snapshot();
}

void UndoHistory::noteChange()
{
    if (applying || comparing)
        return;
    comparing = true;
    QTimer::singleShot(0, this, &UndoHistory::compare);
}

void UndoHistory::nameNextChange(const QString &name)
{
    nextName = name;
    // Forgotten at the next comparison, even when nothing changed.
    noteChange();
}

void UndoHistory::restart()
{
    undoStack->clear();
    current = snapshot();
    nextName.clear();
}

void UndoHistory::compare()
{
    comparing = false;
    const PresetValues now = snapshot();
    const QString name = nextName.isEmpty() ? changeName(current, now) : nextName;
    nextName.clear();
    if (now == current)
        return;
    PresetValues before = current;
    current = now;
    undoStack->push(new Step(*this, std::move(before), now, name));
}

void UndoHistory::show(const PresetValues &values)
{
    applying = true;
    apply(values);
    applying = false;
    // What the controls show, in case they could not show values exactly.
    current = snapshot();
}

QString UndoHistory::changeName(const PresetValues &before, const PresetValues &after)
{
    for (const SettingName &setting : settingNames) {
        const QString key = QString::fromLatin1(setting.key);
        if (before.value(key) != after.value(key) || before.contains(key) != after.contains(key))
            return tr(setting.name);
    }
    return tr("Settings");
}
