#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/Quillane/Scripts/GifData.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Label.h"

namespace Quillane::Scripts {

// Shows preview clips of the house's other games, one at a time and never the same one twice in
// a row, with the game's name; a tap on the card (or its play button) opens the game's store
// page. Its object carries the ClipPlayer that plays the clips. Nothing plays by itself: the
// scene starts it through Initialize.
class PreviewGifPlayer : public platform::Component {
 public:
  using Action = std::function<void()>;

  // The latest player created.
  static platform::Ref<PreviewGifPlayer> instance;

  platform::Ref<platform::Label> gifName;

  // Plays a random record without callbacks and makes the card and its play button open the
  // shown record's store page. The listeners are added once however often it is called, so a
  // tap opens the page once.
  void Initialize();
  // Plays a random record; runs onComplete right after the clip starts, or onFail when there is
  // nothing to play (no records, or a record without a clip). Either may be empty.
  void PlayRandomGif(Action onComplete = {}, Action onFail = {});
  void StopPlayer();

  void OnCreate() override;

  static void Reflect(platform::TypeBuilder<PreviewGifPlayer>& t);

  // For tests and the scene's inspection: the record shown now, and the last index picked.
  const std::shared_ptr<const GifData>& current() const { return currentGif; }
  int lastIndex() const { return _lastestRandomGifIndex; }

 private:
  void PlayGif(const std::vector<std::shared_ptr<const GifData>>& gifs, const Action& onComplete,
               const Action& onFail);
  void OnClickCard();

  std::vector<std::shared_ptr<const GifData>> gifListAndroid;
  std::vector<std::shared_ptr<const GifData>> gifListIOS;
  platform::Ref<platform::ClipPlayer> _videoPlayer;
  std::shared_ptr<const GifData> currentGif;
  int _lastestRandomGifIndex = 0;
  platform::Ref<platform::Button> view;
  platform::Ref<platform::Button> playButton;
  bool listening_ = false;
};

}  // namespace Quillane::Scripts
