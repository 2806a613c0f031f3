/*
 * Gives each test a fresh runtime with the test data folder installed and the probe types
 * registered, along with shortcuts to the journal and to components found by object path.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/SceneFiles.h"
#include "tests/platform/io/Probe.h"

namespace iotest {

// A runtime installed over the test data folder (a small assets folder of its own).
class IoFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::SetQuiet(true);
    // Scene files name components by type, so the types have to be registered before a scene is
    // started.
    Probe::Register();
    Journal().clear();
    ASSERT_TRUE(platform::io::InstallSceneFiles(rt, INKSHIELD_TEST_DATA_DIR));
  }
  void TearDown() override { platform::log::SetQuiet(false); }

  std::vector<std::string>& journal() { return Journal(); }
  platform::Scene& scene() { return rt.activeScene(); }
  template <typename T = Probe>
  T& On(std::string_view path) {
    platform::GameObject* go = scene().Find(path);
    EXPECT_NE(go, nullptr) << path;
    T* c = go ? go->GetComponent<T>() : nullptr;
    EXPECT_NE(c, nullptr) << path;
    return *c;
  }

  platform::Runtime rt;
};

}  // namespace iotest
