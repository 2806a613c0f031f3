#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/PointerEvent.h"

namespace platform {

// A recorded finger path played back through the input path, so that a game run can draw a
// line without a person. File form (JSON):
//
//   {"events": [{"frame": 10, "phase": "began", "x": -2, "y": 1},
//               {"frame": 11, "phase": "moved", "x": -1.5, "y": 1.2},
//               {"time": 0.5, "phase": "ended", "x": 0, "y": 1}]}
//
// Positions are world coordinates, turned into screen pixels through the main camera when the
// event is played. Each event gives either "frame" (frames since playback began; its first frame
// is 0) or "time" (real seconds since that first frame); it is played in the first frame that
// has reached it, and never before the event listed ahead of it. Phases: "began", "moved",
// "ended", "canceled" ("stationary" is a held position: nothing is sent). Without "finger" the
// events drive the mouse (touch 0, mouse button 0); "finger": n drives a separate touch.
class ScriptedStroke {
 public:
  struct Step {
    std::optional<int64_t> frame;
    std::optional<double> seconds;
    std::optional<PointerEvent::Kind> kind;  // empty for "stationary"
    int64_t source = PointerEvent::kMouse;
    Vector2 world{};
  };

  static std::optional<ScriptedStroke> Parse(const nlohmann::json& data, std::string& error);
  static std::optional<ScriptedStroke> Load(const std::filesystem::path& file, std::string& error);

  const std::vector<Step>& steps() const { return steps_; }
  bool finished() const { return next_ >= steps_.size(); }

  // The events due in playback frame `frame`, `elapsedTicks` of real time after the first one,
  // with their positions mapped to the screen (an event that cannot be mapped is dropped).
  std::vector<PointerEvent> Due(
      int64_t frame, int64_t elapsedTicks,
      const std::function<std::optional<Vector2>(Vector2 world)>& toScreen);

 private:
  std::vector<Step> steps_;
  std::size_t next_ = 0;
};

}  // namespace platform
