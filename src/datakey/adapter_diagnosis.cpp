/*
 * Checks the chain from the USB stack to the key in one pass of a Walk object, whose steps append
 * their findings in DiagnosisStep order. CheckDevices fills m_devices, which the later steps read;
 * CheckConfigured picks the one entry with the wanted name, and CheckKey opens the adapter by that
 * index. Where a failure makes later steps pointless, Unchecked fills in their findings, so the
 * list still has one entry per step. The functions at the end turn the list into a verdict, a
 * title or a note.
 */
#include "datakey/adapter_diagnosis.h"

#include <algorithm>
#include <cstdio>

#include "datakey/i2c_memory.h"
#include "datakey/image_layout.h"
#include "datakey/text_format.h"
#include "datakey/usb_adapter.h"

namespace vorlan {

namespace {

constexpr const char* kSection = "USBCHECK";
constexpr std::uint8_t kDeviceAddressBase = 0xA0;

// One device as the check saw it.
struct SeenDevice {
    // Empty when the backend could not describe the device; the walk goes on without it, and Place
    // and the driver step fall back to other texts.
    std::optional<AdapterDeviceFacts> facts;
    bool readable = false;
    std::string name;   // when readable
    std::string error;  // when not
};

// Serves a single Run: the devices and findings pile up in the members, and Run moves the findings
// out when it returns.
class Walk {
  public:
    Walk(AdapterLibrary& library, UserPort& port, const CVermischtes& texts)
        : m_library(library), m_port(port), m_texts(texts) {}

    AdapterDiagnosis Run(const std::string& deviceName, bool adapterVariante, bool writeTest);

  private:
    std::string Text(const char* key) const { return m_texts.GetString(kSection, key); }
    // The text with its "%s" replaced by `value`; the texts come from files, so they are
    // never used as format strings.
    std::string Fill(const char* key, const std::string& value) const;
    std::string Detail(FtStatus status) const;
    std::string Place(std::size_t index) const;
    void Add(DiagnosisStep step, bool ok, std::string found, std::string advice = {}) {
        m_diagnosis.steps.push_back({step, ok, std::move(found), std::move(advice)});
    }
    // The steps from `first` on cannot be checked; the write step only when asked for.
    void Unchecked(DiagnosisStep first, bool writeTest);
    bool CheckDevices();
    void CheckNames();
    // The index of the one adapter with the name, or nothing (the step failed).
    std::optional<std::uint32_t> CheckConfigured(const std::string& deviceName);
    void CheckKey(std::uint32_t index, bool adapterVariante, bool writeTest);
    // Reads the key, writes the same bytes back and reads them again.
    void CheckWrite(CI2c& i2c);

