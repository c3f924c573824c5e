#pragma once

#include <array>

#include "datakey/image_layout.h"
#include "datakey/record_codec.h"
#include "project/project_state.h"
#include "resources/texts.h"
#include "resources/user_port.h"

namespace vorlan {

struct BuiltImage {
    DataKeyImage image{};
    int records = 0;   // records written
    int capacity = 0;  // slots the layout offers
    int dropped = 0;   // compiled records left out because the key was full
};

// The image of the project's compiled channel lists, channel 1 first, for the channels whose
// write flag is set. Records past the last slot are left out and counted in `dropped`; tell
// the user with ConfirmRecordsLeftOut (capacity_warning.h) before writing. Clears `astroListeFlag`
// in the standard layout.
BuiltImage BuildImage(ProjectState& state, const WriteChannels& writeChannels);

// The record table of a read: every slot's record and whether the import has merged it
// into an entry already.
struct TableRecord {
    Record bytes = kEmptyRecord;
    bool taken = false;
};
using RecordTable = std::array<TableRecord, kSlotCount>;

// Checks a read image against the project: clock type code, the block checksums of the
// layout's blocks and the cycle checksum, telling the user of the first fault. The records of
// the checked blocks go into `table`; the channel names are replaced before the cycle check,
// the cycles after it.
bool CheckAndUnpackImage(const DataKeyImage& image, RecordTable& table, ProjectState& state,
                         const CVermischtes& texts, UserPort& port);

}  // namespace vorlan
