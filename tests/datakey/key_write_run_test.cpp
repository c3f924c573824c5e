// A run of writes on the simulated adapter whose key is taken out and put in: three keys, the
// second of which fails, each logged.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "datakey/key_write_run.h"
#include "datakey/sim/sim_adapter_library.h"
#include "fake_transfer_view.h"
#include "gated_library.h"
#include "resources/file_io.h"
#include "scratch_folder.h"
#include "test_images.h"

namespace vorlan {
namespace {

const std::string kName = "Vorlan USB Adapter";
constexpr std::chrono::milliseconds kPoll(2);

// Refuses every page write while `failing` is set: a key that does not take the program.
class FailingKeys : public test::GatedLibrary {
  public:
    using GatedLibrary::GatedLibrary;
    std::atomic<bool> failing = false;
    FtStatus Write(AdapterHandle handle, const I2cWrite& request) override {
        if (failing.load() && request.type == I2cWriteType::Page)
            return FT_IO_ERROR;
        return GatedLibrary::Write(handle, request);
    }
};

class RecordingRunView : public KeyRunView {
  public:
    void OfferNextKey(bool offered) override {
        std::lock_guard lock(m_mutex);
        m_offered = offered;
    }
    bool Offered() const {
        std::lock_guard lock(m_mutex);
        return m_offered;
    }

  private:
    mutable std::mutex m_mutex;
    bool m_offered = false;
};

// Waits up to ten seconds for `done`; false when it never came.
template <typename Condition>
bool Eventually(Condition done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class KeyWriteRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ofstream(folder / "STRINGS.TXT", std::ios::binary)
            << "[DBS]\r\n9=Beschrieben\r\n18=Nicht beschrieben\r\n"
               "[SERIE]\r\n2=%d geprueft\r\n3=Schluessel %d einstecken\r\n"
               "4=Schluessel %d fehlgeschlagen. Weiter?\r\n"
               "[PROTOKOLL]\r\n2=geprueft\r\n";
        texts.SetIniFolder(folder.string() + "/");
        std::ofstream(KeyFile(), std::ios::binary).close();  // a blank key is plugged in
        SimOptions options;
        std::string error;
        ASSERT_TRUE(ParseSimChoice(KeyFile() + ",removable", options, error)) << error;
        sim = std::make_unique<SimAdapterLibrary>(options, kName);
        library = std::make_unique<FailingKeys>(*sim);
        sequence = std::make_unique<TransferSequence>(*library, view, texts, settings);
        run = std::make_unique<KeyWriteRun>(
            *sequence, *library, view, runView, texts, settings,
            WriteLogSettings{LogFile(), "Kopf", "/projekte/halle.cld", "Quin 4"}, kPoll);
        ASSERT_TRUE(sequence->Initialise());
    }
    void TearDown() override {
        run.reset();
        sequence.reset();
    }

    std::string KeyFile() const { return (folder / "key.bin").string(); }
    std::string LogFile() const { return (folder / "log.csv").string(); }
    std::string Read(const std::string& path) const {
        std::string bytes;
        ReadFileBytes(path, bytes);
        return bytes;
    }
    // The key written so far is taken out and kept as `keptAs`; then a blank one is put in.
    void SwapKey(const std::string& keptAs) {
        ASSERT_TRUE(run->Waiting());
        std::filesystem::rename(KeyFile(), folder / keptAs);
        ASSERT_TRUE(
            Eventually([&] { return !view.Lamps().empty() && view.Lamps().back() == kLampsOff; }));
        std::ofstream(KeyFile(), std::ios::binary).close();
    }
    bool Written(const std::string& file) const {
        return Read(file).substr(0, kTransferBytes) ==
               std::string(image.begin(), image.begin() + kTransferBytes);
    }

    test::ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.Path();
    CVermischtes texts;
    test::FakeTransferView view;
    RecordingRunView runView;
    TransferSettings settings{TransferMode::Write, kName, false};
    std::unique_ptr<SimAdapterLibrary> sim;
    std::unique_ptr<FailingKeys> library;
    std::unique_ptr<TransferSequence> sequence;
    std::unique_ptr<KeyWriteRun> run;
    const DataKeyImage image = test::RealImage();
};

TEST_F(KeyWriteRunTest, ThreeKeysOneFailingAreWrittenCountedAndLogged) {
    view.answers = {true};  // go on after the failed key
    ASSERT_TRUE(sequence->StartWrite(image));
    sequence->Wait();
    ASSERT_TRUE(Eventually([&] { return runView.Offered(); }));

    ASSERT_TRUE(run->StartNextKey());
    library->failing = true;
    SwapKey("key1.bin");
    ASSERT_TRUE(Eventually([&] { return view.Status() == "Schluessel 3 einstecken"; }));
    library->failing = false;
    SwapKey("key2.bin");
    ASSERT_TRUE(Eventually([&] { return view.Status() == "2 geprueft"; }));
    // The fake dialog runs the dialog's calls on the workers: the one that started the last
    // write has ended before the sequence is waited for.
    run->StopWaiting();
    sequence->Wait();

    EXPECT_TRUE(Written(folder / "key1.bin"));
    EXPECT_FALSE(Written(folder / "key2.bin"));
    EXPECT_TRUE(Written(KeyFile()));
    EXPECT_EQ(run->Verified(), 2);
    EXPECT_EQ(run->KeyNumber(), 3);
    EXPECT_EQ(run->FailedKeys(), std::vector<int>{2});
    EXPECT_TRUE(runView.Offered());
    const std::vector<std::string> messages = view.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Schluessel 2 fehlgeschlagen. Weiter?"),
              messages.end());

    const std::string log = Read(LogFile());
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08X", ImageChecksum(image));
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = log.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        lines.push_back(log.substr(start, end - start));
    ASSERT_EQ(lines.size(), 4u) << log;
    EXPECT_EQ(lines[0], "Kopf");
    const char* results[] = {"geprueft", "Nicht beschrieben", "geprueft"};
    for (int key = 1; key <= 3; ++key) {
        const std::string& line = lines[static_cast<std::size_t>(key)];
        // date and time;file;clock;key;result;checksum
        EXPECT_EQ(line.substr(19), ";/projekte/halle.cld;Quin 4;" + std::to_string(key) + ";" +
                                       results[key - 1] + ";" + crc)
            << line;
    }
}

// The run goes on after a failed key only when the user says so, and stops waiting on request.
TEST_F(KeyWriteRunTest, AfterAFailedKeyTheRunWaitsForTheUser) {
    view.answers = {false};
    ASSERT_TRUE(sequence->StartWrite(image));
    sequence->Wait();
    ASSERT_TRUE(Eventually([&] { return runView.Offered(); }));
    ASSERT_TRUE(run->StartNextKey());
    EXPECT_FALSE(runView.Offered());
    EXPECT_FALSE(run->StartNextKey());  // waiting already
    library->failing = true;
    SwapKey("key1.bin");
    ASSERT_TRUE(Eventually([&] {
        const std::vector<std::string> messages = view.Messages();
        return !messages.empty() && messages.back() == "Schluessel 2 fehlgeschlagen. Weiter?";
    }));
    EXPECT_FALSE(run->Waiting());
    run->StopWaiting();
    sequence->Wait();
    EXPECT_EQ(run->FailedKeys(), std::vector<int>{2});
    EXPECT_TRUE(runView.Offered());

    ASSERT_TRUE(run->StartNextKey());
    run->StopWaiting();
    EXPECT_FALSE(run->Waiting());
    EXPECT_TRUE(runView.Offered());
    EXPECT_EQ(run->Verified(), 1);
}

}  // namespace
}  // namespace vorlan
