// Project files come from anywhere: mail attachments, old versions, other programs. Opening one
// must refuse it or load it, never crash or read beyond its end.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "project/project_file.h"
#include "project/project_file_open.h"

namespace {

class SilentPort : public vorlan::UserPort {
  public:
    void ShowMessage(const std::string&, vorlan::MessageIcon) override {}
    bool AskYesNo(const std::string&, vorlan::MessageIcon) override { return false; }
    void Beep() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlan;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const int family = static_cast<int>(size % 4) + 1;
    auto content = DecodeProjectFile(bytes, family);
    if (!content)
        return 0;

    // What was read saves again, and saving what was read once more changes nothing.
    const auto saved = EncodeProjectFile(*content, family);
    if (!saved)
        std::abort();
    const auto reread = DecodeProjectFile(*saved, family);
    if (!reread || EncodeProjectFile(*reread, family) != saved)
        std::abort();

    OpenSettings settings;
    settings.modellFamilie = family;
    settings.kanalAnzahl = static_cast<int>(size % 5);
    settings.location = Location{50, 0, 'N', 8, 0, 'E', 1};
    settings.referenceDate = DateTime::FromDate(2024, 6, 21);
    ApplyFamilyRules(content->entries, settings);

    LoadedProject loaded{"/p/x.cld", "x", family, std::move(*content)};
    ProjectState state;
    state.maxPlaetze = 300;
    std::vector<m_felder> entries;
    SilentPort port;
    ApplyLoadedProject(loaded, state, entries, AllWriteBoxes(settings.kanalAnzahl), CVermischtes(),
                       port);
    if (state.belegtePlaetze > state.maxPlaetze)
        std::abort();
    return 0;
}
