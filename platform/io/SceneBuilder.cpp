/*
 * Builds live objects out of JSON, either a whole scene document or one template instance.
 * BuildObject makes an object with its placement and components and recurses into the children; a
 * node that names a template goes through Instantiate, which merges the overrides into a copy of
 * the template's JSON and builds that copy the same way. Most errors skip only the bad part: they
 * are counted, and the first is kept with the place held in `where_`. Finish has to follow the
 * build, because it runs the deferred steps and gives the final result.
 */
#include "platform/io/SceneBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "platform/core/Assets.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/Template.h"

namespace platform {
namespace {

using nlohmann::json;

// Allowed on plain objects and on template instances alike. ApplyPatch also uses this list to tell
// a placement value from a component type.
constexpr std::array<std::string_view, 7> kPlacementKeys = {
    "name", "tag", "layer", "active", "position", "rotation", "scale"};
constexpr std::array<std::string_view, 2> kTreeKeys = {"components", "children"};
constexpr std::array<std::string_view, 2> kInstanceKeys = {"template", "overrides"};
constexpr std::array<std::string_view, 3> kComponentKeys = {"type", "enabled", "fields"};

template <std::size_t... N>
bool IsOneOf(std::string_view key, const std::array<std::string_view, N>&... sets) {
  return ((std::find(sets.begin(), sets.end(), key) != sets.end()) || ...);
}

// True when `fields` gives `field` under its name or one of its former names.
bool HasField(const json& fields, const FieldInfo& field) {
  if (fields.contains(field.name)) return true;
  return std::any_of(field.aliases.begin(), field.aliases.end(),
                     [&fields](const std::string& alias) { return fields.contains(alias); });
}

std::string Join(const std::string& path, const std::string& name) {
  return path.empty() ? name : path + "/" + name;
}

// The created object and its path both take their name from here, so they agree. A name of the
// wrong kind falls back silently, and ReadPlacement reports it. A node that is not an object is
// accepted too: find then gives end(), so callers may ask before BuildObject has checked the node.
std::string NameOf(const json& node) {
  auto it = node.find("name");
  return it != node.end() && it->is_string() ? it->get<std::string>() : "GameObject";
}

// Merges `patch` into the overrides that a template instance node gives the object at `path`
// inside its template, member by member. A malformed overrides value is left as it is, for the
// instance's own build to report.
void MergeOverride(json& node, const std::string& path, const json& patch) {
  // The index operator adds a null member where there is none, so a missing and a null value both
  // become an empty object below.
  json& overrides = node["overrides"];
  if (overrides.is_null()) overrides = json::object();
  if (!overrides.is_object()) return;
  json& slot = overrides[path];
  if (slot.is_null()) slot = json::object();
  // The merge goes into nested objects: {"LineRenderer": {"startWidth": 0.2}} patched with
  // {"LineRenderer": {"endWidth": 0.1}} keeps both fields. Where both give the same field, the
  // patch wins, so the outer file overrides the inner one.
  if (slot.is_object()) slot.update(patch, true);
}

}  // namespace

SceneBuilder::SceneBuilder(Scene& scene, std::string file) : scene_(scene) {
  // The first scope is that of the builder's own file; each template instance adds another.
  scopes_.emplace_back();
  where_.places.push_back({std::move(file), ""});
}

SceneBuilder::~SceneBuilder() = default;

// ---- errors and the reader's place

void SceneBuilder::Error(std::string message) {
  if (errorCount_++ > 0) return;
  std::string text;
  // The places run from the outermost file inward, followed by the field path, for example
  // "scenes/menu.json: Canvas/Button -> ui/button.json: Button/Label:
  // components[0].LineRenderer.startWidth: unknown field".
  for (const Place& p : where_.places) {
    if (p.file.empty() && p.objectPath.empty()) continue;  // instantiation from code
    if (!text.empty()) text += " -> ";
    text += p.file;
    if (!p.objectPath.empty()) text += ": " + p.objectPath;
  }
  if (!where_.fields.empty()) {
    if (!text.empty()) text += ": ";
    for (std::size_t i = 0; i < where_.fields.size(); ++i) {
      const std::string& f = where_.fields[i];
      if (i > 0 && f.front() != '[') text += ".";
      text += f;
    }
  }
  firstError_ = text.empty() ? message : text + ": " + message;
}

std::string SceneBuilder::Summary() const {
  if (errorCount_ <= 1) return firstError_;
  return firstError_ + " (and " + std::to_string(errorCount_ - 1) + " more errors)";
}

void SceneBuilder::PushField(std::string_view name) {
  // Error looks at the first character of a field name, so an empty name must not get into the
  // list.
  where_.fields.emplace_back(name.empty() ? std::string("?") : std::string(name));
}

void SceneBuilder::PopField() {
  where_.fields.pop_back();
}

void SceneBuilder::Defer(std::function<void()> step) {
  // The current place is stored with the step, so that an error raised later still names the value
  // it came from and ResolveObject searches the right scope.
  deferred_.push_back({where_, std::move(step)});
}

bool SceneBuilder::Finish() {
  const Where saved = where_;
  // Steps may defer more steps; those run in the same pass.
  for (std::size_t i = 0; i < deferred_.size(); ++i) {
    where_ = deferred_[i].where;
    // The step is moved out before it runs, and the loop goes by index: a step that defers another
    // may make the vector reallocate, which would move a function while it is running and leave
    // iterators dangling.
    std::function<void()> step = std::move(deferred_[i].step);
    step();
  }
  deferred_.clear();
  where_ = saved;
  // Counts the errors of the whole build, not just those of the deferred steps.
  return errorCount_ == 0;
}

GameObject* SceneBuilder::ResolveObject(const json& reference) {
  if (!reference.is_string()) {
    Error("expected an object path such as \"Canvas/Panel/Button\"");
    return nullptr;
  }
  const std::string path = reference.get<std::string>();
  // A path is looked up among the objects of the file that holds the reference, so two instances
  // of one template each find their own parts.
  const Scope& scope = scopes_[where_.scope];
  auto it = scope.byPath.find(path);
  if (it == scope.byPath.end()) {
    Error("no object at \"" + path + "\" in this file");
    return nullptr;
  }
  return it->second;
}

std::shared_ptr<void> SceneBuilder::LoadAsset(const std::type_info& type, const std::string& path) {
  std::string error;
  std::shared_ptr<void> asset = Assets::Load(type, path, error);
  if (!asset) Error("cannot load \"" + path + "\": " + error);
  return asset;
}

// ---- building

void SceneBuilder::Register(std::size_t scope, const std::string& path, GameObject& go) {
  // Among objects of the same path the first one wins, as with Scene::Find.
  scopes_[scope].byPath.emplace(path, &go);
}

// Works on the finished live tree and its current names, so objects made by nested templates are
// entered as well.
void SceneBuilder::RegisterSubtree(std::size_t scope, const std::string& path, GameObject& go) {
  Register(scope, path, go);
  for (Transform* child : go.transform().children()) {
    RegisterSubtree(scope, Join(path, child->gameObject().name()), child->gameObject());
  }
}

void SceneBuilder::BuildScene(const json& document) {
  if (!document.is_object()) return Error("a scene file holds {\"objects\": [...]}");
  // An unknown key counts as an error but does not stop the walk, so faults inside the objects are
  // counted in the same run.
  for (auto it = document.begin(); it != document.end(); ++it) {
    if (it.key() != "objects") {
      FieldScope scope(*this, it.key());
      Error("unknown key");
    }
  }
  auto objects = document.find("objects");
  if (objects == document.end() || !objects->is_array()) {
    return Error("a scene file holds {\"objects\": [...]}");
  }
  for (const json& node : *objects) BuildObject(node, nullptr, NameOf(node));
}

GameObject* SceneBuilder::BuildInstance(const Template& t, Transform* parent,
                                        const json& overrides) {
  // The empty outer path keeps Instantiate from entering the copy in an outer scope: no file holds
  // this instance.
  return Instantiate(t, t.root(), overrides, parent, "");
}

GameObject* SceneBuilder::BuildObject(const json& node, Transform* parent,
                                      const std::string& path) {
  SetObjectPath(path);
  if (!node.is_object()) {
    Error("expected an object");
    return nullptr;
  }
  // Branches off before the key check, since an instance allows other keys, and before the object
  // limit, since the instance's root comes back through BuildObject and is counted there.
  if (node.contains("template")) return BuildTemplateNode(node, parent, path);
  for (auto it = node.begin(); it != node.end(); ++it) {
    if (IsOneOf(it.key(), kPlacementKeys, kTreeKeys)) continue;
    FieldScope scope(*this, it.key());
    Error(it.key() == "overrides" ? "overrides belong to a template instance" : "unknown key");
  }
  // Objects from nested templates count towards the same limit. The flag makes it one error;
  // without it every further node would add to the error count.
  if (made_.size() >= kMaxObjects) {
    if (!tooMany_) Error("more than " + std::to_string(kMaxObjects) + " objects in one load");
    tooMany_ = true;
    return nullptr;
  }
  GameObject& go = scene_.CreateObject(NameOf(node), parent);
  made_.push_back(&go);
  Register(where_.scope, path, go);
  ReadPlacement(go, node);
  if (auto components = node.find("components"); components != node.end()) {
    AddComponents(go, *components);
  }
  if (auto children = node.find("children"); children != node.end()) {
    if (!children->is_array()) {
      FieldScope scope(*this, "children");
      Error("expected a list of objects");
    } else {
      for (const json& child : *children) {
        BuildObject(child, &go.transform(), Join(path, NameOf(child)));
      }
    }
    // Building the children has moved the object path on, so it is set back to this object for
    // whatever is reported next.
    SetObjectPath(path);
  }
  return &go;
}

void SceneBuilder::ReadPlacement(GameObject& go, const json& node) {
  // The name itself was given at creation through NameOf; only a wrong kind of value is left to
  // report.
  if (auto it = node.find("name"); it != node.end() && !it->is_string()) {
    FieldScope scope(*this, "name");
    Error("expected a text");
  }
  if (auto it = node.find("tag"); it != node.end()) {
    FieldScope scope(*this, "tag");
    std::string tag;
    FieldCodec<std::string>::Read(tag, *it, *this);
    // An empty tag, whether written so or left by a failed read, does not touch the object's tag.
    if (!tag.empty()) go.SetTag(tag);
  }
  if (auto it = node.find("layer"); it != node.end()) {
    FieldScope scope(*this, "layer");
    if (!it->is_string()) {
      Error("expected a layer name");
    } else if (const int layer = Layers::NameToLayer(it->get<std::string>()); layer < 0) {
      Error(fmt::format("unknown layer \"{0}\"", it->get<std::string>()));
    } else {
      go.SetLayer(layer);
    }
  }
  if (auto it = node.find("position"); it != node.end()) {
    FieldScope scope(*this, "position");
    // Starts from the current value, so if the codec leaves `p` alone, the same position is set
    // again. Rotation and scale work the same way.
    Vector3 p = go.transform().localPosition();
    FieldCodec<Vector3>::Read(p, *it, *this);
    go.transform().SetLocalPosition(p);
  }
  if (auto it = node.find("rotation"); it != node.end()) {
    FieldScope scope(*this, "rotation");
    float degrees = go.transform().localRotation();
    FieldCodec<float>::Read(degrees, *it, *this);
    go.transform().SetLocalRotation(degrees);
  }
  if (auto it = node.find("scale"); it != node.end()) {
    FieldScope scope(*this, "scale");
    Vector3 s = go.transform().localScale();
    FieldCodec<Vector3>::Read(s, *it, *this);
    go.transform().SetLocalScale(s);
  }
  if (auto it = node.find("active"); it != node.end()) {
    FieldScope scope(*this, "active");
    if (!it->is_boolean()) {
      Error("expected true or false");
    } else {
      // Inside the creation batch this runs no callback; it only decides who wakes at its end.
      go.SetActive(it->get<bool>());
    }
  }
}

void SceneBuilder::AddComponents(GameObject& go, const json& list) {
  FieldScope listScope(*this, "components");
  if (!list.is_array()) return Error("expected a list of components");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    // Gives the entry its index in error paths, as in "components[2]". Entries skipped with an
    // error still count, so the index matches the list in the file.
    FieldScope entryScope(*this, fmt::format("[{0}]", i));
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      Error("a component needs a \"type\"");
      continue;
    }
    for (auto it = entry.begin(); it != entry.end(); ++it) {
      if (IsOneOf(it.key(), kComponentKeys)) continue;
      FieldScope scope(*this, it.key());
      Error("unknown key");
    }
    const std::string typeName = entry["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type) {
      Error("unknown component type \"" + typeName + "\"");
      continue;
    }
    if (!type->create) {
      Error("\"" + typeName + "\" is not a component that can be added to an object");
      continue;
    }
    std::unique_ptr<Component> made = type->create();
    if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
      FieldScope scope(*this, "enabled");
      if (!enabled->is_boolean()) {
        Error("expected true or false");
      } else {
        // Before the component is attached, so that no callback can run.
        made->SetEnabled(enabled->get<bool>());
      }
    }
    // From here on the component stays on the object even if its fields turn out bad; the error
    // count is what makes the load fail.
    Component& component = go.AddComponent(std::move(made), type);
    auto fields = entry.find("fields");
    FieldScope typeScope(*this, typeName);
    if (fields != entry.end() && !fields->is_object()) {
      Error("expected an object of field values");
      continue;
    }
    for (const FieldInfo& f : type->fields) {
      // A component without any "fields" gets one error for each required field. A value under a
      // former name counts as given.
      if (!f.required || (fields != entry.end() && HasField(*fields, f))) continue;
      FieldScope scope(*this, f.name);
      Error("missing: this component needs it");
    }
    if (fields == entry.end()) continue;
    // Field readers take the object as its registered (most derived) type.
    void* self = dynamic_cast<void*>(&component);
    for (auto it = fields->begin(); it != fields->end(); ++it) {
      FieldScope scope(*this, it.key());
      const FieldInfo* field = type->FindField(it.key());
      if (!field) {
        Error("unknown field");
        continue;
      }
      field->read(self, it.value(), *this);
    }
  }
}

