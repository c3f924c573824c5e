/*
 * Turns project content into the bytes of a project file and back. Encoding first converts all
 * texts and then appends the fields through Writer; decoding takes them in the same order through
 * Reader, whose reads yield nothing once the bytes run out. The fields carry no tags, so a change
 * to their order or width must be made in both directions. The family passed by the caller decides
 * on both sides whether a cycle table stands before the entries.
 */
#include "project/project_file.h"

#include <algorithm>

#include "resources/cp1252.h"
#include "resources/text_rules.h"
#include "resources/utf8.h"

namespace vorlan {

namespace {

class Writer {
  public:
    void Bytes(std::string_view bytes) { m_out.append(bytes); }
    void U32(std::uint32_t value) {
        // Low byte first, whatever the byte order of the machine: 0x00012345 becomes 45 23 01 00.
        for (int i = 0; i < 4; ++i)
            m_out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    // Exactly `width` bytes come out, which keeps the following fields in place: a 4-byte name in
    // a width of 100 gets 96 spaces, and a longer one loses its end.
    void Padded(std::string_view bytes, std::size_t width) {
        m_out.append(bytes.substr(0, width));
        if (bytes.size() < width)
            m_out.append(width - bytes.size(), ' ');
    }
    void Text(std::string_view bytes) {
        U32(static_cast<std::uint32_t>(bytes.size()));
        Bytes(bytes);
    }
    template <std::size_t N>
    void Raw(const std::array<std::uint8_t, N>& bytes) {
        m_out.append(reinterpret_cast<const char*>(bytes.data()), N);
    }
    // Moves the buffer out, so this is the last call on a Writer.
    std::string Take() { return std::move(m_out); }

  private:
    std::string m_out;
};

// Reads fields and never beyond the end; every read reports whether the bytes were there.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    std::size_t Remaining() const { return m_bytes.size() - m_pos; }

    // The position advances only on success. Comparing with the remaining bytes, rather than
    // adding to the position, keeps a huge count from overflowing. The returned view points into
    // the caller's bytes and is valid only as long as they are.
    std::optional<std::string_view> Take(std::size_t count) {
        if (Remaining() < count)
            return std::nullopt;
        const std::string_view field = m_bytes.substr(m_pos, count);
        m_pos += count;
        return field;
    }
    std::optional<std::uint32_t> U32() {
        const auto field = Take(4);
        if (!field)
            return std::nullopt;
        std::uint32_t value = 0;
        // Starts at the highest byte, so 45 23 01 00 gives 0x00012345. The unsigned cast keeps
        // bytes from 0x80 up from being sign-extended over the higher bits.
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>((*field)[i]);
        return value;
    }
    std::optional<std::int32_t> I32() {
        const auto value = U32();
        if (!value)
            return std::nullopt;
        return static_cast<std::int32_t>(*value);
    }
    // Texts of the file: zero bytes contribute nothing, trailing white space goes.
    std::optional<std::string> FixedText(std::size_t count) {
        const auto field = Take(count);
        if (!field)
            return std::nullopt;
        // Zero bytes go before the trimming, so spaces that stand in front of zero padding are at
        // the end by then and are removed too. Trimming works on the Windows-1252 bytes, ahead of
        // the conversion.
        std::string text;
        for (char c : *field) {
            if (c != '\0')
                text += c;
        }
        return Cp1252ToUtf8(TrimRight(text));
    }
    // The length counts stored bytes, not characters. One larger than the rest of the file fails
    // in Take before any text is built.
    std::optional<std::string> LengthText() {
        const auto length = U32();
        if (!length)
            return std::nullopt;
        return FixedText(*length);
    }

  private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

}  // namespace

bool FamilyStoresCycles(int family) {
    return family == familie::kTalaList || family == familie::kMero || family == familie::kQuin;
}

std::optional<std::string> EncodeProjectFile(const ProjectFileContent& content, int family,
                                             std::string* unstorable) {
    // Slots 0 to 3 hold the clock type name and the three texts, the channel names follow from
    // slot 4. All are converted before the first byte is written, so a text that can't be stored
    // leaves no partial output.
    std::array<std::string, 4 + kChannels> encoded;
    const std::array<const std::string*, 4 + kChannels> texts = {
        &content.uhrTypName,   &content.projektBeschreibung, &content.kundenName,
        &content.autor,        &content.kanalName[0],        &content.kanalName[1],
        &content.kanalName[2], &content.kanalName[3]};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Channel names are cut in characters, which is what the clock and the dialogs count.
        const std::string text = i < 4 ? *texts[i] : Utf8Prefix(*texts[i], kChannelNameBytes);
        // Windows-1252 has one byte per character, so a channel name cut to 20 characters fits its
        // field. As the cut comes first, a character beyond it can't make the encoding fail.
        const auto bytes = Utf8ToCp1252(text);
        if (!bytes) {
            if (unstorable)
                *unstorable = text;
            return std::nullopt;
        }
        encoded[i] = *bytes;
    }

