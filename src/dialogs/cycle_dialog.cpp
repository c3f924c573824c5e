/*
 * Edits the pulse and pause times of the cycle slots and writes them back to the table on OK. The
 * constructor copies the table into m_work and fills the widgets from it; accept moves the widget
 * values into m_work, notes whether anything differs and copies the result to the table. Cancel
 * skips all of that, so the table stays as it was.
 */
#include "dialogs/cycle_dialog.h"

#include "controls/accessible_names.h"
#include "controls/qt_bridge.h"
#include "dialogs/cycle_time_edit.h"
#include "models/cycle_time_text.h"
#include "resources/texts.h"
#include "ui_cycle_dialog.h"

namespace vorlan {

namespace {

// Counts from midnight: 1:02:05 gives 3600 + 120 + 5 = 3725. A missing time is shown as the
// shortest cycle.
int SecondsOf(const std::optional<DateTime>& value) {
    return value ? value->Hour() * 3600 + value->Minute() * 60 + value->Second()
                 : kShortestCycleSeconds;
}

// Sets a time only when the field shows another one, so that an unchanged value keeps its
// stored form and does not count as a change.
template <class Setter>
void TakeTime(int seconds, const std::optional<DateTime>& stored, Setter set) {
    // A missing time is set even when the field still shows the default. The split reverses
    // SecondsOf: 3725 gives hour 1, minute 62 % 60 = 2 and second 5.
    if (!stored || SecondsOf(stored) != seconds)
        set(DateTime::TimeOn1980(seconds / 3600, seconds / 60 % 60, seconds % 60));
}

}  // namespace

CycleDialog::CycleDialog(CZyklus& table, const CVermischtes& texts, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CycleDialog>()), m_table(table), m_work(table) {
    m_ui->setupUi(this);
    const auto text = [&](const char* key) { return UiText(texts, "ZYK", key); };
    setWindowTitle(text("1"));
    m_ui->pulseLabel->setText(text("2"));
    m_ui->pauseLabel->setText(text("3"));
    m_ui->okButton->setText(text("4"));
    m_ui->cancelButton->setText(text("5"));
    for (int slot = 0; slot < CZyklus::kSlots; ++slot) {
        QCheckBox* box = Box(slot);
        // Slots count from 0, but the label shows them from 1.
        box->setText(QString("%1 %2 %3").arg(text("6")).arg(slot + 1).arg(text("7")));
        box->setChecked(m_work.IsActive(slot));
        for (CycleTimeEdit* picker : {PulsePicker(slot), PausePicker(slot)}) {
            // The box was checked before the connection below exists, so the starting state has to
            // be set by hand; later changes follow the toggled signal.
            picker->setEnabled(box->isChecked());
            connect(box, &QCheckBox::toggled, picker, &QWidget::setEnabled);
        }
        PulsePicker(slot)->SetSeconds(SecondsOf(m_work.Pulse(slot)));
        PausePicker(slot)->SetSeconds(SecondsOf(m_work.Pause(slot)));
        // The column heads say pulse and pause, the row's box which cycle.
        const QString cycle = AccessibleText(box->text());
        PulsePicker(slot)->setAccessibleName(
            QualifiedName(cycle, AccessibleText(m_ui->pulseLabel->text())));
        PausePicker(slot)->setAccessibleName(
            QualifiedName(cycle, AccessibleText(m_ui->pauseLabel->text())));
    }
    connect(m_ui->okButton, &QPushButton::clicked, this, &CycleDialog::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

CycleDialog::~CycleDialog() = default;

QCheckBox* CycleDialog::Box(int slot) const {
    // Maps a slot to its widget from the form; slot must lie between 0 and kSlots - 1. The two
    // picker functions work alike.
    const std::array<QCheckBox*, CZyklus::kSlots> boxes{m_ui->cycleBox1, m_ui->cycleBox2,
                                                        m_ui->cycleBox3, m_ui->cycleBox4};
    return boxes[static_cast<std::size_t>(slot)];
}

CycleTimeEdit* CycleDialog::PulsePicker(int slot) const {
    const std::array<CycleTimeEdit*, CZyklus::kSlots> pickers{
        m_ui->pulsePicker1, m_ui->pulsePicker2, m_ui->pulsePicker3, m_ui->pulsePicker4};
    return pickers[static_cast<std::size_t>(slot)];
}

CycleTimeEdit* CycleDialog::PausePicker(int slot) const {
    const std::array<CycleTimeEdit*, CZyklus::kSlots> pickers{
        m_ui->pausePicker1, m_ui->pausePicker2, m_ui->pausePicker3, m_ui->pausePicker4};
    return pickers[static_cast<std::size_t>(slot)];
}

void CycleDialog::accept() {
    // Inactive slots are taken over too, so their times survive while the box is off.
    for (int slot = 0; slot < CZyklus::kSlots; ++slot) {
        m_work.SetActive(slot, Box(slot)->isChecked());
        TakeTime(PulsePicker(slot)->Seconds(), m_work.Pulse(slot),
                 [&](const DateTime& value) { m_work.SetPulse(slot, value); });
        TakeTime(PausePicker(slot)->Seconds(), m_work.Pause(slot),
                 [&](const DateTime& value) { m_work.SetPause(slot, value); });
    }
    // Must be compared before the copy below, after which both tables would hold the same values
    // and no change could be seen.
    m_changed = !(m_work == m_table);
    m_table.CopyFrom(m_work);
    QDialog::accept();
}

}  // namespace vorlan
