/*
 * Asks for a source channel, a target channel and whether to copy or swap. Both lists are filled
 * in the same order, so equal indices mean the same channel, and each index change runs UpdateOk
 * to enable or disable OK. The caller runs the dialog and then reads Choice; no channel data is
 * touched here.
 */
#include "dialogs/channel_copy_dialog.h"

#include "controls/qt_bridge.h"
#include "resources/texts.h"
#include "ui_channel_copy_dialog.h"

namespace vorlan {

ChannelCopyDialog::ChannelCopyDialog(const CVermischtes& texts,
                                     const std::vector<std::string>& channels, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::ChannelCopyDialog>()) {
    m_ui->setupUi(this);
    setWindowTitle(UiText(texts, "KANALKOPIE", "1"));
    m_ui->fromLabel->setText(UiText(texts, "KANALKOPIE", "2"));
    m_ui->toLabel->setText(UiText(texts, "KANALKOPIE", "3"));
    m_ui->copyRadio->setText(UiText(texts, "KANALKOPIE", "4"));
    m_ui->swapRadio->setText(UiText(texts, "KANALKOPIE", "5"));
    m_ui->noteLabel->setText(UiText(texts, "KANALKOPIE", "6"));
    m_ui->okButton->setText(UiText(texts, "ALL", "1"));
    m_ui->cancelButton->setText(UiText(texts, "ALL", "2"));
    for (const std::string& channel : channels) {
        m_ui->fromCombo->addItem(QString::fromStdString(channel));
        m_ui->toCombo->addItem(QString::fromStdString(channel));
    }
    m_ui->fromCombo->setCurrentIndex(0);
    // With a single channel both lists stand at index 0, and OK stays disabled.
    m_ui->toCombo->setCurrentIndex(channels.size() > 1 ? 1 : 0);
    connect(m_ui->fromCombo, &QComboBox::currentIndexChanged, this, &ChannelCopyDialog::UpdateOk);
    connect(m_ui->toCombo, &QComboBox::currentIndexChanged, this, &ChannelCopyDialog::UpdateOk);
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The preset indices were set before the signals were connected, so the first state of OK has
    // to be worked out here.
    UpdateOk();
    m_ui->fromCombo->setFocus();
}

ChannelCopyDialog::~ChannelCopyDialog() = default;

void ChannelCopyDialog::UpdateOk() {
    m_ui->okButton->setEnabled(m_ui->fromCombo->currentIndex() != m_ui->toCombo->currentIndex());
}

std::optional<ChannelCopy> ChannelCopyDialog::Choice() const {
    // The result is also not Accepted before the dialog has run. The indices returned below count
    // from 0.
    if (result() != QDialog::Accepted)
        return std::nullopt;
    return ChannelCopy{m_ui->fromCombo->currentIndex(), m_ui->toCombo->currentIndex(),
                       m_ui->swapRadio->isChecked()};
}

}  // namespace vorlan
