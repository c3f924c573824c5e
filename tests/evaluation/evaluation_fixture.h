#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "evaluation/schalt_to_min.h"
#include "support/entry_builder.h"
#include "support/scripted_user.h"
#include "timecalc/date_tools.h"

namespace vorlan::test {

// A Quin project of 2011 (1 January is a Saturday) evaluated by the production engine.
class EvaluationTest : public testing::Test {
  protected:
    EvaluationTest() {
        state.modellFamilie = familie::kQuin;
        state.StartUp(2011);
    }

    bool Evaluate(const std::vector<m_felder>& entries, bool clearOnly = false) {
        return CSchaltToMin(state, port).Evaluate(entries, writeChannels, clearOnly);
    }

    int MinuteOf(int month, int day, int hour, int minute) const {
        const int dayOfYear = CMyDateTimeTools().DayOfYear(day, month, state.bezugsJahr);
        return (dayOfYear - 1) * 1440 + hour * 60 + minute;
    }

    // The cell of channel 1..4 at that minute of the project year.
    std::uint32_t At(int channel, int month, int day, int hour, int minute) const {
        return state.Minutenraster[channel - 1][MinuteOf(month, day, hour, minute)];
    }

    ProjectState state;
    test::ScriptedUser port;
    WriteChannels writeChannels{true, true, true, true};
};

// A second entry on another channel, so that a project does not count as a one-entry project.
inline m_felder Bystander() {
    return Switch(false, 3, 33).Channels("0001");
}

}  // namespace vorlan::test
