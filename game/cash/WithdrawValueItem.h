#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/cash/CashRecords.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// One withdraw option of a list: the amount, the price and how far the player is, a badge (new-player
// offer, video count, quota full, or the countdown to the next hourly quota step) and a selection mark.
class WithdrawValueItem : public engine::Component {
public:
    using Callback = std::function<void(const CashWithdrawGood& good)>;

    static inline const std::string BadgeActive = "FF3705FF";
    static inline const std::string BadgeGrey = "999999ff";
    static constexpr float kSignInActiveValueNeeded = 30.0f;

    // Set in the template.
    engine::Ref<engine::SceneObject> content;  // its outline shows the selection
    engine::Ref<engine::SceneObject> newIcon;  // the badge
    engine::Ref<engine::SceneObject> rightArrow;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Button> itemButton;  // wired to ItemDidSelect
    // Found when created.
    engine::Ref<engine::Text> newText;
    engine::Ref<engine::Image> newIconImage;

    Callback callback;
    engine::Color normalColor;
    engine::Color selectColor;
    std::optional<CashWithdrawGood> good;
    float _timer = 0.9f;

    void SetItemData(const CashWithdrawGood& good, Callback callback);
    void SetSelectedState(bool select);
    void SetEndDate();
    // By the "cash_0_3_opt" switch: "合成5级工人", "盖好第2层楼" or "免活力值".
    static std::string GetFreeActiveCashText();
    void ItemDidSelect();

    bool Selected() const { return selected_; }
    // The badge is shown and its text.
    bool BadgeShown() const;
    std::string BadgeText() const;

    void Awake() override;
    void Update(float dt) override;
    void Describe(engine::FieldVisitor& v) override;

private:
    // The option's hourly step is full: the badge counts down.
    bool CountingDown() const;
    // A sign-in option the player has reached while the active value is at least 30.
    bool SignInReached() const;
    void SetBadge(bool shown, const std::optional<std::string>& text, const std::string& color);

    bool selected_ = false;
};

}  // namespace game
