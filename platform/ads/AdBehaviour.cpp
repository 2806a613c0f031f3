/*
 * Turns textual settings into the typed fields that steer the simulated ad network. A command-line
 * script and a JSON object both end in Set, which holds the key names, the accepted words and the
 * ranges, so the two sources follow the same rules. Items take effect one at a time, and the first
 * bad one stops the run with the earlier ones already applied. Keys and words are matched exactly,
 * including case.
 */
#include "platform/ads/AdBehaviour.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace platform::ads {
namespace {

bool ParseDouble(std::string_view text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The whole text must be used up, so "0.5s" fails. from_chars also reads "inf" and "nan"; a NaN
  // would slip through the range comparisons in Set, hence the finite check.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool ParseInt(std::string_view text, int64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // "1500" passes, while "1.5" stops at the point and is refused; a value beyond 64 bits sets ec.
  return ec == std::errc() && ptr == end;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

bool AdBehaviour::Set(std::string_view key, std::string_view value, std::string& error) {
  auto number = [&](double& out, double min, double max) {
    double v = 0;
    // Both bounds are allowed. The field is written only after the check, so a refused number
    // leaves it unchanged.
    if (!ParseDouble(value, v) || v < min || v > max) {
      error = "ads: " + std::string(key) + " takes a number from " + std::to_string(min) + " to " +
              std::to_string(max) + ", not '" + std::string(value) + "'";
      return false;
    }
    out = v;
    return true;
  };
  if (key == "fill") {
    if (value == "fill") {
      fill = Fill::Fill;
    } else if (value == "nofill") {
      fill = Fill::NoFill;
    } else if (value == "offline") {
      fill = Fill::Offline;
    } else if (value == "flaky") {
      fill = Fill::Flaky;
    } else {
      error = "ads: fill is fill, nofill, offline or flaky, not '" + std::string(value) + "'";
      return false;
    }
    return true;
  }
  if (key == "flaky") {
    // "flaky=0.3" chooses the mode and its rate together; a bare "flaky" arrives as a fill value
    // and keeps the current failRate.
    fill = Fill::Flaky;
    return number(failRate, 0, 1);
  }
  if (key == "failRate") return number(failRate, 0, 1);
  if (key == "latency") return number(latency, 0, 3600);
  if (key == "startDelay") return number(startDelay, 0, 3600);
  if (key == "rewardSeconds") return number(rewardSeconds, 0, 3600);
  if (key == "rewardAmount") return number(rewardAmount, -1e12, 1e12);
  if (key == "userDelay") return number(userDelay, 0, 3600);
  if (key == "rewardType") {
    rewardType = value;
    return true;
  }
  if (key == "currency") {
    currency = value;
    return true;
  }
  if (key == "paidValue") {
    if (!ParseInt(value, paidValue)) {
      error = "ads: paidValue takes a whole number, not '" + std::string(value) + "'";
      return false;
    }
    return true;
  }
  if (key == "responseInfo") {
    if (value == "on" || value == "true") {
      responseInfo = true;
    } else if (value == "off" || value == "false") {
      responseInfo = false;
    } else {
      error = "ads: responseInfo is on or off, not '" + std::string(value) + "'";
      return false;
    }
    return true;
  }
  if (key == "user") {
    if (value == "player") {
      user = User::Player;
    } else if (value == "watch") {
      user = User::Watch;
    } else if (value == "skip") {
      user = User::Skip;
    } else {
      error = "ads: user is player, watch or skip, not '" + std::string(value) + "'";
      return false;
    }
    return true;
  }
  error = "ads: unknown key '" + std::string(key) + "'";
  return false;
}

bool AdBehaviour::Apply(std::string_view script, std::string& error) {
  while (!script.empty()) {
    const std::size_t comma = script.find(',');
    const std::string_view item = Trim(script.substr(0, comma));
    // The script shrinks by one item per pass, and after the last comma it becomes empty, which
    // ends the loop. "flaky=0.3,latency=2" gives "flaky=0.3", then "latency=2".
    script = comma == std::string_view::npos ? std::string_view{} : script.substr(comma + 1);
    if (item.empty()) continue;
    const std::size_t eq = item.find('=');
    if (eq == std::string_view::npos) {
      if (!Set("fill", item, error)) return false;
      continue;
    }
    // Only the first '=' separates, so a value may itself contain one.
    if (!Set(Trim(item.substr(0, eq)), Trim(item.substr(eq + 1)), error)) return false;
  }
  return true;
}

bool AdBehaviour::ApplySettings(const nlohmann::json& settings, std::string& error) {
  if (!settings.is_object()) {
    error = "ads: the network settings are not an object";
    return false;
  }
  // The JSON object iterates in key order, not file order: "flaky" comes after "fill" and
  // "failRate" and so overrides both.
  for (const auto& [key, value] : settings.items()) {
    std::string text;
    if (value.is_string()) {
      text = value.get<std::string>();
    } else if (value.is_number() || value.is_boolean()) {
      // Numbers and booleans go back to text for Set: true becomes "true", which responseInfo
      // accepts.
      text = value.dump();
    } else {
      error = "ads: " + key + " takes a text, a number or true / false";
      return false;
    }
    if (!Set(key, text, error)) return false;
  }
  return true;
}

}  // namespace platform::ads
