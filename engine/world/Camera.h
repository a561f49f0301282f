#pragma once

#include <vector>

#include "engine/input/PointerCamera.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

template <>
struct EnumNames<CameraClearFlags> {
    static constexpr std::pair<const char*, CameraClearFlags> values[] = {
        {"SolidColor", CameraClearFlags::SolidColor},
        {"Skybox", CameraClearFlags::SolidColor},
        {"Depth", CameraClearFlags::Depth},
        {"Nothing", CameraClearFlags::Nothing}};
};

// An orthographic camera looking along +z from its transform's position (rotation is not applied).
// Screen points are pixels of the engine's screen with the origin at the bottom left, y up; the z of a
// screen point is the distance in front of the camera.
class Camera : public Component, public IPointerCamera {
public:
    float orthographicSize = 5.0f;  // half the visible height, world units
    float depth = 0.0f;             // lower draws first
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    int cullingMask = -1;   // bit per object layer
    Rect rect{0, 0, 1, 1};  // viewport on the screen, 0..1
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    // Viewport width over height in pixels.
    float Aspect() const;
    // The viewport in screen pixels.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    Vector3 WorldToScreenPoint(Vector3 world) const override;
    Vector3 ScreenToWorldPoint(Vector3 screen) const override;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // Whether an object on `layer` is drawn by this camera.
    bool SeesLayer(int layer) const { return layer < 0 || layer > 31 || (cullingMask >> layer) & 1; }

    // The enabled camera tagged "MainCamera", else the enabled one named "Main Camera"; none otherwise.
    static Camera* Main();
    // Enabled cameras of active objects, by depth (then by the order they were enabled).
    static std::vector<Camera*> AllCameras();

    void OnEnable() override;
    void OnDisable() override;
    void Describe(FieldVisitor& v) override;
};

}  // namespace engine
