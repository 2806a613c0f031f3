#pragma once

#include "game/Data/LevelProgress.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Label.h"

namespace UI {

// The star counter of the menu and of a level scene: the star progress as stored when the scene
// was created, and its star total as text. In a level it is refreshed after a win from the level
// progression's record, which already holds the stars just earned.
class Score : public platform::Component {
 public:
  // The newest scene's counter; null once it died.
  static platform::Ref<Score> score;

  // Shows the plain total; may be absent.
  platform::Ref<platform::Label> scoreInGamePlayText;
  Data::LevelProgress progress;
  // Shows "total/possible"; may be absent.
  platform::Ref<platform::Label> starsText;
  // The number of levels; the possible stars are three times as many.
  int count = 0;

  void OnCreate() override;
  void OnSceneStart() override;

  // Takes over the level progression's record and refreshes `starsText` from it (not
  // `scoreInGamePlayText`). Without a level progression the record stays as it is.
  void ReScore();

  static void Reflect(platform::TypeBuilder<Score>& t);

 private:
  void ShowStarsText(int total);
};

}  // namespace UI
