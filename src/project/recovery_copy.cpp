/*
 * Keeps unsaved changes in one file per process and finds the copies left by processes that have
 * ended. Keep encodes the project as a normal save does, wraps it with its identity and path in a
 * header and seven length-prefixed fields, and writes only when that content differs from the last
 * copy written. OrphanedCopies decodes the copies in a folder and returns those whose process is
 * gone, newest first. The fields carry no tags, so encoder and decoder must keep the same order.
 */
#include "project/recovery_copy.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>

#include "project/project_file.h"
#include "project/project_file_save.h"
#include "resources/file_io.h"
#include "resources/xdg_folders.h"

namespace vorlan {

namespace {

constexpr std::string_view kMagic = "VORLAN-RECOVERY 1\n";
constexpr std::string_view kExtension = ".recovery";
// The project and a few short texts around it.
constexpr std::size_t kRecoveryCopyMaxBytes = kProjectFileMaxBytes + (std::size_t{1} << 16);

// The length goes first as four bytes, lowest byte first whatever the machine's own order: a field
// of 300 bytes starts with 2C 01 00 00. With the length known, a field may hold any bytes, line
// breaks and zeros included.
void PutField(std::string& out, std::string_view field) {
    const auto length = static_cast<std::uint32_t>(field.size());
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((length >> shift) & 0xFF);
    out += field;
}

// Reads the fields one after the other; once a field is missing every later one is too.
class FieldReader {
  public:
    // The fields handed out are views into `bytes`, which must outlive them.
    explicit FieldReader(std::string_view bytes) : m_rest(bytes) {}

    std::optional<std::string_view> Next() {
        if (m_rest.size() < 4)
            return std::nullopt;
        std::uint32_t length = 0;
        // The cast to unsigned char matters: a byte of 0x80 or more in a signed char would be
        // sign-extended and set all higher bits of the length.
        for (int i = 0; i < 4; ++i)
            length |= static_cast<std::uint32_t>(static_cast<unsigned char>(m_rest[i])) << (8 * i);
        m_rest.remove_prefix(4);
        // substr would silently shorten a field that runs past the end, so a truncated file is
        // refused here instead.
        if (length > m_rest.size())
            return std::nullopt;
        const std::string_view field = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        return field;
    }
    bool AtEnd() const { return m_rest.empty(); }

