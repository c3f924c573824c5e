/*
 * Converts clock descriptions to and from a fixed 110-byte record and gathers those of a folder
 * into a catalogue. Encoder and decoder share the offsets and the masking helpers, so a layout
 * change has to be made in both. A description that cannot be converted is reported as an empty
 * optional, which the folder reader skips.
 */
#include "project/clock_catalogue.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "resources/cp1252.h"
#include "timecalc/byte_codec.h"

namespace vorlan {

namespace {

// Masked values take two bytes and flags one, so the family starts at the odd offset 107 and the
// period flag at 109 is the last byte.
constexpr std::size_t kCodeOffset = 100;
constexpr std::size_t kChannelsOffset = 102;
constexpr std::size_t kGroupOffset = 104;
constexpr std::size_t kAdapterOffset = 106;
constexpr std::size_t kFamilyOffset = 107;
constexpr std::size_t kPeriodOffset = 109;

// XOR with the same mask undoes itself: 1 is stored as 0x5AC2, and GetMasked turns that back into
// 1.
void PutMasked(std::span<std::uint8_t> out, std::size_t offset, std::uint16_t value) {
    PutU16(out, offset, static_cast<std::uint16_t>(value ^ kCkgMask));
}

std::uint16_t GetMasked(std::span<const std::uint8_t> in, std::size_t offset) {
    return static_cast<std::uint16_t>(GetU16(in, offset) ^ kCkgMask);
}

bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool HasCkgExtension(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // The `unsigned char` parameter matters: std::tolower is undefined for negative values, which
    // a plain char above 127 can be.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".ckg";
}

std::optional<_uhrdata> ReadDescriptionFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(kCkgSize);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Shrinking to the bytes really read lets the decoder reject a short file instead of taking
    // the zero filling for data.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return DecodeClockDescription(bytes);
}

}  // namespace

int RecordCapacity(std::uint16_t code) {
    // Code 6 has bit 1 set and gives 204, code 5 does not and gives 301.
    return (code & 0x2) != 0 ? kMaxRecordsAlternative : kMaxRecordsStandard;
}

std::optional<CkgBytes> EncodeClockDescription(const _uhrdata& clock) {
    const std::optional<std::string> name = Utf8ToCp1252(clock.name);
    // The length is checked after conversion, since an umlaut takes two bytes in UTF-8 but one in
    // Windows-1252.
    if (!name || name->size() > kCkgNameSize)
        return std::nullopt;
    // The zero filling also ends a name shorter than 100 bytes.
    CkgBytes bytes{};
    std::copy(name->begin(), name->end(), bytes.begin());
    PutMasked(bytes, kCodeOffset, clock.code);
    PutMasked(bytes, kChannelsOffset, clock.kanalAnzahl);
    PutMasked(bytes, kGroupOffset, clock.gruppe);
    bytes[kAdapterOffset] = clock.adapterVariante != 0 ? 1 : 0;
    PutMasked(bytes, kFamilyOffset, clock.familie);
    bytes[kPeriodOffset] = clock.periodeWiederherstellen != 0 ? 1 : 0;
    return bytes;
}

std::optional<_uhrdata> DecodeClockDescription(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kCkgSize)
        return std::nullopt;
    const auto nameBytes = bytes.first(kCkgNameSize);
    std::string name(nameBytes.begin(), std::find(nameBytes.begin(), nameBytes.end(), 0));
    // Trailing white space is removed, so a name encoded with blanks at its end reads back without
    // them.
    while (!name.empty() && IsWhiteSpace(name.back()))
        name.pop_back();

    _uhrdata clock;
    clock.name = Cp1252ToUtf8(name);
    clock.code = GetMasked(bytes, kCodeOffset);
    clock.kanalAnzahl = GetMasked(bytes, kChannelsOffset);
    clock.gruppe = GetMasked(bytes, kGroupOffset);
    clock.adapterVariante = bytes[kAdapterOffset] != 0 ? 1 : 0;
    clock.familie = GetMasked(bytes, kFamilyOffset);
    clock.periodeWiederherstellen = bytes[kPeriodOffset] != 0 ? 1 : 0;
    return clock;
}

CUhrenList ReadClockCatalogue(const std::string& ckgFolder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // Iterated by hand: the error-code overloads keep a folder that vanishes or cannot be
    // listed from throwing.
    for (std::filesystem::directory_iterator it(ckgFolder, error), end; !error && it != end;
         it.increment(error)) {
        // A separate error code keeps one file of unknown type from ending the loop, which stops
        // on `error`.
        std::error_code typeError;
        if (HasCkgExtension(it->path()) && it->is_regular_file(typeError)) {
            files.push_back(it->path());
        }
    }
    // Directory order is unspecified, so sorting makes the catalogue repeatable. The comparison is
    // case-sensitive: "B.ckg" comes before "a.ckg".
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.filename().string() < b.filename().string();
    });

    CUhrenList catalogue;
    for (const auto& file : files) {
        if (const auto clock = ReadDescriptionFile(file))
            catalogue.Add(*clock);
    }
    return catalogue;
}

}  // namespace vorlan