    AdapterLibrary& m_library;
    UserPort& m_port;
    const CVermischtes& m_texts;
    // Position i is the library's device index i, so a match found here can be used to open the
    // adapter.
    std::vector<SeenDevice> m_devices;
    AdapterDiagnosis m_diagnosis;
};

// Replaces the first "%s" only. A text without one gets the value appended after a space, so the
// value is still shown; an empty text gives the value alone.
std::string Walk::Fill(const char* key, const std::string& value) const {
    std::string text = Text(key);
    const std::size_t at = text.find("%s");
    if (at == std::string::npos)
        return text + (text.empty() ? "" : " ") + value;
    return text.replace(at, 2, value);
}

// Call it directly after the failed call: the library's text may carry the detail of its last
// failure, which another call could replace.
std::string Walk::Detail(FtStatus status) const {
    std::string detail;
    m_library.GetErrorText("EN", status, detail);
    return CFTc::StatusName(status) + ": " + detail;
}

// Location 0x0103 splits into bus 1 and device 3, shown as 001:003. Without facts the device is
// numbered from one, so index 0 becomes "#1".
std::string Walk::Place(std::size_t index) const {
    const std::optional<AdapterDeviceFacts>& facts = m_devices[index].facts;
    if (!facts)
        return "#" + std::to_string(index + 1);
    return Text("14") + " " +
           FormatText("%03u:%03u", facts->location >> 8, facts->location & 0xFF) + " (" +
           facts->chip + ")";
}

// Both ends are included. Starting at Write without the write test adds nothing, because the last
// step is then Key; CheckKey relies on this when the key does not answer.
void Walk::Unchecked(DiagnosisStep first, bool writeTest) {
    const DiagnosisStep last = writeTest ? DiagnosisStep::Write : DiagnosisStep::Key;
    for (int step = static_cast<int>(first); step <= static_cast<int>(last); ++step)
        Add(static_cast<DiagnosisStep>(step), false, Text("31"));
}

bool Walk::CheckDevices() {
    std::uint32_t count = 0;
    if (const FtStatus status = m_library.GetDeviceCount(count); status != FT_OK) {
        Add(DiagnosisStep::Usb, false, Detail(status), Text("11"));
        return false;
    }
    Add(DiagnosisStep::Usb, true, Text("10"));
    if (count == 0) {
        Add(DiagnosisStep::Devices, false, Text("12"), Text("13"));
        return false;
    }
    std::string list;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The entry is added even if both queries below fail, which keeps positions equal to
        // library indices, and before Place(i) reads it.
        SeenDevice& seen = m_devices.emplace_back();
        AdapterDeviceFacts facts;
        if (m_library.DescribeDevice(i, facts) == FT_OK)
            seen.facts = facts;
        std::uint32_t location = 0;
        const FtStatus status = m_library.GetDeviceNameLocation(i, seen.name, location);
        seen.readable = status == FT_OK;
        if (!seen.readable)
            seen.error = Detail(status);
        list += (i > 0 ? ", " : "") + Place(i);
    }
    // Finding devices is enough to pass here; names that could not be read are left to CheckNames.
    Add(DiagnosisStep::Devices, true, list);
    return true;
}

// An unreadable name fails this step but does not end the walk, as the configured adapter may be
// among the readable ones.
void Walk::CheckNames() {
    std::string readable, unreadable;
    for (std::size_t i = 0; i < m_devices.size(); ++i) {
        const SeenDevice& seen = m_devices[i];
        std::string& list = seen.readable ? readable : unreadable;
        list += (list.empty() ? "" : "; ") + Place(i) + ": " +
                (seen.readable ? "\"" + seen.name + "\"" : seen.error);
    }
    if (unreadable.empty())
        Add(DiagnosisStep::Names, true, readable);
    else
        Add(DiagnosisStep::Names, false, Text("16") + " " + unreadable, Text("17"));
}

// Names must match exactly, and unreadable devices are passed over. With no match the finding also
// lists the names that were read, or "-" if there were none; with two matches it starts with "2 x"
// and the quoted name.
std::optional<std::uint32_t> Walk::CheckConfigured(const std::string& deviceName) {
    std::vector<std::uint32_t> matches;
    std::string names;
    for (std::size_t i = 0; i < m_devices.size(); ++i) {
        if (!m_devices[i].readable)
            continue;
        names += (names.empty() ? "\"" : ", \"") + m_devices[i].name + "\"";
        if (m_devices[i].name == deviceName)
            matches.push_back(static_cast<std::uint32_t>(i));
    }
    const std::string quoted = "\"" + deviceName + "\"";
    if (matches.size() == 1) {
        Add(DiagnosisStep::Configured, true, Fill("18", quoted));
        return matches.front();
    }
    if (matches.empty()) {
        Add(DiagnosisStep::Configured, false,
            Fill("19", quoted) + " " + Fill("32", names.empty() ? "-" : names), Text("20"));
    } else {
        Add(DiagnosisStep::Configured, false,
            Fill("21", std::to_string(matches.size()) + " x " + quoted), Text("22"));
    }
    return std::nullopt;
}

void Walk::CheckWrite(CI2c& i2c) {
    std::vector<std::uint8_t> before(kTransferBytes), after(kTransferBytes);
    if (const FtStatus status = i2c.BlockRead(before); status != FT_OK) {
        Add(DiagnosisStep::Write, false, Detail(status), Text("30"));
        return;
    }
    // onPage overwrites the count rather than adding to it, so it is taken as the total so far. If
    // 64 bytes are reported before a failure, the finding names address 0x040; a refusal of the
    // first page names 0x000.
    std::size_t written = 0;
    const auto onPage = [&written](std::size_t bytes) { written = bytes; };
    if (const FtStatus status = i2c.PageWrite(before, kTransferPageSize, onPage); status != FT_OK) {
        // The page after the last one written was refused.
        Add(DiagnosisStep::Write, false,
            Fill("36", FormatText("0x%03X", static_cast<unsigned>(written))) + " (" +
                Detail(status) + ")",
            Text("37"));
        return;
    }
    if (const FtStatus status = i2c.BlockRead(after); status != FT_OK) {
        Add(DiagnosisStep::Write, false, Detail(status), Text("30"));
        return;
    }
    // Both buffers have the same length, so the comparison stays within them. The offset of the
    // first difference is the address reported: byte 16 gives 0x010.
    const auto differs = std::mismatch(before.begin(), before.end(), after.begin());
    if (differs.first != before.end()) {
        Add(DiagnosisStep::Write, false,
            Fill("38", FormatText("0x%03X", static_cast<unsigned>(differs.first - before.begin()))),
            Text("37"));
        return;
    }
    Add(DiagnosisStep::Write, true, Text("35"));
}

void Walk::CheckKey(std::uint32_t index, bool adapterVariante, bool writeTest) {
    const std::uint8_t chipSelect = adapterVariante ? kSecondAdapterChipSelect : 0;
    CI2c i2c(m_library, m_port);
    i2c.SetAdapterVariante(adapterVariante);
    i2c.SetAckTimeout(kTransferAckTimeoutMs);
    i2c.SetChipSelect(chipSelect);
    std::string name;
    if (const FtStatus status = i2c.Open(index, name); status != FT_OK) {
        Add(DiagnosisStep::Mpsse, false, Detail(status), Text("27"));
        Unchecked(DiagnosisStep::Key, writeTest);
        return;
    }
    Add(DiagnosisStep::Mpsse, true, Text("26"));
    // The chip select sits above the read/write bit, hence the factor 2: select 0 gives 0xA0,
    // select 1 gives 0xA2.
    const std::string address =
        FormatText("0x%02X", static_cast<unsigned>(kDeviceAddressBase + 2 * chipSelect));
    if (i2c.Probe(chipSelect) == FT_OK) {
        Add(DiagnosisStep::Key, true, Fill("28", address));
        if (writeTest)
            CheckWrite(i2c);
    } else {
        Add(DiagnosisStep::Key, false, Fill("29", address), Text("30"));
        Unchecked(DiagnosisStep::Write, writeTest);
    }
    // Close comes before EndLines because the raw-pin side may run only while the I2C side has the
    // device closed. This point is reached whether or not the key answered.
    i2c.Close();
    if (adapterVariante)
        CFTc(m_library, m_port).EndLines(index);
}

AdapterDiagnosis Walk::Run(const std::string& deviceName, bool adapterVariante, bool writeTest) {
    if (!CheckDevices()) {
        // One finding means the USB query itself failed, so Devices was never checked; two mean
        // that Devices has its own failed finding and the unchecked steps start at Names.
        Unchecked(m_diagnosis.steps.size() == 1 ? DiagnosisStep::Devices : DiagnosisStep::Names,
                  writeTest);
        return std::move(m_diagnosis);
    }
    CheckNames();
    const std::optional<std::uint32_t> index = CheckConfigured(deviceName);
    if (!index) {
        Unchecked(DiagnosisStep::Driver, writeTest);
        return std::move(m_diagnosis);
    }
    const std::optional<AdapterDeviceFacts>& facts = m_devices[*index].facts;
    // The step passes in all three cases: driver bound, not bound, or unknown because the facts or
    // the driver state are missing.
    if (facts && facts->kernelDriver)
        Add(DiagnosisStep::Driver, true, Text(*facts->kernelDriver ? "23" : "24"));
    else
        Add(DiagnosisStep::Driver, true, Text("25"));
    CheckKey(*index, adapterVariante, writeTest);
    return std::move(m_diagnosis);
}

}  // namespace

