// The adapter check over the real USB stack: each fault of the hardware is named at its step,
// the program's adapter message carries the same finding, and vorlan-cli adapter check prints
// it for scripts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "../command_output.h"
#include "../fake_transfer_view.h"
#include "../scratch_folder.h"
#include "datakey/adapter_diagnosis.h"
#include "datakey/ftdi/ftdi_adapter_library.h"
#include "datakey/ftdi/libftdi_bus.h"
#include "datakey/transfer_sequence.h"
#include "support/scripted_user.h"
#include "usb_testbed.h"

namespace vorlan {
namespace {

using emulator::FtdiUsbDevice;
using emulator::MpsseChip;
using emulator::UsbAdapterConfig;
using emulator::UsbTestbed;
using ::testing::HasSubstr;

const std::string kName = "Vorlan USB Adapter";

UsbAdapterConfig Adapter(std::string name = kName) {
    UsbAdapterConfig config;
    config.adapter.description = std::move(name);
    config.adapter.chip = FtdiChip::FT232H;
    return config;
}

// Each step's text names the step's advice key, so that the findings show which advice came.
class AdapterCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(UsbTestbed::Mocked()) << "the test needs LD_PRELOAD=libumockdev-preload.so.0";
        std::ofstream strings(scratch.Path() / "STRINGS.TXT", std::ios::binary);
        strings << "[DBS]\r\n3=T3\r\n4=T4\r\n[USBCHECK]\r\n";
        for (int key = 10; key <= 38; ++key)
            strings << key << "=U" << key << " %s\r\n";
        strings.close();
        texts.SetIniFolder(scratch.Path().string() + "/");
    }
    void TearDown() override { UsbTestbed::Instance().Clear(); }

    test::ScratchFolder scratch;
    CVermischtes texts;
    FtdiAdapterLibrary library{std::make_unique<LibftdiBus>()};
    test::ScriptedUser port;
};

// The first step that fails names the fault, with its advice; the steps before it pass.
TEST_F(AdapterCheckTest, NamesTheCauseOfEachFault) {
    UsbAdapterConfig noKey = Adapter();
    noKey.adapter.keyPresent = false;
    UsbAdapterConfig locked = Adapter();
    locked.nodeAccessible = false;
    UsbAdapterConfig bound = Adapter();
    bound.kernelDriverBound = true;
    UsbAdapterConfig secondKey = Adapter();
    secondKey.adapter.keyChipSelect = 3;
    struct Case {
        const char* what;
        std::vector<UsbAdapterConfig> adapters;
        bool secondAdapter;
        // The first failing step, or nullptr when a key answers.
        const char* failed;
        std::string found;   // part of what the failing (or, without one, the driver) step found
        std::string advice;  // the failing step's advice key
    };
    const Case cases[] = {
        {"sound", {Adapter()}, false, nullptr, "U24", ""},
        {"kernel driver", {bound}, false, nullptr, "U23", ""},
        {"second adapter's key", {secondKey}, true, nullptr, "U24", ""},
        {"no adapter", {}, false, "devices", "U12", "U13"},
        {"no access", {locked}, false, "names", "plugdev", "U17"},
        {"another name", {Adapter("Dual RS232-HS")}, false, "configured", "Dual RS232-HS", "U20"},
        {"two", {Adapter(), Adapter()}, false, "configured", "2 x", "U22"},
        {"no key", {noKey}, false, "key", "U29 0xA0", "U30"},
        {"key of the other adapter kind", {secondKey}, false, "key", "U29 0xA0", "U30"},
    };
    for (const Case& c : cases) {
        for (const UsbAdapterConfig& config : c.adapters)
            UsbTestbed::Instance().Plug(config);
        // A library of its own for each case, as each operation of the program has.
        FtdiAdapterLibrary library(std::make_unique<LibftdiBus>());
        emulator::WithoutFileOverride asUser;
        const AdapterDiagnosis diagnosis =
            DiagnoseAdapter(library, port, texts, kName, c.secondAdapter);
        // Every step but the write test, which was not asked for.
        ASSERT_EQ(diagnosis.steps.size(), kDiagnosisStepIds.size() - 1) << c.what;
        for (std::size_t i = 0; i < diagnosis.steps.size(); ++i)
            EXPECT_EQ(static_cast<std::size_t>(diagnosis.steps[i].step), i) << c.what;
        const DiagnosisFinding* failed = diagnosis.FirstFailure();
        EXPECT_EQ(diagnosis.Ok(), c.failed == nullptr) << c.what;
        if (c.failed == nullptr) {
            EXPECT_EQ(failed, nullptr) << c.what;
            EXPECT_THAT(diagnosis.steps[static_cast<int>(DiagnosisStep::Driver)].found,
                        HasSubstr(c.found))
                << c.what;
        } else if (failed != nullptr) {
            EXPECT_STREQ(kDiagnosisStepIds[static_cast<std::size_t>(failed->step)], c.failed)
                << c.what;
            EXPECT_THAT(failed->found, HasSubstr(c.found)) << c.what;
            EXPECT_THAT(failed->advice, HasSubstr(c.advice)) << c.what;
        } else {
            ADD_FAILURE() << c.what << ": no step failed";
        }
        UsbTestbed::Instance().Clear();
    }
}

