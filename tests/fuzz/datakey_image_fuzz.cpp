// A data key comes from outside: whatever its 1667 bytes hold, reading it refuses it or
// imports it. The byte after the image picks the project it is read into; unless that byte
// says otherwise the checksums are made to fit, so that random records reach the decoder.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "datakey/key_import.h"
#include "project/project_file_open.h"
#include "resources/utf8.h"
#include "timecalc/byte_codec.h"

namespace {

// Counts messages because a refusal has to show exactly one; a question is answered with no and
// not counted.
class SilentPort : public vorlan::UserPort {
  public:
    void ShowMessage(const std::string&, vorlan::MessageIcon) override { ++messages; }
    bool AskYesNo(const std::string&, vorlan::MessageIcon) override { return false; }
    void Beep() override {}
    int messages = 0;
};

// Has to run after the input is copied in, since the sums are computed from the image's bytes.
void FitChecksums(vorlan::DataKeyImage& image) {
    for (std::size_t b = 0; b < vorlan::kRecordBlocks.size(); ++b) {
        vorlan::PutU16(image, vorlan::kRecordBlocks[b].ChecksumOffset(),
                       vorlan::ComputedBlockChecksum(image, static_cast<int>(b)));
    }
    vorlan::PutU16(image, vorlan::kCycleChecksumOffset, vorlan::ComputedCycleChecksum(image));
}

vorlan::CharMap Map() {
    vorlan::CharMap map{};
    // Gives each entry a character of its own and leaves out 0x7F to 0xFE: entry 94 is 0x7E, entry
    // 95 is 0x5F + 0xA0 = 0xFF.
    for (std::size_t i = 0; i < map.size(); ++i) {
        map[i] = {static_cast<std::int32_t>(i + 1),
                  static_cast<char32_t>(i < 95 ? i + 0x20 : i + 0xA0)};
    }
    return map;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vorlan::DataKeyImage image = vorlan::EmptyImage();
    // A short input leaves the rest of the image as EmptyImage() made it.
    std::copy_n(data, std::min(size, vorlan::kTransferBytes), image.begin());
    const std::uint8_t options = size > vorlan::kTransferBytes ? data[vorlan::kTransferBytes] : 0;
    if ((options & 0x08) == 0)
        FitChecksums(image);

    vorlan::ProjectState state;
    state.uhrTypCode = (options & 0x04) != 0 ? 0x1234 : vorlan::ImageClockCode(image);
    // The settings share the bits of one option byte. 0x5A, for instance, keeps the checksums as
    // read, takes the clock code from the image, and gives 3 channels, family 2, 20 places and the
    // year 2045.
    state.kanalAnzahl = 1 + (options & 0x03);
    state.modellFamilie = 1 + (options >> 4 & 0x03);
    state.maxPlaetze = (options & 0x40) != 0 ? 20 : 1200;
    state.bezugsJahr = 2000 + (options >> 1);
    state.location = {52, 30, 'N', 13, 20, 'E', 1};
    state.zeichenTabelle = Map();
    const vorlan::CVermischtes texts;
    SilentPort port;
    vorlan::PlaceCountingSink sink(state, texts, port);
    const bool accepted = vorlan::ImportDataKey(
        image, state, vorlan::DateTime::FromDate(2011, 6, 21), texts, port, sink);

    // A refusal must hand over no entries and explain itself in one message.
    if (!accepted && (!sink.Entries().empty() || port.messages != 1))
        std::abort();
    if (sink.Entries().size() > static_cast<std::size_t>(vorlan::kSlotCount) ||
        state.belegtePlaetze > state.maxPlaetze) {
        std::abort();
    }
    for (const vorlan::m_felder& entry : sink.Entries()) {
        if (entry.belegt != 1 || vorlan::PlacesOf(entry, {true, true, true, true}) < 1 ||
            entry.art < 0 || entry.art > 16)
            std::abort();
        // Channels beyond the clock's count must be clear: with 2 channels, indices 2 and up.
        for (int k = state.kanalAnzahl; k < vorlan::kChannels; ++k) {
            if (entry.kanal[k] != 0)
                std::abort();
        }
    }
    // Checked after a refusal too. The limit counts characters, not UTF-8 bytes.
    for (const std::string& name : state.kanalName) {
        std::u32string characters;
        if (!vorlan::DecodeUtf8Strict(name, characters) || characters.size() > vorlan::kNameChars)
            std::abort();
    }
    return 0;
}
