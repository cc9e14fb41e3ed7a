// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef UNDOHISTORY_H
#define UNDOHISTORY_H

#include "settings/settingsfile.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QUndoStack;

// Undo and redo of the designer's settings, kept as whole values: each step holds the
// settings before and after one change of the user's, named by the setting that changed.
// Changes are noted as they happen and compared once the event that made them is handled, so
// that one choice that moves several controls is one step.
class UndoHistory : public QObject
{
    Q_OBJECT

public:
    using Snapshot = std::function<PresetValues()>;
    using Apply = std::function<void(const PresetValues &)>;

    // snapshot gives the settings now; apply shows given settings in the controls.
    UndoHistory(Snapshot snapshot, Apply apply, QObject *parent = nullptr);

    QUndoStack *stack() const { return undoStack; }

    // A setting may have changed: compared with the last step once control returns to the
    // event loop.
    void noteChange();
    // Names the next step, such as "Reset Settings", instead of the setting that changed.
    void nameNextChange(const QString &name);
    // Takes the settings now as the start, without a step; the history is cleared.
    void restart();

    // The name of a step that changed the settings from before to after ("Paper Size").
    static QString changeName(const PresetValues &before, const PresetValues &after);

private:
    class Step;

    void compare();
    void show(const PresetValues &values);

    Snapshot snapshot;
    Apply apply;
    QUndoStack *undoStack = nullptr;
    PresetValues current;
    QString nextName;
    bool comparing = false;
    bool applying = false;
};

#endif // UNDOHISTORY_H
