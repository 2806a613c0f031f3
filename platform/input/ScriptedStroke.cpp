/*
 * Turns a JSON list of pointer steps into a checked list and hands the steps out, frame by frame,
 * as raw pointer events. Load reads and parses a file and passes the document to Parse, which
 * gives up at the first bad event. Due then walks the steps with a cursor that only moves forward,
 * so a step is played at most once and in list order.
 */
#include "platform/input/ScriptedStroke.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// The result says whether the name is known; `out` may be empty on success, since "stationary" is
// a valid phase without an event kind.
bool ParsePhase(const std::string& name, std::optional<PointerEvent::Kind>& out) {
  using K = PointerEvent::Kind;
  if (name == "began") {
    out = K::Down;
  } else if (name == "moved") {
    out = K::Move;
  } else if (name == "ended") {
    out = K::Up;
  } else if (name == "canceled" || name == "cancelled") {
    out = K::Cancel;
  } else if (name == "stationary") {
    out.reset();
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::optional<ScriptedStroke> ScriptedStroke::Parse(const nlohmann::json& data,
                                                    std::string& error) {
  if (!data.is_object() || !data.contains("events") || !data["events"].is_array()) {
    error = "a scripted stroke is an object with a list \"events\"";
    return std::nullopt;
  }
  ScriptedStroke stroke;
  const nlohmann::json& events = data["events"];
  for (std::size_t i = 0; i < events.size(); ++i) {
    const nlohmann::json& e = events[i];
    const std::string where = "event " + std::to_string(i) + ": ";
    if (!e.is_object()) {
      error = where + "expected an object";
      return std::nullopt;
    }
    Step step;
    if (e.contains("frame")) {
      // The kind is tested before the value is taken, so text never reaches get. A 10.0 is refused
      // too, because the parser stores it as a floating-point number.
      if (!e["frame"].is_number_integer() || e["frame"].get<int64_t>() < 0) {
        error = where + "\"frame\" must be a whole number from 0";
        return std::nullopt;
      }
      step.frame = e["frame"].get<int64_t>();
    }
    if (e.contains("time")) {
      if (!e["time"].is_number() || e["time"].get<double>() < 0) {
        error = where + "\"time\" must be a number of seconds from 0";
        return std::nullopt;
      }
      step.seconds = e["time"].get<double>();
    }
    // Having both and having neither make the two sides equal, so this one test refuses both.
    if (step.frame.has_value() == step.seconds.has_value()) {
      error = where + "give exactly one of \"frame\" and \"time\"";
      return std::nullopt;
    }
    if (!e.contains("phase") || !e["phase"].is_string() ||
        !ParsePhase(e["phase"].get<std::string>(), step.kind)) {
      error = where + "\"phase\" must be began, moved, stationary, ended or canceled";
      return std::nullopt;
    }
    if (!e.contains("x") || !e.contains("y") || !e["x"].is_number() || !e["y"].is_number()) {
      error = where + "\"x\" and \"y\" must be numbers";
      return std::nullopt;
    }
    step.world = {e["x"].get<float>(), e["y"].get<float>()};
    if (e.contains("finger")) {
      if (!e["finger"].is_number_integer() || e["finger"].get<int64_t>() < 0) {
        error = where + "\"finger\" must be a whole number from 0";
        return std::nullopt;
      }
      step.source = e["finger"].get<int64_t>();
    }
    stroke.steps_.push_back(step);
  }
  return stroke;
}

std::optional<ScriptedStroke> ScriptedStroke::Load(const std::filesystem::path& file,
                                                   std::string& error) {
  std::string text;
  nlohmann::json data;
  if (!JsonText::ReadFile(file, file.string(), text, error) ||
      !JsonText::Parse(text, file.string(), data, error)) {
    return std::nullopt;
  }
  std::optional<ScriptedStroke> stroke = Parse(data, error);
  // Parse knows only the event's number, so the file's name is put in front here; the two JsonText
  // calls were given it as an argument.
  if (!stroke) error = file.string() + ": " + error;
  return stroke;
}

std::vector<PointerEvent> ScriptedStroke::Due(
    int64_t frame, int64_t elapsedTicks,
    const std::function<std::optional<Vector2>(Vector2 world)>& toScreen) {
  std::vector<PointerEvent> out;
  // The walk stops at the first step that is not due, even if a later one is. With steps at frames
  // 10 and 5, frame 5 plays nothing and frame 10 plays both.
  for (; next_ < steps_.size(); ++next_) {
    const Step& s = steps_[next_];
    const bool due = s.frame ? *s.frame <= frame : Time::SecondsToTicks(*s.seconds) <= elapsedTicks;
    if (!due) break;
    // A held position still moves the cursor on, so the steps behind it are not blocked.
    if (!s.kind) continue;
    if (const std::optional<Vector2> p = toScreen(s.world)) out.push_back({*s.kind, s.source, *p});
  }
  return out;
}

}  // namespace platform
