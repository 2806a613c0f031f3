/*
 * Fills a label once with the text the localization service picks from this component's list,
 * passing along the label and the font size.
 */
#include "game/LocalizerText.h"

#include "game/LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"

void LocalizerText::OnSceneStart() {
  _textLabel = gameObject().GetComponent<platform::Label>();
  platform::Label* label = _textLabel.Get();
  // Tested before the service is looked up, so a missing label is logged even where no service
  // runs.
  if (!label) {
    platform::log::Error("{0} has a translation but no label to show it", name());
    return;
  }
  LocalizationManager* service = LocalizationManager::localizationManager.Get();
  if (!service) return;
  label->text = service->Translate(texts, label, size);
}

void LocalizerText::Reflect(platform::TypeBuilder<LocalizerText>& t) {
  t.Field("texts", &LocalizerText::texts);
  t.Field("size", &LocalizerText::size);
}
