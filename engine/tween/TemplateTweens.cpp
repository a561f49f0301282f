/*
 * Builds tweens from the "tweens" list of a template node. Install registers the built-in kinds
 * and the node extension, after which ReadTweens hands each list item to ReadOne. That looks up
 * the kind, checks the fields, lets the kind's factory make the tween and then applies the
 * settings shared by all kinds. The registry of kinds is the only state kept here, and a kind must
 * be in it before a template that uses it is read.
 */
#include "engine/tween/TemplateTweens.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenNames.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

struct Kind {
    // The fields this kind accepts besides the common ones; any other field in the JSON is an
    // error.
    std::vector<std::string> fields;
    TemplateTweens::Factory factory;
};

// The map is created on first use, so kinds can be registered during static initialisation.
// std::less<> allows a lookup by string_view without making a string.
std::map<std::string, Kind, std::less<>>& Kinds() {
    static std::map<std::string, Kind, std::less<>> kinds;
    return kinds;
}

// A shared setting has to be listed here as well as read in ReadOne, or the check for unknown
// fields rejects it.
constexpr std::string_view kCommonFields[] = {"kind",      "duration", "ease",     "loops",
                                              "loopType",  "delay",    "relative", "unscaledTime",
                                              "timeScale", "autoKill", "id",       "paused"};

bool IsCommon(std::string_view key) {
    return std::find(std::begin(kCommonFields), std::end(kCommonFields), key) != std::end(kCommonFields);
}

float NonNegative(const TemplateTweenContext& c, FieldReader& reader, std::string_view field,
                  float fallback) {
    float v = c.Optional<float>(field, fallback);
    // The isfinite test is needed because NaN would pass `v < 0`.
    if (!std::isfinite(v) || v < 0) reader.Nested(field)->Fail("expected a number of 0 or more");
    return v;
}

void ReadOne(SceneObject* object, const nlohmann::json& spec, FieldReader& reader) {
    if (!spec.is_object()) reader.Fail("expected an object");
    auto kindIt = spec.find("kind");
    // The checks rely on Fail not returning: the next line dereferences the iterator that was just
    // tested.
    if (kindIt == spec.end()) reader.Fail("missing field 'kind'");
    if (!kindIt->is_string()) reader.Nested("kind")->Fail("expected a text");
    auto kind = Kinds().find(kindIt->get<std::string>());
    if (kind == Kinds().end())
        reader.Nested("kind")->Fail("unknown tween kind '" + kindIt->get<std::string>() + "'");
    // Rejecting unknown keys turns a misspelt field into an error instead of a setting that
    // silently has no effect.
    for (auto it = spec.begin(); it != spec.end(); ++it) {
        const auto& own = kind->second.fields;
        if (!IsCommon(it.key()) && std::find(own.begin(), own.end(), it.key()) == own.end())
            reader.Fail("unknown field '" + it.key() + "'");
    }

    // The duration is still to be read through this context, so it is given 0. The factory gets a
    // second context with the real value.
    TemplateTweenContext common(object, spec, reader, 0);
    float duration = common.Required<float>("duration");
    if (!std::isfinite(duration) || duration < 0)
        reader.Nested("duration")->Fail("expected a number of 0 or more");
    Ease ease = common.Optional<Ease>("ease", kDefaultEase);
    int loops = common.Optional<int>("loops", 1);
    if (loops < -1 || loops == 0)
        reader.Nested("loops")->Fail("expected -1 (endless) or a count of 1 or more");
    LoopType loopType = common.Optional<LoopType>("loopType", LoopType::Restart);
    float delay = NonNegative(common, reader, "delay", 0);
    float timeScale = NonNegative(common, reader, "timeScale", 1);
    bool relative = common.Optional<bool>("relative", false);
    bool unscaled = common.Optional<bool>("unscaledTime", false);
    bool autoKill = common.Optional<bool>("autoKill", true);
    bool paused = common.Optional<bool>("paused", false);
    std::string id = common.Optional<std::string>("id", "");

    TemplateTweenContext context(object, spec, reader, duration);
    // Runs after the common fields have been read, so a bad value among them fails before a tween
    // exists.
    Tween tween = kind->second.factory(context);
    if (!tween) reader.Fail("tween kind '" + kind->first + "' made no tween");
    // These calls override whatever the factory set for the same properties, even when the JSON
    // leaves the field out and a default is used.
    tween.SetEase(ease)
        .SetLoops(loops, loopType)
        .SetDelay(delay)
        .SetTimeScale(timeScale)
        .SetRelative(relative)
        .SetUpdate(unscaled)
        .SetAutoKill(autoKill);
    if (!id.empty()) tween.SetId(std::move(id));
    // Pausing comes last, once the tween is fully set up.
    if (paused) tween.Pause();
}

