/*
 * Turns the editor's entries into one grid of minute cells per channel for the project year.
 * Evaluate takes the grids, builds calendar, sun times, index and filler on top of one another,
 * lets the filler walk the hits and then expands the cycles in place. Results land in the shared
 * ProjectState; a buffer refused after the grids were taken leaves them zeroed and the result
 * false.
 */
#include "evaluation/schalt_to_min.h"

#include <algorithm>
#include <optional>

#include "evaluation/cycle_pass.h"
#include "evaluation/daily_sun_times.h"
#include "evaluation/entry_index.h"
#include "evaluation/evaluation_frame.h"
#include "evaluation/grid_filler.h"
#include "evaluation/year_calendar.h"

namespace vorlan {

CSchaltToMin::CSchaltToMin(ProjectState& state, UserPort& port, AllocationPolicy policy)
    : m_state(state), m_port(port), m_policy(std::move(policy)) {}

bool CSchaltToMin::Evaluate(const std::vector<m_felder>& entries,
                            const WriteChannels& writeChannels, bool clearOnly) {
    const bool nothingToWalk = clearOnly || entries.empty();
    // The walk writes every cell, so grids that are reused need not be cleared first.
    if (!AllocateGrids(m_state, m_policy, m_port, /*keepOldCells=*/!nothingToWalk)) {
        return false;
    }
    m_state.gesicherterZustand.fill(0);
    if (nothingToWalk)
        return true;

    // Declared in the order they build on each other, so that destruction runs backwards. They are
    // optionals because their construction waits for the TakeBuffer callback below.
    std::optional<YearCalendar> calendar;
    std::optional<DailySunTimes> daily;
    std::optional<EntryIndex> index;
    std::optional<GridFiller> filler;
    const GridFiller::Settings settings{m_state.modellFamilie, m_state.periodeWiederherstellen != 0,
                                        entries.size() == 1};
    std::array<ChannelGrids, kChannels> grids;
    for (int k = 0; k < kChannels; ++k)
        grids[k] = {m_state.Minutenraster[k], m_state.Quellraster[k]};
    if (!TakeBuffer(
            EvaluationBuffer::EntryCopy, entries.size() * sizeof(m_felder), m_policy, m_port, [&] {
                calendar.emplace(m_state.bezugsJahr);
                if (m_state.taeglicheAstrozeiten)
                    daily.emplace(*calendar, ToGeoPosition(m_state.location));
                index.emplace(entries, *calendar, m_state.modellFamilie, daily ? &*daily : nullptr);
                filler.emplace(*index, *calendar, settings, m_state.gesicherterZustand, grids);
            })) {
        // The grids were taken with their old cells kept, so cells of an earlier run could
        // otherwise pass for a result.
        ClearGrids();
        return false;
    }
    std::vector<Hit> hits;
    if (!TakeBuffer(EvaluationBuffer::HitList, entries.size() * sizeof(Hit), m_policy, m_port,
                    [&] { hits.reserve(entries.size()); })) {
        ClearGrids();
        return false;
    }

    m_state.belegtePlaetze = CountPlaces(entries, writeChannels);
    m_state.quelleIstZeitraum.assign(entries.size(), 0);
    for (std::size_t e = 0; e < entries.size(); ++e)
        m_state.quelleIstZeitraum[e] = entries[e].art == art::kPeriod ? 1 : 0;
    filler->Run(hits);
    // The cycle pass works on the cells the walk has written and on the filler's cycle starts, so
    // it has to follow Run.
    for (int k = 0; k < kChannels; ++k) {
        ExpandCycles(grids[k].cells, m_state.zyklen, filler->CycleStarts(k));
    }
    return true;
}

void CSchaltToMin::ClearGrids() {
    for (auto& grid : m_state.Minutenraster)
        std::fill(grid.begin(), grid.end(), 0u);
    for (auto& sources : m_state.Quellraster)
        std::fill(sources.begin(), sources.end(), 0);
}

}  // namespace vorlan
