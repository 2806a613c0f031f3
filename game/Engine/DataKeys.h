#pragma once

#include <fmt/format.h>

#include <string>

namespace Engine {

// Every key of the player's stored settings, with the default its readers use. Keys are
// case-sensitive and used exactly as written.
struct DataKeys {
  // The running level count the player is on.
  static constexpr const char* kLevel = "level";
  static constexpr int kLevelDefault = 1;
  // The highest level count won or skipped; only ever raised.
  static constexpr const char* kPassedLevels = "passedLevels";
  static constexpr int kPassedLevelsDefault = 0;
  // The star progress record as JSON text; absent or empty reads as an empty record.
  static constexpr const char* kStars = "stars";
  // The gem balance.
  static constexpr const char* kGems = "gems";
  static constexpr int kGemsDefault = 0;
  // The selected skin index.
  static constexpr const char* kCapybaraType = "capybaraType";
  static constexpr int kCapybaraTypeDefault = 0;
  // 1 when the skin of that index is owned (owned only when exactly 1).
  static std::string SkinCardBuy(int skin) { return fmt::format("skinCardBuy: {0}", skin); }
  static constexpr int kSkinCardBuyDefault = 0;
  // The sound switch: 0 is off, any other value on.
  static constexpr const char* kSound = "sound";
  static constexpr int kSoundDefault = 1;
  // Written and never read: the template number about to be played, the template chosen in the
  // menu, a move to the next level has begun, the restart count.
  static constexpr const char* kLevelToPlay = "levelToPlay";
  static constexpr const char* kLevelToLoad = "levelToLoad";
  static constexpr const char* kNextLevel = "NextLevel";
  static constexpr const char* kShowRestartAdsCount = "showRestartAdsCount";
  // A skin price, reached only through a property nothing uses.
  static constexpr const char* kPrice = "price";
  static constexpr int kPriceDefault = 150;
  // Where an unreadable record text is kept aside so that the next write does not destroy the
  // only copy of it: "stars" -> "stars.unreadable", a later one "stars.unreadable.2", and so on.
  static std::string Unreadable(const std::string& key) { return key + ".unreadable"; }
};

}  // namespace Engine
