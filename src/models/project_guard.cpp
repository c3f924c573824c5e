/*
 * Ties a lock and a recovery copy to the open project. MayOpen asks about a path without taking
 * its lock; Follow then moves the lock to the project's path and renews the copy, and End gives up
 * both.
 */
#include "models/project_guard.h"

#include "resources/file_failure.h"
#include "resources/text_rules.h"

namespace vorlan {

ProjectGuard::ProjectGuard(Folders folders, const CVermischtes& texts, ProjectFilePort& port)
    : m_texts(texts),
      m_port(port),
      m_lock(std::move(folders.locks)),
      m_keeper(std::move(folders.recovery)) {}

bool ProjectGuard::MayOpen(const std::string& path) {
    // Compared as text, so another spelling of the held path goes on to OtherHolder.
    if (path == m_lock.HeldPath())
        return true;
    const std::optional<ProcessIdentity> holder = m_lock.OtherHolder(path);
    if (!holder)
        return true;
    return m_port.AskYesNoDestructive(
        WithArguments(m_texts.GetString("DATEI", "3"), {path, std::to_string(holder->pid)}),
        MessageIcon::Warning);
}

void ProjectGuard::Follow(const ProjectState& state, const std::vector<m_felder>& entries) {
    m_lock.Hold(state.projektPfad);
    std::string error;
    if (m_keeper.Keep(state, entries, &error)) {
        // Arms the message again: failure, failure, success, failure shows two messages.
        m_failureShown = false;
        return;
    }
    if (m_failureShown)
        return;
    m_failureShown = true;
    m_port.ShowMessage(WithArguments(m_texts.GetString("DATEI", "9"),
                                     {m_keeper.File(), FailureReason(error, m_texts)}),
                       MessageIcon::Warning);
}

void ProjectGuard::End() {
    m_keeper.Discard();
    m_lock.Hold({});
}

}  // namespace vorlan
