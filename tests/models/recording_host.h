/*
 * Answers the view commands in place of the real window and dialogs, and keeps a log of what they
 * asked for. One object implements all three interfaces, so window updates, dialogs and key
 * transfers land in a single list in the order they happened. A test fills the answer fields
 * first, runs a command, then compares the log and whatever the command changed. Some calls, such
 * as the title, the window placement and yes/no questions, leave no entry in the log.
 */
#pragma once

// The main view's window and command dialogs for the view commands, without widgets.

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "datakey/datakey_image.h"
#include "models/key_transfer_commands.h"
#include "models/view_commands.h"

namespace vorlan::test {

// Records what the commands ask of the window and its dialogs, one word per call.
class RecordingHost : public ViewHost, public CommandDialogs, public TransferDialogPort {
  public:
    // Grows in call order and is not cleared here, so a test that looks at a second command has to
    // clear it itself.
    std::vector<std::string> calls;
    // Holds the title set last; setting it adds no word to `calls`.
    std::string title;
    bool placementStored = false;
    // What a key read hands back; empty means that the read brought nothing.
    std::optional<DataKeyImage> keyImage;
    // Returned as it stands, whatever `cycleEdit` did to the cycles.
    std::optional<bool> cycleAnswer;
    std::string clockChoice;  // the clock type "Neu" chooses; empty: the choice is cancelled
    // Changes the caller's cycles in place while the dialog is "open"; may stay unset.
    std::function<void(CZyklus&)> cycleEdit;
    // The channels of the last write request; a read leaves them as they were.
    WriteChannels written{};

    void SetDocumentTitle(const std::string& t) override { title = t; }
    void EditorCreated(CClockEditor&) override { calls.push_back("editor"); }
    void EditorDestroying() override { calls.push_back("editor gone"); }
    void EditorRowsChanged() override { calls.push_back("rows"); }
    void CommandStatesChanged() override { calls.push_back("states"); }
    void ArrangeControls() override { calls.push_back("arrange"); }
    void RelabelMenu() override { calls.push_back("relabel"); }
    void CreateStrips() override { calls.push_back("strips"); }
    void DestroyStrips() override { calls.push_back("strips gone"); }
    void ApplyChannelBoxes() override { calls.push_back("boxes"); }
    void RefreshYearStrip() override { calls.push_back("year"); }
    void RebuildWeekAndDayStrips() override { calls.push_back("week+day"); }
    void RepaintStrips() override { calls.push_back("repaint"); }
    bool ApplyWindowPlacement() override { return placementStored; }
    void ScrollToTop() override { calls.push_back("top"); }
    void ShowTableOnly() override { calls.push_back("table only"); }
    void NormalLayout() override { calls.push_back("normal"); }
    void ShowStatusNote(const std::string& text) override { calls.push_back("note " + text); }
    void ShowPassingNote(const std::string& text) override { calls.push_back("passing " + text); }
    // A null pointer closes the comparison, so it has to be tested before Identical() is called.
    void ShowKeyComparison(const KeyComparison* comparison) override {
        calls.push_back(comparison == nullptr     ? "comparison closed"
                        : comparison->Identical() ? "comparison identical"
                                                  : "comparison differs");
    }
    // `wizard` must be set before a command gets here, since calling an empty std::function throws
    // std::bad_function_call.
    int RunNewEntryWizard(CClockEditor& editor) override { return wizard(editor); }
    // Handing out this same object puts key transfers into the same log as the window calls.
    TransferDialogPort& Transfer() override { return *this; }
    // Any mode other than Read counts as a write: it stores the channels asked for and returns no
    // image.
    std::optional<DataKeyImage> RunTransferDialog(const TransferRequest& request) override {
        if (request.mode == TransferMode::Read) {
            calls.push_back("read key");
            return keyImage;
        }
        calls.push_back("write key");
        written = request.writeChannels;
        return std::nullopt;
    }
    void ShowMessage(const std::string& text, MessageIcon) override {
        calls.push_back("message " + text);
    }
    // Answers No to each question without logging it, so a test can't tell from `calls` that one
    // was asked.
    bool AskYesNo(const std::string&, MessageIcon) override { return false; }
    void Beep() override {}
    // The edit is applied before the answer is returned, so a test can pair changed cycles with a
    // refusal and see what the command does with them.
    std::optional<bool> EditCycles(CZyklus& zyklen) override {
        calls.push_back("cycles");
        if (cycleEdit)
            cycleEdit(zyklen);
        return cycleAnswer;
    }

    // Sets the name alone and leaves the family as it is, unlike SetClockType. A cancelled choice
    // changes nothing in the state.
    bool ChooseClockType(ProjectState& state) override {
        calls.push_back("clock type");
        if (clockChoice.empty())
            return false;
        state.uhrTypName = clockChoice;
        return true;
    }
    // The clock types the installation has, with their family.
    std::map<std::string, int> clockFamilies;
    // A type missing from `clockFamilies` yields an empty string.
    std::string ClockTypeForFile(const std::string& fileType) override {
        return clockFamilies.count(fileType) != 0 ? fileType : std::string();
    }
    // The attempt is logged even for an unknown name, which then returns false with the state
    // untouched.
    bool SetClockType(ProjectState& state, const std::string& name) override {
        calls.push_back("switch " + name);
        if (clockFamilies.count(name) == 0)
            return false;
        state.uhrTypName = name;
        state.modellFamilie = clockFamilies.at(name);
        return true;
    }
    // Folder and name are joined without a separator: "out/" and "plan.csv" are logged as "csv
    // out/plan.csv".
    std::optional<std::string> ChooseCsvFile(const std::string& folder,
                                             const std::string& name) override {
        calls.push_back("csv " + folder + name);
        return csvFile;
    }
    std::optional<ChannelCopy> ChooseChannelCopy(
        const std::vector<std::string>& channels) override {
        calls.push_back("copy channel dialog");
        // Kept so that a test can check which channel names the dialog was offered.
        channelChoices = channels;
        return channelCopy;
    }
    std::optional<HolidayTakeoverChoice> ChooseHolidayTakeover(
        const HolidayTakeoverSetup&) override {
        calls.push_back("holidays");
        return holidayChoice;
    }
    std::function<int(CClockEditor&)> wizard;
    std::optional<std::string> csvFile;      // the file the save dialog chooses; nothing: Cancel
    std::optional<ChannelCopy> channelCopy;  // the choice of "Kanal kopieren"; nothing: Cancel
    std::vector<std::string> channelChoices;
    std::optional<HolidayTakeoverChoice> holidayChoice;  // nothing: Abbrechen

    // Compares whole entries: Called("note") does not find "note Fertig".
    bool Called(const std::string& what) const {
        return std::find(calls.begin(), calls.end(), what) != calls.end();
    }
};

}  // namespace vorlan::test
