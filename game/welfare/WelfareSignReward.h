#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/welfare/WelfareCenterRecords.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// One day of the welfare sign-in row: its day, its multiplier badge and whether it is signed, next or
// later. A tap on the next day tells the player to come back tomorrow.
class WelfareSignDayItem : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::SceneObject> lineView;
    engine::Ref<engine::SceneObject> signed_;
    engine::Ref<engine::SceneObject> unSigned;
    engine::Ref<engine::SceneObject> tomorrow;
    engine::Ref<engine::SceneObject> doubleObject;
    engine::Ref<engine::Text> doubleText;

    std::optional<WelfareCenterSignInInfo> signInInfo;
    std::optional<WelfareCenterSignInAward> signInAward;

    void UpdateItem(int index, const WelfareCenterSignInInfo& info);
    void SignDayItemClick();

    void Awake() override;
    void Describe(engine::FieldVisitor& v) override;
};

// The large last day of the row.
class WelfareSignDayItem14 : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::SceneObject> signed_;
    engine::Ref<engine::SceneObject> unSigned;
    engine::Ref<engine::SceneObject> tomorrow;

    std::optional<WelfareCenterSignInAward> signDayInfo;

    void UpdateItem(int index, const WelfareCenterSignInInfo& info);
    void SignDayItemClick();

    void Awake() override;
    void Describe(engine::FieldVisitor& v) override;
};

// The sign-in row: a day item per award but the last, which is the large item; hidden on the first day
// after the cycle's fourteen sign-ins.
class WelfareSignReward : public engine::Component {
public:
    static constexpr int CycleDays = 14;

    // Set in the template.
    engine::Ref<engine::SceneObject> signItem;
    engine::Ref<engine::SceneObject> day14Obj;
    engine::Ref<engine::Text> signText;
    engine::Ref<engine::SceneObject> contentParent;

    std::vector<engine::Ref<WelfareSignDayItem>> _items;
    std::optional<WelfareCenterSignInInfo> signInInfo;

    void UpdateSignReward(const WelfareCenterSignInInfo& info);

    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
