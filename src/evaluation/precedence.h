#pragma once

#include "evaluation/entry_index.h"

namespace vorlan {

// The entry that last took effect on a channel. `none` is set again after every minute with
// hits, so that precedence only compares entries of one minute; the fields stay readable.
struct CurrentEntry {
    const EntryFacts* facts;
    bool on = false;  // its state as written, which may differ from the entry's own
    bool none = true;
};

// Whether hit `n` (in state `nOn`) displaces the channel's current entry of this minute.
// `cover` is the special-day cover of today on that channel.
bool Dominates(const EntryFacts& n, bool nOn, const CurrentEntry& current, const DayCover& cover);

}  // namespace vorlan
