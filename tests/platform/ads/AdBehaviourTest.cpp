/*
 * Checks the settings that steer the simulated ad network. AdBehaviour reads options from one
 * comma-separated line, while AdSettings reads such options and the ad accounts from a JSON file.
 * Both return false and fill an error text when they refuse their input. AdSettings is shared
 * static state, so the tests that load it end with Reset.
 */
#include "platform/ads/AdBehaviour.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ads/AdSettings.h"

using platform::ads::AdBehaviour;
using platform::ads::AdSettings;

TEST(AdBehaviour, ReadsTheCommandLineForm) {
  AdBehaviour b;
  std::string error;
  // A single entry can set two fields: flaky=0.25 selects Fill::Flaky and a failRate of 0.25. The
  // blank before latency is accepted.
  ASSERT_TRUE(b.Apply("flaky=0.25, latency=2,user=watch,paidValue=5000000000,currency=EUR", error))
      << error;
  EXPECT_EQ(b.fill, AdBehaviour::Fill::Flaky);
  EXPECT_EQ(b.failRate, 0.25);
  EXPECT_EQ(b.latency, 2);
  EXPECT_EQ(b.user, AdBehaviour::User::Watch);
  // Five billion does not fit into 32 bits, so the value must be parsed and kept in a wider type.
  EXPECT_EQ(b.paidValue, 5000000000);
  EXPECT_EQ(b.currency, "EUR");
  // Apply works on top of what the object already holds: the bare word offline replaces the Flaky
  // fill set above.
  ASSERT_TRUE(b.Apply("offline,responseInfo=off", error)) << error;
  EXPECT_EQ(b.fill, AdBehaviour::Fill::Offline);
  EXPECT_FALSE(b.responseInfo);
  // An empty line is valid input, not an error.
  EXPECT_TRUE(b.Apply("", error));
}

TEST(AdBehaviour, RefusesWhatItDoesNotUnderstandWithOneClearLine) {
  // Each pair is a refused line and a part of its message. A number out of range (-1) and a word
  // in place of a number (soon) get the same answer.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"sometimes", "fill is fill, nofill, offline or flaky, not 'sometimes'"},
      {"flaky=2", "flaky takes a number from"},
      {"latency=-1", "latency takes a number from"},
      {"latency=soon", "latency takes a number from"},
      {"user=robot", "user is player, watch or skip"},
      {"colour=red", "unknown key 'colour'"},
      {"paidValue=1.5", "paidValue takes a whole number"},
  };
  for (const auto& [script, expected] : cases) {
    SCOPED_TRACE(script);
    AdBehaviour b;
    std::string error;
    EXPECT_FALSE(b.Apply(script, error));
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
}

TEST(AdSettings, ReadsAccountsAndTheNetworkFromItsFile) {
  const std::filesystem::path file =
      std::filesystem::path(::testing::TempDir()) / "ads_settings_test.json";
  {
    // The stream lives only in this block; leaving it flushes and closes the file before Load
    // reads it.
    std::ofstream out(file);
    out << R"({"network": {"fill": "nofill", "latency": 1.5, "responseInfo": false},
               "accounts": {"Shop": {"appId": "a", "bannerId": "b", "interstitialId": "i",
                                     "rewardedId": "r"}}})";
  }
  std::string error;
  ASSERT_TRUE(AdSettings::Load(file, error)) << error;
  EXPECT_EQ(AdSettings::Account("Shop").rewardedId, "r");
  // An unknown name yields an account with empty ids instead of a failure.
  EXPECT_EQ(AdSettings::Account("Nobody").bannerId, "");
  EXPECT_EQ(AdSettings::Behaviour().fill, AdBehaviour::Fill::NoFill);
  EXPECT_EQ(AdSettings::Behaviour().latency, 1.5);
  EXPECT_FALSE(AdSettings::Behaviour().responseInfo);

  {
    std::ofstream out(file);
    // The number 7 stands where a text is required, and the error has to name both the account and
    // the key.
    out << R"({"accounts": {"Shop": {"appId": 7}}})";
  }
  EXPECT_FALSE(AdSettings::Load(file, error));
  EXPECT_NE(error.find("Shop: ads: appId takes a text"), std::string::npos) << error;
  // The first load had set this id to "a", so an empty text shows that a failed load drops the
  // earlier accounts too.
  EXPECT_EQ(AdSettings::Account("Shop").appId, "") << "a bad file leaves no half-read accounts";
  std::filesystem::remove(file);
  AdSettings::Reset();
}

TEST(AdSettings, TheShippedFileGivesBothServicesTheirOwnAccounts) {
  std::string error;
  ASSERT_TRUE(AdSettings::Load(
      std::filesystem::path(INKSHIELD_ASSETS_DIR) / "settings" / "ads.json", error))
      << error;
  const auto& live = AdSettings::Account("GoogleAdMobManager");
  const auto& alternative = AdSettings::Account("GoogleAdsManager");
  for (const auto* account : {&live, &alternative}) {
    EXPECT_FALSE(account->appId.empty());
    EXPECT_FALSE(account->bannerId.empty());
    EXPECT_FALSE(account->interstitialId.empty());
    EXPECT_FALSE(account->rewardedId.empty());
  }
  EXPECT_NE(live.rewardedId, alternative.rewardedId);
  AdSettings::Reset();
}
