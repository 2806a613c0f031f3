/*
 * Exercises LineRenderer as a component: editing its positions, baking with and without the
 * object's transform, and loading its fields from JSON through the type registry. The fixture
 * builds one object with a line in a live runtime, and FieldReader plays the part of the scene
 * loader. The last test needs no fixture and covers the gradient on its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTypes.h"
#include "tests/platform/render/LineMeshChecks.h"
#include "tests/support/RecordingLoadContext.h"

namespace {

using platform::LineRenderer;
using platform::Mesh;
using platform::Vector3;

// Reads component fields as a scene file would, collecting errors.
class FieldReader : public testsupport::RecordingLoadContext {
 public:
  // Finds the registered type by the component's type and hands each JSON value to that field's
  // reader, with this object as the context that gathers errors. A failed ASSERT only leaves
  // Apply; the calling test carries on.
  void Apply(platform::Component& c, const nlohmann::json& data) {
    const platform::TypeInfo* info = platform::TypeRegistry::Find(typeid(c));
    ASSERT_NE(info, nullptr);
    for (const auto& [name, value] : data.items()) {
      const platform::FieldInfo* f = info->FindField(name);
      ASSERT_NE(f, nullptr) << name;
      f->read(&c, value, *this);
    }
  }
};

class LineRendererTest : public ::testing::Test {
 protected:
  LineRendererTest() {
    // FieldReader can look up the component only after its type is registered.
    platform::RegisterRenderTypes();
    go = &rt.activeScene().CreateObject("line");
    line = &go->AddComponent<LineRenderer>();
  }
  platform::Runtime rt;
  // Both pointers refer to objects created through rt, so they are usable only while rt lives.
  platform::GameObject* go = nullptr;
  LineRenderer* line = nullptr;
};

TEST_F(LineRendererTest, PositionsGrowShrinkAndReadBack) {
  line->SetPositionCount(3);
  // Growing the count fills the new places with zero vectors.
  EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{}, {}, {}}));
  line->SetPosition(1, {1, 2, 3});
  line->SetPosition(2, {4, 5, -1});
  line->SetPositionCount(2);
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), (Vector3{1, 2, 3}));
  line->SetPositions({{0, 0}, {1, 0}, {1, 1}, {2, 1}});
  // Starts with a stray entry to show that the list is replaced, not appended to: 4 points come
  // back, not 5.
  std::vector<Vector3> out{{9, 9, 9}};
  EXPECT_EQ(line->GetPositions(out), 4);
  EXPECT_EQ(out, line->GetPositions());
  // A negative count is taken as zero.
  line->SetPositionCount(-1);
  EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(LineRendererTest, BakesInItsOwnFrameOrInTheWorld) {
  // Scale, then turn, then move: the local point (1, 0) becomes (2, 0), then (0, 2), and lands at
  // (2, 5).
  go->transform().SetPosition({2, 3, 0});
  go->transform().SetRotation(90);
  go->transform().SetLocalScale({2, 2, 1});
  const std::vector<Vector3> local = {{0, 0}, {1, 0}, {1, 1}};
  line->SetPositions(local);
  line->startWidth = line->endWidth = 0.2f;

  Mesh own;
  line->BakeMesh(own);
  Mesh world;
  line->BakeMesh(world, nullptr, true);
  ASSERT_TRUE(linetest::IsOneStrip(own));
  ASSERT_TRUE(linetest::IsOneStrip(world));
  // The centre vertices come first, one per point.
  for (std::size_t i = 0; i < local.size(); ++i) {
    EXPECT_EQ(own.vertices[i], local[i]);
    const Vector3 w = go->transform().TransformPoint(local[i]);
    EXPECT_NEAR(world.vertices[i].x, w.x, 1e-5f);
    EXPECT_NEAR(world.vertices[i].y, w.y, 1e-5f);
  }
  // Widths are world units: the arms double in length, the band keeps its width (two arms, less
  // their shared square, plus the cut outer corner).
  EXPECT_NEAR(linetest::MeshArea(own), 0.2 + 0.2 - 0.01 + 0.005, 1e-6);
  // Were the width scaled along with the object, the whole area would grow fourfold to 1.58
  // instead of 0.795.
  EXPECT_NEAR(linetest::MeshArea(world), 0.4 + 0.4 - 0.01 + 0.005, 1e-5);

  // The positions now count as world positions, so the vertices equal them exactly although a
  // transform is asked for and the object is moved, turned and scaled.
  line->useWorldSpace = true;
  Mesh asGiven;
  line->BakeMesh(asGiven, true);
  for (std::size_t i = 0; i < local.size(); ++i) EXPECT_EQ(asGiven.vertices[i], local[i]);
}

TEST_F(LineRendererTest, ReadsItsLookFromSceneData) {
  FieldReader reader;
  // Covers the alternative spellings too: a position with two numbers gets z = 0, and a colour may
  // be a hex string or an array.
  reader.Apply(*line, nlohmann::json::parse(R"({
    "positions": [[0, 0], [2, 0, -1]],
    "startWidth": 0.4, "endWidth": 0.2,
    "colorGradient": {"colorKeys": [{"color": "#ff0000", "time": 0}, {"color": [0, 0, 1], "time": 1}],
                      "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0.5, "time": 1}]},
    "numCornerVertices": 2, "numCapVertices": 3, "useWorldSpace": true, "sortingOrder": 7
  })"));
  EXPECT_TRUE(reader.errors.empty());
  EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{0, 0, 0}, {2, 0, -1}}));
  EXPECT_EQ(line->drawOrder(), 7);
  EXPECT_TRUE(line->useWorldSpace);
  EXPECT_EQ(line->numCornerVertices, 2);
  EXPECT_EQ(line->numCapVertices, 3);
  const platform::Color end = line->colorGradient.Evaluate(1);
  EXPECT_EQ(end, (platform::Color{0, 0, 1, 0.5f}));
  // Colour and alpha come from separate key lists; halfway, alpha is (1 + 0.5) / 2 = 0.75.
  const platform::Color middle = line->colorGradient.Evaluate(0.5f);
  EXPECT_EQ(middle, (platform::Color{0.5f, 0, 0.5f, 0.75f}));
  Mesh m;
  // The drop in z does not lengthen the band: 2 long at a mean width of 0.3 gives 0.6. A half
  // octagon of radius r is four triangles that add up to r * r * sqrt(2), with r = 0.2 and 0.1
  // here.
  line->BakeMesh(m);
  // Band 0.4 wide at the start tapering to 0.2, and half octagons (four steps) at the ends.
  EXPECT_NEAR(linetest::MeshArea(m), 0.6 + (0.2 * 0.2 + 0.1 * 0.1) * std::sqrt(2.0), 1e-5);
}

TEST(LineGradientTest, BlendsBetweenKeysAndHoldsBeyondThem) {
  platform::Gradient g;
  // With no keys at all the gradient is opaque white.
  EXPECT_EQ(g.Evaluate(0.3f), (platform::Color{1, 1, 1, 1}));
  // The colour keys are deliberately out of time order, and Evaluate must still blend them by
  // time. The alpha of 1 inside them is ignored in favour of the alpha key, which being alone
  // holds everywhere.
  g.colorKeys = {{{0, 1, 0, 1}, 0.75f}, {{1, 0, 0, 1}, 0.25f}};
  g.alphaKeys = {{0.2f, 0.5f}};
  struct Case {
    float t;
    platform::Color expected;
  };
  // 0.5 lies midway between the keys at 0.25 and 0.75, so red and green mix equally; 0 and 1 take
  // the nearest key.
  const std::vector<Case> cases = {{0, {1, 0, 0, 0.2f}},
                                   {0.25f, {1, 0, 0, 0.2f}},
                                   {0.5f, {0.5f, 0.5f, 0, 0.2f}},
                                   {1, {0, 1, 0, 0.2f}}};
  for (const Case& c : cases) EXPECT_EQ(g.Evaluate(c.t), c.expected) << c.t;
}

}  // namespace
