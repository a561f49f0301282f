#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/common/BigInteger.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIWindow.h"
#include "game/welfare/WelfareCenterRecords.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// A fragment tile: the fragment's picture, "x<num>" and "<name>碎片". Added to a template child by its
// dialog; its children "Image", "Image/Number/Text" and "Name".
class WelfareFragmentItemCpt : public engine::Component {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> numText;
    engine::Ref<engine::Text> nameText;
    std::shared_ptr<engine::Sprite> standIn;  // the template's picture, shown until the prize's arrives

    void Awake() override;
    // Shows the tile with the prize and its count; the prize's picture replaces the template's once it has
    // arrived.
    void SetData(const WelfareCenterPrize& prize);
    void Hide();
};

// A gift tile: the fragment tile without the count ("Image" and "Name").
class WelfareGiftItemCpt : public engine::Component {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> nameText;
    std::shared_ptr<engine::Sprite> standIn;

    void Awake() override;
    void SetData(const WelfareCenterPrize& prize);
    void Hide();
};

// Tile i shows prize i; tiles past the last prize hide, prizes past the last tile are not shown.
template <class Tile>
void FillPrizeTiles(const std::vector<engine::Ref<Tile>>& tiles,
                    const std::vector<WelfareCenterPrize>& prizes) {
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (!tiles[i]) continue;
        if (i < prizes.size())
            tiles[i]->SetData(prizes[i]);
        else
            tiles[i]->Hide();
    }
}

// Each tile component added to one of the first `count` children of `parent`.
template <class Tile>
std::vector<engine::Ref<Tile>> AddPrizeTiles(engine::SceneObject* parent, int count = 3);

// What the welfare center gave: fragments on tiles (type 1) or the coins of a redeemed set (type 2).
class WelfareFragmentGetDialog : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_WELFARE_FRAGMENT_GET;
    static constexpr int TYPE_FRAGMENT = 1;
    static constexpr int TYPE_COIN = 2;

    engine::Ref<engine::Button> confirmBtn;
    std::vector<engine::Ref<WelfareFragmentItemCpt>> itemCpts;
    std::vector<WelfareCenterPrize> prizeList;
    engine::Ref<engine::Text> tipText;
    int typeId = 0;
    BigInteger coinNum;
    engine::Ref<engine::SceneObject> maskRoot;

    static void ShowDialog(const std::vector<WelfareCenterPrize>& prizes);
    static void ShowDialog(const BigInteger& coins);

    void OnConfirmBtnClick();
    void OnPreShow() override;
    void OnShow() override;
    void OnClose(bool) override {}

protected:
    void InitUIComponents() override;
};

// The fragments of today's welfare sign-in.
class WelfareSignSuccessDialog : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_WELFARE_SIGN_SUCCESS;

    engine::Ref<engine::Button> confirmBtn;
    std::vector<engine::Ref<WelfareFragmentItemCpt>> itemCpts;
    std::vector<WelfareCenterPrize> prizeList;

    static void ShowDialog(const std::vector<WelfareCenterPrize>& prizes);

    void OnConfirmBtnClick();
    void OnPreShow() override;
    void OnShow() override;
    void OnClose(bool) override {}

protected:
    void InitUIComponents() override;
};

// The contents of a gift box.
class WelfareGiftBoxDialog : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_WELFARE_GIFT_BOX;

    engine::Ref<engine::Button> closeBtn;
    std::vector<engine::Ref<WelfareGiftItemCpt>> itemCpts;
    std::vector<WelfareCenterPrize> prizeList;

    static void ShowDialog(const std::vector<WelfareCenterPrize>& prizes);

    void OnCloseBtnClick();
    void OnPreShow() override;
    void OnShow() override;
    void OnClose(bool) override {}

protected:
    void InitUIComponents() override;
};

// How many fragments of a kind a prize needs.
class WelfareFragmentNotEnoughDialog : public UIWindow {
public:
    static inline const std::string& DialogId = BuildGameDefine::DIALOG_WELFARE_FRAGMENT_NOT_ENOUGH;

    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::Image> iconImage;
    std::shared_ptr<engine::Sprite> standIn;
    engine::Ref<engine::Text> tipText;
    std::optional<WelfareCenterFragment> fragment;

    static void ShowDialog(const WelfareCenterFragment& fragment);
    static std::string TipOf(const WelfareCenterFragment& fragment);

    void OnConfirmBtnClick();
    void OnPreShow() override;
    void OnShow() override;
    void OnClose(bool) override {}

protected:
    void InitUIComponents() override;
};

}  // namespace game
