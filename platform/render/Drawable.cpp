/*
 * Keeps the list of shown drawables and hands the renderer a sorted selection for each pass. The
 * list itself is in the order of showing; sorting happens on each request, so a changed
 * drawOrder() counts from the next one.
 */
#include "platform/render/Drawable.h"

#include <algorithm>

namespace platform {
namespace {

std::vector<Drawable*>& Shown() {
  static std::vector<Drawable*> shown;
  return shown;
}

uint64_t NextSerial() {
  static uint64_t next = 0;
  return ++next;
}

}  // namespace

Drawable::Drawable() : serial_(NextSerial()) {}

Drawable::~Drawable() {
  HideDrawable();
}

void Drawable::ShowDrawable() {
  if (shown_) return;
  Shown().push_back(this);
  shown_ = true;
}

void Drawable::HideDrawable() {
  if (!shown_) return;
  auto& shown = Shown();
  shown.erase(std::find(shown.begin(), shown.end(), this));
  shown_ = false;
}

std::vector<Drawable*> Drawable::InDrawOrder(DrawPass pass) {
  std::vector<Drawable*> out;
  for (Drawable* d : Shown()) {
    if (d->drawPass() == pass) out.push_back(d);
  }
  std::sort(out.begin(), out.end(), [](const Drawable* a, const Drawable* b) {
    const int oa = a->drawOrder();
    const int ob = b->drawOrder();
    // Serials are unique, so equal orders still sort the same way each time, which std::sort alone
    // does not promise.
    return oa != ob ? oa < ob : a->serial_ < b->serial_;
  });
  return out;
}

void Drawable::PrepareShown() {
  // Iterates over a copy, because a Prepare that shows or hides a drawable changes the real list
  // and would invalidate the loop.
  const std::vector<Drawable*> shown = Shown();
  for (Drawable* d : shown) d->Prepare();
}

}  // namespace platform
