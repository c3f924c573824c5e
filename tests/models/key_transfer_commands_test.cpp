// The two key commands of the main view over a scripted transfer dialog.

#include "models/key_transfer_commands.h"

#include <gtest/gtest.h>

#include "datakey/image_layout.h"
#include "editor_fixture.h"
#include "project/channel_lists.h"

namespace vorlan::test {
namespace {

// Answers the dialog from its script and records how it was opened, with the number of
// compiled records per channel at that moment.
class ScriptedTransferDialog : public TransferDialogPort, public ScriptedUser {
  public:
    // Only a reference to the state is kept, so the counts are read when the dialog opens and the
    // state has to outlive the dialog.
    explicit ScriptedTransferDialog(const ProjectState& state) : m_state(state) {}

    std::optional<DataKeyImage> RunTransferDialog(const TransferRequest& request) override {
        requests.push_back(request);
        // The lists are counted during the call, before the answer goes back. A command that
        // compiled them only after opening the dialog would show up here as zeros or old counts.
        std::array<std::size_t, kChannels> counts{};
        for (std::size_t k = 0; k < kChannels; ++k)
            counts[k] = m_state.kanalListen[k].Count();
        compiledAtOpen.push_back(counts);
        return answer;
    }

    // Left unset, it stands for a dialog ended with Cancel.
    std::optional<DataKeyImage> answer;
    std::vector<TransferRequest> requests;
    // Grows in step with requests, so the same index in both describes one opening.
    std::vector<std::array<std::size_t, kChannels>> compiledAtOpen;

  private:
    const ProjectState& m_state;
};

struct KeyCommandBench : EditorBench {
    KeyCommandBench() : EditorBench(familie::kQuin, 4) {
        // The file is written anew with its old content in front, so the bench's other texts stay
        // and only the [DBS] section is added.
        folder.Write("INI/STRINGS.TXT",
                     TempFolder::Read(folder / "INI/STRINGS.TXT") +
                         "\n[DBS]\n11=Nur in ein leeres Projekt\n14=Falscher Uhrentyp\n");
        state.uhrTypCode = 0x1910;
    }

    CClockEditor& Editor() { return *editor; }

    // The image a key written from these entries holds.
    DataKeyImage KeyOf(std::initializer_list<m_felder> entries) {
        // A second bench plays the project that wrote the key, so the project under test gets
        // neither entries nor channel lists. It takes over the clock type code to make the image
        // belong to the same clock.
        EditorBench writer(familie::kQuin, 4);
        writer.state.uhrTypCode = state.uhrTypCode;
        writer.With(entries);
        // The lists have to be compiled into the state first, because the image is built from the
        // state and not from the entries.
        BuildChannelLists(writer.editor->Entries(), writer.state);
        return BuildImage(writer.state, writer.editor->WriteBoxes()).image;
    }

