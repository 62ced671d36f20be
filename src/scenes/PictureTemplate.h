#pragma once

#include "platform/World.h"

#include <string_view>

namespace seishun {

// A picture used as a template ("NewConv/Kamo", "BackGround/Classroom"): an image object at the
// picture's natural size (pictures are drawn at twice their size in points).
bool makePictureTemplate(eng::World& world, std::string_view name, eng::Object& root);

} // namespace seishun
