#ifndef PRINTOPTIONS_H
#define PRINTOPTIONS_H

#include <QCommandLineOption>
#include <QList>
#include <QString>

// The command line's print options: --duplex, --layout, --sheet, --sheet-size, --signature
// and --crop-marks.
QList<QCommandLineOption> printOptionTable();

#endif // PRINTOPTIONS_H
