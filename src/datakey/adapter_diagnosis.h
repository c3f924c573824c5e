#pragma once

#include <array>
#include <string>
#include <vector>

#include "datakey/adapter_library.h"
#include "resources/texts.h"
#include "resources/user_port.h"

namespace vorlan {

// The links of the chain from the USB stack to the key, in the order they are checked.
enum class DiagnosisStep { Usb, Devices, Names, Configured, Driver, Mpsse, Key, Write };
inline constexpr std::array<const char*, 8> kDiagnosisStepIds = {
    "usb", "devices", "names", "configured", "driver", "mpsse", "key", "write"};

// What one step found and, when it failed, what the user can do about it. A step after a
// failed one that it depends on is not checked: it fails with the "not checked" text.
struct DiagnosisFinding {
    DiagnosisStep step;
    bool ok = false;
    std::string found;
    std::string advice;
};

struct AdapterDiagnosis {
    std::vector<DiagnosisFinding> steps;
    // A key answers: the whole chain works.
    bool Ok() const;
    // The first step that failed, or nullptr.
    const DiagnosisFinding* FirstFailure() const;
};

// Walks the chain for the adapter called `deviceName` and the key of the adapter kind: USB
// available, FTDI adapters present (bus place, chip), their names readable, one carrying the
// configured name, a kernel driver bound (information only), the MPSSE engine answering and a
// key answering at its address. With `writeTest` a last step reads the key's transferred
// bytes, writes them back unchanged and reads them again, which shows a key that refuses a
// page or reads a byte back wrong. The texts are those of section USBCHECK in the user's
// language. The pin-state sequences the check runs may show their messages on `port`.
AdapterDiagnosis DiagnoseAdapter(AdapterLibrary& library, UserPort& port, const CVermischtes& texts,
                                 const std::string& deviceName, bool adapterVariante,
                                 bool writeTest = false);

// The title of a step (USBCHECK keys 1..7).
std::string DiagnosisStepTitle(const CVermischtes& texts, DiagnosisStep step);

// The finding behind a failed adapter search, as two lines for the adapter message: what was
// found and what to do. Empty when the adapter is fine or the backend knows nothing more.
std::string DiagnosisNote(const AdapterDiagnosis& diagnosis);

}  // namespace vorlan
