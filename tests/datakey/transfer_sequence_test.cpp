// The transfer sequence on the simulated adapter, with its worker thread.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "datakey/adapter_reset.h"
#include "datakey/sim/sim_adapter_library.h"
#include "datakey/transfer_sequence.h"
#include "fake_transfer_view.h"
#include "gated_library.h"
#include "recording_library.h"
#include "scratch_folder.h"
#include "support/scripted_user.h"
#include "test_images.h"

namespace vorlan {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Both the simulated adapter and the configured name use this, so the lookup succeeds unless a
// test changes one of them.
const std::string kName = "Vorlan USB Adapter";

TEST(TransferPicture, DependsOnAdapterKindAndMode) {
    // EXPECT_STREQ compares the characters; EXPECT_EQ on C strings would compare the pointers.
    // Each combination has a file of its own, so a swapped mode or flag shows up.
    EXPECT_STREQ(TransferSequence::PictureFile(TransferMode::Read, true), "Splash2.bmp");
    EXPECT_STREQ(TransferSequence::PictureFile(TransferMode::Write, true), "Splash4.bmp");
    EXPECT_STREQ(TransferSequence::PictureFile(TransferMode::Read, false), "Splash3.bmp");
    EXPECT_STREQ(TransferSequence::PictureFile(TransferMode::Write, false), "Splash5.bmp");
    EXPECT_STREQ(TransferSequence::ComparisonPictureFile(true), "Splash6.bmp");
    EXPECT_STREQ(TransferSequence::ComparisonPictureFile(false), "Splash7.bmp");
}

// Gives each test its own text file and key file. Text number N reads "TN", so an expected string
// such as "T13" tells which text was shown without depending on its wording. The key's content
// lives in a file, so a test can prepare it before it creates the library.
class TransferTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Binary mode keeps the "\r\n" line ends exactly as written.
        std::ofstream strings(folder / "STRINGS.TXT", std::ios::binary);
        strings << "[DBS]\r\n";
        for (int key = 1; key <= 24; ++key)
            strings << key << "=T" << key << "\r\n";
        // Text 100 lies outside the run of 1 to 24 and is needed for the failed read-back after a
        // write.
        strings << "100=T100\r\n";
        // Closing flushes the stream, so the file is complete before the texts are looked up in
        // it.
        strings.close();
        texts.SetIniFolder(folder.string() + "/");
        keyFile = (folder / "key.bin").string();
    }
    // The options follow the key file's path in the same string, each with a leading comma, as in
    // "key.bin,nack-page=3". EXPECT_TRUE is used because the ASSERT macros return without a value
    // and do not compile in a function that returns one.
    std::unique_ptr<SimAdapterLibrary> Sim(const std::string& options = "") {
        SimOptions parsed;
        std::string error;
        EXPECT_TRUE(ParseSimChoice(keyFile + options, parsed, error)) << error;
        return std::make_unique<SimAdapterLibrary>(parsed, kName);
    }
    void WriteKeyFile(const DataKeyImage& image) {
        // The temporary stream is closed at the end of this statement, so the file is complete on
        // return. Only the transferred part of the image is written, not the whole array.
        std::ofstream(keyFile, std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), kTransferBytes);
    }
    // This must stay before the reference below: members are initialised in the order of their
    // declaration, and folder binds to the path inside scratch.
    test::ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.Path();
    std::string keyFile;
    CVermischtes texts;
    test::FakeTransferView view;
};

