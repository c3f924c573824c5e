/*
 * Runs a modal table of holidays whose content depends on the picked date and the chosen region.
 * ShowHolidayTable() builds the widgets, hands them to HolidayTable and connects the two pickers
 * to it; each change leads to Show(), which fills one of two views and hides the other. A change
 * of region is also stored in the profile, a change of year is not. Taking holidays over is left
 * to a callback from the settings.
 */
#include "dialogs/holiday_dialog.h"

#include <QDate>
#include <QDialog>
#include <QHeaderView>
#include <QLocale>
#include <array>

#include "controls/accessible_names.h"
#include "controls/qt_bridge.h"
#include "dialogs/picker_values.h"
#include "models/holiday_texts.h"
#include "timecalc/holiday_file.h"
#include "timecalc/holidays.h"
#include "ui_holiday_dialog.h"

namespace vorlan {

namespace {

// The fourteen rows of the program's own table, or the rows of the chosen region, for the
// picked year.
class HolidayTable {
  public:
    // Finds the row labels, fills the region box and selects the stored region. The signals are
    // connected only later, so restoring the region neither redraws the table nor writes the
    // profile.
    HolidayTable(QDialog& dialog, Ui::HolidayDialog& ui, const CVermischtes& texts,
                 const HolidayTableSettings& settings)
        : m_ui(ui),
          m_texts(texts),
          m_settings(settings),
          m_countries(LoadHolidayCountries(texts.IniFolder())),
          m_choices(AllRegionChoices(m_countries)) {
        for (int row = 0; row < CFeiertage::kRows; ++row) {
            // The label names in the form count from 1: row 0 belongs to nameLabel1 and
            // dateLabel1.
            m_names[row] = dialog.findChild<QLabel*>(QString("nameLabel%1").arg(row + 1));
            m_dates[row] = dialog.findChild<QLabel*>(QString("dateLabel%1").arg(row + 1));
        }
        m_ui.regionLabel->setText(ToQString(HolidayText(texts, holiday_text::kRegion)));
        // This entry comes first and carries no code. The regions follow in the order of
        // m_choices, so a region's index in the box is its index there plus 1; Show() relies on
        // this.
        m_ui.regionBox->addItem(ToQString(HolidayText(texts, holiday_text::kDefaultTable)));
        for (const HolidayRegionChoice& choice : m_choices) {
            m_ui.regionBox->addItem(ToQString(choice.Name(settings.language)),
                                    ToQString(choice.Code()));
        }
        const std::string stored = settings.profilePath.empty()
                                       ? std::string()
                                       : StoredHolidayRegion(settings.profilePath, m_countries);
        const int index = m_ui.regionBox->findData(ToQString(stored));
        // findData gives -1 for a code that is not in the box, for example when its region is no
        // longer offered; the program's own table is then selected.
        m_ui.regionBox->setCurrentIndex(index < 0 ? 0 : index);
        m_ui.regionRows->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        m_ui.regionRows->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        m_ui.regionRows->setShowGrid(false);
        m_ui.regionRows->setAccessibleName(UiText(texts, "PUB", "0"));
        // As tall as the fourteen rows, so that switching does not make the dialog jump.
        m_ui.regionRows->setMinimumHeight(m_ui.defaultRows->sizeHint().height());
    }

    void Show(const QDate& picked) {
        // Index 0 gives -1, the program's own table; index 3 gives m_choices[2].
        const int choice = m_ui.regionBox->currentIndex() - 1;
        m_ui.defaultRows->setVisible(choice < 0);
        m_ui.regionRows->setVisible(choice >= 0);
        if (choice < 0)
            ShowDefaultRows(picked.year());
        else
            ShowRegionRows(m_choices[static_cast<std::size_t>(choice)], picked.year());
        // The week belongs to the full picked date, so it changes with day and month while the
        // rows depend on the year alone.
        m_ui.weekLabel->setText(ToQString(HolidayWeekText(
            m_texts, DateTime::FromDate(picked.year(), picked.month(), picked.day()))));
    }

    // The choice is the user's: it is kept for the next time, also for the takeover.
    void Remember() const {
        if (!m_settings.profilePath.empty())
            StoreHolidayRegion(m_settings.profilePath,
                               m_ui.regionBox->currentData().toString().toStdString());
    }

