// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/numberbox.h"

#include <QLocale>

// Brings typed text into the locale's own form before QDoubleSpinBox sees it: validate,
// valueFromText and fixup each pass it through normalised, so that checking, reading and repairing
// agree on what "." means.
NumberBox::NumberBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    setGroupSeparatorShown(false);
}

QString NumberBox::normalised(const QString &text, bool &grouped) const
{
    const QLocale numbers = locale();
    const QString decimal = numbers.decimalPoint();
    const QString group = numbers.groupSeparator();
    // Only the number between the prefix and the suffix is read.
    const qsizetype start = text.startsWith(prefix()) ? prefix().size() : 0;
    // The length test keeps a short text from having prefix and suffix overlap, so end never falls
    // before start.
    const qsizetype end = text.endsWith(suffix()) && text.size() - suffix().size() >= start
            ? text.size() - suffix().size()
            : text.size();
    QString number = text.mid(start, end - start);
    if (decimal != QLatin1String("."))
        number.replace(QLatin1Char('.'), decimal);
    // Looked for after the replacement: where "," is the decimal separator and "." groups, "1.234"
    // is "1,234" by now and counts as a decimal number.
    grouped = !group.isEmpty() && group != decimal && number.contains(group);
    return text.left(start) + number + text.mid(end);
}

QValidator::State NumberBox::validate(QString &text, int &pos) const
{
    bool grouped = false;
    QString number = normalised(text, grouped);
    if (grouped)
        return QValidator::Invalid;
    const QValidator::State state = QDoubleSpinBox::validate(number, pos);
    // Text that is refused goes back unchanged.
    if (state != QValidator::Invalid)
        text = number;
    return state;
}

double NumberBox::valueFromText(const QString &text) const
{
    bool grouped = false;
    return QDoubleSpinBox::valueFromText(normalised(text, grouped));
}

void NumberBox::fixup(QString &text) const
{
    bool grouped = false;
    text = normalised(text, grouped);
    QDoubleSpinBox::fixup(text);
}