// An empty list must be ruled out first, since all_of is true for it and a check that never ran
// would count as passed.
bool AdapterDiagnosis::Ok() const {
    return !steps.empty() &&
           std::all_of(steps.begin(), steps.end(), [](const DiagnosisFinding& f) { return f.ok; });
}

// The pointer leads into `steps`, so it is valid only while the diagnosis lives and its list is
// unchanged.
const DiagnosisFinding* AdapterDiagnosis::FirstFailure() const {
    const auto failed =
        std::find_if(steps.begin(), steps.end(), [](const DiagnosisFinding& f) { return !f.ok; });
    return failed == steps.end() ? nullptr : &*failed;
}

AdapterDiagnosis DiagnoseAdapter(AdapterLibrary& library, UserPort& port, const CVermischtes& texts,
                                 const std::string& deviceName, bool adapterVariante,
                                 bool writeTest) {
    return Walk(library, port, texts).Run(deviceName, adapterVariante, writeTest);
}

// The keys count from one: Usb reads key 1, Write key 8.
std::string DiagnosisStepTitle(const CVermischtes& texts, DiagnosisStep step) {
    return texts.GetString(kSection, std::to_string(static_cast<int>(step) + 1));
}

// Unchecked steps come after the failure that caused them, so the first failure names the cause
// and not a consequence.
std::string DiagnosisNote(const AdapterDiagnosis& diagnosis) {
    const DiagnosisFinding* failed = diagnosis.FirstFailure();
    if (failed == nullptr)
        return {};
    return failed->found + (failed->advice.empty() ? "" : "\n" + failed->advice);
}

}  // namespace vorlan
