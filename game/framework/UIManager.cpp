/*
 * Opens, orders and closes dialogs. ShowDialog reuses a cached window or builds one from its
 * template, places it in front of or behind its siblings, lists it and then calls its Show. The
 * window and name lists run in parallel, so every insertion and removal must touch both at the
 * same position. CloseDialog and HandleBackPress work from the end of those lists, while the count
 * of open dialogs comes from the active children of the dialog root. InitUI must supply that root
 * before a dialog can open.
 */
#include "game/framework/UIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/framework/EventManager.h"
#include "game/framework/InfoView.h"
#include "game/framework/ResManager.h"
#include "game/framework/UIWindow.h"

namespace game {

namespace {
// Instantiates "UI/<name>" under `parent` as its last child; none (logged) when it cannot be built.
engine::SceneObject* InstantiateUI(const std::string& name, engine::SceneObject* parent) {
    // Loading and instantiating share one try block, so a template error in either is logged and
    // InitUI can carry on with its other view.
    try {
        auto tmpl = ResManager::Instance().LoadTemplate("UI/" + name);
        if (!tmpl || tmpl->IsScene()) {
            engine::Log::Error("UIManager: no template 'UI/" + name + "'");
            return nullptr;
        }
        engine::SceneObject* o = tmpl->Instantiate(parent);
        o->SetAsLastSibling();
        return o;
    } catch (const engine::TemplateError& e) {
        engine::Log::Error(std::string("UIManager: ") + e.what());
        return nullptr;
    }
}
}  // namespace

UIManager& UIManager::GetInstance() {
    if (!instance) instance = new UIManager();
    return *instance;
}

void UIManager::InitUI(engine::SceneObject* dialogRoot, engine::SceneObject* topViewRoot) {
    // The old state is dropped before the root is checked, so even a call with a null root leaves
    // no window from an earlier scene listed or cached.
    showingWindows.clear();
    showingWindowsName.clear();
    uiCache.clear();
    LoadingView.Reset();
    infoView.Reset();
    DialogRoot = dialogRoot;
    if (!dialogRoot) {
        engine::Log::Error("Error: Dialog root is null");
        return;
    }
    if (engine::SceneObject* loading = InstantiateUI("Loading", topViewRoot)) LoadingView = loading;
    if (engine::SceneObject* info = InstantiateUI("InfoView", topViewRoot)) {
        infoView = info->GetComponent<InfoView>();
        if (!infoView) engine::Log::Error("UIManager: 'UI/InfoView' has no InfoView");
    }
}

UIWindow* UIManager::CachedWindow(const std::string& id) {
    auto it = uiCache.find(id);
    if (it == uiCache.end()) return nullptr;
    // Erasing the dead entry makes ShowDialog build a fresh instance for this id.
    if (!it->second) {  // destroyed with its scene
        uiCache.erase(it);
        return nullptr;
    }
    return it->second.Get();
}

UIWindow* UIManager::ShowDialog(const std::string& id, std::any param, bool needCache) {
    if (!DialogRoot) return nullptr;
    UIWindow* window = CachedWindow(id);
    if (!window) {
        std::shared_ptr<engine::Template> tmpl;
        try {
            tmpl = ResManager::Instance().LoadTemplate("UI/" + id);
        } catch (const engine::TemplateError& e) {
            engine::Log::Error(std::string("UIManager.ShowDialog: ") + e.what());
            return nullptr;
        }
        if (!tmpl || tmpl->IsScene()) {
            engine::Log::Error("UIManager.ShowDialog: no dialog template 'UI/" + id + "' for id " + id);
            return nullptr;
        }
        engine::SceneObject* instance = nullptr;
        try {
            instance = tmpl->Instantiate(DialogRoot.Get());
        } catch (const engine::TemplateError& e) {
            engine::Log::Error(std::string("UIManager.ShowDialog: ") + e.what());
            return nullptr;
        }
        window = instance->GetComponent<UIWindow>();
        if (!window) {
            engine::Log::Error("UIManager.ShowDialog: the root of 'UI/" + id + "' has no UIWindow");
            // Detaching the rejected object takes it out of the dialog root's children, so it
            // cannot be counted as an open dialog.
            instance->SetParent(nullptr);
            engine::SceneObject::Destroy(instance);
            return nullptr;
        }
        // A window opened without caching cannot be found by id later: CloseDialog returns false
        // for it, and another ShowDialog builds a second instance.
        if (needCache) uiCache[id] = window;
    }

    engine::SceneObject* object = window->Owner();
    if (isShowingNativeAd || CheckShowFirst(id)) {
        object->SetAsFirstSibling();
        // Only the entry at this end is compared. Showing A twice in a row lists it once, while
        // showing A, B, A lists A twice.
        if (showingWindows.empty() || showingWindows.front().Get() != window) {
            showingWindows.insert(showingWindows.begin(), engine::Ref<UIWindow>(window));
            showingWindowsName.insert(showingWindowsName.begin(), id);
        }
    } else {
        object->SetAsLastSibling();
        if (showingWindows.empty() || showingWindows.back().Get() != window) {
            showingWindows.emplace_back(window);
            showingWindowsName.push_back(id);
        }
    }
    // The window is listed before Show runs, so its OnPreShow already finds it in the showing
    // list.
    window->Show(std::move(param));
    return window;
}

// Both conditions must hold: the id is in specialUI and a name from specialUICheck is listed. For
// example, "BuildGameUI/BuildGameResultDialog" opens at the back while "Cash/WithdrawCashPage" is
// listed.
bool UIManager::CheckShowFirst(const std::string& id) const {
    if (id == "NoticeUI") return false;
    if (std::find(specialUI.begin(), specialUI.end(), id) == specialUI.end()) return false;
    for (const std::string& name : showingWindowsName)
        if (std::find(specialUICheck.begin(), specialUICheck.end(), name) != specialUICheck.end())
            return true;
    return false;
}

// The lists must not be empty here, since pop_back on an empty vector is undefined.
void UIManager::PopLast() {
    showingWindows.pop_back();
    showingWindowsName.pop_back();
}

bool UIManager::CloseDialog(const std::string& id) {
    UIWindow* window = CachedWindow(id);
    if (!window) return false;
    // Close runs the window's own OnClose code, so a handle is kept to test whether the window
    // still exists afterwards.
    engine::Ref<UIWindow> ref(window);
    window->Close(false);
    // A window that stays up (it only stepped back) stays listed for the back key.
    if (!showingWindows.empty() && showingWindows.back().Get() == ref.Get() && ref && !ref->windowShowing)
        PopLast();
    if (GetShowingWindowsCount() < 1)
        EventManager::Instance().DispatchEvent("Event:MainUI_No_Dialog", nullptr, nullptr);
    return true;
}

// This looks in the cache without erasing a dead entry, which keeps the method const; a destroyed
// window simply counts as not showing.
bool UIManager::IsWindowShowing(const std::string& id) const {
    auto it = uiCache.find(id);
    return it != uiCache.end() && it->second && it->second->windowShowing;
}

int UIManager::GetShowingWindowsCount() const {
    if (!DialogRoot) return 0;
    int count = 0;
    for (int i = 0; i < DialogRoot->ChildCount(); ++i)
        if (DialogRoot->Child(i)->ActiveSelf()) ++count;
    return count;
}

bool UIManager::HandleBackPress() {
    if (showingWindows.empty()) return false;
    UIWindow* top = showingWindows.back().Get();
    // A showing window that refuses the back key still uses it up: it gets OnSystemBack and stays
    // listed.
    if (top && top->windowShowing && !top->canBack) {
        top->OnSystemBack();
        return true;
    }
    // During the back-key hold the press is swallowed, with no call to the window and no change to
    // the lists.
    if (top && top->canBack && !top->m_canBackDelay) return true;

    engine::Ref<UIWindow> window = showingWindows.back();
    std::string name = showingWindowsName.back();
    PopLast();
    // Entries of windows that have already closed are discarded on the way down. With A showing
    // and a closed B listed after it, B is dropped and A receives the key.
    while (window && !window->windowShowing && !showingWindows.empty()) {
        window = showingWindows.back();
        name = showingWindowsName.back();
        PopLast();
    }
    if (!window || !window->windowShowing) return false;
    // The entry was popped above, so a window that keeps the key for itself must be put back in
    // both lists.
    if (window->handleBackKey()) {
        showingWindows.push_back(window);
        showingWindowsName.push_back(name);
        return true;
    }
    window->Close(true);
    return true;
}

void UIManager::ShowToastBox(const std::string& text, int duration) {
    if (infoView) infoView->ShowToastBox(text, duration);
}

void UIManager::ShowToastBox(int textId) {
    std::optional<std::string> text = ResManager::Instance().GetString(textId);
    if (text) ShowToastBox(*text, 2);
}

void UIManager::ShowLoading(bool show) {
    if (LoadingView) LoadingView->SetActive(show);
}

void UIManager::ShowInfo(const std::string& text) {
    if (infoView) infoView->ShowInfo(text);
}

// A window directly under the dialog root counts with its own index, and one a level deeper with
// its parent's. Indices 2 and 5 give 5; an empty list, or windows placed elsewhere, give 0.
int UIManager::GetMaxSiblingIndexFromShowingWin() const {
    int maxIndex = 0;
    for (const auto& ref : showingWindows) {
        UIWindow* w = ref.Get();
        if (!w) continue;
        engine::SceneObject* o = w->Owner();
        int index = 0;
        if (DialogRoot && o->Parent() == DialogRoot.Get()) {
            index = o->SiblingIndex();
        } else if (DialogRoot && o->Parent() && o->Parent()->Parent() == DialogRoot.Get()) {
            index = o->Parent()->SiblingIndex();
        }
        maxIndex = std::max(maxIndex, index);
    }
    return maxIndex;
}

}  // namespace game
