#pragma once

#include <string>

namespace eng {
class Object;
class World;
}

namespace seishun {

// The standard view of a scene, for the scene builders: one main camera kept on the 16:9
// reference view, and interface canvases scaled to that camera's viewport, so every screen is
// letterboxed the same way on any window shape.

// A root object "Main Camera" with the main eng::Camera and a CameraStableAspect.
eng::Object& makeSceneCamera(eng::World& world);

// The main camera of a scene that draws world pictures (the maze): a root object "Main Camera"
// with the main eng::Camera and a CameraFillScreen, so the world fills the screen at the
// interface's scale while the canvases keep the reference view.
eng::Object& makeWorldCamera(eng::World& world);

// A root object with an eng::Canvas of that sort order (higher draws on top) and a
// RectScalerWithViewport, sized to the 800 x 450 reference view.
eng::Object& makeCanvas(eng::World& world, std::string name, int sortOrder = 0);

} // namespace seishun
