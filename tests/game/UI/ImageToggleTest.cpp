/*
 * Builds an image switch in a bare scene and checks, after each change, both the sprite it shows
 * and the integer stored under its key. Toggle() runs the one frame that starts the switch, so a
 * value meant as its starting state has to be saved before that call.
 */
#include "game/UI/ImageToggle.h"

#include "game/Engine/DataSaver.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "tests/game/UI/MenuRig.h"

namespace {

class ImageToggleTest : public menutest::MenuRig {
 protected:
  UI::ImageToggle& Toggle() {
    platform::GameObject& go = Object("Sound");
    image = &go.AddComponent<platform::Image>();
    auto& toggle = go.AddComponent<UI::ImageToggle>();
    toggle.onImage = on;
    toggle.offImage = off;
    toggle.key = "sound";
    Frames(1);
    return toggle;
  }
  int Stored() const { return Engine::DataSaver::Load("sound", -7); }

  // The two sprites have equal contents, but the checks compare shared pointers, so on and off
  // still count as different.
  std::shared_ptr<const platform::Sprite> on =
      std::make_shared<platform::Sprite>("a", "<svg/>", platform::Vector2{1, 1});
  std::shared_ptr<const platform::Sprite> off =
      std::make_shared<platform::Sprite>("a", "<svg/>", platform::Vector2{1, 1});
  platform::Image* image = nullptr;
};

TEST_F(ImageToggleTest, AnAbsentKeyShowsOnAndEachReverseStoresTheNewState) {
  UI::ImageToggle& toggle = Toggle();
  EXPECT_EQ(image->sprite, on);
  EXPECT_EQ(Stored(), -7);
  toggle.Reverse();
  EXPECT_EQ(image->sprite, off);
  EXPECT_EQ(Stored(), 0);
  toggle.Reverse();
  EXPECT_EQ(image->sprite, on);
  EXPECT_EQ(Stored(), 1);
  // Set() changes only the picture: the 1 stored by the last Reverse() stays.
  toggle.Set(false);
  EXPECT_EQ(image->sprite, off);
  EXPECT_EQ(Stored(), 1);
}

TEST_F(ImageToggleTest, OnlyAStoredOneShowsOn) {
  // A stored 2 shows the switch off, while the level's sound (0 off, anything else on) plays.
  for (int stored : {0, 2, -1}) {
    Engine::DataSaver::Save("sound", stored);
    Toggle();
    EXPECT_EQ(image->sprite, off) << stored;
    EXPECT_EQ(Stored(), stored);
  }
}

}  // namespace
