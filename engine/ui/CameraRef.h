/*
 * Keeps a component link that reads as a camera or as nothing, and lets templates fill it in. The
 * type is tested when a component is assigned and again in Get, on which GetComponent and the bool
 * test rest. Reading a template reference only splits its text; the link is set later, in the
 * callback given to DeferObject, and the handle keeps its former value until then.
 */
#pragma once

#include <string>

#include "engine/input/PointerCamera.h"
#include "engine/scene/Field.h"

namespace engine {

// A handle to a camera component (anything implementing IPointerCamera, such as the world's Camera).
// In templates: "@Main Camera" (the first camera component on that object) or "@Main Camera:Camera".
class CameraRef {
public:
    CameraRef() = default;
    CameraRef(std::nullptr_t) {}
    // A component that is not a camera gives an empty handle.
    CameraRef(Component* camera) {
        if (dynamic_cast<IPointerCamera*>(camera)) component_ = camera;
    }

    const IPointerCamera* Get() const { return dynamic_cast<const IPointerCamera*>(component_.Get()); }
    Component* GetComponent() const { return Get() ? component_.Get() : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    const Ref<Component>& ComponentRef() const { return component_; }
    Ref<Component>& ComponentRef() { return component_; }

private:
    Ref<Component> component_;
};

template <>
struct FieldTraits<CameraRef> {
    static void Read(CameraRef& v, const nlohmann::json& j, FieldReader& r) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        // Searching backwards from position 0 can match only the first character, so this tests
        // for a leading '@'.
        if (!j.is_string() || j.get<std::string>().rfind('@', 0) != 0)
            r.Fail("expected a camera reference \"@path\"");
        std::string text = j.get<std::string>().substr(1);
        std::string typeName;
        // "@Main Camera:Camera" gives the path "Main Camera" and the type "Camera"; without a
        // colon the type name stays empty.
        if (auto colon = text.rfind(':'); colon != std::string::npos) {
            typeName = text.substr(colon + 1);
            text = text.substr(0, colon);
        }
        // The callback writes through this address, so the field must not move or die before it
        // runs.
        CameraRef* target = &v;
        r.DeferObject(text, [target, typeName](SceneObject* o, const std::string& where) {
            Component* c = detail::FindReferencedComponent(o, typeName, [](SceneObject* x) -> Component* {
                for (auto& comp : x->Components())
                    if (dynamic_cast<IPointerCamera*>(comp.get())) return comp.get();
                return nullptr;
            });
            // The cast gives null for a null component too, so one test covers both nothing found
            // and a named component of another type.
            if (!dynamic_cast<IPointerCamera*>(c)) throw TemplateError(where + ": no camera component");
            *target = CameraRef(c);
        });
    }
    static void Copy(const CameraRef& src, CameraRef& dst, const FieldCopier& c) {
        auto link = c.Remap(src.ComponentRef().LinkPtr());
        dst = link && link->object ? CameraRef(static_cast<Component*>(link->object)) : CameraRef();
    }
};

}  // namespace engine
