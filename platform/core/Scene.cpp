/*
 * Owns a scene's objects in one flat list, while the tree exists only as raw parent and child
 * pointers in their transforms. Code that frees an object must therefore unlink it first, as Erase
 * and the destructor do. Roots are not stored but found by scanning for objects without a parent.
 */
#include "platform/core/Scene.h"

#include <algorithm>

namespace platform {

Scene::~Scene() {
  // Children hold raw pointers to their parents; detach everything before the objects die.
  for (auto& go : objects_) {
    go->transform_.parent_ = nullptr;
    go->transform_.children_.clear();
  }
  objects_.clear();
}

std::string Scene::name() const {
  const auto slash = path_.find_last_of('/');
  return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& go = *objects_.back();
  if (parent) go.transform().SetParent(parent, false);
  return go;
}

std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& go : objects_) {
    if (!go->transform().parent()) roots.push_back(go.get());
  }
  return roots;
}

// Several roots may share a name, so a root on which the rest of the path fails does not end the
// search. "Canvas/Panel" tries "Panel" under each root named "Canvas" in turn.
GameObject* Scene::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (GameObject* root : rootObjects()) {
    if (root->name() != first) continue;
    Transform* t = &root->transform();
    std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    while (t && !rest.empty()) {
      const auto next = rest.find('/');
      t = t->Find(rest.substr(0, next));
      rest = next == std::string_view::npos ? "" : rest.substr(next + 1);
    }
    if (t) return &t->gameObject();
  }
  return nullptr;
}

// Only the owning pointers change lists, so the objects keep their addresses and their links to
// each other.
void Scene::MoveTo(GameObject& root, Scene& target) {
  std::vector<GameObject*> subtree{&root};
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    for (Transform* c : subtree[i]->transform().children()) subtree.push_back(&c->gameObject());
  }
  for (GameObject* go : subtree) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [go](const auto& p) { return p.get() == go; });
    if (it == objects_.end()) continue;
    go->scene_ = &target;
    target.objects_.push_back(std::move(*it));
    objects_.erase(it);
  }
}

// Children that are still attached become roots. `go` is freed by the last line, so the caller
// must not use it afterwards.
void Scene::Erase(GameObject& go) {
  go.transform_.Detach();
  for (Transform* c : go.transform_.children_) c->parent_ = nullptr;
  go.transform_.children_.clear();
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [&go](const auto& p) { return p.get() == &go; });
  if (it != objects_.end()) objects_.erase(it);
}

}  // namespace platform
