#pragma once

namespace Characters {

// Registers the character components under the names scene data gives them.
void RegisterCharactersTypes();

}  // namespace Characters
