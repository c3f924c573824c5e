#pragma once

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/channel_copy.h"

namespace Ui {
class ChannelCopyDialog;
}

namespace vorlan {

class CVermischtes;

// "Kanal kopieren…": the channel to copy from, the channel to copy to, copy or swap. Texts of
// section KANALKOPIE, OK key 1 and Cancel key 2 of ALL. The two lists start at channels 1 and 2;
// OK is offered only while they name two different channels.
class ChannelCopyDialog : public QDialog {
    Q_OBJECT

  public:
    ChannelCopyDialog(const CVermischtes& texts, const std::vector<std::string>& channels,
                      QWidget* parent = nullptr);
    ~ChannelCopyDialog() override;

    // The choice after OK; nothing after Cancel.
    std::optional<ChannelCopy> Choice() const;

  private:
    void UpdateOk();

    std::unique_ptr<Ui::ChannelCopyDialog> m_ui;
};

}  // namespace vorlan
