/*
 * Holds the ad accounts and the simulated network's behaviour in one store shared by the whole
 * process. Load fills it from a JSON file, SetAccount can add or replace single accounts
 * afterwards, and the getters hand out references into it. Both sections of the file are optional,
 * and an absent one keeps its defaults.
 */
#include "platform/ads/AdSettings.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace platform::ads {
namespace {

struct Store {
  std::map<std::string, AdAccount, std::less<>> accounts;
  AdBehaviour behaviour;
};

Store& TheStore() {
  static Store store;
  return store;
}

bool ReadText(const nlohmann::json& account, const char* key, std::string& out,
              std::string& error) {
  const auto it = account.find(key);
  // An absent key is no error: the identifier stays as it was, which is empty for a new account.
  if (it == account.end()) return true;
  if (!it->is_string()) {
    error = std::string("ads: ") + key + " takes a text";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

}  // namespace

bool AdSettings::Load(const std::filesystem::path& file, std::string& error) {
  // Clearing first means that a failed load leaves the defaults, not the settings of an earlier
  // file.
  Reset();
  std::ifstream in(file);
  if (!in) {
    error = "cannot open " + file.string();
    return false;
  }
  // With exceptions turned off, malformed text gives a discarded value, which the next check
  // catches.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = file.string() + " is not a JSON object";
    return false;
  }
  // Filled on the side and moved into the store only at the end, so an error halfway through never
  // leaves half a file in effect.
  Store loaded;
  if (const auto it = doc.find("network"); it != doc.end()) {
    if (!loaded.behaviour.ApplySettings(*it, error)) {
      error = file.string() + ": " + error;
      return false;
    }
  }
  if (const auto it = doc.find("accounts"); it != doc.end()) {
    if (!it->is_object()) {
      error = file.string() + ": accounts is not an object";
      return false;
    }
    for (const auto& [service, fields] : it->items()) {
      AdAccount account;
      if (!fields.is_object() || !ReadText(fields, "appId", account.appId, error) ||
          !ReadText(fields, "bannerId", account.bannerId, error) ||
          !ReadText(fields, "interstitialId", account.interstitialId, error) ||
          !ReadText(fields, "rewardedId", account.rewardedId, error)) {
        if (error.empty()) error = "ads: the account is not an object";
        error = file.string() + ": " + service + ": " + error;
        return false;
      }
      loaded.accounts.emplace(service, std::move(account));
    }
  }
  TheStore() = std::move(loaded);
  return true;
}

void AdSettings::Reset() {
  TheStore() = Store{};
}

const AdAccount& AdSettings::Account(std::string_view service) {
  // An unknown service gets this shared empty account, so callers need no null check. A found
  // account is a reference into the map and must not be kept across Load or Reset.
  static const AdAccount none;
  const auto& accounts = TheStore().accounts;
  const auto it = accounts.find(service);
  return it == accounts.end() ? none : it->second;
}

void AdSettings::SetAccount(std::string service, AdAccount account) {
  TheStore().accounts.insert_or_assign(std::move(service), std::move(account));
}

const AdBehaviour& AdSettings::Behaviour() {
  return TheStore().behaviour;
}

}  // namespace platform::ads
