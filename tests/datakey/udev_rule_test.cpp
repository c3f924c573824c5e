#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "datakey/ftdi/libftdi_bus.h"

namespace vorlan {
namespace {

// Every chip the backend looks for must be open to the plugdev group, or a user without root
// finds an adapter whose name cannot be read.
TEST(UdevRule, OpensEveryChipTheBackendUsesToPlugdev) {
    std::ifstream rules(std::string(VORLAN_SOURCE_DIR) + "/packaging/udev/60-vorlan-ftdi.rules");
    ASSERT_TRUE(rules) << "rule file missing";
    std::string text, line;
    while (std::getline(rules, line)) {
        if (!line.starts_with("#"))
            text += line + "\n";
    }
    for (const int product : kMpsseProducts) {
        char wanted[160];
        std::snprintf(wanted, sizeof wanted,
                      "ATTR{idVendor}==\"%04x\", ATTR{idProduct}==\"%04x\", MODE=\"0660\", "
                      "GROUP=\"plugdev\"",
                      kFtdiVendor, product);
        EXPECT_NE(text.find(wanted), std::string::npos) << wanted;
    }
}

}  // namespace
}  // namespace vorlan
