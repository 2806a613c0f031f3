#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {

// A loaded scene: it owns its game objects. Made and replaced by the Runtime.
class Scene {
 public:
  Scene(std::string path, int buildIndex) : path_(std::move(path)), buildIndex_(buildIndex) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& path() const { return path_; }
  // "Scenes/Level 3" -> "Level 3".
  std::string name() const;
  int buildIndex() const { return buildIndex_; }

  // A new active object under `parent` (null: a root). Its creation callbacks run when its first
  // component is added, or at the end of the creation batch that is open.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);

  std::vector<GameObject*> rootObjects() const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  // The object at a slash-separated path of names from a root ("Canvas/Panel/Button"), or null.
  GameObject* Find(std::string_view path) const;

 private:
  friend class Runtime;
  // Hands an object (and its subtree) over to another scene, keeping it alive.
  void MoveTo(GameObject& root, Scene& target);
  void Erase(GameObject& go);

  std::string path_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace platform