    // The base class is constructed before this member, so the state it binds to already exists.
    ScriptedTransferDialog dialog{state};
};

TEST(KeyTransferCommandsTest, ReadIntoAProjectWithEntriesOnlyTellsWhy) {
    // With every write box cleared the entry uses no places, but it is there all the same.
    for (const bool boxesCleared : {false, true}) {
        SCOPED_TRACE(boxesCleared ? "write boxes cleared" : "write boxes set");
        KeyCommandBench bench;
        ASSERT_TRUE(bench.Editor().AddEntryRow(Weekly(modus::kSwitch, {0}, {0})));
        for (int k = 0; k < kChannels && boxesCleared; ++k)
            bench.Editor().SetWriteBox(k, false);
        // One entry on one channel takes one place, and none once its write box is cleared. A
        // command that judged by the places would take the second project for empty.
        EXPECT_EQ(bench.state.belegtePlaetze, boxesCleared ? 0 : 1);
        // An answer is ready, so a dialog opened by mistake would deliver an image and the checks
        // below would notice.
        bench.dialog.answer = bench.KeyOf({Weekly(modus::kSwitch, {1}, {2})});

        EXPECT_FALSE(ReadKeyCommand(bench.editor.get(), bench.dialog));
        EXPECT_TRUE(bench.dialog.requests.empty());
        ASSERT_EQ(bench.dialog.shown.size(), 1u);
        EXPECT_EQ(bench.dialog.shown[0].text, "Nur in ein leeres Projekt");
        EXPECT_EQ(bench.dialog.shown[0].icon, MessageIcon::Warning);
        EXPECT_EQ(bench.Editor().RowCount(), 1);
    }
}

TEST(KeyTransferCommandsTest, ReadImportsOnlyWhatTheDialogEndedWithOk) {
    // The first entry covers two channels and the second switches off. Records are kept per
    // channel, so the import has to join those of channels 0 and 2 again to return two rows and
    // not three.
    const std::vector<m_felder> onKey = {Weekly(modus::kSwitch, {0, 2}, {0, 1}, 6, 30),
                                         Weekly(modus::kSwitch, {3}, kAllDays, 22, 0, false)};
    {
        SCOPED_TRACE("cancelled");
        KeyCommandBench bench;
        // The script holds no answer, so the dialog opens once, returns nothing, and no row is
        // added.
        EXPECT_FALSE(ReadKeyCommand(bench.editor.get(), bench.dialog));
        ASSERT_EQ(bench.dialog.requests.size(), 1u);
        EXPECT_EQ(bench.dialog.requests[0].mode, TransferMode::Read);
        EXPECT_EQ(bench.Editor().RowCount(), 0);
    }
    {
        SCOPED_TRACE("read");
        KeyCommandBench bench;
        bench.dialog.answer = bench.KeyOf({onKey[0], onKey[1]});
        EXPECT_TRUE(ReadKeyCommand(bench.editor.get(), bench.dialog));
        ASSERT_EQ(bench.Editor().RowCount(), 2);
        for (std::size_t i = 0; i < onKey.size(); ++i) {
            const m_felder& back = bench.Editor().Entries()[i];
            EXPECT_EQ(back.kanal, onKey[i].kanal) << i;
            EXPECT_EQ(back.tage, onKey[i].tage) << i;
            EXPECT_EQ(back.schaltzustand, onKey[i].schaltzustand) << i;
            EXPECT_EQ(back.uhrzeit.Hour(), onKey[i].uhrzeit.Hour()) << i;
            EXPECT_EQ(back.uhrzeit.Minute(), onKey[i].uhrzeit.Minute()) << i;
        }
        EXPECT_TRUE(bench.dialog.shown.empty());
    }
}

TEST(KeyTransferCommandsTest, AnImageTheImportRefusesAddsNothing) {
    KeyCommandBench bench;
    DataKeyImage image = bench.KeyOf({Weekly(modus::kSwitch, {0}, {0})});
    // Flipping one bit at the start of the first record block is enough to make the image fail its
    // check.
    image[kRecordBlocks[0].offset] ^= 0x01;  // a block checksum no longer matches
    bench.dialog.answer = image;
    EXPECT_FALSE(ReadKeyCommand(bench.editor.get(), bench.dialog));
    EXPECT_EQ(bench.Editor().RowCount(), 0);
    // The refusal is told through the editor's port, not through the dialog that delivered the
    // image.
    EXPECT_EQ(bench.port.shown.size(), 1u);
}

TEST(KeyTransferCommandsTest, WriteCompilesTheEntriesAndPassesTheWriteBoxes) {
    KeyCommandBench bench;
    ASSERT_TRUE(bench.Editor().AddEntryRow(Weekly(modus::kSwitch, {0, 3}, {0})));
    ASSERT_TRUE(bench.Editor().AddEntryRow(Weekly(modus::kSwitch, {3}, {1})));
    // The cleared channel has no entries, so the box shows up in the request without changing the
    // counts.
    bench.Editor().SetWriteBox(1, false);

    WriteKeyCommand(bench.editor.get(), bench.dialog);
    ASSERT_EQ(bench.dialog.requests.size(), 1u);
    EXPECT_EQ(bench.dialog.requests[0].mode, TransferMode::Write);
    EXPECT_EQ(bench.dialog.requests[0].writeChannels, (WriteChannels{true, false, true, true}));
    // Channel 0 holds one record, and channel 3 holds two, one from each entry. As the counts date
    // from the opening, they also prove that the lists were compiled before it.
    EXPECT_EQ(bench.dialog.compiledAtOpen[0], (std::array<std::size_t, kChannels>{1, 0, 0, 2}));
}

}  // namespace
}  // namespace vorlan::test
