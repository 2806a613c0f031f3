#pragma once

#include "game/Data/LevelInfo.h"
#include "game/Data/SerializableDictionary.h"

namespace Data {

// Level count -> the star record of that level count.
class JsonDictionary : public SerializableDictionary<int, LevelInfo> {};

}  // namespace Data
