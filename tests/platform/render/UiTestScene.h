/*
 * Sets up the small interface scene that tests share: construction sizes the screen and makes the
 * canvas, and Add then hangs positioned elements under it or under a given parent.
 */
#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

// A runtime with one canvas over a screen of the given size (set on Screen), and a helper to
// add elements.
class UiScene {
 public:
  explicit UiScene(platform::Vector2 screen = {540, 960}) {
    // The size is set through a static call, not held by this object, so a later UiScene changes
    // it for an earlier one too.
    platform::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    canvasObject = &rt.activeScene().CreateObject("Canvas");
    canvasObject->AddComponent<platform::RectTransform>();
    canvas = &canvasObject->AddComponent<platform::Canvas>();
  }

  // Members left out keep these defaults, a centred 100 x 100 box, but {} written for size
  // replaces the 100 x 100 with Vector2's own default.
  struct Placement {
    platform::Vector2 anchorMin{0.5f, 0.5f};
    platform::Vector2 anchorMax{0.5f, 0.5f};
    platform::Vector2 pivot{0.5f, 0.5f};
    platform::Vector2 position{};
    platform::Vector2 size{100, 100};
  };

  platform::RectTransform& Add(const std::string& name, const Placement& p,
                               platform::GameObject* parent = nullptr) {
    platform::GameObject& go = rt.activeScene().CreateObject(
        name, parent ? &parent->transform() : &canvasObject->transform());
    auto& r = go.AddComponent<platform::RectTransform>();
    r.anchorMin = p.anchorMin;
    r.anchorMax = p.anchorMax;
    r.pivot = p.pivot;
    r.anchoredPosition = p.position;
    r.sizeDelta = p.size;
    return r;
  }

  platform::Runtime rt;
  platform::GameObject* canvasObject = nullptr;
  platform::Canvas* canvas = nullptr;
};

}  // namespace uitest
