#pragma once

#include <functional>
#include <vector>

namespace vorlan {

// Where a change of the open project came from; its followers take their part by it.
enum class ChangeOrigin {
    // A command, an edit in the table or a settings dialog: one step of the undo history,
    // named `stepName` (a key of section UNDO), when it changed what the project file holds.
    Edit,
    // Rückgängig or Wiederherstellen: the project is a state of its history again.
    History,
    // Another project in place of the open one (new, opened, closed): a fresh history.
    Replaced,
};

struct ProjectChange {
    ChangeOrigin origin = ChangeOrigin::Edit;
    int stepName = 0;
};

// "The project changed": the one notification every change of the open project ends in. Its
// followers are told in the order they began to follow; the main view's commands follow with
// the undo recorder, the recalculation and the redraw, in that order.
class ProjectChanges {
  public:
    using Follower = std::function<void(const ProjectChange&)>;

    void Follow(Follower follower) { m_followers.push_back(std::move(follower)); }
    void Changed(const ProjectChange& change) const;

  private:
    std::vector<Follower> m_followers;
};

}  // namespace vorlan
