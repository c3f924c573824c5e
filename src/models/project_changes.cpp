/*
 * Calls the followers synchronously; none may call Follow meanwhile, as push_back could invalidate
 * the loop.
 */
#include "models/project_changes.h"

namespace vorlan {

void ProjectChanges::Changed(const ProjectChange& change) const {
    for (const Follower& follower : m_followers)
        follower(change);
}

}  // namespace vorlan
