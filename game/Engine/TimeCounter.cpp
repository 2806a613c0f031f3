#include "game/Engine/TimeCounter.h"

#include "game/Engine/GameEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace Engine {

void TimeCounter::OnSceneStart() {
  GameEngine* engine = GameEngine::Engine;
  if (!engine) {
    platform::log::Error("Countdown {0} has no level controller", name());
    return;
  }
  // A length of 0 gives an infinite step and wins on the first counted frame.
  _step = 1.f / engine->time;
  _time = engine->time;
  engine->OnStart.Add(*this, [this] { OnEndedDrawing(); });
  engine->OnLost.Add(*this, [this] { OnLost(); });
  engine->OnWin.Add(*this, [this] { OnLost(); });
  counter = gameObject().GetComponent<platform::Image>();
}

void TimeCounter::OnFrame() {
  if (!_count) return;
  GameEngine* engine = GameEngine::Engine;
  // A hurt capybara stops the countdown after this frame, which still runs to its end.
  if (engine && engine->lost) _count = false;
  _time -= platform::Time::deltaTime();
  if (_time <= 0) {
    _count = false;
    if (engine) engine->Win();
    return;
  }
  const int digit = platform::math::RoundToInt(_time);
  // Without a picture for this digit the display keeps what it shows; the count goes on.
  if (digit < 0 || static_cast<std::size_t>(digit) >= numbers.size()) return;
  if (platform::Image* c = counter.Get()) c->sprite = numbers[digit];
  if (platform::Image* fill = img.Get()) fill->fillAmount = _step * _time;
}

void TimeCounter::Reflect(platform::TypeBuilder<TimeCounter>& t) {
  t.Field("img", &TimeCounter::img);
  t.Field("numbers", &TimeCounter::numbers, {"sprites"});
}

}  // namespace Engine
