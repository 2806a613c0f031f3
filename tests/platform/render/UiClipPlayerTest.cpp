/*
 * Plays tiny generated GIF clips in a UI scene and checks the player's state together with the
 * pixels that a headless software renderer captures. The fixture keeps the scene, the renderer and
 * one player. Tests set a clip, call Play, advance time by frames and sample a few pixels. Black
 * stands for the player drawing nothing, so each clip uses only red and blue.
 */
#include "platform/ui/ClipPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "tests/platform/render/UiTestScene.h"
#include "tests/support/TinyGif.h"

using platform::AnimatedImage;
using platform::ClipPlayer;
using platform::PixelImage;
using testsupport::TinyGif;
using uitest::UiScene;

namespace {

using Rgba = PixelImage::Rgba;
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// A clip 2 pixels wide and 1 high: 100 ms red, then 100 ms blue.
std::shared_ptr<const AnimatedImage> RedThenBlue() {
  // Fill names a palette index and a delay in hundredths of a second: index 1 is red, index 2
  // blue, and 10 is 100 ms.
  const std::array<TinyGif::Rgb, 4> palette{
      {{{0, 0, 0}}, {{255, 0, 0}}, {{0, 0, 255}}, {{0, 0, 0}}}};
  std::string error;
  auto clip = AnimatedImage::FromBytes(TinyGif(2, 1, palette).Fill(1, 10).Fill(2, 10).Bytes(),
                                       "rb.gif", error);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
  // function that returns one.
  EXPECT_TRUE(clip) << error;
  return clip;
}

// A player over a 400 x 400 square of the reference canvas (200 x 200 pixels from (50, 50)).
class ClipPlaying : public ::testing::Test {
 protected:
  void SetUp() override { platform::log::SetQuiet(true); }
  void TearDown() override {
    // The time scale is static and outlives the fixture, so the zero set by one test has to be
    // undone for the next.
    platform::Time::SetTimeScale(1);
    platform::log::SetQuiet(false);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) s.rt.Frame(1.0 / 60);
  }

  UiScene s{{540, 960}};
  platform::Renderer renderer{
      {.headless = true, .softwareRenderer = true, .width = 540, .height = 960}};
  // A reference to a component inside the scene, so s must be declared before it.
  ClipPlayer& player = s.Add("Clip", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 400}})
                           .gameObject()
                           .AddComponent<ClipPlayer>();
};

TEST_F(ClipPlaying, PlaysOnRealTimeAtTheClipsAspectAndStops) {
  ASSERT_TRUE(renderer.ok());
  player.SetClip(RedThenBlue());
  Frames(1);
  EXPECT_EQ(renderer.Capture().At(150, 150), kBlack) << "nothing plays by itself";

  player.Play();
  ASSERT_TRUE(player.isPlaying());
  PixelImage frame = renderer.Capture();
  EXPECT_EQ(frame.At(100, 150), kRed);
  EXPECT_EQ(frame.At(200, 150), kRed);
  // A 2 : 1 clip in a square: a band of half its height across the middle.
  EXPECT_EQ(frame.At(150, 90), kBlack);
  // The band is 200 wide and 100 high, so it spans y 100..200; 90 and 210 lie inside the square
  // but just outside the band.
  EXPECT_EQ(frame.At(150, 210), kBlack);

  platform::Time::SetTimeScale(0);  // a paused game: the clip goes on
  Frames(7);                        // 0.117 s
  EXPECT_EQ(player.frame(), 1);
  EXPECT_EQ(renderer.Capture().At(150, 150), kBlue);
  // 13 frames in all; 0.217 s less one 0.2 s round leaves 0.017 s, inside the red frame.
  Frames(6);  // 0.217 s: looping, red again
  EXPECT_EQ(player.frame(), 0);
  EXPECT_EQ(renderer.Capture().At(150, 150), kRed);

  player.Stop();
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(player.time(), 0);
  EXPECT_EQ(renderer.Capture().At(150, 150), kBlack) << "a stopped player shows nothing";
}

TEST_F(ClipPlaying, AClipThatDoesNotLoopHoldsItsLastFrame) {
  player.isLooping = false;
  player.SetClip(RedThenBlue());
  player.Play();
  // 0.5 s, well past the clip's 0.2 s, so a looping player would still be running.
  Frames(30);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(player.frame(), 1);
  EXPECT_EQ(renderer.Capture().At(150, 150), kBlue);
  player.Play();
  EXPECT_TRUE(player.isPlaying()) << "Play starts it over";
  EXPECT_EQ(player.frame(), 0);
}

TEST_F(ClipPlaying, ChangingOrLackingTheClipStopsThePlayer) {
  player.SetClip(RedThenBlue());
  player.Play();
  // The same bytes but a new object: setting it stops playback and drops the frames of the old
  // clip.
  player.SetClip(RedThenBlue());  // another clip
  EXPECT_FALSE(player.isPlaying());
  EXPECT_FALSE(player.frames());

  player.SetClip(nullptr);
  player.Play();
  EXPECT_FALSE(player.isPlaying());

  std::string error;
  // The length is passed because the data contains zero bytes, at the first of which a plain
  // string literal would end.
  const std::string cut("GIF89a\x02\x00\x01\x00", 10);  // a header and nothing more
  player.SetClip(AnimatedImage::FromBytes(cut, "cut.gif", error));
  // Loading accepts the truncated data; the failure appears only when Play is called, as a single
  // log line.
  ASSERT_TRUE(player.clip()) << error;
  platform::log::Capture log;
  player.Play();
  EXPECT_FALSE(player.isPlaying());
  ASSERT_EQ(log.Lines().size(), 1u);
  // rfind with position 0 can match only at the start, so this tests for a prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(log.Lines()[0].text.rfind("Cannot play the clip cut.gif: ", 0), 0u)
      << log.Lines()[0].text;
  Frames(2);
  EXPECT_EQ(renderer.Capture().At(150, 150), kBlack);
}

}  // namespace
