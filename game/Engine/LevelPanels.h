#pragma once

#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Engine {

// What the level controller asks of the in-level interface when a level ends. The interface
// controller implements it and calls Register(*this) at its creation; until one is registered (or
// after it dies) the calls go nowhere.
class LevelPanels {
 public:
  virtual ~LevelPanels() = default;
  virtual void ShowTick() = 0;
  virtual void OpenPanel() = 0;
  virtual void ShowGameOverPanel() = 0;

  template <typename T>
  static void Register(T& component) {
    static_assert(std::is_base_of_v<platform::Component, T> && std::is_base_of_v<LevelPanels, T>);
    owner_ = &component;
    current_ = &component;
  }
  // The registered interface, or null when none is registered or it has died.
  static LevelPanels* Current() { return owner_.Get() ? current_ : nullptr; }

 private:
  static inline platform::Ref<platform::Component> owner_;
  static inline LevelPanels* current_ = nullptr;
};

}  // namespace Engine
