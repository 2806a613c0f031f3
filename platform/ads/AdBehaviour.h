#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform::ads {

// How the simulated network answers and how its simulated user acts; read from the "network"
// object of assets/settings/ads.json and from the command line (--ads), in that order.
//
// Keys (the same in both places):
//   fill          "fill" (every load fills), "nofill", "offline" or "flaky" (each load fails
//                 with the chance failRate, drawn from the network's seeded generator)
//   failRate      0..1, for "flaky"
//   latency       seconds of real time before a load is answered
//   startDelay    seconds of real time before start-up completes
//   rewardSeconds seconds a rewarded ad plays before it grants its reward
//   rewardType, rewardAmount   the reward granted
//   paidValue, currency        what each impression reports as paid (millionths of the currency)
//   user          who acts on full-window ads: "player" (a person clicks), "watch" (closes each
//                 ad after userDelay s, a rewarded one only once it has granted its reward) or
//                 "skip" (closes each ad after userDelay s, before any reward)
//   userDelay     seconds the simulated user waits
//   responseInfo  "on" or "off" (or true / false): whether fills carry response information
//
// On the command line the keys are written key=value, separated by commas; the fill modes also
// stand alone, and flaky takes its rate: "nofill", "flaky=0.3,latency=2", "fill,user=watch".
struct AdBehaviour {
  enum class Fill { Fill, NoFill, Offline, Flaky };
  enum class User { Player, Watch, Skip };

  Fill fill = Fill::Fill;
  double failRate = 0.5;
  double latency = 0.5;
  double startDelay = 0.3;
  double rewardSeconds = 5;
  std::string rewardType = "coins";
  double rewardAmount = 10;
  int64_t paidValue = 1500;
  std::string currency = "USD";
  User user = User::Player;
  double userDelay = 0.5;
  bool responseInfo = true;

  // Applies a command-line text; false with `error` set (and this left partly changed) when a
  // key or value is not understood.
  bool Apply(std::string_view script, std::string& error);
  // Applies the keys of a settings object.
  bool ApplySettings(const nlohmann::json& settings, std::string& error);
  // Sets one key from its text form.
  bool Set(std::string_view key, std::string_view value, std::string& error);
};

}  // namespace platform::ads
