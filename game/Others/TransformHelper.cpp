/*
 * Walks transform trees with the caller's queue as the work list: nodes leave at the front and
 * their children join at the back, which gives level order without recursion.
 */
#include "game/Others/TransformHelper.h"

namespace Others {

void TransformHelper::ApplyToAllChildren(std::queue<platform::Transform*>& children,
                                         const Action& actionForCurrent) {
  while (!children.empty()) {
    platform::Transform* current = children.front();
    children.pop();
    // A null entry is dropped without ending the walk.
    if (!current) continue;
    actionForCurrent(*current);
    for (std::size_t i = 0; i < current->childCount(); ++i) children.push(current->GetChild(i));
  }
}

void TransformHelper::ApplyToChildren(platform::Transform& parent, const Action& actionForCurrent) {
  for (std::size_t i = 0; i < parent.childCount(); ++i) actionForCurrent(*parent.GetChild(i));
}

std::vector<platform::Transform*> TransformHelper::GetAllChildren(
    std::queue<platform::Transform*>& children, std::string_view tag) {
  std::vector<platform::Transform*> found;
  while (!children.empty()) {
    platform::Transform* current = children.front();
    children.pop();
    if (!current) continue;
    for (std::size_t i = 0; i < current->childCount(); ++i) {
      platform::Transform* child = current->GetChild(i);
      // A node is tested while its parent is handled: for a queued A with children B and C, and D
      // under B, the result is B, C, D when all three match.
      if (child->gameObject().CompareTag(tag)) found.push_back(child);
      children.push(child);
    }
  }
  return found;
}

}  // namespace Others
