#pragma once

#include <memory>
#include <span>
#include <vector>

#include "game/PoolableObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/io/Template.h"

// A fixed set of copies of one template, all children of one parent, made inactive up front. The
// free list holds the copies that can be handed out, in the order in which they became free:
// taken from the front, returned at the back, never holding a copy twice. The pool never grows.
class ObjectPool : public std::enable_shared_from_this<ObjectPool> {
 public:
  ObjectPool() = default;
  ObjectPool(std::shared_ptr<const platform::Template> prefab, int size);

  // A new pool of `size` copies of `prefab` under `counterTop`. In array mode each copy is drawn
  // from `arrayList` instead (which must then hold at least one template) and placed at
  // `counterTop`'s world position before it moves to the parent's origin.
  static std::shared_ptr<ObjectPool> CreateInstance(
      std::shared_ptr<const platform::Template> prefab, int size, platform::Transform& counterTop,
      std::span<const std::shared_ptr<const platform::Template>> arrayList = {},
      bool isArray = false);

  // The first copy on the free list that still exists and is inactive, taken off the list and
  // activated; copies that no longer exist are dropped on the way. Null when there is none.
  PoolableObject* GetObject();
  // Puts a copy back at the end of the free list and deactivates it; a copy already on the list
  // is left where it is.
  void ReturnObjectToPool(PoolableObject* Object);

  std::vector<platform::Ref<PoolableObject>> _availableObjectsPool;

 private:
  void CreateObjects(platform::Transform& parent, platform::Transform& spawnPos,
                     std::span<const std::shared_ptr<const platform::Template>> arrayList,
                     const std::shared_ptr<const platform::Template>& prefab, bool isArray);

  std::shared_ptr<const platform::Template> _prefab;
  int _size = 0;
};