void ReadTweens(SceneObject* object, const nlohmann::json& value, FieldReader& reader) {
    if (!value.is_array()) reader.Fail("expected a list of tweens");
    for (size_t i = 0; i < value.size(); ++i) {
        std::string index = std::to_string(i);
        // Makes an index such as "[2]" the name of the nested reader, so that an error can point
        // at the list item.
        auto nested = reader.Nested(index.insert(0, 1, '[').append(1, ']'));
        ReadOne(object, value[i], *nested);
    }
}

// Lets a field be a single number or a full vector: "to": 2 becomes (2, 2, 2) for scale, and 90
// becomes (0, 0, 90) for rotate. A missing field goes to the Required call for a vector.
Vector3 NumberOrVector(const TemplateTweenContext& c, std::string_view field, Vector3 fromNumber(float)) {
    if (c.Has(field) && c.Json()[std::string(field)].is_number()) return fromNumber(c.Required<float>(field));
    return c.Required<Vector3>(field);
}

// The factories capture nothing and take the object, duration and fields from the context, so one
// registration serves any number of objects. The moves and the rotation act in local space.
void RegisterBuiltIns() {
    using C = const TemplateTweenContext&;
    TemplateTweens::RegisterKind("scale", {"to"}, [](C c) {
        Vector3 to = NumberOrVector(c, "to", [](float v) { return Vector3{v, v, v}; });
        return Tweens::Scale(c.Target()->GetTransform(), to, c.Duration());
    });
    TemplateTweens::RegisterKind("scaleX", {"to"}, [](C c) {
        return Tweens::ScaleX(c.Target()->GetTransform(), c.Required<float>("to"), c.Duration());
    });
    TemplateTweens::RegisterKind("scaleY", {"to"}, [](C c) {
        return Tweens::ScaleY(c.Target()->GetTransform(), c.Required<float>("to"), c.Duration());
    });
    TemplateTweens::RegisterKind("move", {"to"}, [](C c) {
        return Tweens::LocalMove(c.Target()->GetTransform(), c.Required<Vector3>("to"), c.Duration());
    });
    TemplateTweens::RegisterKind("moveX", {"to"}, [](C c) {
        return Tweens::LocalMoveX(c.Target()->GetTransform(), c.Required<float>("to"), c.Duration());
    });
    TemplateTweens::RegisterKind("moveY", {"to"}, [](C c) {
        return Tweens::LocalMoveY(c.Target()->GetTransform(), c.Required<float>("to"), c.Duration());
    });
    TemplateTweens::RegisterKind("anchorPos", {"to"}, [](C c) {
        RectTransform* rect = c.Target()->GetRectTransform();
        // Checked before AnchorPos gets the pointer, since an object may have no RectTransform.
        if (!rect) c.Fail("anchorPos needs a UI object (one with a \"rect\")");
        return Tweens::AnchorPos(rect, c.Required<Vector2>("to"), c.Duration());
    });
    TemplateTweens::RegisterKind("rotate", {"to", "mode"}, [](C c) {
        Vector3 to = NumberOrVector(c, "to", [](float z) { return Vector3{0, 0, z}; });
        RotateMode mode = c.Optional<RotateMode>("mode", RotateMode::Fast);
        return Tweens::LocalRotate(c.Target()->GetTransform(), to, c.Duration(), mode);
    });
}

}  // namespace

void TemplateTweens::RegisterKind(std::string kind, std::vector<std::string> fields, Factory factory) {
    // Registering a name again replaces both its field list and its factory.
    Kinds()[std::move(kind)] = Kind{std::move(fields), std::move(factory)};
}

bool TemplateTweens::HasKind(std::string_view kind) {
    return Kinds().find(kind) != Kinds().end();
}

void TemplateTweens::Install() {
    // This also replaces a kind registered earlier under a built-in name, so a custom version has
    // to be registered after Install.
    RegisterBuiltIns();
    Template::RegisterNodeExtension("tweens", ReadTweens);
}

}  // namespace engine
