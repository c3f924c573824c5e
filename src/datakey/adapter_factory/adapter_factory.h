#pragma once

#include <memory>
#include <string>

#include "datakey/adapter_library.h"

namespace vorlan {

inline constexpr const char* kAdapterVariable = "VORLAN_ADAPTER";

// The adapter choice of the environment: VORLAN_ADAPTER, or "usb" when it is not set.
std::string AdapterChoiceFromEnvironment();

// The adapter library for a choice: "usb" for the FTDI adapter, "sim:PATH[,OPTION...]" for the
// simulated adapter with its key in the file PATH (options and faults: see SimOptions; more
// can be given in VORLAN_SIM_FAULTS). `deviceName` is the name the program looks the adapter
// up by, which the simulated adapter carries unless told otherwise. Nothing, with a readable
// `error`, for a choice it does not understand.
std::unique_ptr<AdapterLibrary> CreateAdapterLibrary(const std::string& choice,
                                                     const std::string& deviceName,
                                                     std::string& error);

}  // namespace vorlan