TEST_F(TransferTest, WritesAndReadsBackAnImage) {
    const DataKeyImage image = test::RealImage();
    // The same library serves the write and the read, so the read gets what the write left on the
    // key.
    auto library = Sim();
    {
        // The inner block destroys the writing sequence before the reading one starts to use the
        // library.
        TransferSequence writing(*library, view, texts, {TransferMode::Write, kName, false});
        ASSERT_TRUE(writing.Initialise());
        EXPECT_EQ(view.Button(), "T2");
        // The view keeps a history, so this checks the order of the lamps and not just the last
        // state.
        EXPECT_THAT(view.Lamps(), ElementsAre(kLampsOff, kLampKeyPresent));
        ASSERT_TRUE(writing.StartWrite(image));
        writing.Wait();
        EXPECT_TRUE(writing.Outcome().Succeeded());
        // The worker may be done before the test looks: what the sequence guarantees is the
        // order of what it showed.
        EXPECT_THAT(view.Statuses(), ElementsAre("", "T13", "T9"));
        EXPECT_THAT(view.Lamps(),
                    ElementsAre(kLampsOff, kLampKeyPresent, kLampRunning, kLampKeyPresent));
        // From 0, a step for nearly every page of 32 bytes written (a page is 0.96 %), half the
        // bar when the last page is written and the full bar after the read-back.
        const std::vector<int> progress = view.Progress();
        EXPECT_EQ(progress.front(), 0);
        // The logged reads elsewhere in these tests ask for 1667 bytes, which is 52 pages of 32
        // and a last one of 3. These 53 pages share half the bar, so some neighbours fall on the
        // same percentage; the bound leaves room for that instead of fixing a number.
        EXPECT_GE(progress.size(), 45u);
        EXPECT_EQ(progress[progress.size() - 2], 50);
        EXPECT_EQ(progress.back(), 100);
        // The bar may stand still but must not move back.
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_TRUE(view.OkEnabled());
        EXPECT_TRUE(writing.LeaveOk());
    }
    // A fresh view starts with empty histories, so the lists below hold the read alone.
    test::FakeTransferView readView;
    TransferSequence reading(*library, readView, texts, {TransferMode::Read, kName, false});
    ASSERT_TRUE(reading.Initialise());
    EXPECT_EQ(readView.Button(), "T1");
    // A sequence set up for reading refuses to write, and the refusal shows no status: the list
    // below goes straight from "" to "T12".
    EXPECT_FALSE(reading.StartWrite(image));
    ASSERT_TRUE(reading.StartRead());
    reading.Wait();
    EXPECT_THAT(readView.Statuses(), ElementsAre("", "T12", "T10"));
    EXPECT_THAT(readView.Lamps(),
                ElementsAre(kLampsOff, kLampKeyPresent, kLampRunning, kLampKeyPresent));
    EXPECT_THAT(readView.Progress(), ElementsAre(0, 50, 100));  // two reads
    // The comparison stops at kTransferBytes because the rest of the image does not travel to the
    // key.
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + kTransferBytes, reading.Image().begin()));
    EXPECT_THAT(view.Messages(), IsEmpty());
    EXPECT_THAT(readView.Messages(), IsEmpty());
}

TEST_F(TransferTest, WhileRunningStartAndLeavingAreRefused) {
    auto sim = Sim();
    test::GatedLibrary library(*sim);
    TransferSequence sequence(library, view, texts, {TransferMode::Write, kName, false});
    ASSERT_TRUE(sequence.Initialise());
    // The gate closes after Initialise, whose own adapter calls have to get through, and before
    // the start, so that the transfer cannot finish while the refusals are checked.
    library.Close();
    ASSERT_TRUE(sequence.StartWrite(test::RealImage()));
    EXPECT_FALSE(sequence.StartWrite(test::RealImage()));
    // It starts at 1 so that a reset is visible: the refused LeaveCancel must leave it alone, and
    // the one that succeeds after the transfer sets it to 0.
    std::uint8_t astroListeFlag = 1;
    EXPECT_FALSE(sequence.LeaveOk());
    EXPECT_EQ(sequence.LeaveCancel(astroListeFlag), DialogEnd::Stay);
    EXPECT_EQ(sequence.LeaveEscape(), DialogEnd::Stay);
    EXPECT_EQ(astroListeFlag, 1);
    EXPECT_FALSE(sequence.Done());
    EXPECT_FALSE(view.OkEnabled());
    // What does nothing while the transfer runs does not look as if it did.
    EXPECT_FALSE(view.StartAndCancelEnabled());

    // The gate has to open before Wait, or the worker would stay held and Wait would not return.
    library.Open();
    sequence.Wait();
    EXPECT_FALSE(sequence.Busy());
    EXPECT_TRUE(view.OkEnabled());
    EXPECT_TRUE(view.StartAndCancelEnabled());
    EXPECT_EQ(sequence.LeaveCancel(astroListeFlag), DialogEnd::Rejected);
    EXPECT_EQ(astroListeFlag, 0);
    EXPECT_THAT(view.Messages(), IsEmpty());  // a write is not offered for import
}