  private:
    std::string_view m_rest;
};

template <class Number>
std::optional<Number> NumberOf(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12x" would pass as 12 without
    // the check of the end. A number too large for the type comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Four numbers with single blanks between them, in the order DecodeStamp reads them; a project
// without a stamp becomes an empty field.
std::string EncodeStamp(const std::optional<FileStamp>& stamp) {
    if (!stamp)
        return {};
    return std::to_string(stamp->device) + " " + std::to_string(stamp->inode) + " " +
           std::to_string(stamp->size) + " " + std::to_string(stamp->modifiedNs);
}

// Empty text: no stamp. The outer nothing: not a stamp.
std::optional<std::optional<FileStamp>> DecodeStamp(std::string_view text) {
    if (text.empty())
        return std::optional<FileStamp>();
    std::string_view parts[4];
    for (int i = 0; i < 4; ++i) {
        const auto blank = text.find(' ');
        // A blank must follow each of the first three parts and none may follow the fourth: "1 2
        // 3" fails at the third part, "1 2 3 4 5" at the fourth.
        if ((blank == std::string_view::npos) != (i == 3))
            return std::nullopt;
        parts[i] = text.substr(0, blank);
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    }
    const auto device = NumberOf<std::uint64_t>(parts[0]);
    const auto inode = NumberOf<std::uint64_t>(parts[1]);
    const auto size = NumberOf<std::int64_t>(parts[2]);
    const auto modified = NumberOf<std::int64_t>(parts[3]);
    if (!device || !inode || !size || !modified)
        return std::nullopt;
    return std::optional<FileStamp>(FileStamp{*device, *inode, *size, *modified});
}

}  // namespace

std::string RecoveryFolder() {
    return MadeSubfolder(StateHomeFolder(), "vorlan/recovery/");
}

std::string EncodeRecoveryCopy(const RecoveryCopy& copy) {
    std::string out(kMagic);
    PutField(out, EncodeProcess(copy.process));
    PutField(out, std::to_string(copy.writtenAt));
    PutField(out, copy.uhrTypName);
    PutField(out, copy.projektName);
    PutField(out, copy.projektPfad);
    PutField(out, EncodeStamp(copy.dateiStand));
    PutField(out, copy.projectBytes);
    return out;
}

std::optional<RecoveryCopy> DecodeRecoveryCopy(std::string_view bytes) {
    if (!bytes.starts_with(kMagic))
        return std::nullopt;
    FieldReader reader(bytes.substr(kMagic.size()));
    std::optional<std::string_view> fields[7];
    for (auto& field : fields) {
        field = reader.Next();
        if (!field)
            return std::nullopt;
    }
    // Bytes left after the seventh field mean the file is not what EncodeRecoveryCopy writes, so
    // the whole copy is refused.
    if (!reader.AtEnd())
        return std::nullopt;
    const auto process = DecodeProcess(*fields[0]);
    const auto writtenAt = NumberOf<std::int64_t>(*fields[1]);
    const auto stamp = DecodeStamp(*fields[5]);
    if (!process || !writtenAt || !stamp)
        return std::nullopt;
    RecoveryCopy copy;
    copy.process = *process;
    copy.writtenAt = *writtenAt;
    copy.uhrTypName = *fields[2];
    copy.projektName = *fields[3];
    copy.projektPfad = *fields[4];
    copy.dateiStand = *stamp;
    copy.projectBytes = *fields[6];
    return copy;
}

std::vector<FoundCopy> OrphanedCopies(const std::string& folder) {
    std::vector<FoundCopy> found;
    if (folder.empty())
        return found;
    // The deleter closes the directory on every way out of the function.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir)
        return found;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (!name.ends_with(kExtension))
            continue;
        std::string bytes;
        if (ReadFileBytes(folder + name, bytes, nullptr, kRecoveryCopyMaxBytes) != ReadStatus::Ok)
            continue;
        std::optional<RecoveryCopy> copy = DecodeRecoveryCopy(bytes);
        // A copy whose process still runs belongs to that instance and is not offered.
        if (!copy || IsRunning(copy->process))
            continue;
        found.push_back({folder + name, std::move(*copy)});
    }
    std::sort(found.begin(), found.end(), [](const FoundCopy& a, const FoundCopy& b) {
        return a.copy.writtenAt > b.copy.writtenAt;
    });
    return found;
}

RecoveryKeeper::RecoveryKeeper(std::string folder, ProcessIdentity self) : m_self(self) {
    // The start ticks keep a later process that is given the same pid from writing over an
    // orphaned copy. Without a folder m_file stays empty, and Keep then reports success without
    // writing.
    if (!folder.empty())
        m_file = folder + std::to_string(self.pid) + "-" + std::to_string(self.startTicks) +
                 std::string(kExtension);
}

bool RecoveryKeeper::Keep(const ProjectState& state, const std::vector<m_felder>& entries,
                          std::string* error) {
    if (m_file.empty())
        return true;
    // Once the project matches its saved state again, the copy is out of date and goes.
    if (!state.geaendert) {
        Discard();
        return true;
    }
    RecoveryCopy copy;
    copy.process = m_self;
    copy.uhrTypName = state.uhrTypName;
    copy.projektName = state.projektName;
    copy.projektPfad = state.projektPfad;
    copy.dateiStand = state.dateiStand;
    std::string unstorable;
    const std::optional<std::string> bytes =
        EncodeProjectFile(ContentOfProject(state, entries), state.modellFamilie, &unstorable);
    // Nothing has been written at this point, so an earlier copy stays on disk; the caller gets
    // the text that could not be stored.
    if (!bytes) {
        if (error)
            *error = unstorable;
        return false;
    }
    copy.projectBytes = *bytes;
    // The time alone makes no new copy.
    const std::string content = EncodeRecoveryCopy(copy);
    // writtenAt is filled in only after this comparison; set earlier, it would make the content
    // differ each time the clock moved on.
    if (content == m_written)
        return true;
    copy.writtenAt = static_cast<std::int64_t>(std::time(nullptr));
    if (!WriteFileReplacing(m_file, EncodeRecoveryCopy(copy), error))
        return false;
    // Recorded only after a successful write, so a failed one is tried again at the next call. It
    // holds the encoding without the time, ready for the next comparison.
    m_written = content;
    return true;
}

void RecoveryKeeper::Discard() {
    // An empty m_written means this object has no copy on disk, so there is nothing to delete.
    if (m_written.empty())
        return;
    ::unlink(m_file.c_str());
    m_written.clear();
}

}  // namespace vorlan
