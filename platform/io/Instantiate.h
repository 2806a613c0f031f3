#pragma once

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"

namespace platform {

class GameObject;
class Template;
class Transform;

// Makes a live copy of a template under `parent` (null: a root of the active scene), keeping
// the template's local placement. `overrides` changes any value of the copy, in the form a scene
// file gives them: {"": {"name": "Line 2"}, "Renderer": {"LineRenderer": {"startWidth": 0.2}}}
// (see platform/io/README.md).
//
// The copy's creation and enable callbacks run after all its fields are set, before this
// returns (or, inside an open creation batch, when that batch ends). On bad data nothing wakes:
// one error line is logged and the result is null.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr,
                        const nlohmann::json& overrides = nullptr);
// The same, with the root placed at a world position and world rotation (degrees).
GameObject* Instantiate(const Template& t, Vector3 position, float rotation,
                        Transform* parent = nullptr, const nlohmann::json& overrides = nullptr);

}  // namespace platform
