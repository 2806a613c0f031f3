#pragma once

// Registers the components that stand apart from the level's road: the frame-rate meter, the
// line smoother, the simple line components and the background fitting.
void RegisterPeripheryTypes();
