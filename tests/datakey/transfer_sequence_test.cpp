// The transfer sequence on the simulated adapter, with its worker thread.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "datakey/adapter_reset.h"
#include "datakey/progress_tick.h"
#include "datakey/sim/sim_adapter_library.h"
#include "datakey/transfer_sequence.h"
#include "fake_transfer_view.h"
#include "fake_user_port.h"
#include "gated_library.h"
#include "recording_library.h"
#include "scratch_folder.h"
#include "test_images.h"

namespace vorlan {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kName = "Vorlan USB Adapter";

TEST(ProgressTick, RunsInRoundsUntilDoneThenToTheEnd) {
    struct Case {
        int tick;
        bool done;
        TickStep expected;
    };
    const Case cases[] = {
        {0, false, {1, true, false}},      {99, false, {100, true, false}},
        {100, false, {101, false, false}}, {101, false, {0, false, false}},
        {50, true, {51, true, false}},     {99, true, {100, true, false}},
        {100, true, {100, false, true}},   {101, true, {1, true, false}},
    };
    for (const Case& c : cases) {
        const TickStep step = NextTick(c.tick, c.done);
        EXPECT_EQ(step.tickCount, c.expected.tickCount) << c.tick << " " << c.done;
        EXPECT_EQ(step.stepBar, c.expected.stepBar) << c.tick << " " << c.done;
        EXPECT_EQ(step.finish, c.expected.finish) << c.tick << " " << c.done;
    }
}

TEST(ProgressTick, AccessEndingAt101StartsTheCountAgain) {
    int tick = 0;
    for (int i = 0; i < 101; ++i)
        tick = NextTick(tick, false).tickCount;
    ASSERT_EQ(tick, 101);
    int ticksToFinish = 0;
    TickStep step{tick, false, false};
    while (!step.finish) {
        step = NextTick(step.tickCount, true);
        ++ticksToFinish;
    }
    EXPECT_EQ(ticksToFinish, 101);  // 0, then 1..100, then the finish
}

TEST(TransferPicture, DependsOnAdapterKindAndMode) {
    EXPECT_STREQ(TransferSequence::PictureFile(TransferMode::Read, true), "Splash2.bmp");
    EXPECT_STREQ(TransferSequence::PictureFile(TransferMode::Write, true), "Splash4.bmp");
    EXPECT_STREQ(TransferSequence::PictureFile(TransferMode::Read, false), "Splash3.bmp");
    EXPECT_STREQ(TransferSequence::PictureFile(TransferMode::Write, false), "Splash5.bmp");
}

class TransferTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ofstream strings(folder / "STRINGS.TXT", std::ios::binary);
        strings << "[DBS]\r\n";
        for (int key = 1; key <= 20; ++key)
            strings << key << "=T" << key << "\r\n";
        strings.close();
        texts.SetIniFolder(folder.string() + "/");
        keyFile = (folder / "key.bin").string();
    }
    std::unique_ptr<SimAdapterLibrary> Sim(const std::string& options = "") {
        SimOptions parsed;
        std::string error;
        EXPECT_TRUE(ParseSimChoice(keyFile + options, parsed, error)) << error;
        return std::make_unique<SimAdapterLibrary>(parsed, kName);
    }
    // Ticks the timer until the end is announced; the number of ticks.
    int TickToTheEnd(TransferSequence& sequence, test::FakeTransferView& shown) {
        sequence.Wait();
        int ticks = 0;
        while (shown.TimerRunning() && ticks < 1000) {
            sequence.OnTick();
            ++ticks;
        }
        return ticks;
    }

    test::ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.Path();
    std::string keyFile;
    CVermischtes texts;
    test::FakeTransferView view;
};

