#pragma once

#include <optional>
#include <string>

#include "datakey/datakey_image.h"
#include "models/clock_editor.h"
#include "models/key_comparison.h"
#include "models/key_transfer_commands.h"

namespace vorlan {

// The open comparison of a data key with the project ("Mit Projekt vergleichen", 32860): the
// key read and what differs. While it is open, every change of the project compares the same
// key again, so that what it shows always holds for the project as it is.
class KeyComparisonSession {
  public:
    // Reads the key through the transfer dialog in read mode, for a comparison, and compares it
    // with the editor's project, which stays unchanged. A read that ends without an image, a
    // key that cannot be compared (the user is told why) or a failed evaluation leaves the
    // comparison that was open before. True when a new comparison is open.
    bool Start(const CClockEditor& editor, TransferDialogPort& port);
    // The project changed: the same key compared again.
    void Refresh(const CClockEditor& editor, UserPort& port);
    void Close();

    bool Open() const { return m_comparison.has_value(); }
    // Nothing while no comparison is open.
    const KeyComparison* Current() const { return m_comparison ? &*m_comparison : nullptr; }
    // When the key compared was read: local date and time.
    const std::string& CheckedAt() const { return m_checkedAt; }

    // "Programm vom Datenschlüssel übernehmen": the key's entries, channel names and cycles in
    // place of the project's. False without a comparison. True when the cycles changed too.
    bool TakeOver(CClockEditor& editor, bool& cyclesChanged) const;

  private:
    std::optional<KeyComparison> Compare(const CClockEditor& editor, UserPort& port) const;

    std::optional<DataKeyImage> m_key;
    std::optional<KeyComparison> m_comparison;
    std::string m_checkedAt;
};

}  // namespace vorlan