// Cancel or Escape after a successful read asks whether to take the program read: Yes ends as
// OK does, No as the way chosen; before a read nothing is asked.
TEST_F(TransferTest, LeavingAfterAReadWithoutOkAsksWhetherToTakeTheProgram) {
    // The answers are handed to the view in advance, and questions is the number of messages
    // expected.
    struct Case {
        bool escape;
        bool read;
        std::deque<bool> answers;
        DialogEnd end;
        std::uint8_t astroListeFlag;
        std::size_t questions;
    };
    // Only LeaveCancel receives the flag, and it clears it only when the dialog really ends as
    // rejected. So Cancel with No gives 0, Escape with No leaves 1, and Yes leaves 1 either way.
    // The last row cancels without a read: no question, but the flag is cleared.
    const Case cases[] = {
        {false, true, {true}, DialogEnd::Accepted, 1, 1},
        {false, true, {false}, DialogEnd::Rejected, 0, 1},
        {true, true, {true}, DialogEnd::Accepted, 1, 1},
        {true, true, {false}, DialogEnd::Rejected, 1, 1},
        {false, false, {}, DialogEnd::Rejected, 0, 0},
    };
    // One key file is enough for all cases, since they only read it.
    WriteKeyFile(test::RealImage());
    for (const Case& c : cases) {
        auto library = Sim();
        test::FakeTransferView shown;
        shown.answers = c.answers;
        TransferSequence sequence(*library, shown, texts, {TransferMode::Read, kName, false});
        ASSERT_TRUE(sequence.Initialise());
        if (c.read) {
            ASSERT_TRUE(sequence.StartRead());
            sequence.Wait();
        }
        // Set anew for each case, because a cancelled case before it may have cleared its own.
        std::uint8_t astroListeFlag = 1;
        EXPECT_EQ(c.escape ? sequence.LeaveEscape() : sequence.LeaveCancel(astroListeFlag), c.end)
            << c.escape << c.read;
        EXPECT_EQ(astroListeFlag, c.astroListeFlag) << c.escape << c.read;
        EXPECT_EQ(shown.Messages().size(), c.questions) << c.escape << c.read;
        // front() on an empty vector is undefined, so the text is looked at only where a question
        // is expected.
        if (c.questions > 0) {
            EXPECT_EQ(shown.Messages().front(), "T23");
        }
    }
}

// A read is announced only when the image holds for the project's clock type: a blank key,
// another clock type and a wrong checksum end the read with the fault, OK disabled, the bar
// back at 0 and nothing to import.
TEST_F(TransferTest, AReadImageIsCheckedBeforeTheReadIsAnnounced) {
    const DataKeyImage image = test::RealImage();
    // Taken from the image itself, so the "sound" case matches whatever code BuildImage stores.
    const std::uint16_t code = ImageClockCode(image);
    DataKeyImage damaged = image;
    // Flipping one bit in the block with index 3 breaks its checksum, and the expected text "T15
    // 3" ends with that index.
    damaged[kRecordBlocks[3].offset] ^= 0x10;
    DataKeyImage blank{};
    blank.fill(0xFF);
    CUhrenList catalogue;
    // The catalogue knows only the project's clock in the "other clock" case. The image's code is
    // not in it, which is why the expected name can be built with an empty list.
    catalogue.Add(_uhrdata{"Tala 4", 0x6401});
    struct Case {
        const char* what;
        DataKeyImage onKey;
        std::uint16_t projectClock;
        std::string text;
    };
    const Case cases[] = {
        {"sound", image, code, "T10"},
        {"blank", blank, code, "T21"},
        {"other clock", image, 0x6401, "T14: " + ClockTypeName({}, code) + " (T24 Tala 4)"},
        {"checksum", damaged, code, "T15 3"},
    };
    for (const Case& c : cases) {
        WriteKeyFile(c.onKey);
        auto library = Sim();
        test::FakeTransferView shown;
        TransferSequence sequence(*library, shown, texts, {TransferMode::Read, kName, false});
        // The check has to be set up before the read starts, because its result decides the
        // outcome, the status and the final position of the bar.
        sequence.CheckReadsAgainst({c.projectClock, "Tala 4", catalogue});
        ASSERT_TRUE(sequence.Initialise());
        ASSERT_TRUE(sequence.StartRead());
        sequence.Wait();
        const bool sound = c.text == "T10";
        EXPECT_EQ(sequence.Outcome().Succeeded(), sound) << c.what;
        EXPECT_EQ(shown.Status(), c.text) << c.what;
        EXPECT_EQ(shown.OkEnabled(), sound) << c.what;
        EXPECT_EQ(shown.Progress().back(), sound ? 100 : 0) << c.what;
        // A fault is shown both as the status and as one message with the same text; a sound read
        // shows no message.
        EXPECT_EQ(shown.Messages(),
                  sound ? std::vector<std::string>{} : std::vector<std::string>{c.text})
            << c.what;
        if (sound) {
            EXPECT_TRUE(std::equal(image.begin(), image.begin() + kTransferBytes,
                                   sequence.Image().begin()));
        } else {
            // The whole image is compared here: the rejected bytes must not remain, not even in
            // part.
            EXPECT_EQ(sequence.Image(), EmptyImage()) << c.what;
        }
    }
}

