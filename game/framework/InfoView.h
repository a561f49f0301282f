#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "game/framework/UIMoudle.h"

namespace engine {
class Text;
class Image;
class SceneObject;
class CanvasGroup;
}  // namespace engine

namespace game {

// The toast box (grows in, stays, shrinks out; the latest toast cuts the previous one off) and the info
// message (a text on a panel that fades in and out; dropped while one shows). The words the stores leave
// for the player (engine::StoreNotice) come as toasts, each once.
class InfoView : public UIMoudle {
public:
    // Set in the template.
    engine::Ref<engine::Text> info;
    engine::Ref<engine::Image> backgroundImage;  // with a CanvasGroup on its object
    engine::Ref<engine::SceneObject> toastBox;   // with a CanvasGroup
    engine::Ref<engine::Text> toastBoxText;

    std::string toastBoxContent;
    int toastBoxDuration = 0;

    static constexpr float kFadeTime = 0.3f;
    static constexpr float kInfoHoldTime = 1.0f;
    static constexpr int kStoreNoticeSeconds = 4;

    // The view that started last.
    static InfoView* instance() { return _instance.Get(); }

    void ShowToastBox(const std::string& content, int duration = 4);
    void ShowInfo(const std::string& text);
    // The info panel is up.
    bool Showing() const;
    bool ShowingToastBox() const;

    // Binds the widgets and becomes the static instance.
    void Start() override;
    void Update(float dt) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override {}
    void DestroyUIComponents() override {}

private:
    engine::Routine ToastBoxRoutine();
    engine::Routine InfoRoutine(std::string text);

    static inline engine::Ref<InfoView> _instance;
};

}  // namespace game
