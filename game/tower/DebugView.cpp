/*
 * Wires the developer panel's controls to shortcuts into the game model, the merge board, the ad
 * settings and the platform helpers. Awake publishes the panel, and Start either hides it or lets
 * the base class go on to InitUIComponents, which binds the clicks. The handlers keep hardly any
 * state of their own: they change the model or a setting, then read it back to redraw a label. The
 * web address and the worker level are both typed into the same input field, read through
 * InputText.
 */
#include "game/tower/DebugView.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/cash/CashController.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/GameUtils.h"
#include "game/framework/GlobalConstants.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeItemType.h"
#include "game/merge/WorkShopManager.h"
#include "game/net/StringUtils.h"
#include "game/platform/AdsConfigHelper.h"
#include "game/platform/AndroidDebugUtils.h"
#include "game/platform/DebugConfig.h"
#include "game/platform/WXController.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/FloorcontentSData.h"

namespace game {

namespace {

// SpawnWorker counts down, so the first id is the higher one: 10021 to 10005, both included, makes
// 17 spawn requests.
constexpr int kFirstSpawnId = 10021;
constexpr int kLastSpawnId = 10005;

// Does nothing when there is no merge board.
void Spawn(int id) {
    if (MergeGame* board = MergeGame::Instance()) board->SpawnItem(MergeItemType::TYPE_WOKRER, id, false);
}

}  // namespace

void DebugView::Describe(engine::FieldVisitor& v) {
    v("tgOpen", tgOpen);
    v("debugView", debugView);
    v("quickBuilding", quickBuilding);
    v("addMoney", addMoney);
    v("destoryBuilding", destoryBuilding);
    v("spawnWorker", spawnWorker);
    v("disableAd", disableAd);
    v("webDebug", webDebug);
    v("inputFieldWebDebug", inputFieldWebDebug);
}

// Runs before Start decides whether to hide the panel, so Instance() can return it even outside
// the debug mode.
void DebugView::Awake() {
    instance_ = this;
    isToggleVisible = false;
}

void DebugView::OnDestroy() {
    UIMoudle::OnDestroy();
    // Only the panel that is still registered clears the reference; if a newer one has run Awake
    // meanwhile, its registration stays.
    if (instance_.Get() == this) instance_.Reset();
}

void DebugView::Start() {
    // Returning before UIMoudle::Start keeps the controls unbound as well as hidden.
    if (!framework::GlobalConstants::Cheat()) {
        Owner()->SetActive(false);
        return;
    }
    if (tgOpen) tgOpen->Owner()->SetActive(isToggleVisible);
    UIMoudle::Start();
}

void DebugView::RevertToggleVisible() {
    isToggleVisible = !isToggleVisible;
    if (tgOpen) tgOpen->Owner()->SetActive(isToggleVisible);
}

// The controls set in the template are bound first; the Android, worker and login buttons are then
// looked up by object name, and one that is not found is skipped.
void DebugView::InitUIComponents() {
    if (tgOpen) tgOpen->onValueChanged.AddListener([this](bool on) { onTGOpenChanged(on); });
    BindClick(quickBuilding, this, &DebugView::QuickBuild);
    BindClick(addMoney, this, &DebugView::AddMoney);
    BindClick(destoryBuilding, this, &DebugView::DestoryBuilding);
    BindClick(spawnWorker, this, &DebugView::SpawnWorker);
    BindClick(disableAd, this, &DebugView::SwitchAd);
    BindClick(webDebug, this, &DebugView::WebDebug);
    RefreshAdText();

    engine::SceneObject* root = Owner();
    if (engine::SceneObject* android = GameUtils::DeepFindChild(root, "ButtonAndroidDebug")) {
        if (engine::SceneObject* label = android->FindChild("Text"))
            androidDebugText_ = label->GetComponent<engine::Text>();
        // The platform query may throw. The error is logged and androidDebug_ keeps its value, so
        // the rest of the panel is still wired.
        try {
            androidDebug_ = AndroidDebugUtils::IsDebug();
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("DebugView: ") + e.what());
        }
        ShowAndroidDebug(androidDebug_);
        if (auto* button = android->GetComponent<engine::Button>())
            BindClick(button, this, &DebugView::AndroidDebugClick);
    }
    if (engine::SceneObject* addWorker = GameUtils::DeepFindChild(root, "AddWorker"))
        if (auto* button = addWorker->GetComponent<engine::Button>())
            BindClick(button, this, &DebugView::AddWorkerClick);
    if (engine::SceneObject* wx = GameUtils::DeepFindChild(root, "WxBtn"))
        if (auto* button = wx->GetComponent<engine::Button>())
            BindClick(button, this, &DebugView::WxLoginClick);
}

void DebugView::onTGOpenChanged(bool on) {
    if (debugView) debugView->SetActive(on);
}

// Moves the running construction to two seconds before its end instead of completing it, so the
// usual finish still takes place: with a construction time of 600, TimeUsed becomes 598. With
// nothing being built it starts the first available floor content, and a second tap then shortens
// that one.
void DebugView::QuickBuild() {
    BuildGameLogic& tower = BuildGameLogic::Instance();
    if (auto floor = tower.GetBuildingUnderConstruction()) {
        floor->TimeUsed = tower.FloorConstructionTime() - kQuickBuildLeftSeconds;
        return;
    }
    auto contents = tower.GetAvailableFloorContent();
    if (!contents.empty()) tower.NewFloorForCheat(contents.front()->id);
}

