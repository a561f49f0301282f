#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CameraRef.h"

namespace engine {

class Canvas;
class Graphic;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

template <>
struct EnumNames<CanvasRenderMode> {
    static constexpr std::pair<const char*, CanvasRenderMode> values[] = {
        {"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay},
        {"ScreenSpaceCamera", CanvasRenderMode::ScreenSpaceCamera},
        {"WorldSpace", CanvasRenderMode::WorldSpace},
    };
};

// Extra vertex channels a canvas hands to its shaders (flags).
enum class ShaderChannels : uint32_t {
    None = 0,
    TexCoord1 = 1,
    TexCoord2 = 2,
    TexCoord3 = 4,
    Normal = 8,
    Tangent = 16
};
constexpr ShaderChannels operator|(ShaderChannels a, ShaderChannels b) {
    return static_cast<ShaderChannels>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr ShaderChannels operator&(ShaderChannels a, ShaderChannels b) {
    return static_cast<ShaderChannels>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr ShaderChannels operator~(ShaderChannels a) {
    return static_cast<ShaderChannels>(~static_cast<uint32_t>(a) & 31u);
}
constexpr bool HasChannel(ShaderChannels set, ShaderChannels channel) {
    return (set & channel) == channel;
}

// In templates: a flag name, a list of names, or the bit value.
template <>
struct FieldTraits<ShaderChannels> : PlainCopy<ShaderChannels> {
    static void Read(ShaderChannels& v, const nlohmann::json& j, FieldReader& r);
};

// A component that is not a widget yet is drawn in a canvas's order when it lies below one (particles,
// skeletons); elsewhere the cameras draw it.
class CanvasDrawable {
public:
    virtual ~CanvasDrawable() = default;
};

// A widget drawn by the UI, with the canvas that sorts it.
struct CanvasGraphic {
    Graphic* graphic = nullptr;
    Component* drawable = nullptr;  // a CanvasDrawable instead of a widget (graphic is null)
    Canvas* canvas = nullptr;       // nearest canvas
    Canvas* rootCanvas = nullptr;   // decides the render mode
    bool overlay = false;           // drawn over everything (overlay mode, or camera mode without camera)
    int sortingOrder = 0;
    int order = 0;  // hierarchy draw order, later on top
};

// The root of a UI tree. A root canvas in a screen-space mode drives its own RectTransform: its size is
// the screen size divided by the scale factor (from a CanvasScaler on the same object, else
// `scaleFactor`). Overlay: placed so that world units are screen pixels. Camera mode: placed
// `planeDistance` in front of `worldCamera`, filling its view (without a camera it acts as overlay).
// Nested canvases sort on their own when `overrideSorting` is set, else with their parent.
class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    CameraRef worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;
    bool overrideSorting = false;
    ShaderChannels additionalShaderChannels = ShaderChannels::None;
    float scaleFactor = 1;  // used when there is no CanvasScaler
    float referencePixelsPerUnit = 100;

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    const Canvas* RootCanvas() const;
    // The order this canvas sorts by: its own when root or overriding, else its parent canvas's.
    int EffectiveSortingOrder() const;
    // The scale in use: the root canvas's scaler, else its `scaleFactor`.
    float ScaleFactor() const;
    // The camera conversions use: none in overlay mode (and in camera mode without a camera).
    const IPointerCamera* EventCamera() const;
    Component* EventCameraComponent() const;
    // Drawn on top of everything (overlay, or camera mode without a camera).
    bool IsOverlay() const;

    ShaderChannels AdditionalShaderChannels() const { return additionalShaderChannels; }
    void SetAdditionalShaderChannels(ShaderChannels channels) { additionalShaderChannels = channels; }

    // Conversions for this canvas's mode.
    std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform* rect, Vector2 screenPoint) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 screenPoint) const;

    // Places and sizes the root rectangle (screen-space root canvases only).
    void UpdateRootTransform();
    // Every root canvas's rectangle, then the layout of every UI tree.
    static void ForceUpdateCanvases();
    // Active, enabled root canvases of the loaded scenes, in hierarchy order. Kept between calls and
    // rebuilt when the hierarchy changed.
    static const std::vector<Canvas*>& RootCanvases();
    // Every active, enabled widget under the root canvases, bottom first (the draw order); with
    // `withDrawables` also the CanvasDrawable components among them.
    static std::vector<CanvasGraphic> CollectGraphics(bool withDrawables = false);

    void Describe(FieldVisitor& v) override;
    void Awake() override { UpdateRootTransform(); }
    void OnEnable() override { UpdateRootTransform(); }
};

// The nearest active, enabled canvas at or above an object.
Canvas* FindCanvas(const SceneObject* object);

// Point conversions between the screen and rectangles. A null camera means an overlay canvas (world
// units are screen pixels).
class RectTransformUtility {
public:
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                                     Vector2 screenPoint,
                                                                     const IPointerCamera* camera);
    static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                                     Vector2 screenPoint,
                                                                     const IPointerCamera* camera);
    static Vector2 WorldToScreenPoint(const IPointerCamera* camera, Vector3 world);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const IPointerCamera* camera);
    // Bounds of the rectangle's corners on the screen.
    static Rect ScreenRect(const RectTransform* rect, const IPointerCamera* camera);
};

}  // namespace engine
