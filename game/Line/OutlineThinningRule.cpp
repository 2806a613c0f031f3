#include "game/Line/OutlineThinningRule.h"

namespace Line {

double OutlineThinningRule::ToleranceFor(int n) {
  // The widening keeps the float's value (0.01f is 0.009999999776...), which decides whether a
  // point lying right at the tolerance survives.
  float tolerance = 0.f;
  if (n >= kThinFrom && n <= 200) {
    tolerance = 0.01f;
  } else if (n > 200 && n <= 300) {
    tolerance = 0.03f;
  } else if (n > 300 && n <= 350) {
    tolerance = 0.05f;
  } else if (n > 350 && n <= 400) {
    tolerance = 0.1f;
  } else if (n > 400) {
    tolerance = 0.15f;
  }
  return static_cast<double>(tolerance);
}

}  // namespace Line
