/*
 * Renders the simulated ads and checks single pixels of the captured picture. DrawnAds adds a
 * renderer to the ad network rig; the tests move the ads along with Frames and Seconds and take a
 * picture through Draw. Pixel rows count upward from the bottom edge, so small y values lie inside
 * the bottom banner.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "tests/platform/ads/AdNetworkRig.h"

using Rgba = platform::PixelImage::Rgba;

namespace {

// The network drawn headless above an empty world (cleared black), 540 x 960.
struct DrawnAds : adstest::AdNetworkRig {
  platform::PixelImage Draw(const char* name) {
    platform::PixelImage image = renderer.Capture();
    // Kept for a look when INKSHIELD_TEST_PICTURES names a folder.
    if (const char* dir = std::getenv("INKSHIELD_TEST_PICTURES")) {
      image.SavePng(std::filesystem::path(dir) / name);
    }
    return image;
  }
  // As a member of the derived struct, the renderer is created after the rig's base part and
  // destroyed before it.
  platform::Renderer renderer{platform::RendererOptions{true, false, 540, 960, "ads"}};
};

// All three channels must stay below 60, so a pure strong blue does not count as dark.
bool Dark(Rgba p) {
  return p.r < 60 && p.g < 60 && p.b < 60;
}

}  // namespace

using adstest::AdNetworkRig;

TEST(AdDrawing, TheBannerIsAStripAcrossTheBottomAboveTheGame) {
  DrawnAds rig;
  ASSERT_TRUE(rig.renderer.ok());
  auto view = rig.network.CreateBannerView("unit-b", rig.network.AnchoredAdaptiveBannerSize(540),
                                           platform::ads::AdPosition::Bottom);
  platform::PixelImage before = rig.Draw("banner_none.png");
  EXPECT_EQ(before.At(270, 10), (Rgba{0, 0, 0, 255})) << "nothing shows before a fill";
  view->LoadAd();
  rig.Frames(2);
  const platform::PixelImage image = rig.Draw("banner.png");
  const int height = view->size().height;
  EXPECT_FALSE(Dark(image.At(270, 4)));
  // Column 535 of 540 shows that the strip reaches the right edge. Row height - 6 is just inside
  // its top and height + 4 just above it.
  EXPECT_FALSE(Dark(image.At(535, height - 6)));
  EXPECT_TRUE(Dark(image.At(270, height + 4))) << "the strip is no higher than its size";
  // The yellow test mark in its top-left corner.
  const Rgba mark = image.At(14, height - 12);
  // Yellow means strong red and green with little blue.
  EXPECT_GT(mark.r, 200);
  EXPECT_GT(mark.g, 150);
  EXPECT_LT(mark.b, 120);
}

TEST(AdDrawing, AFullWindowAdCoversEverythingAndShowsItsCloseOnlyWhenOffered) {
  DrawnAds rig;
  ASSERT_TRUE(rig.renderer.ok());
  auto ad = rig.Rewarded();
  ASSERT_TRUE(ad);
  ad->Show(nullptr);
  rig.Frames();
  // The layout gives the close button's place even while it is not drawn, so the same rectangle
  // can be checked as dark now and as white later.
  const platform::ads::SimulatedAdLayout l = rig.network.layout();
  const auto closeCentre = l.closeButton.center();
  platform::PixelImage counting = rig.Draw("rewarded_counting.png");
  EXPECT_TRUE(Dark(
      counting.At(static_cast<int>(closeCentre.x) + 10, static_cast<int>(closeCentre.y) + 10)));
  const Rgba action =
      counting.At(static_cast<int>(l.action.x) + 4, static_cast<int>(l.action.center().y));
  EXPECT_GT(action.b, 180) << "the ad's own button";
  // This takes the ad past its countdown, after which the close button is offered.
  rig.Seconds(1.1);
  platform::PixelImage granted = rig.Draw("rewarded_granted.png");
  const Rgba close =
      granted.At(static_cast<int>(l.closeButton.x) + 3, static_cast<int>(l.closeButton.y) + 3);
  EXPECT_EQ(close, (Rgba{255, 255, 255, 255}));
}
