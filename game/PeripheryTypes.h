#pragma once

// Registers the components that stand apart from the level's road: the frame-rate meter, the
// line smoother, the simple line components, the background fitting and the preview player (with
// the loader of its records).
void RegisterPeripheryTypes();
