// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TEMPLATEPANEL_H
#define TEMPLATEPANEL_H

#include "settings/pagesettings.h"

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QComboBox;
class QDateEdit;
class QLabel;
class QLayout;
class QLineEdit;
class QStackedLayout;
class QTimeEdit;
class TemplateGallery;

// The dock's "Template" page: the family, the pages per span and the template of the list
// they choose, the week start, the range of dates to save and the date shown, the
// appointment times, the notes pages' style and title, and the page language.
//
// One choice moves several settings at once (a span realigns the range and the shown date);
// the page sends the result once, when the choice is complete.
class TemplatePanel : public QWidget
{
    Q_OBJECT

public:
    explicit TemplatePanel(QWidget *parent = nullptr);

    // The value with this page's fields as the controls show them.
    PageSettings settings() const { return current; }
    // Shows this page's fields of settings as if the user had chosen them.
    void setSettings(const PageSettings &settings);
    // Takes the other pages' fields without showing anything.
    void followSettings(const PageSettings &settings);

    // The date the preview shows, the first of its span.
    QDate shownDate() const { return shown; }
    // Shows date, moved to the start of its span's period (forward or back in week span).
    void showDate(const QDate &date, bool forward);
    // Shows a date of the save's pages exactly, the calendar only following it.
    void showPlannedDate(const QDate &date);
    // The line under the range saying what a save writes.
    void setSavesText(const QString &text);
    // Every template list back at its first entry, without sending anything.
    void resetLists();

    QList<QWidget *> tabOrder() const;

Q_SIGNALS:
    void settingsChanged(const PageSettings &settings);
    void dateShown(const QDate &date);
    // A span or week start moved the range to the periods' starts; sent after the settings.
    void rangeRealigned();

public Q_SLOTS:
    void calClicked(const QDate &date);
    void calActivated(const QDate &date);
    void calPaged(int year, int month);
    void calChanged();
    void notesAlignmentComboBoxChanged(int index);

private:
    // Holds back what the page sends until the outermost change is complete.
    class Batch
    {
    public:
        explicit Batch(TemplatePanel *panel);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        TemplatePanel *panel;
    };

    QWidget *buildCalendarPage();
    QWidget *buildNotesPage();
    QLayout *buildPageLanguageRow();
    QComboBox *createVariantCombo(int slot, const QString &name, QWidget *parent);

    void templateComboChanged(int index);
    void chooseFromList(ChooserList list, int index);
    void chooseVariant(int slot, int index);
    void pagesComboChanged(int index);
    void spanComboChanged(int index);
    void firstDayComboChanged(int index);
    void startDateWidgetChanged(const QDate &date);
    void stopDateWidgetChanged(const QDate &date);
    void updateDates(const QDate &date);
    void notesComboBoxChanged(int index);
    void pageLanguageComboChanged(int index);
    void setShown(const QDate &date);
    // The variant combo (slot) and item of a calendar template number.
    bool findVariant(int number, int &slot, int &index) const;
    QDate alignedRangeDate(QDate date, const QDate &remembered, QDateEdit *edit);
    void showAppointmentControls();
    void showClock();
    void showTemplate(const PageSettings &settings);
    void showRange(const PageSettings &settings);
    void showNotesAndClock(const PageSettings &settings);
    void showLanguage(const QString &locale);
    // A template picked in the gallery, shown in the combos as if chosen there.
    void pickTemplate(int number);
    // The gallery shows the family chosen, drawn with the settings.
    void followInGallery();

    QComboBox *familyCombo = nullptr;
    QStackedLayout *familyStack = nullptr;
    QComboBox *pagesCombo = nullptr;
    QComboBox *spanCombo = nullptr;
    QComboBox *weekStartCombo = nullptr;
    QComboBox *variantCombos[8] = {};
    QStackedLayout *variantStack = nullptr;
    QLabel *startLabel = nullptr;
    QDateEdit *startDateEdit = nullptr;
    QCalendarWidget *calendar = nullptr;
    QLabel *stopLabel = nullptr;
    QDateEdit *stopDateEdit = nullptr;
    QLabel *savesPagesLabel = nullptr;
    QLabel *firstApptLabel = nullptr;
    QTimeEdit *firstApptTimeEdit = nullptr;
    QLabel *apptClockLabel = nullptr;
    QComboBox *apptClockCombo = nullptr;
    QComboBox *notesStyleCombo = nullptr;
    QComboBox *notesAlignmentCombo = nullptr;
    QLineEdit *titleEdit = nullptr;
    QComboBox *pageLanguageCombo = nullptr;
    TemplateGallery *gallery = nullptr;

    PageSettings current;
    int pageCount = 1;
    QDate shown;
    int batchDepth = 0;
    bool shownMoved = false;
    bool realigned = false;
};

#endif // TEMPLATEPANEL_H
