#include "platform/io/Instantiate.h"

#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/SceneBuilder.h"
#include "platform/io/Template.h"

namespace platform {
namespace {

GameObject* Make(const Template& t, Transform* parent, const nlohmann::json& overrides,
                 const std::function<void(Transform&)>& place) {
  Runtime& runtime = Runtime::Current();
  Scene& scene = parent ? parent->gameObject().scene() : runtime.activeScene();
  runtime.BeginCreationBatch();
  // No file of its own: the data comes from the template and the caller's overrides.
  SceneBuilder builder(scene, "");
  GameObject* root = builder.BuildInstance(t, parent, overrides);
  if (root && place) place(root->transform());
  const bool ok = builder.Finish() && root;
  if (!ok) {
    log::Error("Cannot instantiate {0}: {1}", t.file(), builder.Summary());
    // Everything made hangs under the root. Asleep, it gets no callbacks, neither when the batch
    // ends nor when it is destroyed at the end of the frame.
    if (root) {
      root->SetActive(false);
      runtime.Destroy(*root);
    }
  }
  runtime.EndCreationBatch();
  return ok ? root : nullptr;
}

}  // namespace

GameObject* Instantiate(const Template& t, Transform* parent, const nlohmann::json& overrides) {
  return Make(t, parent, overrides, nullptr);
}

GameObject* Instantiate(const Template& t, Vector3 position, float rotation, Transform* parent,
                        const nlohmann::json& overrides) {
  return Make(t, parent, overrides, [position, rotation](Transform& root) {
    root.SetPosition(position);
    root.SetRotation(rotation);
  });
}

}  // namespace platform