// ---- templates

GameObject* SceneBuilder::BuildTemplateNode(const json& node, Transform* parent,
                                            const std::string& path) {
  for (auto it = node.begin(); it != node.end(); ++it) {
    if (IsOneOf(it.key(), kPlacementKeys, kInstanceKeys)) continue;
    FieldScope scope(*this, it.key());
    Error(IsOneOf(it.key(), kTreeKeys)
              ? "a template instance takes no components or children of its own; use overrides"
              : "unknown key");
  }
  // The const index operator requires the key to exist; BuildObject comes here only after finding
  // it.
  const json& file = node["template"];
  std::shared_ptr<const Template> t;
  {
    // The inner block ends this scope before the instance is built, so "template" does not appear
    // in the paths of later errors.
    FieldScope scope(*this, "template");
    // A template instance must name its template: null would drop the object without a word.
    if (!file.is_string()) {
      Error("expected a template path");
      return nullptr;
    }
    FieldCodec<std::shared_ptr<const Template>>::Read(t, file, *this);
  }
  if (!t) return nullptr;
  // Without a name of its own the instance is known by the template root's name.
  std::string instancePath = path;
  if (!node.contains("name")) {
    const auto slash = path.rfind('/');
    // A nameless node below Canvas arrives as "Canvas/GameObject"; if the template's root is
    // called "Button", the path becomes "Canvas/Button".
    instancePath = (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + t->rootName();
    SetObjectPath(instancePath);
  }
  // The instance's own placement keys replace those of the template's root.
  json root = t->root();
  // Runs before Instantiate applies the overrides, so a "position" in the overrides for the path
  // "" wins over the node's own "position".
  for (std::string_view key : kPlacementKeys) {
    if (auto it = node.find(key); it != node.end()) root[std::string(key)] = *it;
  }
  // A null value stands for no overrides, and Instantiate skips it.
  static const json kNone;
  auto overrides = node.find("overrides");
  return Instantiate(*t, std::move(root), overrides == node.end() ? kNone : *overrides, parent,
                     instancePath);
}

GameObject* SceneBuilder::Instantiate(const Template& t, json root, const json& overrides,
                                      Transform* parent, const std::string& outerPath) {
  // The stack holds the templates being built right now, outermost first. Meeting one of them
  // again would recurse without end, while two instances side by side are fine, since the first
  // has been popped by then.
  if (std::find(templateStack_.begin(), templateStack_.end(), t.file()) != templateStack_.end()) {
    Error("the template \"" + t.file() + "\" contains itself");
    return nullptr;
  }
  if (templateStack_.size() >= kMaxTemplateNesting) {
    Error("templates nested deeper than " + std::to_string(kMaxTemplateNesting));
    return nullptr;
  }
  if (!overrides.is_null()) {
    // Applied while `where_` still points at the holder of the instance, so a bad override is
    // reported there and not in the template's file.
    FieldScope scope(*this, "overrides");
    ApplyOverrides(root, overrides);
  }
  const std::size_t outer = where_.scope;
  templateStack_.push_back(t.file());
  // The scope stays in the list after the instance is built, because deferred steps refer to it by
  // index until Finish runs them.
  scopes_.emplace_back();
  // Below, errors and object references belong to the template's file, with its own place, its own
  // scope and an empty field path. Restoring this one copy brings all three back.
  const Where saved = where_;
  where_.scope = scopes_.size() - 1;
  where_.fields.clear();
  where_.places.push_back({t.file(), ""});
  // Paths inside the template start with the root's name as the template gives it, even when the
  // instance is renamed, so references written in the template still resolve.
  GameObject* go = BuildObject(root, parent, t.rootName());
  where_ = saved;
  templateStack_.pop_back();
  // The file that holds the instance reaches into it by the instance's own path.
  if (go && !outerPath.empty()) RegisterSubtree(outer, outerPath, *go);
  return go;
}

void SceneBuilder::ApplyOverrides(json& root, const json& overrides) {
  if (!overrides.is_object()) return Error("expected an object of paths inside the template");
  for (auto it = overrides.begin(); it != overrides.end(); ++it) {
    FieldScope scope(*this, it.key().empty() ? std::string("\"\"") : it.key());
    if (!it.value().is_object()) {
      Error("expected an object of values");
      continue;
    }
    // Walk the written tree by names; a path that goes on into a nested instance is handed to
    // that instance's own overrides.
    json* node = &root;
    std::string_view rest = it.key();
    bool found = true;
    // Take the key "Panel/Button/Label" where Button is a nested instance: the loop steps to
    // Panel, then to Button, and stops there with "Label" left over, which goes into Button's
    // overrides. If the key ends at the node reached, nothing is left and the patch is applied to
    // that node. The empty key means the root.
    while (!rest.empty() && !node->contains("template")) {
      const auto slash = rest.find('/');
      const std::string name(rest.substr(0, slash));
      rest = slash == std::string_view::npos ? "" : rest.substr(slash + 1);
      json* next = nullptr;
      if (auto children = node->find("children"); children != node->end() && children->is_array()) {
        for (json& child : *children) {
          // Among children of the same name the first one wins, as in Register.
          if (child.is_object() && NameOf(child) == name) {
            next = &child;
            break;
          }
        }
      }
      if (!next) {
        found = false;
        break;
      }
      node = next;
    }
    if (!found) {
      Error("no object at this path inside the template");
      continue;
    }
    if (!rest.empty()) {
      MergeOverride(*node, std::string(rest), it.value());
      continue;
    }
    ApplyPatch(*node, it.value());
  }
}

// A placement value is replaced whole, while component values are set field by field, so fields
// the patch does not name keep the template's values. The patch must be an object, which
// ApplyOverrides has checked.
void SceneBuilder::ApplyPatch(json& node, const json& patch) {
  for (auto it = patch.begin(); it != patch.end(); ++it) {
    if (IsOneOf(it.key(), kPlacementKeys)) {
      node[it.key()] = it.value();
      continue;
    }
    FieldScope scope(*this, it.key());
    if (!it.value().is_object()) {
      Error("expected an object placement key or a component type with its field values");
      continue;
    }
    // A nested instance has no component list here to change, so the values go to the path "" of
    // its overrides, meaning the root of its own template. They are applied when that instance is
    // built.
    if (node.contains("template")) {
      MergeOverride(node, "", json{{it.key(), it.value()}});
      continue;
    }
    json* component = nullptr;
    if (auto list = node.find("components"); list != node.end() && list->is_array()) {
      for (json& c : *list) {
        auto type = c.is_object() ? c.find("type") : c.end();
        // If the object has several components of this type, the patch reaches the first one.
        if (type != c.end() && type->is_string() && type->get<std::string>() == it.key()) {
          component = &c;
          break;
        }
      }
    }
    if (!component) {
      Error("the object has no component of this type");
      continue;
    }
    json& fields = (*component)["fields"];
    if (fields.is_null()) fields = json::object();
    if (!fields.is_object()) continue;  // reported when the component is read
    for (auto f = it.value().begin(); f != it.value().end(); ++f) {
      // In a component entry "enabled" stands beside "fields", not inside. {"LineRenderer":
      // {"enabled": false, "startWidth": 0.2}} therefore sets the entry's "enabled" and puts only
      // startWidth among the fields, where "enabled" would be looked up as a field name.
      if (f.key() == "enabled") {
        (*component)["enabled"] = f.value();
      } else {
        fields[f.key()] = f.value();
      }
    }
  }
}

}  // namespace platform
