/*
 * Keeps no state, so the caller feeds each count back; a running round takes 102 ticks, 100 steps
 * and two without one.
 */
#include "datakey/progress_tick.h"

namespace vorlan {

TickStep NextTick(int tickCount, bool done) {
    if (!done) {
        if (tickCount > kTickLimit)
            return {0, false, false};
        ++tickCount;
        return {tickCount, tickCount <= kTickLimit, false};
    }
    if (tickCount > kTickLimit)
        tickCount = 0;
    if (tickCount == kTickLimit)
        return {tickCount, false, true};
    return {tickCount + 1, true, false};
}

}  // namespace vorlan
