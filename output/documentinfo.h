// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DOCUMENTINFO_H
#define DOCUMENTINFO_H

#include <QCoreApplication>
#include <QString>

class PageEngine;
class PagePlan;
struct PlannedPage;

// What a written file says about itself: its title, subject and the program that made it.
class DocumentInfo
{
    Q_DECLARE_TR_FUNCTIONS(DocumentInfo)

public:
    // The template's name as the chooser shows it.
    static QString templateName(int number);
    // One page: its date and its template's name.
    static QString pageTitle(const PageEngine &engine, const PlannedPage &page);
    // A whole plan: its template's name and its first and last dates.
    static QString planTitle(const PageEngine &engine, const PagePlan &plan);
    // A whole plan's subject: its first and last dates.
    static QString planSubject(const PageEngine &engine, const PagePlan &plan);
    // The program and its version.
    static QString creator();
    // The document's XMP metadata: title, subject (dc:description) and creating program.
    static QByteArray xmpMetadata(const QString &title, const QString &subject,
                                  const QString &creator);
};

#endif // DOCUMENTINFO_H