// The write test writes the key's own bytes back: a refused page and a byte that reads back
// wrong are named, a sound key keeps what it held.
TEST_F(AdapterCheckTest, TheWriteTestNamesARefusedPageAndAWrongByte) {
    UsbAdapterConfig refusedPage = Adapter();
    refusedPage.adapter.keyFaults.refusedPage = 5;
    UsbAdapterConfig weakByte = Adapter();
    weakByte.adapter.keyFaults.weakByte = 0x123;
    struct Case {
        const char* what;
        UsbAdapterConfig adapter;
        bool ok;
        std::string found;
    };
    const Case cases[] = {
        {"sound", Adapter(), true, "U35"},
        {"refused page", refusedPage, false, "U36 0x0A0 (FT_EEPROM_WRITE_FAILED"},
        {"wrong byte", weakByte, false, "U38 0x123"},
    };
    for (const Case& c : cases) {
        FtdiUsbDevice& device = UsbTestbed::Instance().Plug(c.adapter);
        device.Inspect([](MpsseChip& chip) { chip.Key()->Memory()[7] = 0x5A; });
        FtdiAdapterLibrary library(std::make_unique<LibftdiBus>());
        const AdapterDiagnosis diagnosis =
            DiagnoseAdapter(library, port, texts, kName, false, true);
        ASSERT_EQ(diagnosis.steps.size(), kDiagnosisStepIds.size()) << c.what;
        const DiagnosisFinding& write = diagnosis.steps.back();
        EXPECT_EQ(write.step, DiagnosisStep::Write) << c.what;
        EXPECT_EQ(write.ok, c.ok) << c.what;
        EXPECT_THAT(write.found, HasSubstr(c.found)) << c.what;
        EXPECT_EQ(write.advice.empty(), c.ok) << c.what;
        device.Inspect(
            [&](MpsseChip& chip) { EXPECT_EQ(chip.Key()->Memory()[7], 0x5A) << c.what; });
        UsbTestbed::Instance().Clear();
    }
}

// The devices step tells each adapter's bus place and chip kind.
TEST_F(AdapterCheckTest, ListsTheAdaptersWithTheirBusPlaceAndChip) {
    UsbAdapterConfig other = Adapter("Dual RS232-HS");
    other.adapter.chip = FtdiChip::FT2232D;
    UsbTestbed::Instance().Plug(other);
    UsbTestbed::Instance().Plug(Adapter());
    const AdapterDiagnosis diagnosis = DiagnoseAdapter(library, port, texts, kName, false);
    const std::string& devices = diagnosis.steps[static_cast<int>(DiagnosisStep::Devices)].found;
    EXPECT_THAT(devices, ::testing::MatchesRegex(
                             R"(.*[0-9]{3}:[0-9]{3} \(FT2232D\), .*[0-9]{3}:[0-9]{3} \(FT232H\))"));
    EXPECT_TRUE(diagnosis.Ok());
}

// The transfer dialog's message for an adapter it cannot find carries the same finding.
TEST_F(AdapterCheckTest, TheAdapterMessageCarriesTheFinding) {
    UsbAdapterConfig locked = Adapter();
    locked.nodeAccessible = false;
    UsbTestbed::Instance().Plug(locked);
    emulator::WithoutFileOverride asUser;
    test::FakeTransferView view;
    TransferSequence sequence(library, view, texts, {TransferMode::Read, kName, false});
    EXPECT_FALSE(sequence.Initialise());
    ASSERT_EQ(view.Messages().size(), 1u);
    EXPECT_THAT(view.Messages()[0], ::testing::StartsWith("T3 <" + kName + ">\nT4\n\n"));
    EXPECT_THAT(view.Messages()[0], HasSubstr("U17"));
}

using test::CliRun;

CliRun CheckOverUsb(const std::string& hostOptions) {
    const std::string command = std::string("env -u LD_PRELOAD ") + VORLAN_USB_HOST +
                                " --name 'Vorlan Key Adapter' " + hostOptions + " -- " +
                                VORLAN_DATA_DIR + "/vorlan-cli --data " + VORLAN_DATA_DIR +
                                " adapter check --json --adapter usb 2>/dev/null";
    return test::RunCommand(command);
}

// vorlan-cli adapter check --json: the seven steps in order, and status 0 only when a key
// answers.
TEST_F(AdapterCheckTest, TheCommandLineCheckPrintsTheStepsAsJson) {
    for (const auto& [host, status, failed] :
         {std::tuple{"", 0, ""}, std::tuple{"--no-key", 1, "key"},
          std::tuple{"--locked", 1, "names"}}) {
        const CliRun run = CheckOverUsb(host);
        EXPECT_EQ(run.status, status) << host << ": " << run.output;
        const nlohmann::json report = nlohmann::json::parse(run.output, nullptr, false);
        ASSERT_TRUE(report.is_object()) << run.output;
        EXPECT_EQ(report["ok"], status == 0) << host;
        ASSERT_EQ(report["steps"].size(), kDiagnosisStepIds.size() - 1) << host;
        std::string firstFailed;
        for (std::size_t i = 0; i + 1 < kDiagnosisStepIds.size(); ++i) {
            const nlohmann::json& step = report["steps"][i];
            EXPECT_EQ(step["step"], kDiagnosisStepIds[i]) << host;
            EXPECT_TRUE(step["found"].is_string() && step["advice"].is_string()) << host;
            if (firstFailed.empty() && !step["ok"].get<bool>())
                firstFailed = step["step"];
        }
        EXPECT_EQ(firstFailed, failed) << host;
    }
}

}  // namespace
}  // namespace vorlan
