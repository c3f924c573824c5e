// Button 1 in write mode: the image of the compiled lists, the questions when records are left
// out or there are none, and nothing at all while a transfer runs.

#include "datakey/key_write_start.h"

#include <gtest/gtest.h>

#include "datakey/sim/sim_adapter_library.h"
#include "datakey_test_support.h"
#include "fake_transfer_view.h"
#include "gated_library.h"
#include "scratch_folder.h"

namespace vorlan {
namespace {

// Goes to both the simulated adapter and the transfer settings, so that the two agree on the name.
const std::string kName = "Vorlan USB Adapter";

// A project whose channel 1 holds `records` weekly switch records.
ProjectState StateWith(int records) {
    ProjectState state;
    state.uhrTypCode = 0x7D00 | 0x10;
    for (int i = 0; i < records; ++i) {
        _SCData entry;
        // One record per minute: record 125 is at 02:05. After 1440 records the hour wraps to 0
        // and times repeat.
        entry.uhrzeit = DateTime::TimeOnDayZero(i / 60 % 24, i % 60, 0);
        entry.tage[0] = 1;
        state.kanalListen[0].AddEntry(entry);
    }
    return state;
}

class KeyWriteStartTest : public ::testing::Test {
  protected:
    // Every adapter made here uses the same key file in the scratch folder. The sequence works on
    // the adapter by reference, so the caller must keep it alive longer than the sequence.
    std::unique_ptr<SimAdapterLibrary> Sim() {
        SimOptions options;
        options.eepromPath = scratch.File("key.bin");
        return std::make_unique<SimAdapterLibrary>(options, kName);
    }

    test::ScratchFolder scratch;
    test::TextFolder folder;
    test::FakeTransferView view;
    test::ScriptedUser port;
};

TEST_F(KeyWriteStartTest, AsksWhenRecordsAreLeftOutOrNoneAreThereAndWritesNothingAfterNo) {
    // The answers are handed to the scripted user in order; question is only the beginning of the
    // expected text and stays empty where none is asked.
    struct Case {
        int records;
        std::deque<bool> answers;
        bool started;
        std::size_t questions;
        std::string question;
    };
    // A project of exactly this size must be written without a question; five records more must be
    // reported as 5.
    const int capacity = SlotCapacity(false);
    const Case cases[] = {
        {capacity, {}, true, 0, ""},
        {capacity + 5, {false}, false, 1, "5 Schaltbefehle"},
        {capacity + 5, {true}, true, 1, "5 Schaltbefehle"},
        {0, {false}, false, 1, "Der Schluessel wird leer geschrieben"},
        {0, {true}, true, 1, "Der Schluessel wird leer geschrieben"},
    };
    for (const Case& c : cases) {
        auto library = Sim();
        TransferSequence sequence(*library, view, folder.texts,
                                  {TransferMode::Write, kName, false});
        ASSERT_TRUE(sequence.Initialise());
        ProjectState state = StateWith(c.records);
        // The port is shared by all cases, so messages of the previous one have to go before
        // counting.
        port.shown.clear();
        port.answers = c.answers;
        EXPECT_EQ(StartKeyWrite(sequence, state, {true, true, true, true}, folder.texts, port),
                  c.started)
            << c.records;
        ASSERT_EQ(port.shown.size(), c.questions) << c.records;
        if (c.questions > 0) {
            EXPECT_EQ(port.shown[0].text.find(c.question), 0u) << port.shown[0].text;
            // Both questions would overwrite the key's program: No is their default.
            EXPECT_TRUE(port.shown[0].destructive) << port.shown[0].text;
        }
        // The write goes on in the background and may already have ended here, so either state
        // proves a start. After a No neither may hold.
        EXPECT_EQ(sequence.Running() || sequence.Done(), c.started) << c.records;
        sequence.Wait();
        if (c.started) {
            // Where five records are too many, the expected image is built from the same oversized
            // list, so both sides leave out the same ones.
            EXPECT_EQ(sequence.Image(), BuildImage(state, {true, true, true, true}).image);
        }
    }
}

TEST_F(KeyWriteStartTest, ASecondStartWhileWritingBuildsAndAsksNothing) {
    auto sim = Sim();
    test::GatedLibrary library(*sim);
    TransferSequence sequence(library, view, folder.texts, {TransferMode::Write, kName, false});
    ASSERT_TRUE(sequence.Initialise());
    // Closed only after Initialise, which needs the adapter; from here on the first write is held
    // back and is still running at the second start.
    library.Close();
    ProjectState first = StateWith(3);
    ASSERT_TRUE(StartKeyWrite(sequence, first, {true, true, true, true}, folder.texts, port));

    // One record too many would raise the question if the second start got that far, so the empty
    // message list shows that the running transfer is noticed first.
    ProjectState second = StateWith(SlotCapacity(false) + 1);
    second.astroListeFlag = 1;
    EXPECT_FALSE(StartKeyWrite(sequence, second, {true, true, true, true}, folder.texts, port));
    EXPECT_TRUE(port.shown.empty());
    EXPECT_EQ(second.astroListeFlag, 1);  // no image was built from it
    // Must come before Wait, which would otherwise wait for a write that cannot go on.
    library.Open();
    sequence.Wait();
    EXPECT_EQ(sequence.Image(), BuildImage(first, {true, true, true, true}).image);
}

}  // namespace
}  // namespace vorlan
