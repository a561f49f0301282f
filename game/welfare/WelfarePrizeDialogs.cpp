#include "game/welfare/WelfarePrizeDialogs.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/CurrencyManager.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/FindComponent.h"
#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/net/AsyncImageDownload.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"
#include "game/welfare/WelfareCenterController.h"

namespace game {

namespace {

// Shows the template's picture at once, so that the tile and the count on it are seen, and puts in the
// picture from `url` when it arrives; a picture that cannot be fetched leaves the template's.
void LoadOverStandIn(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& standIn,
                     const std::string& url) {
    if (!image) return;
    AsyncImageDownload::Instance().SetAsyncImage(url, image.Get(), nullptr);
    image->SetSprite(standIn);
    image->Owner()->SetActive(true);
}

std::shared_ptr<engine::Sprite> SpriteOf(const engine::Ref<engine::Image>& image) {
    return image ? image->GetSprite() : nullptr;
}

// The suffix means "fragment". With no cached name for the kind, the suffix stands alone.
std::string FragmentName(const std::string& kind) {
    return WelfareCenterAwardType::GetAwardName(kind) + "碎片";
}

// The prize list of a parameter; empty for anything else.
std::vector<WelfareCenterPrize> PrizesOf(const std::any& param) {
    // The pointer form yields null for an empty parameter or another type, so a wrong parameter
    // ends in an empty list and not in an exception.
    if (const auto* list = std::any_cast<std::vector<WelfareCenterPrize>>(&param)) return *list;
    return {};
}

}  // namespace

// Attaches a Tile to the first children of parent, at most count of them: count 3 with five
// children gives three tiles, count 5 with three children also gives three. A missing parent gives
// an empty list, so a template without the node shows no tiles.
template <class Tile>
std::vector<engine::Ref<Tile>> AddPrizeTiles(engine::SceneObject* parent, int count) {
    std::vector<engine::Ref<Tile>> tiles;
    if (!parent) return tiles;
    engine::Transform* t = parent->GetTransform();
    for (int i = 0; i < count && i < t->ChildCount(); ++i)
        tiles.emplace_back(t->GetChild(i)->Owner()->GetOrAddComponent<Tile>());
    return tiles;
}

// The template's body is in this .cpp, so other files can link just the instantiations named here.
// A new tile type needs its own line.
template std::vector<engine::Ref<WelfareFragmentItemCpt>> AddPrizeTiles(engine::SceneObject*, int);
template std::vector<engine::Ref<WelfareGiftItemCpt>> AddPrizeTiles(engine::SceneObject*, int);

// ---- tiles

void WelfareFragmentItemCpt::Awake() {
    engine::SceneObject* root = Owner();
    iconImage = FindWidget<engine::Image>(root, "Image");
    numText = FindWidget<engine::Text>(root, "Image/Number/Text");
    nameText = FindWidget<engine::Text>(root, "Name");
    // Remembered before SetData runs, because a loaded picture later replaces the sprite on the
    // image.
    standIn = SpriteOf(iconImage);
}

// Switches the tile back on first, since Hide may have turned it off in an earlier fill. A prize
// of 3 reads "x3".
void WelfareFragmentItemCpt::SetData(const WelfareCenterPrize& prize) {
    Owner()->SetActive(true);
    if (numText) numText->SetText(std::string("x").append(std::to_string(prize.num)));
    if (nameText) nameText->SetText(FragmentName(prize.kind));
    LoadOverStandIn(iconImage, standIn, WelfareCenterAwardType::GetFragmentImageUrl(prize.kind));
}

void WelfareFragmentItemCpt::Hide() {
    Owner()->SetActive(false);
}

void WelfareGiftItemCpt::Awake() {
    engine::SceneObject* root = Owner();
    iconImage = FindWidget<engine::Image>(root, "Image");
    nameText = FindWidget<engine::Text>(root, "Name");
    standIn = SpriteOf(iconImage);
}

// The gift tile shows picture and name but no count; prize.num is not used.
void WelfareGiftItemCpt::SetData(const WelfareCenterPrize& prize) {
    Owner()->SetActive(true);
    if (nameText) nameText->SetText(FragmentName(prize.kind));
    LoadOverStandIn(iconImage, standIn, WelfareCenterAwardType::GetFragmentImageUrl(prize.kind));
}

void WelfareGiftItemCpt::Hide() {
    Owner()->SetActive(false);
}

// ---- fragment gain

void WelfareFragmentGetDialog::ShowDialog(const std::vector<WelfareCenterPrize>& prizes) {
    // The "type" entry tells OnPreShow how to read "data". Both keys and the stored types have to
    // match what is looked up there.
    ParamMap param{{"type", TYPE_FRAGMENT}, {"data", prizes}};
    UIManager::GetInstance().ShowDialog(DialogId, param, true);
}

void WelfareFragmentGetDialog::ShowDialog(const BigInteger& coins) {
    ParamMap param{{"type", TYPE_COIN}, {"data", coins}};
    UIManager::GetInstance().ShowDialog(DialogId, param, true);
}

void WelfareFragmentGetDialog::InitUIComponents() {
    engine::SceneObject* root = Owner();
    confirmBtn = FindWidget<engine::Button>(root, "Panel/ConfirmBtn");
    tipText = FindWidget<engine::Text>(root, "Panel/Tip");
    maskRoot = engine::Ref<engine::SceneObject>(root->FindChild("Panel/Mask"));
    itemCpts = AddPrizeTiles<WelfareFragmentItemCpt>(root->FindChild("Panel/Mask/Pieces"));
    BindClick(confirmBtn, this, &WelfareFragmentGetDialog::OnConfirmBtnClick);
}

void WelfareFragmentGetDialog::OnPreShow() {
    // A missing type becomes 0 instead of failing.
    typeId = ParamGet<int>(paramData, "type").value_or(0);
    const ParamMap* map = AsParamMap(paramData);
    // The default iterator merely fills the other branch; the test of map on the next line comes
    // first, so it is never compared.
    auto data = map ? map->find("data") : ParamMap::const_iterator{};
    if (!map || data == map->end()) return;
    // A fragment list replaces the old one even when the data is of another type, as PrizesOf then
    // gives an empty list.
    if (typeId == TYPE_FRAGMENT)
        prizeList = PrizesOf(data->second);
    else if (const auto* coins = std::any_cast<BigInteger>(&data->second))
        coinNum = *coins;
}

void WelfareFragmentGetDialog::OnShow() {
    // Two forms only: any type other than TYPE_FRAGMENT is drawn as coins. The mask with its tiles
    // and the tip text are never switched on together.
    const bool fragments = typeId == TYPE_FRAGMENT;
    if (maskRoot) maskRoot->SetActive(fragments);
    if (tipText) tipText->Owner()->SetActive(!fragments);
    if (fragments) {
        FillPrizeTiles(itemCpts, prizeList);
    } else if (tipText) {
        // The amount goes through GetSuffix, since a BigInteger may be far too long to print in
        // full.
        tipText->SetText(engine::Format::Compose("盖楼资金{0}", CurrencyManager::GetSuffix(coinNum)));
    }
}

void WelfareFragmentGetDialog::OnConfirmBtnClick() {
    UIManager::GetInstance().CloseDialog(DialogId);
}

// ---- sign-in success

void WelfareSignSuccessDialog::ShowDialog(const std::vector<WelfareCenterPrize>& prizes) {
    UIManager::GetInstance().ShowDialog(DialogId, prizes, true);
}

void WelfareSignSuccessDialog::InitUIComponents() {
    engine::SceneObject* root = Owner();
    confirmBtn = FindWidget<engine::Button>(root, "Panel/ConfirmBtn");
    itemCpts = AddPrizeTiles<WelfareFragmentItemCpt>(root->FindChild("Panel/Pieces"));
    BindClick(confirmBtn, this, &WelfareSignSuccessDialog::OnConfirmBtnClick);
}

void WelfareSignSuccessDialog::OnPreShow() {
    prizeList = PrizesOf(paramData);
}

void WelfareSignSuccessDialog::OnShow() {
    // The total comes from the cache and not from the prizes, so it includes this sign-in only if
    // the answer was merged before the dialog is shown. Without cached sign-in state the event
    // records 0.
    auto info = WelfareCenterController::GetInstance().welfareCenterInfo();
    int total = info && info->sign_in ? info->sign_in->total_sign_in_num : 0;
    Usager::Record("Benefit_Sign_Pop_Show", {KeyValuePairExt::Paired("sign", total)});
    FillPrizeTiles(itemCpts, prizeList);
}

void WelfareSignSuccessDialog::OnConfirmBtnClick() {
    UIManager::GetInstance().CloseDialog(DialogId);
}

// ---- gift box

void WelfareGiftBoxDialog::ShowDialog(const std::vector<WelfareCenterPrize>& prizes) {
    UIManager::GetInstance().ShowDialog(DialogId, prizes, true);
}

void WelfareGiftBoxDialog::InitUIComponents() {
    engine::SceneObject* root = Owner();
    closeBtn = FindWidget<engine::Button>(root, "Panel/CloseBtn");
    // Uses the gift tile, so this dialog names the kinds it holds without their amounts.
    itemCpts = AddPrizeTiles<WelfareGiftItemCpt>(root->FindChild("Panel/Fragment"));
    BindClick(closeBtn, this, &WelfareGiftBoxDialog::OnCloseBtnClick);
}

void WelfareGiftBoxDialog::OnPreShow() {
    prizeList = PrizesOf(paramData);
}

void WelfareGiftBoxDialog::OnShow() {
    FillPrizeTiles(itemCpts, prizeList);
}

void WelfareGiftBoxDialog::OnCloseBtnClick() {
    UIManager::GetInstance().CloseDialog(DialogId);
}

// ---- fragments not enough

void WelfareFragmentNotEnoughDialog::ShowDialog(const WelfareCenterFragment& fragment) {
    UIManager::GetInstance().ShowDialog(DialogId, fragment, true);
}

// For a set of 10 the tip reads "集齐10个…碎片", with the cached name in the gap. The two texts differ
// in one word: 实物, a physical item, which is left out for the Prop type.
std::string WelfareFragmentNotEnoughDialog::TipOf(const WelfareCenterFragment& f) {
    const std::string name = WelfareCenterAwardType::GetAwardName(f.award_type);
    if (f.award_type == WelfareCenterAwardType::Prop)
        return engine::Format::Compose("集齐{0}个{1}碎片即可兑换奖品！", f.min_claim_num, name);
    return engine::Format::Compose("集齐{0}个{1}碎片即可兑换实物奖品！", f.min_claim_num, name);
}

void WelfareFragmentNotEnoughDialog::InitUIComponents() {
    engine::SceneObject* root = Owner();
    confirmBtn = FindWidget<engine::Button>(root, "Panel/ConfirmBtn");
    iconImage = FindWidget<engine::Image>(root, "Panel/Icon");
    // Taken while the icon still has the template's picture, before OnShow loads one over it.
    standIn = SpriteOf(iconImage);
    tipText = FindWidget<engine::Text>(root, "Panel/Tip");
    BindClick(confirmBtn, this, &WelfareFragmentNotEnoughDialog::OnConfirmBtnClick);
}

void WelfareFragmentNotEnoughDialog::OnPreShow() {
    // Cleared first, so a parameter of another type leaves no fragment from an earlier showing;
    // OnShow then returns without touching the icon or the tip.
    fragment.reset();
    if (const auto* f = std::any_cast<WelfareCenterFragment>(&paramData)) fragment = *f;
}

void WelfareFragmentNotEnoughDialog::OnShow() {
    if (!fragment) return;
    LoadOverStandIn(iconImage, standIn, fragment->prize_image);
    if (tipText) tipText->SetText(TipOf(*fragment));
}

void WelfareFragmentNotEnoughDialog::OnConfirmBtnClick() {
    UIManager::GetInstance().CloseDialog(DialogId);
}

}  // namespace game
