#include "platform/render/Screen.h"

namespace platform {
namespace {

int screenWidth = 540;
int screenHeight = 960;

}  // namespace

int Screen::width() {
  return screenWidth;
}

int Screen::height() {
  return screenHeight;
}

void Screen::SetSize(int width, int height) {
  // A minimised window reports zero; keep a positive size so that conversions stay finite.
  screenWidth = width > 0 ? width : 1;
  screenHeight = height > 0 ? height : 1;
}

}  // namespace platform
