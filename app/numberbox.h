// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef NUMBERBOX_H
#define NUMBERBOX_H

#include <QDoubleSpinBox>

// A spin box for lengths and other decimal numbers that takes both the locale's decimal
// separator and "." (a German user typing "0.75" means three quarters, not 75) and never
// groups digits: a group separator typed is refused rather than read as part of the number.
class NumberBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit NumberBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;
    double valueFromText(const QString &text) const override;
    void fixup(QString &text) const override;

private:
    // The text with "." as the locale's decimal separator, or an empty text when it holds a
    // separator that groups digits.
    QString normalised(const QString &text, bool &grouped) const;
};

#endif // NUMBERBOX_H
