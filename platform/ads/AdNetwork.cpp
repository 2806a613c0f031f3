/*
 * Tracks the newest network through one shared pointer and remembers its ad objects weakly,
 * without keeping them alive.
 */
#include "platform/ads/AdNetwork.h"

#include <algorithm>

#include "platform/ads/AdObject.h"

namespace platform::ads {
namespace {

AdNetwork*& CurrentNetwork() {
  static AdNetwork* current = nullptr;
  return current;
}

}  // namespace

AdNetwork::AdNetwork() : previous_(CurrentNetwork()) {
  CurrentNetwork() = this;
}

AdNetwork::~AdNetwork() {
  for (const auto& weak : objects_) {
    // Holders may keep an object longer than the network; with the pointer cleared, its Destroy no
    // longer calls into a dead network.
    if (auto object = weak.lock()) object->network_ = nullptr;
  }
  if (CurrentNetwork() == this) CurrentNetwork() = previous_;
}

AdNetwork* AdNetwork::Current() {
  return CurrentNetwork();
}

void AdNetwork::Adopt(const std::shared_ptr<AdObject>& object) {
  objects_.push_back(object);
}

void AdNetwork::ForgetDeadObjects() {
  std::erase_if(objects_, [](const auto& weak) { return weak.expired(); });
}

}  // namespace platform::ads