TEST_F(TransferTest, InitialisationEndsWithAMessageWhenAdapterOrKeyIsMissing) {
    // A key file of 5000 bytes, which the simulated adapter does not accept as a key's content;
    // the last part of this test uses it.
    std::ofstream(folder / "big.bin", std::ios::binary) << std::string(5000, 'x');
    struct Case {
        std::string options;
        bool secondAdapter;
        bool goesOn;
        std::vector<std::string> messages;
        FtStatus status;
    };
    // No adapter of the configured name gives T3 and T4, more than one gives T5 and T6, and a key
    // that does not answer gives T7. With two adapters the status stays FT_OK: no call failed, the
    // choice was just not unique.
    const Case cases[] = {
        {",no-adapter", false, false, {"T3 <Vorlan USB Adapter>\nT4"}, FT_DEVICE_NOT_FOUND},
        {",name=Other", false, false, {"T3 <Vorlan USB Adapter>\nT4"}, FT_DEVICE_NOT_FOUND},
        {",two-adapters", false, false, {"T5 <Vorlan USB Adapter>\nT6"}, FT_OK},
        {",no-key", false, false, {"T7\n<00h>"}, FT_EEPROM_NOT_PRESENT},
        {",cs=3", false, false, {"T7\n<00h>"}, FT_EEPROM_NOT_PRESENT},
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

    // Built by hand because Sim() always puts keyFile into the options.
    SimOptions unreadable;
    unreadable.eepromPath = (folder / "big.bin").string();
    SimAdapterLibrary library(unreadable, kName);
    test::FakeTransferView shown;
    TransferSequence sequence(library, shown, texts, {TransferMode::Read, kName, false});
    EXPECT_FALSE(sequence.Initialise());
    // The message has "<0>" here where a key that does not answer has "<00h>", so the two failures
    // can be told apart.
    EXPECT_THAT(shown.Messages(), ElementsAre("T7\n<0>"));
    EXPECT_EQ(sequence.InitialisationStatus(), FT_DEVICE_NOT_OPENED);
}

TEST_F(TransferTest, AFailedTransferIsReportedAndNeverAnnouncedAsSuccess) {
    struct Case {
        std::string options;
        TransferMode mode;
        TransferOutcome::Kind kind;
        std::string status;
        std::string message;
    };
    // The same fault ends differently by mode: corrupt-read=7 fails the comparison after a write
    // (T19) but is a failed read in read mode (T20). The T19 message carries no status name, while
    // the refused page and the failed read add theirs in parentheses.
    const Case cases[] = {
        {",nack-page=3", TransferMode::Write, TransferOutcome::Kind::WriteFailed, "T18",
         "T18\n(FT_EEPROM_WRITE_FAILED)"},
        {",corrupt-write=1600", TransferMode::Write, TransferOutcome::Kind::VerifyFailed, "T19",
         "T19"},
        {",corrupt-read=7", TransferMode::Write, TransferOutcome::Kind::VerifyFailed, "T19", "T19"},
        {",corrupt-read=7", TransferMode::Read, TransferOutcome::Kind::ReadFailed, "T20",
         "T20\n(FT_EEPROM_READ_FAILED)"},
    };
    for (const Case& c : cases) {
        auto library = Sim(c.options);
        test::FakeTransferView shown;
        TransferSequence sequence(*library, shown, texts, {c.mode, kName, false});
        ASSERT_TRUE(sequence.Initialise()) << c.options;
        // Wait and the checks after it make sense only for a transfer that has started, hence the
        // ASSERT.
        ASSERT_TRUE(c.mode == TransferMode::Write ? sequence.StartWrite(test::RealImage())
                                                  : sequence.StartRead());
        sequence.Wait();
        EXPECT_EQ(sequence.Outcome().kind, c.kind) << c.options;
        EXPECT_EQ(shown.Status(), c.status) << c.options;
        EXPECT_THAT(shown.Messages(), ElementsAre(c.message)) << c.options;
        EXPECT_EQ(shown.ErrorIcons(), 1);
        EXPECT_FALSE(shown.OkEnabled()) << c.options;
        EXPECT_EQ(shown.Progress().back(), 0) << c.options;
        EXPECT_FALSE(sequence.LeaveOk()) << c.options;
        // A failed write keeps the image it was given, whereas a failed read leaves the empty one,
        // so no partly read program can be taken over.
        EXPECT_EQ(sequence.Image(),
                  c.mode == TransferMode::Read ? EmptyImage() : test::RealImage());
    }
}

// A key that was written but cannot be read back may hold part of a program: that is what the
// user hears, not that a key could not be read.
TEST_F(TransferTest, AWriteWhoseReadBackFailsSaysTheKeyMayHoldPartOfAProgram) {
    // Only Read is replaced; writes still reach the simulated key through the base class. The
    // pages are therefore written without a fault, and the first failure comes at the read-back.
    class UnreadableKey : public test::GatedLibrary {
      public:
        using GatedLibrary::GatedLibrary;
        FtStatus Read(AdapterHandle, const I2cRead&) override { return FT_IO_ERROR; }
    };
    auto sim = Sim();
    UnreadableKey library(*sim);
    TransferSequence sequence(library, view, texts, {TransferMode::Write, kName, false});
    // This succeeds although every Read fails, so initialisation must not come to depend on
    // reading the key.
    ASSERT_TRUE(sequence.Initialise());
    ASSERT_TRUE(sequence.StartWrite(test::RealImage()));
    sequence.Wait();
    EXPECT_EQ(sequence.Outcome().kind, TransferOutcome::Kind::ReadBackFailed);
    EXPECT_EQ(view.Status(), "T100");
    EXPECT_THAT(view.Messages(), ElementsAre("T100\n(FT_IO_ERROR)"));
    EXPECT_FALSE(view.OkEnabled());
}

TEST_F(TransferTest, SecondAdapterEndsEveryTransferWithTheEndLines) {
    test::RecordingLibrary library;
    // The wanted adapter is second in the list, so index 1 and location 101 in the log prove that
    // it was found by name and not taken as the first one.
    library.names = {"Other", kName};
    TransferSequence sequence(library, view, texts, {TransferMode::Read, kName, true});
    ASSERT_TRUE(sequence.Initialise());
    // The probe goes out with handle 0, since no device has been opened yet; OpenDevice of this
    // library would have given 7.
    EXPECT_EQ(library.log.back(), "Write h0 [A6] to=2 type=0 n=1 page=0x0");
    // Clearing drops the calls of Initialise, so the list below begins with the transfer.
    library.log.clear();
    ASSERT_TRUE(sequence.StartRead());
    sequence.Wait();
    // The complete list fixes the order: the start lines are set and the pin handle is closed
    // before OpenDevice, and the device is closed before the pins are opened again for the end
    // lines. One extra or missing call fails the test.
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
    test::ScriptedUser port;
    ResetAdapter(library, port, texts, kName, false);
    EXPECT_EQ(library.log.back(), "PinClose");
    // Positions are counted from the end because the log also holds the lookup calls and is not
    // cleared between the resets. The last four entries run from PinOpen to PinClose, with
    // PinWrite last but one.
    EXPECT_EQ(library.log[library.log.size() - 2], "PinWrite 82 0C 0F");
    EXPECT_EQ(library.log[library.log.size() - 4], "PinOpen 1");
    ResetAdapter(library, port, texts, kName, true);
    // These are the same bytes as the end lines after a transfer with the second adapter.
    EXPECT_EQ(library.log[library.log.size() - 2], "PinWrite 80 38 8F 82 00 0F 82 02 0F");
    ResetAdapter(library, port, texts, "Missing", true);
    // The list has a single entry, so the two resets before it must have shown no message. The
    // text is the one the transfer dialog uses for an adapter it cannot find.
    EXPECT_THAT(port.Messages(), ElementsAre("T3 <Missing>\nT4"));
}

}  // namespace
}  // namespace vorlan
