#pragma once

#include <memory>
#include <string>

#include "platform/core/TypeBuilder.h"
#include "platform/render/AnimatedImage.h"

namespace Quillane::Scripts {

// One preview clip of another of the house's games: a data asset (assets/previews/*.json).
struct GifData {
  // Shown with the clip.
  std::string gifName;
  // Opened when the card is tapped, on every platform.
  std::string gameLinkOnPlayMarket;
  // The other mobile store's page; nothing opens it.
  std::string gameLinkOnAppStore;
  std::shared_ptr<const platform::AnimatedImage> gif;

  static void Reflect(platform::TypeBuilder<GifData>& t) {
    t.Field("gifName", &GifData::gifName);
    t.Field("gameLinkOnPlayMarket", &GifData::gameLinkOnPlayMarket);
    t.Field("gameLinkOnAppStore", &GifData::gameLinkOnAppStore);
    t.Field("gif", &GifData::gif);
  }
};

}  // namespace Quillane::Scripts
