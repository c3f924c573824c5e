#pragma once

#include "datakey/image_layout.h"
#include "timecalc/cycles.h"

namespace vorlan {

// Flag byte, pulse and pause of each cycle as second counts, and their sum. `astroFlag` stands
// for the Tala astro clocks, whose flag byte is 0x01 when their list needs it.
void WriteCycleBlock(const CZyklus& zyklen, bool astroFlag, DataKeyImage& image);

// Active cycles take their times from the key; inactive ones keep theirs.
void ReadCycleBlock(const DataKeyImage& image, CZyklus& zyklen);

}  // namespace vorlan
