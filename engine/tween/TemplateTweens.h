#pragma once

#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Field.h"
#include "engine/tween/Tween.h"

namespace engine {

class SceneObject;

// What a tween kind's factory gets: the object that declares the tween, its JSON and the reader that
// names the template and field in errors.
class TemplateTweenContext {
public:
    TemplateTweenContext(SceneObject* target, const nlohmann::json& json, FieldReader& reader, float duration)
        : target_(target), json_(json), reader_(reader), duration_(duration) {}

    SceneObject* Target() const { return target_; }
    float Duration() const { return duration_; }
    const nlohmann::json& Json() const { return json_; }
    bool Has(std::string_view field) const { return json_.contains(field); }
    [[noreturn]] void Fail(std::string_view message) const { reader_.Fail(message); }

    // A field of the tween, read as a template field of type T; a load error when missing or malformed.
    template <class T>
    T Required(std::string_view field) const {
        if (!Has(field)) reader_.Fail("missing field '" + std::string(field) + "'");
        return Optional<T>(field, T{});
    }
    template <class T>
    T Optional(std::string_view field, T fallback) const {
        auto it = json_.find(field);
        if (it == json_.end()) return fallback;
        T value{};
        auto nested = reader_.Nested(field);
        FieldTraits<T>::Read(value, *it, *nested);
        return value;
    }

private:
    SceneObject* target_;
    const nlohmann::json& json_;
    FieldReader& reader_;
    float duration_;
};

// Looping tweens declared in templates, on any object:
//   "tweens": [{"kind": "scale", "to": 1.1, "duration": 0.6, "ease": "InOutSine", "loops": -1,
//               "loopType": "Yoyo", "id": "pulse"}]
// Fields every kind takes: "kind" and "duration" (required), "ease" (default OutQuad), "loops"
// (default 1, -1 endless), "loopType" (Restart, Yoyo, Incremental), "delay", "relative",
// "unscaledTime", "timeScale", "autoKill", "id", "paused" (made paused, for code to Play).
// Built-in kinds (all on the object's transform, in local space):
//   "scale": "to" a number (uniform) or [x, y, z];   "scaleX", "scaleY": "to" a number;
//   "move": "to" [x, y, z];   "moveX", "moveY": "to" a number;
//   "anchorPos": "to" [x, y] (a UI object);
//   "rotate": "to" a number (z) or [x, y, z], "mode" Fast (default), FastBeyond360 or LocalAxisAdd.
// A tween starts at the first tween pass after the object is built; code finds it by its target with
// TweenManager::TweensOf(object, id) and pauses or plays it there. An unknown kind or field, or a bad
// value, is a load error naming the template, object and field.
class TemplateTweens {
public:
    // Builds the tween of one declaration; `fields` are the kind's own fields besides the common ones.
    using Factory = std::function<Tween(const TemplateTweenContext& context)>;
    static void RegisterKind(std::string kind, std::vector<std::string> fields, Factory factory);
    static bool HasKind(std::string_view kind);

    // Registers the "tweens" template key and the built-in kinds (InstallTweens calls it).
    static void Install();
};

}  // namespace engine
