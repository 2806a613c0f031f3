/*
 * Play decodes the clip into frames_, OnFrame moves time_ along, and frame() picks the picture
 * from the two. playing_ is true only while frames_ is set, which is why OnFrame uses the frames
 * without a check.
 */
#include "platform/ui/ClipPlayer.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

void ClipPlayer::Reflect(TypeBuilder<ClipPlayer>& t) {
  t.Inherit<Graphic>();
  t.Field("clip", &ClipPlayer::clip_);
  t.Field("isLooping", &ClipPlayer::isLooping);
  t.Method("Play", &ClipPlayer::Play);
  t.Method("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::SetClip(std::shared_ptr<const AnimatedImage> clip) {
  if (clip == clip_) return;
  // The old frames must go with the old clip, or frame() would go on indexing them under the new
  // one.
  Stop();
  clip_ = std::move(clip);
}

void ClipPlayer::Play() {
  Stop();
  if (!clip_) return;
  std::string error;
  frames_ = clip_->Decode(error);
  if (!frames_) {
    log::Error("Cannot play the clip {0}", error);
    return;
  }
  playing_ = true;
}

void ClipPlayer::Stop() {
  frames_.reset();
  time_ = 0;
  playing_ = false;
}

void ClipPlayer::OnFrame() {
  if (!playing_) return;
  time_ += Time::unscaledDeltaTime();
  // Only the flag falls; frames_ stays, so frame() still has a picture to give.
  if (!isLooping && time_ >= frames_->duration()) playing_ = false;
}

UIRect ClipPlayer::DrawRect(UIRect rect) const {
  return clip_ ? rect.Fitted(clip_->pixelSize()) : rect;
}

}  // namespace platform
