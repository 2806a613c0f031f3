#pragma once

#include <vector>

#include "platform/core/Reflect.h"
#include "platform/render/LineRenderer.h"

namespace Line {

// A plain mouse-drawn line: it takes a new point only when it lies farther than 0.1 from the
// last one.
class Line2 : public platform::Component {
 public:
  void SetPosition(platform::Vector2 pos);
  const std::vector<platform::Vector2>& points() const { return _points; }

  static void Reflect(platform::TypeBuilder<Line2>& t);

 private:
  bool CanAppend(platform::Vector2 pos) const;

  platform::Ref<platform::LineRenderer> _renderer;
  std::vector<platform::Vector2> _points;
};

}  // namespace Line
