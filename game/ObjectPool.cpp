#include "game/ObjectPool.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/io/Instantiate.h"

ObjectPool::ObjectPool(std::shared_ptr<const platform::Template> prefab, int size)
    : _prefab(std::move(prefab)), _size(size) {
  _availableObjectsPool.reserve(static_cast<std::size_t>(std::max(size, 0)));
}

std::shared_ptr<ObjectPool> ObjectPool::CreateInstance(
    std::shared_ptr<const platform::Template> prefab, int size, platform::Transform& counterTop,
    std::span<const std::shared_ptr<const platform::Template>> arrayList, bool isArray) {
  auto pool = std::make_shared<ObjectPool>(prefab, size);
  pool->CreateObjects(counterTop, counterTop, arrayList, prefab, isArray);
  return pool;
}

void ObjectPool::CreateObjects(platform::Transform& parent, platform::Transform& spawnPos,
                               std::span<const std::shared_ptr<const platform::Template>> arrayList,
                               const std::shared_ptr<const platform::Template>& prefab,
                               bool isArray) {
  if (isArray && arrayList.empty()) {
    platform::log::Error("A pool in array mode has no template to copy");
    return;
  }
  // Without a template there is nothing to copy; whoever configured the pool reports it.
  if (!isArray && !prefab) return;
  for (int i = 0; i < _size; ++i) {
    platform::GameObject* copy = nullptr;
    if (isArray) {
      // The upper end of the draw is one below the count: with two or more templates the last one
      // is never copied.
      const int n = static_cast<int>(arrayList.size());
      const auto& chosen = arrayList[static_cast<std::size_t>(platform::Random::Range(0, n - 1))];
      if (chosen) copy = platform::Instantiate(*chosen, spawnPos.position(), 0.f, &parent);
    } else if (prefab) {
      copy = platform::Instantiate(*prefab, platform::Vector3{}, 0.f, &parent);
    }
    PoolableObject* pooled = copy ? copy->GetComponent<PoolableObject>() : nullptr;
    if (!pooled) {
      platform::log::Error("A pool under {0} made a copy without a poolable component",
                           parent.gameObject().name());
      if (copy) copy->SetActive(false);
      continue;
    }
    pooled->Parent = weak_from_this();
    copy->transform().SetLocalPosition({0, 0, 0});
    // Deactivation runs the copy's own handler, which puts it on the free list; a copy that never
    // woke (its template inactive) is put there directly, so the pool still hands it out.
    copy->SetActive(false);
    ReturnObjectToPool(pooled);
  }
}

PoolableObject* ObjectPool::GetObject() {
  for (std::size_t i = 0; i < _availableObjectsPool.size();) {
    PoolableObject* e = _availableObjectsPool[i].Get();
    if (!e || e->gameObject().isDestroyed()) {
      _availableObjectsPool.erase(_availableObjectsPool.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (e->gameObject().activeInHierarchy()) {
      ++i;
      continue;
    }
    _availableObjectsPool.erase(_availableObjectsPool.begin() + static_cast<std::ptrdiff_t>(i));
    e->gameObject().SetActive(true);
    return e;
  }
  return nullptr;
}

void ObjectPool::ReturnObjectToPool(PoolableObject* Object) {
  if (!Object) return;
  const platform::Ref<PoolableObject> ref(Object);
  if (std::find(_availableObjectsPool.begin(), _availableObjectsPool.end(), ref) !=
      _availableObjectsPool.end()) {
    return;
  }
  _availableObjectsPool.push_back(ref);
  Object->gameObject().SetActive(false);
}