  private:
    void ShowDefaultRows(int year) {
        const auto rows = CFeiertage().Rows(year);
        for (int row = 0; row < CFeiertage::kRows; ++row) {
            // The row supplies a key and not a name; the name is looked up in the texts under that
            // key.
            m_names[row]->setText(UiText(m_texts, "PUB", std::to_string(rows[row].nameKey)));
            m_dates[row]->setText(ToQString(HolidayDateText(m_texts, rows[row].datum)));
        }
    }

    void ShowRegionRows(const HolidayRegionChoice& choice, int year) {
        const std::vector<HolidayDate> days = HolidaysOf(choice, year);
        // The number of holidays can differ by region and year. Shrinking the table removes the
        // rows left over from the previous choice.
        m_ui.regionRows->setRowCount(static_cast<int>(days.size()));
        // QLocale's default follows the program's language (set when the texts are read).
        const QLocale locale;
        for (int row = 0; row < static_cast<int>(days.size()); ++row) {
            const HolidayDate& day = days[static_cast<std::size_t>(row)];
            const QDate date(day.datum.Year(), day.datum.Month(), day.datum.Day());
            // The table owns its items, and setItem deletes the one that was in the cell, so
            // refilling needs no clearing first.
            m_ui.regionRows->setItem(
                row, 0,
                new QTableWidgetItem(locale.toString(date, QStringLiteral("dddd, dd.MM.yyyy"))));
            m_ui.regionRows->setItem(
                row, 1,
                new QTableWidgetItem(ToQString(day.holiday->names.In(m_settings.language))));
        }
    }

    Ui::HolidayDialog& m_ui;
    const CVermischtes& m_texts;
    // Held by reference like the form and the texts: all three must outlive this object, which
    // they do while ShowHolidayTable() runs.
    const HolidayTableSettings& m_settings;
    // Must stay declared before m_choices, which is built from it: members are initialised in the
    // order of their declaration.
    std::vector<HolidayCountry> m_countries;
    std::vector<HolidayRegionChoice> m_choices;
    std::array<QLabel*, CFeiertage::kRows> m_names{};
    std::array<QLabel*, CFeiertage::kRows> m_dates{};
};

// Button and note are independent of each other: the button shows only when there is a callback,
// the note only when there is an explanation.
void SetUpTakeOver(QDialog& dialog, Ui::HolidayDialog& ui, const CVermischtes& texts,
                   const HolidayTableOffer& offer) {
    ui.takeOverButton->setText(ToQString(HolidayText(texts, holiday_text::kTakeOver)));
    ui.takeOverButton->setVisible(static_cast<bool>(offer.takeOver));
    ui.takeOverNote->setText(ToQString(offer.explanation));
    ui.takeOverNote->setVisible(!offer.explanation.empty());
    if (offer.takeOver) {
        // The lambda holds its own copy of the callback. The holiday table stays open after the
        // click unless the callback closes it.
        QObject::connect(ui.takeOverButton, &QPushButton::clicked, &dialog,
                         [takeOver = offer.takeOver] { takeOver(); });
    }
}

}  // namespace

void ShowHolidayTable(const CVermischtes& texts, const DateTime& start, QWidget* parent,
                      const HolidayTableSettings& settings) {
    // Declared before the form and the table, so it is destroyed last, after the objects that
    // point to its widgets.
    QDialog dialog(parent);
    Ui::HolidayDialog ui;
    ui.setupUi(&dialog);
    dialog.setWindowTitle(UiText(texts, "PUB", "0"));
    HolidayTable table(dialog, ui, texts, settings);
    SetUpTakeOver(dialog, ui, texts, settings.offer);
    ui.yearPicker->setDate(ToPickerValue(start).date());
    ui.yearPicker->setAccessibleName(UiText(texts, "PUB", "401"));
    ui.regionLabel->setBuddy(ui.regionBox);
    // Comes after setBuddy, so that the region box can take its name from its label.
    NameFromBuddies(dialog);
    // The first fill is done by hand, because the date was set before dateChanged was connected.
    table.Show(ui.yearPicker->date());
    QObject::connect(ui.yearPicker, &QDateEdit::dateChanged, &dialog,
                     [&table](const QDate& picked) { table.Show(picked); });
    QObject::connect(ui.regionBox, &QComboBox::currentIndexChanged, &dialog, [&] {
        table.Show(ui.yearPicker->date());
        table.Remember();
    });
    QObject::connect(ui.okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    ui.okButton->setDefault(true);
    // Blocks until the dialog is closed, which keeps the locals captured by reference alive for
    // the slots. The result is not needed, since closing in any way means the same.
    dialog.exec();
}

}  // namespace vorlan
