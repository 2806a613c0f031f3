#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIMesh.h"
#include "platform/ui/UIRect.h"

namespace platform {

class Canvas;
class Font;
class GameObject;
class AnimationFrames;
class Sprite;

// One thing to draw for the interface, in screen pixels (origin bottom-left): either a picture
// (a mesh with an optional sprite, tinted) or a run of text of one style.
struct UIDrawItem {
  Ref<GameObject> source;
  Color color;
  // Pictures.
  UIMesh mesh;
  std::shared_ptr<const Sprite> sprite;  // null: a plain rectangle of the colour
  Vector2 pixelSize;                     // of the drawn rectangle, to rasterise the sprite at
  // Text.
  bool isText = false;
  std::string text;
  const Font* font = nullptr;
  int pixels = 0;
  bool bold = false;
  Vector2 topLeft;  // of the run's line box
  // A frame of a playing clip (ClipPlayer), drawn whole over frameRect in place of the mesh.
  std::shared_ptr<const AnimationFrames> frames;
  int frame = 0;
  UIRect frameRect;
  // Drawn only inside this screen rectangle, when given (see UIClip).
  std::optional<UIRect> clip;
};

// What a canvas draws, in drawing order: layout rows arranged first, then every enabled image,
// playing clip and label of its elements, parents before children. Fully transparent things are
// left out, and so are elements wholly outside a ScrollRect above them. The pictures and texts of a
// pressed button and of everything under it are tinted by the button's pressedColor.
class UIDrawList {
 public:
  static std::vector<UIDrawItem> Build(Canvas& canvas);
};

}  // namespace platform
