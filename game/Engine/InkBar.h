#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "game/Engine/InkStars.h"
#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace Engine {

// The level's ink meter and its three-star rating. A line spends one step per
// accepted point; the bar shows the ink left and the stars fall to `failedStar`
// one by one as the ink passes two thirds and one third of the full bar. One
// per level scene.
class InkBar : public platform::Component {
 public:
  // Steps of a full bar; replaced by `customSteps` when that is not 0. A count
  // of 0 or less would leave nothing to draw with and divide by zero, so the
  // scene start falls back to 200.
  int steps = 200;
  // One entry per star; scene data must give the list, with at least two
  // entries (a load error otherwise).
  std::vector<InkStars> stars;
  // The level's ink meter: the last one created.
  static platform::Ref<InkBar> inkBar;
  platform::Ref<platform::Image> bar;
  int customSteps = 0;
  std::shared_ptr<const platform::Sprite> failedStar;
  // The rating kept so far: 3, 2 or 1, never below 1.
  int currentStar = 3;

  static constexpr int kDefaultSteps = 200;

  static void Reflect(platform::TypeBuilder<InkBar>& t);

  void OnCreate() override;
  void OnSceneStart() override;

  // Spends one step (nothing once the ink is out), redraws the bar and drops a
  // star when the ink left falls below the next third.
  void Reduce();
  bool IsOff() const { return _currentSteps <= 0; }
  // Refills the ink and the bar's picture; the rating and the star pictures
  // stay as they are.
  void Restore();
  // The rating the star thresholds give for a full bar: the `star` of the first
  // entry (highest `star` first, equal ones in list order) whose `steps` is at
  // most `steps`, or 1.
  int GetStar() const;

  int currentSteps() const { return _currentSteps; }

 private:
  // Hands this meter to the level's drawing component (called by name, 0.2 s
  // after the start).
  void SetInkBar();
  void ShowFill();

  int _currentSteps = 0;
  float _eachStep = 0;
  float _threeStep = 0;
};

}  // namespace Engine

// `stars` must hold at least two entries, since the level start writes the
// thresholds of the first two; fewer is bad scene data and fails the load.
template <>
struct platform::FieldCodec<std::vector<Engine::InkStars>> {
  static void Read(std::vector<Engine::InkStars>& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_array()) return ctx.Error("expected a list");
    if (v.size() < 2) return ctx.Error("the ink meter needs at least two stars");
    // Sized once: the entries' image references are resolved into this storage
    // later.
    out.clear();
    out.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      FieldScope scope(ctx, fmt::format("[{0}]", i));
      FieldCodec<Engine::InkStars>::Read(out[i], v[i], ctx);
    }
  }
};
