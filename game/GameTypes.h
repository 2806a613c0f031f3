#pragma once

// Registers every component type of the game and of the platform modules it uses, by the names that
// scene data gives them. Call once at start-up, before a scene is loaded; calling it again changes
// nothing.
void RegisterGameTypes();
