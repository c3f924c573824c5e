#pragma once

namespace vorlan {

inline constexpr int kTickLimit = 100;

struct TickStep {
    int tickCount;  // the count after this tick
    bool stepBar;   // move the progress bar one step
    bool finish;    // announce the end of the transfer
};

// One tick of the transfer dialog's 100 ms timer. While the key is accessed the bar runs in
// rounds of about ten seconds; once the access is done it runs to its end, and the end is
// announced when the count reaches the limit.
TickStep NextTick(int tickCount, bool done);

}  // namespace vorlan
