#include "game/LocalizationManager.h"

platform::Ref<LocalizationManager> LocalizationManager::localizationManager;

std::string LocalizationManager::Translate(const std::vector<std::string>& translates,
                                           platform::Label* /*textLabel*/, int /*size*/) {
  return translates.empty() ? std::string() : translates.front();
}

void LocalizationManager::Reflect(platform::TypeBuilder<LocalizationManager>&) {}
