/*
 * Enters nine component types from several folders in the type registry, and one record type in
 * the data-asset registry.
 */
#include "game/PeripheryTypes.h"

#include "game/FrameRateChecker.h"
#include "game/FrameRateText.h"
#include "game/Line/DrawManager.h"
#include "game/Line/Line2.h"
#include "game/Line/LineCollision.h"
#include "game/LineRendererSmoother.h"
#include "game/Quillane/Scripts/GifData.h"
#include "game/Quillane/Scripts/PreviewGifPlayer.h"
#include "game/UI/BgImageAdapter.h"
#include "game/Utils/HelperScripts/Utils/BackgroundSizeAdapter.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/DataAsset.h"

void RegisterPeripheryTypes() {
  using platform::TypeRegistry;
  TypeRegistry::Register<FrameRateChecker>("FrameRateChecker");
  TypeRegistry::Register<FrameRateText>("FrameRateText");
  TypeRegistry::Register<LineRendererSmoother>("LineRendererSmoother");
  // The strings carry no namespace: Line::DrawManager is plain "DrawManager" here, so another
  // class of that name would need a different string.
  TypeRegistry::Register<Line::DrawManager>("DrawManager");
  TypeRegistry::Register<Line::Line2>("Line2");
  TypeRegistry::Register<Line::LineCollision>("LineCollision");
  TypeRegistry::Register<Utils::HelperScripts::Utils::BackgroundSizeAdapter>(
      "BackgroundSizeAdapter");
  TypeRegistry::Register<UI::BgImageAdapter>("BgImageAdapter");
  TypeRegistry::Register<Quillane::Scripts::PreviewGifPlayer>("PreviewGifPlayer");
  // GifData is a plain struct and not a component, so it goes to the data-asset loader; its own
  // Reflect lists the fields.
  platform::DataAsset::Register<Quillane::Scripts::GifData>();
}
