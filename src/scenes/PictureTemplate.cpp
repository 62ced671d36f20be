/*
 * Turns a picture's name into an image object of half the picture's size.
 */
#include "scenes/PictureTemplate.h"

#include "platform/widgets/Image.h"

namespace seishun {

bool makePictureTemplate(eng::World& world, std::string_view name, eng::Object& root) {
    const auto size = world.assets().pictureSize(name);
    // An unknown name leaves the root untouched.
    if (!size) return false;
    root.add<eng::Image>(std::string(name));
    root.size = {size->width / 2.0f, size->height / 2.0f};
    return true;
}

} // namespace seishun
