// Project files come from anywhere: mail attachments, old versions, other programs. Opening one
// must refuse it or load it, never crash or read beyond its end.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "models/entry_damage.h"
#include "project/project_file.h"
#include "project/project_file_open.h"

namespace {

class SilentPort : public vorlan::UserPort {
  public:
    void ShowMessage(const std::string&, vorlan::MessageIcon) override {}
    bool AskYesNo(const std::string&, vorlan::MessageIcon) override { return yes; }
    bool yes = false;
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
    // The program's check of damaged entries names any entry out of range; what it leaves is
    // sound.
    const FamilyDescription& description = *Family(family);
    SilentPort drop;
    drop.yes = true;
    if (!DropDamagedEntries(
            content->entries, "/p/x.cld",
            [&](const m_felder& entry) { return static_cast<int>(DamageOf(entry, description)); },
            CVermischtes(), drop)) {
        std::abort();
    }
    for (const m_felder& entry : content->entries) {
        if (DamageOf(entry, description) != EntryDamage::None)
            std::abort();
    }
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
