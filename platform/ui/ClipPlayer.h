#pragma once

#include <memory>

#include "platform/core/TypeBuilder.h"
#include "platform/render/AnimatedImage.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIRect.h"

namespace platform {

// Plays an animated picture (an AnimatedImage) in its RectTransform, as large as fits at the
// clip's own aspect ratio, centred, tinted by its colour. A clip is a video: it runs on real
// time, so the game's time scale neither slows nor stops it.
//
// Nothing plays by itself: Play starts the clip from the beginning (decoding its frames; a clip
// that does not decode is logged and does not play) and Stop ends it and lets the frames go.
// Between the two the current frame is drawn; a clip that does not loop stops advancing at its
// last frame, which stays shown. Changing the clip stops the player.
class ClipPlayer : public Graphic {
 public:
  bool isLooping = true;

  static void Reflect(TypeBuilder<ClipPlayer>& t);

  const std::shared_ptr<const AnimatedImage>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<const AnimatedImage> clip);

  void Play();
  void Stop();
  // True from Play until Stop, a clip change, or the end of a clip that does not loop.
  bool isPlaying() const { return playing_; }
  // Seconds played since Play.
  double time() const { return time_; }
  // The frames being shown, or null when stopped; and the index of the one shown now.
  const std::shared_ptr<const AnimationFrames>& frames() const { return frames_; }
  int frame() const { return frames_ ? frames_->FrameAt(time_, isLooping) : 0; }

  // Where the frames are drawn inside `rect`: the largest rectangle of the clip's aspect.
  UIRect DrawRect(UIRect rect) const;

  void OnFrame() override;

 private:
  std::shared_ptr<const AnimatedImage> clip_;
  std::shared_ptr<const AnimationFrames> frames_;
  double time_ = 0;
  bool playing_ = false;
};

}  // namespace platform
