/*
 * Builds the cameras and canvases that scenes start from. Both camera builders use the same object
 * name and differ only in the component that fits the view, so a scene should call one of them.
 */
#include "collection/SceneView.h"

#include "collection/CameraFillScreen.h"
#include "collection/CameraStableAspect.h"
#include "collection/RectScalerWithViewport.h"
#include "platform/World.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Canvas.h"

namespace seishun {

namespace {
constexpr const char* kMainCamera = "Main Camera";
}

eng::Object& makeSceneCamera(eng::World& world) {
    eng::Object& camera = world.create(kMainCamera);
    camera.add<eng::Camera>();
    camera.add<CameraStableAspect>();
    return camera;
}

eng::Object& makeWorldCamera(eng::World& world) {
    eng::Object& camera = world.create(kMainCamera);
    camera.add<eng::Camera>();
    camera.add<CameraFillScreen>();
    return camera;
}

eng::Object& makeCanvas(eng::World& world, std::string name, int sortOrder) {
    eng::Object& canvas = world.create(std::move(name));
    // Matches the default referenceResolution of RectScalerWithViewport; the scaler overwrites
    // this size once it has a viewport to follow.
    canvas.size = {800, 450};
    canvas.add<eng::Canvas>().sortOrder = sortOrder;
    canvas.add<RectScalerWithViewport>();
    return canvas;
}

} // namespace seishun
