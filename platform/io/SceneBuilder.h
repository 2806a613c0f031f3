#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/LoadContext.h"

namespace platform {

class GameObject;
class Scene;
class Template;
class Transform;

// Builds live objects from scene and template data (format: platform/io/README.md) and serves
// the field readers as their LoadContext. The caller holds a creation batch open around the
// build and Finish, so that no creation callback runs before every field is set.
//
// A bad file never stops the build half way in an unsafe state: every error is recorded with
// the file, the object path and the field, the build goes on where it can, and Finish reports
// failure. The caller then throws the made objects away without waking them.
class SceneBuilder final : public LoadContext {
 public:
  // Limits of one load, past which it fails with an error instead of exhausting the stack or the
  // memory: templates inside templates, and objects made in all.
  static constexpr std::size_t kMaxTemplateNesting = 64;
  static constexpr std::size_t kMaxObjects = 100000;

  // `file` names the scene file in messages; empty for an instantiation from code.
  SceneBuilder(Scene& scene, std::string file);
  ~SceneBuilder() override;

  // Builds the root objects of a scene file's document ({"objects": [...]}).
  void BuildScene(const nlohmann::json& document);
  // Builds one instance of a template under `parent` (null: a root of the scene), with
  // overrides in the file format's form. Returns its root, or null when none could be made.
  GameObject* BuildInstance(const Template& t, Transform* parent, const nlohmann::json& overrides);

  // Resolves the references and runs every other deferred step. True when the whole build had
  // no error.
  bool Finish();

  bool failed() const { return errorCount_ > 0; }
  // The first error, and how many more there were; one line.
  std::string Summary() const;
  // Every object made, parents first.
  const std::vector<GameObject*>& made() const { return made_; }

  // ---- LoadContext
  void Error(std::string message) override;
  void PushField(std::string_view name) override;
  void PopField() override;
  void Defer(std::function<void()> step) override;
  GameObject* ResolveObject(const nlohmann::json& reference) override;
  std::shared_ptr<void> LoadAsset(const std::type_info& type, const std::string& path) override;

 private:
  // Objects by their path of names from the root of one file (a scene, or one template
  // instance). References are resolved in the scope of the file that holds them.
  struct Scope {
    std::unordered_map<std::string, GameObject*> byPath;
  };
  // Where the reader stands, for messages: one entry per file, outermost first.
  struct Place {
    std::string file;
    std::string objectPath;
  };
  struct Where {
    std::vector<Place> places;
    std::vector<std::string> fields;
    std::size_t scope = 0;
  };
  struct DeferredStep {
    Where where;
    std::function<void()> step;
  };

  GameObject* BuildObject(const nlohmann::json& node, Transform* parent, const std::string& path);
  GameObject* BuildTemplateNode(const nlohmann::json& node, Transform* parent,
                                const std::string& path);
  GameObject* Instantiate(const Template& t, nlohmann::json root, const nlohmann::json& overrides,
                          Transform* parent, const std::string& outerPath);
  void ReadPlacement(GameObject& go, const nlohmann::json& node);
  void AddComponents(GameObject& go, const nlohmann::json& list);
  void ApplyOverrides(nlohmann::json& root, const nlohmann::json& overrides);
  void ApplyPatch(nlohmann::json& node, const nlohmann::json& patch);
  void Register(std::size_t scope, const std::string& path, GameObject& go);
  void RegisterSubtree(std::size_t scope, const std::string& path, GameObject& go);
  void SetObjectPath(const std::string& path) { where_.places.back().objectPath = path; }

  Scene& scene_;
  std::vector<Scope> scopes_;
  Where where_;
  std::vector<DeferredStep> deferred_;
  std::vector<std::string> templateStack_;  // template files being instantiated, to stop cycles
  std::vector<GameObject*> made_;
  std::string firstError_;
  int errorCount_ = 0;
  bool tooMany_ = false;  // the object limit has been reported
};

}  // namespace platform
