#pragma once

#include <cstdint>
#include <string>

#include "datakey/image_layout.h"
#include "project/project_state.h"
#include "resources/texts.h"

namespace vorlan {

// The first fault of a read image: a blank key (the clock type code of an erased EEPROM), the
// code of another clock type, a record block or the cycle block whose checksum does not hold.
struct ImageFault {
    enum class Kind { None, Blank, OtherClock, BlockChecksum, CycleChecksum };
    Kind kind = Kind::None;
    std::uint16_t keyClock = 0;  // the code on the key
    int block = 0;               // BlockChecksum: the failing record block

    bool Found() const { return kind != Kind::None; }
};

// The code an erased key carries where the clock type belongs.
inline constexpr std::uint16_t kBlankClockCode = 0xFFFF;

// Checks a read image against the project's clock type code: the code first, then the block
// checksums of the code's layout, then the cycle checksum.
ImageFault CheckImage(const DataKeyImage& image, std::uint16_t projectClock);

// The name of a clock type in the catalogue; the code in hexadecimal for one it lacks.
std::string ClockTypeName(const CUhrenList& catalogue, std::uint16_t code);

// What the user is told of a fault (keys 14, 15, 16 and 21 of DBS); `keyClockName` and
// `projectClockName` name the two clock types of a key that belongs to another one.
std::string ImageFaultText(const ImageFault& fault, const CVermischtes& texts,
                           const std::string& keyClockName, const std::string& projectClockName);

}  // namespace vorlan
