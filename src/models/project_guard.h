#pragma once

#include <string>
#include <vector>

#include "project/entry.h"
#include "project/project_file_save.h"
#include "project/project_lock.h"
#include "project/project_state.h"
#include "project/recovery_copy.h"
#include "resources/texts.h"

namespace vorlan {

// What keeps the open project's work safe beyond its file: the lock that tells a second
// instance the file is open here, and the recovery copy of unsaved changes, which a crash or a
// kill leaves for the next start.
class ProjectGuard {
  public:
    struct Folders {
        std::string locks;     // empty: no locks
        std::string recovery;  // empty: no recovery copies
    };

    ProjectGuard(Folders folders, const CVermischtes& texts, ProjectFilePort& port);

    // True when the file at `path` may be opened here: no other running instance has it open,
    // or the user wants it open twice all the same (key 3 of DATEI; No is the default, as both
    // windows saving would lose the work of one).
    bool MayOpen(const std::string& path);
    // The project changed or a command ran: the lock follows the project's file and the recovery
    // copy its unsaved changes (written, or removed once there are none). A copy that cannot be
    // written is reported once (key 9 of DATEI), until one can be written again.
    void Follow(const ProjectState& state, const std::vector<m_felder>& entries);
    // The program ends in order, the project saved or given up: the copy goes, the lock too.
    void End();

    const RecoveryKeeper& Keeper() const { return m_keeper; }

  private:
    const CVermischtes& m_texts;
    ProjectFilePort& m_port;
    ProjectLock m_lock;
    RecoveryKeeper m_keeper;
    bool m_failureShown = false;
};

}  // namespace vorlan
