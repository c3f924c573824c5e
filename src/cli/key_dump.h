#pragma once

#include <string>

#include "datakey/datakey_image.h"
#include "resources/char_map.h"

namespace vorlan::cli {

// What an installer sees of a key: the header, every used slot with its offset, bytes and
// meaning, the block checksums stored and computed, the names and the cycles. `clockName` is
// empty when the catalogue has no clock of the image's code.
std::string KeyDumpText(const DataKeyImage& image, const std::string& clockName, int bezugsJahr,
                        const CharMap& map);

}  // namespace vorlan::cli
