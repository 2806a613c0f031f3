#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

// An argument-carrying multicast action. It starts with one empty handler, so raising it never
// fails. A handler added with an owner is skipped once the owner has been destroyed. Handlers
// added while the event is being raised run from the next raise on.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() {
    handlers_.push_back({ObjectId{}, false, [](Args...) {}});
  }

  void Add(Handler handler) { handlers_.push_back({ObjectId{}, false, std::move(handler)}); }
  void Add(const Object& owner, Handler handler) {
    handlers_.push_back({owner.Id(), true, std::move(handler)});
  }
  // Binds a member function of a component or other engine object.
  template <typename T>
  void Add(T* owner, void (T::*method)(Args...)) {
    Add(*owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }
  Event& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }

  void Invoke(Args... args) const {
    const std::vector<Entry> snapshot = handlers_;
    for (const Entry& e : snapshot) {
      if (e.owned && !Object::IsAlive(e.owner)) continue;
      e.handler(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

  // Handlers including the initial empty one (dead owners not removed).
  std::size_t size() const { return handlers_.size(); }

 private:
  struct Entry {
    ObjectId owner;
    bool owned;
    Handler handler;
  };
  std::vector<Entry> handlers_;
};

// The argument-less action used for the game's level events.
using Action = Event<>;

}  // namespace platform