TEST_F(TransferTest, WritesAndReadsBackAnImage) {
    const DataKeyImage image = test::RealImage();
    auto library = Sim();
    {
        TransferSequence writing(*library, view, texts, {TransferMode::Write, kName, false});
        ASSERT_TRUE(writing.Initialise());
        EXPECT_EQ(view.Button(), "T2");
        EXPECT_THAT(view.Lamps(), ElementsAre(kLampsOff, kLampKeyPresent));
        ASSERT_TRUE(writing.StartWrite(image));
        EXPECT_EQ(view.Status(), "T13");
        EXPECT_EQ(view.Lamps().back(), kLampRunning);
        EXPECT_TRUE(view.TimerRunning());
        EXPECT_EQ(TickToTheEnd(writing, view), 101);
        EXPECT_TRUE(writing.Outcome().Succeeded());
        EXPECT_EQ(view.Status(), "T9");
        EXPECT_EQ(view.Lamps().back(), kLampKeyPresent);
        EXPECT_TRUE(view.OkEnabled());
        EXPECT_TRUE(writing.LeaveOk());
    }
    test::FakeTransferView readView;
    TransferSequence reading(*library, readView, texts, {TransferMode::Read, kName, false});
    ASSERT_TRUE(reading.Initialise());
    EXPECT_EQ(readView.Button(), "T1");
    EXPECT_FALSE(reading.StartWrite(image));
    ASSERT_TRUE(reading.StartRead());
    EXPECT_EQ(readView.Status(), "T12");
    TickToTheEnd(reading, readView);
    EXPECT_EQ(readView.Status(), "T10");
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + kTransferBytes, reading.Image().begin()));
    EXPECT_THAT(view.Messages(), IsEmpty());
    EXPECT_THAT(readView.Messages(), IsEmpty());
}

TEST_F(TransferTest, WhileRunningStartAndLeavingAreRefused) {
    auto sim = Sim();
    test::GatedLibrary library(*sim);
    TransferSequence sequence(library, view, texts, {TransferMode::Write, kName, false});
    ASSERT_TRUE(sequence.Initialise());
    library.Close();
    ASSERT_TRUE(sequence.StartWrite(test::RealImage()));
    EXPECT_FALSE(sequence.StartWrite(test::RealImage()));
    std::uint8_t astroListeFlag = 1;
    EXPECT_FALSE(sequence.LeaveOk());
    EXPECT_FALSE(sequence.LeaveCancel(astroListeFlag));
    EXPECT_FALSE(sequence.LeaveEscape());
    EXPECT_EQ(astroListeFlag, 1);
    for (int i = 0; i < 150; ++i)
        sequence.OnTick();
    EXPECT_EQ(view.Steps(), 100 + 48);  // 100 steps, two ticks without (to 101, to 0), 48 more
    EXPECT_TRUE(view.TimerRunning());
    EXPECT_FALSE(sequence.Done());

    library.Open();
    TickToTheEnd(sequence, view);
    EXPECT_FALSE(sequence.Running());
    EXPECT_TRUE(sequence.LeaveCancel(astroListeFlag));
    EXPECT_EQ(astroListeFlag, 0);
}

TEST_F(TransferTest, InitialisationEndsWithAMessageWhenAdapterOrKeyIsMissing) {
    std::ofstream(folder / "big.bin", std::ios::binary) << std::string(5000, 'x');
    struct Case {
        std::string options;
        bool secondAdapter;
        bool goesOn;
        std::vector<std::string> messages;
        FtStatus status;
    };
    const Case cases[] = {
        {",no-adapter", false, false, {"T3 <Vorlan USB Adapter>\nT4"}, FT_DEVICE_NOT_FOUND},
        {",name=Other", false, false, {"T3 <Vorlan USB Adapter>\nT4"}, FT_DEVICE_NOT_FOUND},
        {",two-adapters", false, false, {"T5 <Vorlan USB Adapter>\nT6"}, FT_OK},
        {",no-key", false, false, {"T7 <00h>"}, FT_EEPROM_NOT_PRESENT},
        {",cs=3", false, false, {"T7 <00h>"}, FT_EEPROM_NOT_PRESENT},
        // The second adapter's key is not probed on an open device; the dialog goes on.
        {",no-key", true, true, {}, FT_OK},
    };
    for (const Case& c : cases) {
        auto library = Sim(c.options);
        test::FakeTransferView shown;
        TransferSequence sequence(*library, shown, texts,
                                  {TransferMode::Read, kName, c.secondAdapter});
        EXPECT_EQ(sequence.Initialise(), c.goesOn) << c.options;
        EXPECT_EQ(shown.Messages(), c.messages) << c.options;
        EXPECT_EQ(sequence.InitialisationStatus(), c.status) << c.options;
    }

    SimOptions unreadable;
    unreadable.eepromPath = (folder / "big.bin").string();
    SimAdapterLibrary library(unreadable, kName);
    test::FakeTransferView shown;
    TransferSequence sequence(library, shown, texts, {TransferMode::Read, kName, false});
    EXPECT_FALSE(sequence.Initialise());
    EXPECT_THAT(shown.Messages(), ElementsAre("T7 <0>"));
    EXPECT_EQ(sequence.InitialisationStatus(), FT_DEVICE_NOT_OPENED);
}

