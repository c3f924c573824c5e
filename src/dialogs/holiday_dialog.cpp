#include "dialogs/holiday_dialog.h"

#include <QDialog>
#include <array>

#include "controls/qt_bridge.h"
#include "dialogs/picker_values.h"
#include "models/holiday_texts.h"
#include "timecalc/holidays.h"
#include "ui_holiday_dialog.h"

namespace vorlan {

namespace {

// The name and date labels of the fourteen rows, filled for the picked year.
class HolidayTable {
  public:
    HolidayTable(QDialog& dialog, Ui::HolidayDialog& ui, const CVermischtes& texts)
        : m_ui(ui), m_texts(texts) {
        for (int row = 0; row < CFeiertage::kRows; ++row) {
            m_names[row] = dialog.findChild<QLabel*>(QString("nameLabel%1").arg(row + 1));
            m_dates[row] = dialog.findChild<QLabel*>(QString("dateLabel%1").arg(row + 1));
        }
    }

    void Show(const QDate& picked) {
        const CFeiertage feiertage;
        const auto rows = feiertage.Rows(picked.year());
        for (int row = 0; row < CFeiertage::kRows; ++row) {
            m_names[row]->setText(UiText(m_texts, "PUB", std::to_string(rows[row].nameKey)));
            m_dates[row]->setText(ToQString(HolidayDateText(m_texts, rows[row].datum)));
        }
        m_ui.weekLabel->setText(ToQString(HolidayWeekText(
            m_texts, DateTime::FromDate(picked.year(), picked.month(), picked.day()))));
    }

  private:
    Ui::HolidayDialog& m_ui;
    const CVermischtes& m_texts;
    std::array<QLabel*, CFeiertage::kRows> m_names{};
    std::array<QLabel*, CFeiertage::kRows> m_dates{};
};

}  // namespace

void ShowHolidayTable(const CVermischtes& texts, const DateTime& start, QWidget* parent) {
    QDialog dialog(parent);
    Ui::HolidayDialog ui;
    ui.setupUi(&dialog);
    dialog.setWindowTitle(UiText(texts, "PUB", "0"));
    HolidayTable table(dialog, ui, texts);
    ui.yearPicker->setDate(ToPickerValue(start).date());
    table.Show(ui.yearPicker->date());
    QObject::connect(ui.yearPicker, &QDateEdit::dateChanged, &dialog,
                     [&table](const QDate& picked) { table.Show(picked); });
    QObject::connect(ui.okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    ui.okButton->setDefault(true);
    dialog.exec();
}

}  // namespace vorlan
