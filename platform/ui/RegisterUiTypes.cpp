/*
 * Ties each interface component class to the name scene data uses for it, and teaches the asset
 * system to load fonts.
 */
#include "platform/ui/RegisterUiTypes.h"

#include "platform/core/Assets.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/ActiveSwitch.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Font.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SceneStartEvent.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayout.h"

namespace platform {

// The strings are separate from the C++ class names: a class can be renamed freely, but changing a
// string breaks scene data that uses it.
void RegisterUiTypes() {
  TypeRegistry::Register<Canvas>("Canvas");
  TypeRegistry::Register<RectTransform>("RectTransform");
  TypeRegistry::Register<Button>("Button");
  TypeRegistry::Register<HorizontalLayout>("HorizontalLayout");
  TypeRegistry::Register<Image>("Image");
  TypeRegistry::Register<Label>("Label");
  TypeRegistry::Register<VerticalLayout>("VerticalLayout");
  TypeRegistry::Register<ScrollRect>("ScrollRect");
  TypeRegistry::Register<ActiveSwitch>("ActiveSwitch");
  TypeRegistry::Register<ClipPlayer>("ClipPlayer");
  TypeRegistry::Register<SceneStartEvent>("SceneStartEvent");
  // Load's result and error text pass through unchanged, so a font that cannot be opened comes
  // back as null with its reason.
  Assets::RegisterLoader<Font>([](const std::filesystem::path& file, std::string& error) {
    return Font::Load(file, error);
  });
}

}  // namespace platform
