/*
 * Presents a wizard page on which channels are ticked. The page object m_page decides what is
 * visible, checked and allowed, and the widgets only mirror it: a click changes m_page first, then
 * Refresh redraws the boxes and the Next button from it.
 */
#include "dialogs/channel_page_dialog.h"

#include "controls/accessible_names.h"
#include "ui_channel_page_dialog.h"

namespace vorlan {

// Takes its own copy of the page, so the request keeps its page unchanged; the caller reads the
// answer from Page().
ChannelPageDialog::ChannelPageDialog(const PageRequest& request, QWidget* parent)
    : WizardPageDialog(parent),
      m_ui(std::make_unique<Ui::ChannelPageDialog>()),
      m_page(std::get<ChannelPage>(request.page)) {
    m_ui->setupUi(this);
    SetUpPage(request, {m_ui->promptLabel, m_ui->nextButton, m_ui->backButton, m_ui->cancelButton},
              true);
    // Has to be filled before the first Refresh, which goes through these pointers.
    m_boxes = {m_ui->channelBox1, m_ui->channelBox2, m_ui->channelBox3, m_ui->channelBox4};
    const std::array<QLabel*, kChannels> labels = {m_ui->channelLabel1, m_ui->channelLabel2,
                                                   m_ui->channelLabel3, m_ui->channelLabel4};
    for (int channel = 0; channel < kChannels; ++channel) {
        labels[channel]->setText(QString::fromStdString(m_page.Name(channel)));
        labels[channel]->setVisible(m_page.IsVisible(channel));
        labels[channel]->setBuddy(m_boxes[channel]);
        // The clicked signal comes from the user only, not from setChecked, so Refresh can set the
        // boxes without calling back into this handler.
        connect(m_boxes[channel], &QCheckBox::clicked, this, [this, channel](bool checked) {
            m_page.SetChecked(channel, checked);
            Refresh();
        });
    }
    m_ui->allChannelsButton->setText(QString::fromStdString(m_page.AllButtonText()));
    m_ui->allChannelsButton->setVisible(m_page.AllButtonShown());
    connect(m_ui->allChannelsButton, &QPushButton::clicked, this, [this] {
        m_page.CheckAll();
        Refresh();
    });
    NameFromBuddies(*this);
    Refresh();
}

ChannelPageDialog::~ChannelPageDialog() = default;

void ChannelPageDialog::Refresh() {
    for (int channel = 0; channel < kChannels; ++channel) {
        m_boxes[channel]->setVisible(m_page.IsVisible(channel));
        m_boxes[channel]->setChecked(m_page.IsChecked(channel));
    }
    m_ui->nextButton->setEnabled(m_page.NextEnabled());
}

}  // namespace vorlan
