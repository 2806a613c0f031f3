#include "game/Engine/UIManager.h"

namespace Engine {

platform::Ref<UIManager> UIManager::manager;

void UIManager::ToMenu() {}

void UIManager::OpenAdErrorPanel() {}

void UIManager::Reflect(platform::TypeBuilder<UIManager>&) {}

}  // namespace Engine