void DebugView::AddMoney() {
    // Ten to the tenth is 10,000,000,000 coins, more than a 32-bit integer holds, hence the
    // BigInteger power.
    BuildGameLogic::Instance().currency.AddCoins(BigInteger::Pow(BigInteger(10), 10));
}

void DebugView::DestoryBuilding() {
    BuildGameLogic::Instance().ClearFloor();
}

void DebugView::SpawnWorker() {
    for (int id = kFirstSpawnId; id >= kLastSpawnId; --id) Spawn(id);
}

// Sets the ad skipping and the faked reward ad to the same new value, so the two stay in step
// whatever the second one was before. The label is redrawn last because it reads DebugConfig.
void DebugView::SwitchAd() {
    bool on = !DebugConfig::IsJumpAd();
    DebugConfig::SetIsJumpAd(on);
    AdsConfigHelper::GetInstance().SetIsFakeRewardAd(on);
    RefreshAdText();
}

void DebugView::RefreshAdText() {
    if (!disableAd) return;
    if (auto* label = disableAd->Owner()->GetComponentInChildren<engine::Text>(true))
        label->SetText(std::string("去广告 ") + (DebugConfig::IsJumpAd() ? "开" : "关"));
}

std::string DebugView::InputText() const {
    return inputFieldWebDebug ? Restwire::Utils::StringUtils::Trim(inputFieldWebDebug->GetText())
                              : std::string();
}

// Compares the parsed host as a whole, so a subdomain or a host that merely begins with the right
// name is refused. With no withdraw host configured every address is refused.
bool DebugView::IsAllowedWithdrawAddress(const std::string& url) {
    std::string host = CashController::WithdrawWebHost();
    auto parts = engine::Url::Parse(url);
    return parts && !host.empty() && parts->scheme == "https" && parts->host == host;
}

void DebugView::WebDebug() {
    std::string url = InputText();
    // Text that does not start with "http", such as a worker level or an empty field, is ignored
    // without a log line; only something that looks like an address gets as far as the check.
    if (url.rfind("http", 0) != 0) return;
    if (!IsAllowedWithdrawAddress(url)) {
        engine::Log::Warning("DebugView.WebDebug: refused an address that is not https on the withdraw host");
        return;
    }
    CashController::GetInstance().OpenWithdrawPage(url, "test", true);
}

void DebugView::ShowAndroidDebug(bool on) {
    if (androidDebugText_) androidDebugText_->SetText(std::string("Android Debug ") + (on ? "开" : "关"));
}

void DebugView::AndroidDebugClick() {
    try {
        AndroidDebugUtils::SetIsDebug(!androidDebug_);
        // Reads the state back instead of assuming the switch took effect, so the label shows what
        // the platform reports. If either call throws, androidDebug_ and the label keep the old
        // state.
        androidDebug_ = AndroidDebugUtils::IsDebug();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("DebugView: ") + e.what());
    }
    ShowAndroidDebug(androidDebug_);
}

// Takes the id of the last shop item as the upper limit, which relies on the list ending with the
// highest worker. A missing or empty list, or an empty last entry, gives none.
std::optional<int> DebugView::WorkerIdFromInput(std::string_view input) {
    const auto& items = WorkShopManager::Instance().ShopItems;
    if (!items || items->empty() || !items->back()) return std::nullopt;
    return WorkerIdFromInput(input, items->back()->id);
}

// Works on the text of the id: "5" becomes "10005" and " 12 " becomes "10012". "0" becomes "10000"
// and is refused by the lower limit, while "123" becomes "100123" and is refused whenever that
// lies beyond lastWorkerId. Text that is no number, or that fails to format, gives none.
std::optional<int> DebugView::WorkerIdFromInput(std::string_view input, int lastWorkerId) {
    auto n = engine::Format::ParseInt(Restwire::Utils::StringUtils::Trim(input));
    if (!n) return std::nullopt;
    std::string idText;
    try {
        idText = engine::Format::Compose("100{0:00}", *n);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    auto id = engine::Format::ParseInt(idText);
    if (!id || *id <= 10000 || *id > lastWorkerId) return std::nullopt;
    return static_cast<int>(*id);
}

void DebugView::AddWorkerClick() {
    if (auto id = WorkerIdFromInput(InputText())) Spawn(*id);
}

// Both answers hand their toast to DelayUtils with a delay of 0 instead of showing it inside the
// login callback. The error message is captured by value because the inner function may run after
// the callback has returned.
void DebugView::WxLoginClick() {
    WXController::GetInstance().Login(
        [](std::string) {
            // The code is neither shown nor logged.
            DelayUtils::StartDelaySafely([] { UIManager::GetInstance().ShowToastBox("微信授权成功", 2); }, 0);
        },
        [](int, std::string message) {
            DelayUtils::StartDelaySafely(
                [message] { UIManager::GetInstance().ShowToastBox("微信授权失败, errMsg=" + message, 2); },
                0);
        });
}

}  // namespace game
