/*
 * Keeps a data key image together with its comparison against the editor's project. Start fills
 * both, Refresh recomputes the comparison from the stored image, TakeOver writes the compared
 * key's program into the editor, and Close drops both. A failed evaluation leaves the earlier
 * comparison in place.
 */
#include "models/key_compare_command.h"

#include <utility>

#include "datakey/write_log.h"

namespace vorlan {

// Dereferences m_key without testing it, so an image must be stored first: Start does that just
// before the call, and Refresh returns early without one.
std::optional<KeyComparison> KeyComparisonSession::Compare(const CClockEditor& editor,
                                                           UserPort& port) const {
    const ComparedProject project{editor.State(), editor.Entries(), editor.WriteBoxes(),
                                  editor.AstroReferenceDate()};
    return CompareKeyWithProject(*m_key, project, port);
}

bool KeyComparisonSession::Start(const CClockEditor& editor, TransferDialogPort& port) {
    TransferRequest request{TransferMode::Read, {}};
    request.forComparison = true;
    const std::optional<DataKeyImage> image = port.RunTransferDialog(request);
    if (!image)
        return false;
    // The dialog checks a read against the project's clock type and the checksums; a key
    // that cannot be compared still never gets further.
    if (const ImageFault fault = CheckComparedKey(*image); fault.Found()) {
        port.ShowMessage(ImageFaultText(fault, editor.Texts(), ClockTypeName({}, fault.keyClock),
                                        editor.State().uhrTypName),
                         MessageIcon::Warning);
        return false;
    }
    // Compare reads m_key, so the new image has to be in place before the call. The old one is put
    // back on failure because m_comparison still belongs to it.
    const std::optional<DataKeyImage> previous = std::exchange(m_key, image);
    std::optional<KeyComparison> comparison = Compare(editor, port);
    if (!comparison) {
        m_key = previous;
        return false;
    }
    m_comparison = std::move(comparison);
    m_checkedAt = WriteLogTime();
    return true;
}

void KeyComparisonSession::Refresh(const CClockEditor& editor, UserPort& port) {
    if (!m_key)
        return;
    if (std::optional<KeyComparison> comparison = Compare(editor, port))
        m_comparison = std::move(comparison);
}

void KeyComparisonSession::Close() {
    m_key.reset();
    m_comparison.reset();
}

bool KeyComparisonSession::TakeOver(CClockEditor& editor, bool& cyclesChanged) const {
    if (!m_comparison)
        return false;
    ProjectState& state = editor.State();
    // Has to be worked out before CopyFrom below, after which the two would no longer differ.
    cyclesChanged = !(state.zyklen == m_comparison->keyZyklen);
    state.kanalName = m_comparison->keyNames;
    state.kanalNameGesetzt = m_comparison->keyNamesGesetzt;
    state.zyklen.CopyFrom(m_comparison->keyZyklen);
    editor.RestoreEntries(m_comparison->keyEntries);
    return true;
}

}  // namespace vorlan
