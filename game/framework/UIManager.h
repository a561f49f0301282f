#pragma once

#include <any>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class UIWindow;
class InfoView;

// The dialog manager: opens windows from the templates at "UI/" + id under the dialog root, keeps a cache
// of instances by id and the ordered showing list, routes the back key to the window at its end, and
// owns the loading mask and the toast view. Main thread only.
class UIManager {
public:
    static inline const std::string WorkerShopAlertUI = "ALertUI/WorkerShopAlertUI";
    static inline const std::string AutoMergeAlertUI = "ALertUI/AutoMergeAlertUI";
    static inline const std::string DoubleInComeAlertUI = "ALertUI/DoubleInComeAlertUI";
    static inline const std::string UserRedEnvelopeUI = "ALertUI/UserRedEnvelopeUI";
    static inline const std::string TaskCompleteUI = "ALertUI/TaskCompleteAlertUI";
    static inline const std::string SupermanAlertUI = "ALertUI/SupermanAlertUI";
    // The parameter-map key of the scene object a dialog grows out of.
    static inline const std::string AnimationAnchor = "animationAnchor";

    static UIManager& GetInstance();

    // Takes the game scene's two UI roots; places the loading mask and the toast view over the top-view
    // root. Starts with an empty showing list and cache.
    void InitUI(engine::SceneObject* dialogRoot, engine::SceneObject* topViewRoot);

    // Whether a native ad is on screen (the ads helper's flag, set while it shows one): a dialog opens
    // beneath the others while one is.
    static inline bool isShowingNativeAd = false;

    // The shown window, or none when the dialog root or the template (or its window) is missing; a missing
    // template is logged as an error naming it.
    UIWindow* ShowDialog(const std::string& id, std::any param = {}, bool needCache = true);
    // False when no cached window has that id.
    bool CloseDialog(const std::string& id);
    bool IsWindowShowing(const std::string& id) const;
    // The active direct children of the dialog root.
    int GetShowingWindowsCount() const;
    bool CheckShowingDialog() const { return GetShowingWindowsCount() > 0; }
    // True when a window used the back key up.
    bool HandleBackPress();

    void ShowToastBox(const std::string& text, int duration = 2);
    // The text of a text id as a 2-second toast; nothing for a missing text.
    void ShowToastBox(int textId);
    void ShowLoading(bool show);
    void ShowInfo(const std::string& text);

    int GetMaxSiblingIndexFromShowingWin() const;
    // True when the window must open behind the others.
    bool CheckShowFirst(const std::string& id) const;

    std::vector<engine::Ref<UIWindow>> showingWindows;
    std::vector<std::string> showingWindowsName;
    static inline const std::array<std::string, 2> specialUI = {"CashProfit/CashProfitLimitResultDialog",
                                                                "BuildGameUI/BuildGameResultDialog"};
    static inline const std::array<std::string, 3> specialUICheck = {
        "CashProfit/CashProfitMainPage", "Cash/WithdrawCashPage", "WelfareCenter/WelfareCenter"};
    engine::Ref<engine::SceneObject> DialogRoot;
    engine::Ref<engine::SceneObject> LoadingView;
    engine::Ref<InfoView> infoView;
    std::map<std::string, engine::Ref<UIWindow>> uiCache;

private:
    UIManager() = default;
    UIWindow* CachedWindow(const std::string& id);
    void PopLast();

    static inline UIManager* instance = nullptr;
};

}  // namespace game
