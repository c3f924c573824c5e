#pragma once

#include <QCheckBox>
#include <array>
#include <memory>

#include "dialogs/wizard_page_dialog.h"

namespace Ui {
class ChannelPageDialog;
}

namespace vorlan {

// The channel page: one box per channel under the channel's name, the all-channels button.
// Boxes of channels the clock lacks are hidden. Next is enabled while a box is checked.
class ChannelPageDialog : public WizardPageDialog {
    Q_OBJECT

  public:
    // `request` must hold a ChannelPage.
    ChannelPageDialog(const PageRequest& request, QWidget* parent = nullptr);
    ~ChannelPageDialog() override;

    const ChannelPage& Page() const { return m_page; }

  private:
    void Refresh();

    std::unique_ptr<Ui::ChannelPageDialog> m_ui;
    ChannelPage m_page;
    std::array<QCheckBox*, kChannels> m_boxes{};
};

}  // namespace vorlan
