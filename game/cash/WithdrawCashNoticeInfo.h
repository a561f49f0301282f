#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

// A column of notice lines (its children, 50 apart) that moves up one line every `duration` seconds; the
// line that leaves the top goes to the bottom with the next notice.
class WithdrawCashNoticeInfo : public engine::Component {
public:
    static constexpr float kLineHeight = 50;

    std::vector<engine::Ref<engine::Text>> textList;
    float duration = 1;
    float timer = 0;
    float changeTime = 0.5f;
    bool moving = false;
    int noticeIndex = 0;
    std::vector<std::string> notices;

    // Fills the lines with the notices in order and starts the scroll; without notices nothing scrolls.
    void SetInfo(const std::vector<std::string>& notice);

    void Awake() override;
    void OnEnable() override;
    void Update(float dt) override;
    void Describe(engine::FieldVisitor& v) override;

private:
    void SetTextInfo(engine::Text* line);
    void Scroll();
};

}  // namespace game
