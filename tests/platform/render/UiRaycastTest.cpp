/*
 * Checks which interface elements a screen point hits and in what order. The fixture stacks two
 * canvases on a 1080 x 1920 screen; the tests adjust that scene, ask UIRaycaster for the hits and
 * compare names, layers or depths. One pixel is one reference unit here, so sizes and points
 * compare directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIRaycaster.h"
#include "tests/platform/render/UiTestScene.h"

using platform::Button;
using platform::Canvas;
using platform::GameObject;
using platform::RectTransform;
using platform::UIRaycaster;
using platform::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using uitest::UiScene;

namespace {

// A plain drawable, so that the ray cast is tested apart from any picture or text.
class Panel : public platform::Graphic {};

// Keeps the order RaycastAll gives, so ElementsAre on the result checks stacking as well as
// membership.
std::vector<std::string> NamesAt(Vector2 p) {
  std::vector<std::string> names;
  for (const auto& hit : UIRaycaster::RaycastAll(p)) names.push_back(hit.gameObject->name());
  return names;
}

class UiRaycast : public ::testing::Test {
 protected:
  UiRaycast() : s({1080, 1920}) {
    // Back canvas (order 0): a full-screen backdrop, a card with a badge in it, a later sibling.
    Add("Backdrop", {{0, 0}, {1, 1}, {.5f, .5f}, {}, {}}, nullptr);
    GameObject& card = Add("Card", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {400, 400}}, nullptr);
    Add("Badge", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {100, 100}}, &card);
    Add("Overlap", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {50, 0}, {200, 100}}, nullptr);
    // Front canvas made first in the scene but sorted above.
    front = &s.rt.activeScene().CreateObject("Front");
    front->AddComponent<RectTransform>();
    front->AddComponent<Canvas>().sortingOrder = 1;
    Add("Popup", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {50, 50}}, front);
  }

  // A null parent puts the element under the scene's own canvas, hence paths such as
  // Canvas/Card/Badge in the tests.
  GameObject& Add(const std::string& name, const UiScene::Placement& p, GameObject* parent) {
    GameObject& go = s.Add(name, p, parent).gameObject();
    go.AddComponent<Panel>();
    return go;
  }

  UiScene s;
  GameObject* front = nullptr;
};

TEST_F(UiRaycast, ReturnsEveryElementUnderThePointTopmostFirst) {
  EXPECT_THAT(NamesAt({540, 960}), ElementsAre("Popup", "Overlap", "Badge", "Card", "Backdrop"));
  // Badge spans x 490..590 and Popup 515..565, so x = 600 misses both; Overlap reaches 690 because
  // its centre is shifted 50 to the right.
  EXPECT_THAT(NamesAt({600, 960}), ElementsAre("Overlap", "Card", "Backdrop"));
  EXPECT_THAT(NamesAt({10, 10}), ElementsAre("Backdrop"));
  EXPECT_THAT(NamesAt({-1, 10}), IsEmpty()) << "off the screen";
}

TEST_F(UiRaycast, SkipsInactiveAndNonTargetElementsAndReportsLayers) {
  // Three elements drop out at (540, 960), each for a different reason: Badge is inactive, Overlap
  // opts out as a target, and Popup's canvas is disabled. Card and Backdrop remain.
  s.rt.activeScene().Find("Canvas/Card/Badge")->SetActive(false);
  s.rt.activeScene().Find("Canvas/Overlap")->GetComponent<Panel>()->raycastTarget = false;
  GameObject* card = s.rt.activeScene().Find("Canvas/Card");
  card->SetLayer(5);
  front->GetComponent<Canvas>()->SetEnabled(false);
  const auto hits = UIRaycaster::RaycastAll({540, 960});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject.Get(), card);
  EXPECT_EQ(hits[0].layer, 5);
  EXPECT_EQ(hits[1].gameObject->name(), "Backdrop");
  EXPECT_GT(hits[0].depth, hits[1].depth);
}

TEST_F(UiRaycast, ACanvasDrawnWithTheWorldLiesUnderEveryOverlayWhateverItsOrder) {
  GameObject& back = s.rt.activeScene().CreateObject("Scenery");
  back.AddComponent<RectTransform>();
  Canvas& canvas = back.AddComponent<Canvas>();
  // Ten is above the front canvas' 1, so sorting by order alone would put Sky before Backdrop.
  canvas.sortingOrder = 10;
  canvas.renderMode = platform::CanvasRenderMode::WithWorld;
  Add("Sky", {{0, 0}, {1, 1}, {.5f, .5f}, {}, {}}, &back);
  EXPECT_THAT(NamesAt({10, 10}), ElementsAre("Backdrop", "Sky"));
}

TEST_F(UiRaycast, AButtonWithoutAPictureIsStillHit) {
  // Calls the scene's Add, not the fixture's, so no Panel is attached.
  GameObject& bare = s.Add("Bare", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50}}).gameObject();
  bare.AddComponent<Button>();
  EXPECT_THAT(NamesAt({20, 20}), ElementsAre("Bare", "Backdrop"));
}

}  // namespace
