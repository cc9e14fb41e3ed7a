// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef RECENTSETTINGS_H
#define RECENTSETTINGS_H

#include <QObject>
#include <QStringList>

class QMenu;

// The settings files opened or saved last, newest first, kept between sessions as soon as
// they change, and shown as the entries of a menu: a number key and the path for each.
class RecentSettings : public QObject
{
    Q_OBJECT

public:
    static constexpr int maximum = 8;

    RecentSettings(QMenu *menu, QObject *parent);

    QStringList files() const { return list; }
    // Puts a file first, dropping the oldest past the maximum.
    void add(const QString &fileName);
    void remove(const QString &fileName);

Q_SIGNALS:
    void chosen(const QString &fileName);

private:
    void store();
    void fill();

    QMenu *menu;
    QStringList list;
};

#endif // RECENTSETTINGS_H
