/*
 * Picks a random record, shows its name, hands its clip to the ClipPlayer on the same object and
 * reports through callbacks how that went. Initialize and PlayRandomGif share this path, and both
 * draw from gifListAndroid. currentGif links the two halves: PlayGif sets it and a tap reads it,
 * so the page opened belongs to the record last picked. OnCreate has to run first, since it finds
 * the player.
 */
#include "game/Quillane/Scripts/PreviewGifPlayer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/UrlOpener.h"

namespace Quillane::Scripts {

platform::Ref<PreviewGifPlayer> PreviewGifPlayer::instance;

void PreviewGifPlayer::Reflect(platform::TypeBuilder<PreviewGifPlayer>& t) {
  t.Field("gifListAndroid", &PreviewGifPlayer::gifListAndroid);
  t.Field("gifListIOS", &PreviewGifPlayer::gifListIOS);
  t.Field("currentGif", &PreviewGifPlayer::currentGif);
  t.Field("gifName", &PreviewGifPlayer::gifName);
  t.Field("view", &PreviewGifPlayer::view);
  t.Field("playButton", &PreviewGifPlayer::playButton);
  t.Method("Initialize", &PreviewGifPlayer::Initialize);
  t.Method("StopPlayer", &PreviewGifPlayer::StopPlayer);
}

void PreviewGifPlayer::OnCreate() {
  instance = this;
  _videoPlayer = gameObject().GetComponent<platform::ClipPlayer>();
}

void PreviewGifPlayer::Initialize() {
  PlayGif(gifListAndroid, {}, {});
  // The check comes after the play call, so a repeated call still picks a clip but adds no second
  // pair of listeners.
  if (listening_) return;
  listening_ = true;
  for (platform::Button* button : {view.Get(), playButton.Get()}) {
    if (button) button->onClick.AddListener(*this, [this] { OnClickCard(); });
  }
}

void PreviewGifPlayer::PlayRandomGif(Action onComplete, Action onFail) {
  PlayGif(gifListAndroid, onComplete, onFail);
}

void PreviewGifPlayer::PlayGif(const std::vector<std::shared_ptr<const GifData>>& gifs,
                               const Action& onComplete, const Action& onFail) {
  const int count = static_cast<int>(gifs.size());
  if (count == 0) {
    platform::log::Error("The preview player {0} has no clips to play", name());
    if (onFail) onFail();
    return;
  }
  // Never the same record twice in a row, which a single record cannot meet: it plays again.
  int i = platform::Random::Range(0, count);
  while (count > 1 && i == _lastestRandomGifIndex) i = platform::Random::Range(0, count);
  // With three records and index 1 picked last, a draw of 1 is repeated until 0 or 2 comes up.
  _lastestRandomGifIndex = i;
  currentGif = gifs[static_cast<std::size_t>(i)];
  if (gifName) gifName->text = currentGif ? currentGif->gifName : std::string();
  platform::ClipPlayer* player = _videoPlayer.Get();
  // A record without a clip passes null here, so the check below finds no clip and takes the
  // failure path instead of replaying the previous one.
  if (player) player->SetClip(currentGif ? currentGif->gif : nullptr);
  if (player && player->clip()) {
    player->Play();
    if (onComplete) onComplete();
  } else if (onFail) {
    onFail();
  }
}

void PreviewGifPlayer::OnClickCard() {
  if (!currentGif) return;
  platform::UrlOpener::OpenUrl(currentGif->gameLinkOnPlayMarket);
}

void PreviewGifPlayer::StopPlayer() {
  if (platform::ClipPlayer* player = _videoPlayer.Get()) player->Stop();
}

}  // namespace Quillane::Scripts