    Writer out;
    out.Padded(encoded[0], kClockNameBytes);
    for (std::size_t i = 1; i < 4; ++i)
        out.Text(encoded[i]);
    for (int k = 0; k < kChannels; ++k) {
        out.Padded(encoded[4 + k], kChannelNameBytes);
        out.U32(static_cast<std::uint32_t>(content.kanalNameGesetzt[k]));
    }
    out.U32(static_cast<std::uint32_t>(content.uhrTypCode));
    out.U32(static_cast<std::uint32_t>(content.modellFamilie));
    // The parameter decides here, not the family number just written from the content. Decoding
    // must be given a family with the same answer, or cycle bytes would be taken for entries or
    // the reverse.
    if (FamilyStoresCycles(family)) {
        for (int slot = 0; slot < CZyklus::kSlots; ++slot)
            out.Raw(*content.zyklen.Slot(slot));
    }
    for (const m_felder& entry : content.entries)
        out.Raw(EncodeFelder(entry));
    return out.Take();
}

std::optional<std::string> DecodeProjectClockType(std::string_view bytes) {
    return Reader(bytes).FixedText(kClockNameBytes);
}

std::optional<ProjectFileContent> DecodeProjectFile(std::string_view bytes, int family) {
    Reader in(bytes);
    ProjectFileContent content;
    // Each read runs only if the one before succeeded, so the single test of `author` covers all
    // four. Without the chain, a failed read would leave the position in place and the next would
    // start at the wrong field.
    auto name = in.FixedText(kClockNameBytes);
    auto description = name ? in.LengthText() : std::nullopt;
    auto customer = description ? in.LengthText() : std::nullopt;
    auto author = customer ? in.LengthText() : std::nullopt;
    if (!author)
        return std::nullopt;
    content.uhrTypName = std::move(*name);
    content.projektBeschreibung = std::move(*description);
    content.kundenName = std::move(*customer);
    content.autor = std::move(*author);
    for (int k = 0; k < kChannels; ++k) {
        auto channelName = in.FixedText(kChannelNameBytes);
        const auto flag = channelName ? in.I32() : std::nullopt;
        if (!flag)
            return std::nullopt;
        content.kanalName[k] = std::move(*channelName);
        content.kanalNameGesetzt[k] = *flag;
    }
    const auto code = in.I32();
    const auto storedFamily = code ? in.I32() : std::nullopt;
    if (!storedFamily)
        return std::nullopt;
    content.uhrTypCode = *code;
    content.modellFamilie = *storedFamily;
    if (FamilyStoresCycles(family)) {
        for (int slot = 0; slot < CZyklus::kSlots; ++slot) {
            const auto raw = in.Take(CZyklus::kSlotBytes);
            if (!raw)
                return std::nullopt;
            CZyklus::SlotBytes slotBytes;
            std::copy(raw->begin(), raw->end(), slotBytes.begin());
            content.zyklen.SetSlot(slot, slotBytes);
        }
    }
    // The entries run to the end of the file: a rest that is no whole entry means the file was
    // cut, and a cut file is not opened half.
    if (in.Remaining() % kFelderBytes != 0)
        return std::nullopt;
    // The division is exact after the check above: 208 remaining bytes give 2 entries, while 210
    // were already refused. No remaining bytes give a valid project without entries.
    content.entries.reserve(in.Remaining() / kFelderBytes);
    while (const auto raw = in.Take(kFelderBytes)) {
        FelderBytes entryBytes;
        std::copy(raw->begin(), raw->end(), entryBytes.begin());
        content.entries.push_back(DecodeFelder(entryBytes));
    }
    return content;
}

}  // namespace vorlan
