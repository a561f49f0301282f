#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/routine/Routine.h"

namespace engine {
class Component;
class Object;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

// Small operations that many screens share.
class GameUtils {
public:
    // `targetName` as a child path below `parent` ("a/b"), else depth first through the children in
    // sibling order, each level trying its direct children (by name or path) before it descends.
    // Inactive objects are found too. None when nothing matches.
    static engine::SceneObject* DeepFindChild(const engine::SceneObject* parent, std::string_view targetName);
    static engine::Transform* DeepFindChild(const engine::Transform* parent, std::string_view targetName);

    // Chinese numerals of a floor number: 10 -> 十, 15 -> 十五, 105 -> 一百五, 123456 ->
    // 十二万三千四百五十六.
    static std::string NumberToChinese(int number);

    // False only when the platform reports no internet reachability.
    static bool NetworkAvailable();

    // Whole seconds since 1970-01-01 UTC (64-bit).
    static int64_t GetNowUnixTimeStamp();
    // The local date and time of a Unix time in seconds.
    static engine::DateTime GetDateTimeFromTimeStamp(int64_t unixDateTime);

    // True when the text starts like a mainland mobile number ("^[1]+[6,8,3,5]+\d{9}"); true means
    // acceptable.
    static bool isPhoneNumIllegal(std::string_view phoneNumText);
    // An 18-character resident identity number with a valid province, birth date and check character.
    static bool CheckIDCard18(std::string_view idNumber);
    // Every character within U+4E00..U+9FA5 (true for the empty text).
    static bool IsChinese(std::string_view str_chinese);
    // Every character takes two bytes in GB2312 (true for the empty text).
    static bool IsChineseGB2312(std::string_view str_chinese);

    // Fisher-Yates, in place, drawing from engine::Random; 0 or 1 elements draw nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = engine::Random::Range(0, n);
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // Runs `method` at the end of the current frame, on `b`: nothing when `b` is disabled or destroyed
    // first.
    static void DoNextFrame(engine::Component* b, std::function<void()> method);
    static engine::Routine NextFrame(std::function<void()> method);

    // An endless yoyo pulse of the node's scale between 1 and `scale`, 0.5 s each way (stops the node's
    // tweens first).
    static void AddScaleLoopAnim(engine::Transform* node, float scale);
    static void RemoveScaleLoopAnim(engine::Transform* node);

    static std::optional<std::string> TryGetValueFromAttr(const pugi::xml_node& node,
                                                          std::string_view attrKey);
    static float TryGetFloatValueFromAttr(const pugi::xml_node& node, std::string_view attrKey,
                                          float defaultValue);

    // The game's debug log: writes nothing (framework::GlobalConstants::isDebug is false).
    static void Log(std::string_view message);
    static void Log(const engine::Object* object);
    static void LogError(std::string_view message);
    static void LogError(const engine::Object* object);
};

}  // namespace game
