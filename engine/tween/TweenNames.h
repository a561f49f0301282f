/*
 * Pairs the members of three tween enums with the text that stands for them in templates. The
 * primary template is declared but not defined, so using an enum that has no specialisation fails
 * to compile. Each specialisation offers the same static array, values, which lets generic code
 * walk any of them in the same way.
 */
#pragma once

#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace engine {

// Member names of the tween enums, for template fields ("ease": "InOutSine", "loopType": "Yoyo").
template <class E>
struct EnumNames;

// Nothing ties this table to the enum, so a new Ease member needs its own row here to get a name.
template <>
struct EnumNames<Ease> {
    static constexpr std::pair<const char*, Ease> values[] = {
        {"Linear", Ease::Linear},
        {"InSine", Ease::InSine},
        {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},
        {"InQuad", Ease::InQuad},
        {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic},
        {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart},
        {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart},
        {"InQuint", Ease::InQuint},
        {"OutQuint", Ease::OutQuint},
        {"InOutQuint", Ease::InOutQuint},
        {"InExpo", Ease::InExpo},
        {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},
        {"InCirc", Ease::InCirc},
        {"OutCirc", Ease::OutCirc},
        {"InOutCirc", Ease::InOutCirc},
        {"InElastic", Ease::InElastic},
        {"OutElastic", Ease::OutElastic},
        {"InOutElastic", Ease::InOutElastic},
        {"InBack", Ease::InBack},
        {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},
        {"InBounce", Ease::InBounce},
        {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce},
        {"Flash", Ease::Flash},
    };
};

template <>
struct EnumNames<LoopType> {
    // The array's size comes from its rows, so adding one needs no count changed elsewhere.
    static constexpr std::pair<const char*, LoopType> values[] = {
        {"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}};
};

// Tweens::Rotate and LocalRotate take these modes; AngleTween treats any value other than the last
// two as Fast.
template <>
struct EnumNames<RotateMode> {
    static constexpr std::pair<const char*, RotateMode> values[] = {
        {"Fast", RotateMode::Fast},
        {"FastBeyond360", RotateMode::FastBeyond360},
        {"LocalAxisAdd", RotateMode::LocalAxisAdd}};
};

}  // namespace engine
