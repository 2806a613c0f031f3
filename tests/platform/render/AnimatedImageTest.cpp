/*
 * Builds tiny GIFs in memory and checks what AnimatedImage makes of them: pixels and delays, the
 * frame shown at a given time, the sharing of decoded frames, and the refusal of bad input.
 * Loading and decoding are separate steps that both report through an error string, so data can
 * pass the first and still fail the second. ThreeFrames supplies the animation that the cases play
 * or damage.
 */
#include "platform/render/AnimatedImage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TinyGif.h"

using platform::AnimatedImage;
using platform::AnimationFrames;
using testsupport::TinyGif;

namespace {

// Fill names colours by their index here: 1 is red, 2 blue and 3 green.
const std::array<TinyGif::Rgb, 4> kPalette{
    {{{0, 0, 0}}, {{255, 0, 0}}, {{0, 0, 255}}, {{0, 255, 0}}}};

// Frames of 30 ms (red), 50 ms (blue) and a stored 0 (green), 3 x 2 pixels.
std::string ThreeFrames() {
  // GIF stores delays in hundredths of a second, so 3 and 5 mean 30 and 50 ms.
  return TinyGif(3, 2, kPalette).Fill(1, 3).Fill(2, 5).Fill(3, 0).Bytes();
}

// The pitch counts bytes and may include padding, hence the division by 4. This holds only for
// surfaces of four bytes a pixel.
uint32_t PixelOf(SDL_Surface* s, int x, int y) {
  return static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
}

TEST(AnimatedImage, DecodesEveryFrameWithItsDelay) {
  std::string error;
  auto image = AnimatedImage::FromBytes(ThreeFrames(), "three.gif", error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->pixelSize(), (platform::Vector2{3, 2}));
  auto frames = image->Decode(error);
  ASSERT_TRUE(frames) << error;
  ASSERT_EQ(frames->count(), 3);
  EXPECT_EQ(frames->delayMs(0), 30);
  EXPECT_EQ(frames->delayMs(1), 50);
  EXPECT_EQ(frames->delayMs(2), AnimationFrames::kDefaultDelayMs) << "a stored 0 stands 100 ms";
  // 30 + 50 + 100 ms; the replaced delay counts towards the total.
  EXPECT_DOUBLE_EQ(frames->duration(), 0.18);
  const uint32_t colours[] = {0xFFFF0000, 0xFF0000FF, 0xFF00FF00};  // ARGB
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(frames->surface(i)->w, 3);
    EXPECT_EQ(PixelOf(frames->surface(i), 2, 1), colours[i]) << "frame " << i;
  }
}

TEST(AnimatedImage, FrameAtFollowsTheDelaysAndLoopsOrHoldsTheLast) {
  std::string error;
  auto frames = AnimatedImage::FromBytes(ThreeFrames(), "three.gif", error)->Decode(error);
  ASSERT_TRUE(frames) << error;
  struct Case {
    double seconds;
    bool loop;
    int frame;
  };
  // Frame 0 covers 0 to 0.03 s, frame 1 runs to 0.08 s and frame 2 to 0.18 s, each without its end
  // point. Looping, 0.21 s wraps to 0.03 s and so shows frame 1.
  const Case cases[] = {
      {-1, true, 0},   {0, true, 0},     {0.029, true, 0}, {0.03, true, 1}, {0.079, true, 1},
      {0.08, true, 2}, {0.179, true, 2}, {0.18, true, 0},  {0.21, true, 1}, {0.18, false, 2},
      {1e9, false, 2}, {0.05, false, 1}, {18.03, true, 1},  // 100 loops later: no drift
  };
  for (const Case& c : cases) {
    EXPECT_EQ(frames->FrameAt(c.seconds, c.loop), c.frame)
        << c.seconds << " s, " << (c.loop ? "looping" : "once");
  }
}

TEST(AnimatedImage, SharesDecodedFramesWhileTheyAreHeld) {
  std::string error;
  auto image = AnimatedImage::FromBytes(ThreeFrames(), "three.gif", error);
  auto a = image->Decode(error);
  auto b = image->Decode(error);
  EXPECT_EQ(a, b);
  a.reset();
  b.reset();
  EXPECT_TRUE(image->Decode(error)) << "decoded again once everyone let go";
}

TEST(AnimatedImage, RefusesWhatIsNotAUsableGif) {
  struct Case {
    std::string bytes;
    std::string error;
  };
  std::string noSize = ThreeFrames();
  // Bytes 6 and 7 hold the width and 8 and 9 the height, low byte first, so FF 7F below reads as
  // 32767.
  noSize[6] = noSize[7] = '\0';
  std::string huge = ThreeFrames();
  huge[8] = '\xFF';
  huge[9] = '\x7F';
  const Case cases[] = {
      {"", "x.gif: not a GIF file"},
      {"\x89PNG\r\n\x1a\n0000", "x.gif: not a GIF file"},
      {noSize, "x.gif: the GIF has no size"},
      {huge, "x.gif: the GIF is larger than 4096 pixels a side"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(AnimatedImage::FromBytes(c.bytes, "x.gif", error));
    EXPECT_EQ(error, c.error);
  }
  // A sound header over broken data loads, and fails when it is played.
  std::string error;
  // 13 bytes are the signature and the screen descriptor: enough to read the size, with no palette
  // or frame after it.
  auto broken = AnimatedImage::FromBytes(ThreeFrames().substr(0, 13), "cut.gif", error);
  ASSERT_TRUE(broken) << error;
  EXPECT_FALSE(broken->Decode(error));
  EXPECT_EQ(error.rfind("cut.gif: ", 0), 0u) << error;
}

}  // namespace
