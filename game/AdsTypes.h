#pragma once

// Registers the ad services for scene files.
void RegisterAdsTypes();
