#pragma once

#include <optional>
#include <string>

#include "project/process_identity.h"

namespace vorlan {

// The folder for the locks of open projects: vorlan/locks/ in the session's runtime folder,
// else in the per-user state folder; created when missing. Empty when there is none.
std::string ProjectLockFolder();

// The mark that this instance has a project file open, so that a second instance opening the
// same file can say so. The lock is a small file in the lock folder, named after the file's
// real path and holding the process that has it open; a lock whose process has ended is stale
// and counts as no lock. The customer's folders stay untouched.
class ProjectLock {
  public:
    // `folder` ends with '/'; with an empty folder no locks are kept.
    explicit ProjectLock(std::string folder, ProcessIdentity self = CurrentProcess());
    ~ProjectLock();
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;

    // Another running instance that has `path` open; nothing when none has.
    std::optional<ProcessIdentity> OtherHolder(const std::string& path) const;
    // This instance has `path` open (empty: no file): its lock is taken and the one held
    // before is given up. A lock another running instance holds stays theirs.
    void Hold(const std::string& path);
    const std::string& HeldPath() const { return m_path; }

  private:
    std::string LockFileOf(const std::string& path) const;
    std::optional<ProcessIdentity> HolderOf(const std::string& lockFile) const;
    void Release();

    std::string m_folder;
    ProcessIdentity m_self;
    std::string m_path;
    std::string m_lockFile;  // empty while this instance holds no lock
};

}  // namespace vorlan
