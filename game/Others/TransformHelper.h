#pragma once

#include <functional>
#include <queue>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Others {

// Walks over the object tree. Nodes are transforms; their objects carry tags and components.
class TransformHelper {
 public:
  using Action = std::function<void(platform::Transform&)>;

  // Runs the action on every node of the queue and all their descendants, breadth-first, the
  // roots included. A node's children are read after the action ran on it. Leaves the queue
  // empty.
  static void ApplyToAllChildren(std::queue<platform::Transform*>& children,
                                 const Action& actionForCurrent);
  // Runs the action on each direct child of `parent` in child order; the child count is read
  // again before each step, so children that the action adds or removes are seen.
  static void ApplyToChildren(platform::Transform& parent, const Action& actionForCurrent);
  // Every descendant of the queue's nodes whose tag equals `tag`, breadth-first; the roots are
  // not tested. Leaves the queue empty.
  static std::vector<platform::Transform*> GetAllChildren(
      std::queue<platform::Transform*>& children, std::string_view tag);

  // The component of type T on `transform` or on its nearest ancestor that has one; null when
  // none has one or `transform` is null.
  template <typename T>
  static T* TryToFind(platform::Transform* transform) {
    for (platform::Transform* t = transform; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }
};

}  // namespace Others
