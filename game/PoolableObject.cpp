/*
 * Routes deactivation into ObjectPool::ReturnObjectToPool, which leaves a copy already listed in
 * its place.
 */
#include "game/PoolableObject.h"

#include "game/ObjectPool.h"
#include "platform/core/GameObject.h"

void PoolableObject::OnDisable() {
  if (gameObject().isDestroyed() || gameObject().activeInHierarchy()) return;
  if (const std::shared_ptr<ObjectPool> pool = Parent.lock()) pool->ReturnObjectToPool(this);
}
