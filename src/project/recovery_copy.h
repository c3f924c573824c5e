#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/entry.h"
#include "project/file_stamp.h"
#include "project/process_identity.h"
#include "project/project_state.h"

namespace vorlan {

// The folder of the recovery copies: vorlan/recovery/ in the per-user state folder; created
// when missing. Empty when there is none.
std::string RecoveryFolder();

// A copy of a project with unsaved changes, kept while the program runs so that a crash or a
// kill loses at most the last moments of work. It holds the project as its file would, the
// file it came from and the clock type it was made with.
struct RecoveryCopy {
    ProcessIdentity process;     // the instance that keeps it
    std::int64_t writtenAt = 0;  // seconds since 1970
    std::string uhrTypName;
    std::string projektName;
    std::string projektPfad;              // empty for a project never saved
    std::optional<FileStamp> dateiStand;  // the state of that file when it was opened or saved
    std::string projectBytes;  // the project file's bytes, laid out for the clock's family

    friend bool operator==(const RecoveryCopy&, const RecoveryCopy&) = default;
};

std::string EncodeRecoveryCopy(const RecoveryCopy& copy);
// Nothing for anything that is not a whole copy.
std::optional<RecoveryCopy> DecodeRecoveryCopy(std::string_view bytes);

// A copy found in the folder, with the file it lies in.
struct FoundCopy {
    std::string file;
    RecoveryCopy copy;
};

// The copies of the folder whose instance no longer runs (a crash, a kill, a power cut), the
// newest first. The copies of instances still running are theirs and are left out, as are
// files that are no copies.
std::vector<FoundCopy> OrphanedCopies(const std::string& folder);

// Keeps the recovery copy of this instance's open project up to date.
class RecoveryKeeper {
  public:
    // `folder` ends with '/'; with an empty folder no copy is kept.
    explicit RecoveryKeeper(std::string folder, ProcessIdentity self = CurrentProcess());

    // With unsaved changes the copy is written when it differs from the last one (atomically:
    // a crash while writing leaves the previous copy); without them it is removed. False when
    // the copy could not be written; `error` then says why.
    bool Keep(const ProjectState& state, const std::vector<m_felder>& entries,
              std::string* error = nullptr);
    // The copy removed: the changes were saved or given up.
    void Discard();
    // The file this instance keeps its copy in.
    const std::string& File() const { return m_file; }

  private:
    std::string m_file;
    ProcessIdentity m_self;
    std::string m_written;  // the bytes of the copy on the disk; empty while there is none
};

}  // namespace vorlan
