// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mywindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolBox>

namespace {

bool isPageKey(const QKeyEvent *key)
{
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// Text and number boxes keep the page keys for moving the cursor and stepping their value.
bool editsText(const QObject *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
            || qobject_cast<const QTextEdit *>(widget)
            || qobject_cast<const QPlainTextEdit *>(widget);
}

// The first control of a dock page that Tab reaches.
QWidget *firstControl(QWidget *page)
{
    for (QWidget *widget = page->nextInFocusChain(); widget != page;
         widget = widget->nextInFocusChain()) {
        if (page->isAncestorOf(widget) && widget->isVisibleTo(page) && widget->isEnabled()
            && (widget->focusPolicy() & Qt::TabFocus))
            return widget;
    }
    return nullptr;
}

} // namespace

// Each dock page opens with Alt and its number, listed in the View menu, and its title button
// takes the focus like any other control.
void MyWindow::createDockPageActions()
{
    for (QAbstractButton *button : toolBox->findChildren<QAbstractButton *>(
                 QStringLiteral("qt_toolbox_toolboxbutton"), Qt::FindDirectChildrenOnly))
        button->setFocusPolicy(Qt::StrongFocus);

    viewMenu->addSeparator();
    for (int index = 0; index < toolBox->count(); ++index) {
        auto *action = new QAction(toolBox->itemText(index), this);
        action->setObjectName(QStringLiteral("actionDockPage%1").arg(index + 1));
        action->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + index)));
        action->setStatusTip(tr("Open the %1 page of the controls").arg(toolBox->itemText(index)));
        connect(action, &QAction::triggered, this, [this, index] {
            controlsDock->show();
            controlsDock->raise();
            toolBox->setCurrentIndex(index);
            if (QWidget *control = firstControl(toolBox->widget(index)))
                control->setFocus(Qt::ShortcutFocusReason);
        });
        addAction(action);
        viewMenu->addAction(action);
    }
    qApp->installEventFilter(this);
}

// The page keys turn the pages whatever has the focus, but inside a text or number box.
bool MyWindow::keepsPageKey(QObject *watched, QEvent *event) const
{
    if (event->type() != QEvent::ShortcutOverride || !editsText(watched))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!isPageKey(key))
        return false;
    key->accept();
    return true;
}
