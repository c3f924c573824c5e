/*
 * Builds the AdapterLibrary for a choice text, which may come from the environment. The USB choice
 * puts an FtdiAdapterLibrary on top of a LibftdiBus. For a simulator choice the options are parsed
 * first, the fault variable is parsed into the same options, and the key file is read as a trial
 * before the library is built.
 */
#include "datakey/adapter_factory/adapter_factory.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "datakey/ftdi/ftdi_adapter_library.h"
#include "datakey/ftdi/libftdi_bus.h"
#include "datakey/sim/sim_adapter_library.h"
#include "datakey/sim/sim_key.h"
#include "datakey/sim/sim_options.h"

namespace vorlan {

namespace {

constexpr std::string_view kUsbChoice = "usb";
constexpr std::string_view kSimPrefix = "sim:";

}  // namespace

std::string AdapterChoiceFromEnvironment() {
    const char* value = std::getenv(kAdapterVariable);
    // A variable that is set but empty counts as not set.
    return value && *value ? value : std::string(kUsbChoice);
}

std::unique_ptr<AdapterLibrary> CreateAdapterLibrary(const std::string& choice,
                                                     const std::string& deviceName,
                                                     std::string& error) {
    if (choice == kUsbChoice)
        return std::make_unique<FtdiAdapterLibrary>(std::make_unique<LibftdiBus>());
    if (choice.starts_with(kSimPrefix)) {
        SimOptions options;
        if (!ParseSimChoice(std::string_view(choice).substr(kSimPrefix.size()), options, error))
            return nullptr;
        const char* faults = std::getenv(kSimFaultsVariable);
        if (faults && !ParseSimOptionList(faults, options, error)) {
            // The prefix tells the user that the faulty option stands in the variable and not in
            // the choice text.
            error = std::string(kSimFaultsVariable) + ": " + error;
            return nullptr;
        }
        // A key file that can never be read (a folder, a device, one larger than the key) is
        // a wrong argument: refused here, before any adapter is looked for or opened.
        std::array<std::uint8_t, kSimKeySize> memory{};
        // Only the success of the load matters here; the bytes read are dropped with `memory`.
        if (!LoadKeyFile(options.eepromPath, memory, error))
            return nullptr;
        return std::make_unique<SimAdapterLibrary>(std::move(options), deviceName);
    }
    error = "unknown adapter '" + choice + "' (expected usb or sim:PATH)";
    return nullptr;
}

}  // namespace vorlan
