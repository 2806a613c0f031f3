/*
 * Builds an interface scene from JSON text and checks that the values land in the live components.
 * The types are registered by name first, then the builder creates the objects inside a creation
 * batch, and once the batch has ended the fields are read back through object paths. Last, a
 * button's event is invoked to show that a binding written as strings calls a real method.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Reflect.h"
#include "platform/core/Runtime.h"
#include "platform/io/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterUiTypes.h"

using platform::GameObject;

namespace {

// Receives the button's click. Reflect publishes Count under a string name so that scene data can
// refer to it; clicks is not published, and the test reads it directly.
class ClickCounter : public platform::Component {
 public:
  int clicks = 0;
  void Count() { ++clicks; }
  static void Reflect(platform::TypeBuilder<ClickCounter>& t) {
    t.Method("Count", &ClickCounter::Count);
  }
};

TEST(UiSceneData, InterfaceComponentsReadTheirFieldsAndBindingsFromAScene) {
  platform::RegisterUiTypes();
  platform::TypeRegistry::Register<ClickCounter>("ClickCounter");
  // The onClick entry must agree with names set elsewhere: target is the root object's name,
  // component the name passed to Register, and method the one given in Reflect.
  const nlohmann::json scene = nlohmann::json::parse(R"({"objects": [
    {"name": "Canvas", "components": [
      {"type": "RectTransform"},
      {"type": "Canvas", "fields": {"matchWidthOrHeight": 1, "sortingOrder": 2}},
      {"type": "ClickCounter"}],
     "children": [
      {"name": "Row", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                             "pivot": [0.5, 1], "sizeDelta": [0, 200]}},
        {"type": "HorizontalLayout", "fields": {"spacing": 12, "childAlignment": 4,
                                                "padding": {"left": 8, "top": 4}}}]},
      {"name": "Bar", "components": [
        {"type": "RectTransform"},
        {"type": "Image", "fields": {"color": "#ff000080", "fillMethod": 3, "fillAmount": 0.25,
                                     "fillOrigin": 2, "fillClockwise": false,
                                     "raycastTarget": false}}]},
      {"name": "Caption", "components": [
        {"type": "RectTransform"},
        {"type": "Label", "fields": {"text": "レベル", "font": "VL Gothic", "fontSize": 50,
                                     "enableAutoSizing": true, "fontSizeMax": 60,
                                     "alignment": 4}}]},
      {"name": "Play", "components": [
        {"type": "RectTransform"},
        {"type": "Button", "fields": {"interactable": true, "onClick": [
          {"target": "Canvas", "component": "ClickCounter", "method": "Count"}]}}]}]}]})");
  platform::Runtime rt;
  rt.BeginCreationBatch();
  platform::SceneBuilder builder(rt.activeScene(), "ui.json");
  builder.BuildScene(scene);
  // The result is kept and asserted later, because a failed ASSERT_TRUE returns from the test at
  // once and would skip EndCreationBatch.
  const bool ok = builder.Finish();
  rt.EndCreationBatch();
  ASSERT_TRUE(ok) << builder.Summary();

  const auto on = [&rt](const char* path) { return rt.activeScene().Find(path); };
  EXPECT_EQ(on("Canvas")->GetComponent<platform::Canvas>()->sortingOrder, 2);
  const auto* row = on("Canvas/Row")->GetComponent<platform::HorizontalLayout>();
  EXPECT_EQ(row->padding.left, 8);
  EXPECT_EQ(row->padding.top, 4);
  // The scene stores enumerations as numbers: 4 reads as MiddleCenter here and fillMethod 3 as
  // Radial360 below.
  EXPECT_EQ(row->childAlignment, platform::UIAlignment::MiddleCenter);
  EXPECT_EQ(on("Canvas/Row")->GetComponent<platform::RectTransform>()->pivot,
            platform::Vector2(0.5f, 1));
  const auto* bar = on("Canvas/Bar")->GetComponent<platform::Image>();
  EXPECT_EQ(bar->fillMethod, platform::ImageFillMethod::Radial360);
  EXPECT_FALSE(bar->fillClockwise);
  EXPECT_FALSE(bar->raycastTarget);
  // The last two hex digits of #ff000080 are the alpha: 0x80 is 128, about 0.502 of full.
  EXPECT_FLOAT_EQ(bar->color.a, 128 / 255.f);
  const auto* caption = on("Canvas/Caption")->GetComponent<platform::Label>();
  EXPECT_EQ(caption->resolvedFont()->file().filename(), "VL-Gothic-Regular.ttf");
  EXPECT_EQ(caption->maxFontSize, 60) << "the former field name is accepted";

  on("Canvas/Play")->GetComponent<platform::Button>()->onClick.Invoke();
  EXPECT_EQ(on("Canvas")->GetComponent<ClickCounter>()->clicks, 1);
}

}  // namespace
