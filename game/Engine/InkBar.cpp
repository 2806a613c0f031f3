/*
 * Meters the ink of one level and rates the player by it. Scene start settles the step count and
 * derives the star thresholds and the bar's share per step from it; Reduce then spends the ink,
 * and SetInkBar links the meter to the drawer, through which LevelManager reads the rating.
 */
#include "game/Engine/InkBar.h"

#include <algorithm>

#include "game/Engine/GameEngine.h"
#include "game/Line/LineDrawer.h"
#include "platform/core/Math.h"
#include "platform/core/Reflect.h"

namespace Engine {

platform::Ref<InkBar> InkBar::inkBar;

void InkBar::Reflect(platform::TypeBuilder<InkBar>& t) {
  t.Field("steps", &InkBar::steps);
  t.Field("stars", &InkBar::stars).Required();
  t.Field("_currentSteps", &InkBar::_currentSteps);
  t.Field("_eachStep", &InkBar::_eachStep);
  t.Field("bar", &InkBar::bar);
  t.Field("customSteps", &InkBar::customSteps);
  t.Field("failedStar", &InkBar::failedStar);
  t.Method("SetInkBar", &InkBar::SetInkBar);
}

void InkBar::OnCreate() {
  inkBar = this;
}

void InkBar::OnSceneStart() {
  if (customSteps != 0) steps = customSteps;
  // Tested after the custom count is taken, so a negative custom count also ends at the default.
  if (steps <= 0) steps = kDefaultSteps;
  // For 200 steps a third is about 66.67, which gives thresholds of 67 and 133.
  _threeStep = static_cast<float>(steps) / 3.f;
  // A list built in code may be shorter than scene data may be.
  if (stars.size() > 0) stars[0].steps = platform::math::RoundToInt(_threeStep);
  if (stars.size() > 1) stars[1].steps = platform::math::RoundToInt(2.f * _threeStep);
  _eachStep = 1.f / static_cast<float>(steps);
  _currentSteps = steps;
  if (bar) bar->fillAmount = 1.f;
  currentStar = 3;
  Invoke("SetInkBar", 0.2f);
}

void InkBar::Reduce() {
  if (IsOff()) return;
  --_currentSteps;
  ShowFill();
  // With 200 steps the third star falls at 133 left and the second at 66. At one star the limit is
  // 0, which the ink cannot pass.
  if (_threeStep * static_cast<float>(currentStar - 1) > static_cast<float>(_currentSteps)) {
    const auto falling = std::find_if(stars.begin(), stars.end(),
                                      [this](const InkStars& s) { return s.star == currentStar; });
    if (falling != stars.end()) {
      if (falling->image) falling->image->sprite = failedStar;
      currentStar = std::max(currentStar - 1, 1);
    }
  }
}

void InkBar::Restore() {
  _currentSteps = steps;
  if (bar) bar->fillAmount = 1.f;
}

int InkBar::GetStar() const {
  std::vector<const InkStars*> ordered;
  for (const InkStars& s : stars) ordered.push_back(&s);
  // Pointers are sorted, not entries, because scene start relies on the list's own order.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const InkStars* a, const InkStars* b) { return a->star > b->star; });
  for (const InkStars* s : ordered) {
    if (s->steps <= steps) return s->star;
  }
  return 1;
}

void InkBar::SetInkBar() {
  GameEngine* engine = GameEngine::Engine.Get();
  if (!engine) return;
  if (Line::LineDrawer* drawer = engine->drawer.Get()) drawer->inkBar = this;
}

void InkBar::ShowFill() {
  if (bar) bar->fillAmount = _eachStep * static_cast<float>(_currentSteps);
}

}  // namespace Engine
