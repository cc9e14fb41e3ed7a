// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef EMBEDDEDSETTINGS_H
#define EMBEDDEDSETTINGS_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

struct PageSettings;
struct PrintSettings;

// The settings a file of pages was made with, carried inside it: in a PDF as an embedded
// settings file, in an SVG file as its metadata, in a PNG image as a text chunk. The settings
// are those of a settings file, with the program and its version.
class EmbeddedSettings
{
    Q_DECLARE_TR_FUNCTIONS(EmbeddedSettings)

public:
    // The name of the settings file embedded in a PDF, and the key of a PNG image's text.
    static QString fileName();
    static QString pngKey();

    // The settings file's contents for the settings and print settings.
    static QByteArray json(const PageSettings &settings, const PrintSettings &print);

    // Whether a file starting with these bytes is a PDF.
    static bool isPdf(const QByteArray &start);
    // Reads the settings embedded in the PDF file pdfFile into json; the reason when the file
    // cannot be read or holds none, else an empty text.
    static QString readPdf(const QString &pdfFile, QByteArray *json);
};

#endif // EMBEDDEDSETTINGS_H
