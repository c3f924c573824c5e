// The evaluation engine against the plain reference engine of the tests, on projects the
// fuzzer's bytes choose: the family, the restoring of periods, the year, the cycles, the write
// boxes and entries of every kind the family allows. Both must give the same minute grids,
// saved states and places, bit for bit.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "../evaluation/plain_engine.h"
#include "../evaluation/random_project.h"
#include "evaluation/schalt_to_min.h"

namespace {

// The input as a source of numbers, two bytes a number; past its end every number is 0, the
// first choice of every draw.
class InputNumbers {
  public:
    InputNumbers(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    std::uint64_t operator()() {
        std::uint64_t number = 0;
        for (int i = 0; i < 2; ++i)
            number = number << 8 | (m_at < m_size ? m_data[m_at++] : 0u);
        return number;
    }

  private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

class SilentPort : public vorlan::UserPort {
  public:
    void ShowMessage(const std::string&, vorlan::MessageIcon) override {}
    bool AskYesNo(const std::string&, vorlan::MessageIcon) override { return false; }
    void Beep() override {}
};

void Prepare(vorlan::ProjectState& state, int familie, bool restoring,
             const vorlan::test::RandomProject& project) {
    state.modellFamilie = familie;
    state.periodeWiederherstellen = restoring ? 1 : 0;
    state.StartUp(project.year);
    state.zyklen = project.zyklen;
}

[[noreturn]] void Differ(const char* what) {
    std::fprintf(stderr, "the engine and the plain evaluation differ: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlan;
    if (size == 0)
        return 0;
    const int familie = data[0] % 4 + 1;
    const bool restoring = (data[0] & 0x10) != 0;
    const test::RandomProject project =
        test::BasicRandomProjectMaker<InputNumbers>(InputNumbers(data + 1, size - 1), familie)
            .Make();

    SilentPort port;
    ProjectState fast;
    ProjectState plain;
    Prepare(fast, familie, restoring, project);
    Prepare(plain, familie, restoring, project);
    const bool fastDone =
        CSchaltToMin(fast, port).Evaluate(project.entries, project.writeChannels, false);
    const bool plainDone = plain::PlainSchaltToMin(plain, port)
                               .Evaluate(project.entries, project.writeChannels, false);
    if (fastDone != plainDone)
        Differ("one of them failed");
    if (fast.Minutenraster != plain.Minutenraster)
        Differ("minute grids");
    if (fast.gesicherterZustand != plain.gesicherterZustand)
        Differ("saved states");
    if (fast.belegtePlaetze != plain.belegtePlaetze)
        Differ("places");
    return 0;
}
