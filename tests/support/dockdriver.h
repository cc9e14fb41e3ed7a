// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DOCKDRIVER_H
#define DOCKDRIVER_H

#include <QDate>

class MyWindow;
class QComboBox;
class QObject;

// Works the window's dock as a user would, finding the controls by their object names.
class DockDriver
{
public:
    explicit DockDriver(MyWindow &window)
        : window(window)
    {
    }

    // The named control; the test stops when there is none.
    QObject *find(const char *name) const;
    template<typename T>
    T *control(const char *name) const
    {
        return static_cast<T *>(find(name));
    }

    // Picks an item: the combo changes its current item, then reports the activation.
    void choose(const char *combo, int index) const;
    // Types a value into a spin box.
    void type(const char *spin, double value) const;
    // Shows from and saves from it to to.
    void range(const QDate &from, const QDate &to) const;

private:
    MyWindow &window;
};

#endif // DOCKDRIVER_H