TEST_F(TransferTest, AFailedTransferIsReportedAndNeverAnnouncedAsSuccess) {
    struct Case {
        std::string options;
        TransferMode mode;
        TransferOutcome::Kind kind;
        std::string text;
    };
    const Case cases[] = {
        {",nack-page=3", TransferMode::Write, TransferOutcome::Kind::WriteFailed,
         "T18 (FT_EEPROM_WRITE_FAILED)"},
        {",corrupt-write=1600", TransferMode::Write, TransferOutcome::Kind::VerifyFailed, "T19"},
        {",corrupt-read=7", TransferMode::Write, TransferOutcome::Kind::VerifyFailed, "T19"},
        {",corrupt-read=7", TransferMode::Read, TransferOutcome::Kind::ReadFailed,
         "T20 (FT_EEPROM_READ_FAILED)"},
    };
    for (const Case& c : cases) {
        auto library = Sim(c.options);
        test::FakeTransferView shown;
        TransferSequence sequence(*library, shown, texts, {c.mode, kName, false});
        ASSERT_TRUE(sequence.Initialise()) << c.options;
        ASSERT_TRUE(c.mode == TransferMode::Write ? sequence.StartWrite(test::RealImage())
                                                  : sequence.StartRead());
        TickToTheEnd(sequence, shown);
        EXPECT_EQ(sequence.Outcome().kind, c.kind) << c.options;
        EXPECT_EQ(shown.Status(), c.text) << c.options;
        EXPECT_THAT(shown.Messages(), ElementsAre(c.text)) << c.options;
        EXPECT_EQ(shown.ErrorIcons(), 1);
        EXPECT_FALSE(shown.OkEnabled()) << c.options;
        EXPECT_FALSE(sequence.LeaveOk()) << c.options;
        EXPECT_EQ(sequence.Image(),
                  c.mode == TransferMode::Read ? EmptyImage() : test::RealImage());
    }
}

TEST_F(TransferTest, SecondAdapterEndsEveryTransferWithTheEndLines) {
    test::RecordingLibrary library;
    library.names = {"Other", kName};
    TransferSequence sequence(library, view, texts, {TransferMode::Read, kName, true});
    ASSERT_TRUE(sequence.Initialise());
    EXPECT_EQ(library.log.back(), "Write h0 [A6] to=2 type=0 n=1 page=0x0");
    library.log.clear();
    ASSERT_TRUE(sequence.StartRead());
    sequence.Wait();
    EXPECT_THAT(
        library.log,
        ElementsAre("PinOpen 1", "PinSetBitMode 00 02", "PinWrite 80 38 8F 82 0D 0F", "PinClose",
                    "GetDeviceNameLocation 1", "OpenDevice Vorlan USB Adapter 101", "SetClock 30",
                    "PrepareBus 1", "Read h7 [A7 00 00] to=20 n=1667",
                    "Read h7 [A7 00 00] to=20 n=1667", "CloseDevice h7", "PinOpen 1",
                    "PinSetBitMode 00 02", "PinWrite 80 38 8F 82 00 0F 82 02 0F", "PinClose"));
}

TEST_F(TransferTest, ResetAdapterSetsTheLinesOfTheAdapterKind) {
    test::RecordingLibrary library;
    library.names = {"Other", kName};
    test::FakeUserPort port;
    ResetAdapter(library, port, texts, kName, false);
    EXPECT_EQ(library.log.back(), "PinClose");
    EXPECT_EQ(library.log[library.log.size() - 2], "PinWrite 82 0C 0F");
    EXPECT_EQ(library.log[library.log.size() - 4], "PinOpen 1");
    ResetAdapter(library, port, texts, kName, true);
    EXPECT_EQ(library.log[library.log.size() - 2], "PinWrite 80 38 8F 82 00 0F 82 02 0F");
    ResetAdapter(library, port, texts, "Missing", true);
    EXPECT_THAT(port.Messages(), ElementsAre("T3 <Missing>\nT4"));
}

}  // namespace
}  // namespace vorlan
