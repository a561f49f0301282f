/*
 * Binds the framework's component classes to string names in the engine's component registry.
 * Nothing is bound until the function runs, so it has to be called before a component is looked up
 * by one of these names. Each entry pairs a class, given as template argument, with a string
 * spelled like the class.
 */
#include "game/framework/FrameworkRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/framework/AlphaSelf.h"
#include "game/framework/ButtonEx.h"
#include "game/framework/CanvasScalerAdapt.h"
#include "game/framework/ChangeTextAnim.h"
#include "game/framework/EffectManager.h"
#include "game/framework/FrameworkDemo.h"
#include "game/framework/GameFrameworkContext.h"
#include "game/framework/InfoView.h"
#include "game/framework/LoadingView.h"
#include "game/framework/RotateSelf.h"
#include "game/framework/RotateZSelf.h"
#include "game/framework/RoutineHolder.h"
#include "game/framework/ScaleBreatheSelf.h"
#include "game/framework/ScaleInOutCircSelf.h"
#include "game/framework/SoundManager.h"
#include "game/framework/UICornerImage.h"
#include "game/framework/UIDelayAnim.h"
#include "game/framework/UIEffect.h"
#include "game/framework/UIWindow.h"
#include "game/framework/YoyoSelf.h"

namespace game {

// A new component needs both its include above, so that the class is a complete type here, and its
// own line below.
void RegisterFrameworkComponents() {
    using engine::ComponentRegistry;
    // The string is a plain runtime argument: the compiler does not compare it with the class, so
    // a misspelt name still builds.
    ComponentRegistry::Register<RoutineHolder>("RoutineHolder");
    ComponentRegistry::Register<GameFrameworkContext>("GameFrameworkContext");
    ComponentRegistry::Register<SoundManager>("SoundManager");
    ComponentRegistry::Register<UICornerImage>("UICornerImage");
    ComponentRegistry::Register<UIWindow>("UIWindow");
    // InfoView derives from UIMoudle, which gets no entry of its own here.
    ComponentRegistry::Register<InfoView>("InfoView");
    ComponentRegistry::Register<LoadingView>("LoadingView");
    ComponentRegistry::Register<ButtonEx>("ButtonEx");
    ComponentRegistry::Register<EffectManager>("EffectManager");
    ComponentRegistry::Register<AlphaSelf>("AlphaSelf");
    ComponentRegistry::Register<YoyoSelf>("YoyoSelf");
    ComponentRegistry::Register<RotateSelf>("RotateSelf");
    ComponentRegistry::Register<RotateZSelf>("RotateZSelf");
    ComponentRegistry::Register<ScaleBreatheSelf>("ScaleBreatheSelf");
    ComponentRegistry::Register<ScaleInOutCircSelf>("ScaleInOutCircSelf");
    ComponentRegistry::Register<ChangeTextAnim>("ChangeTextAnim");
    ComponentRegistry::Register<CanvasScalerAdapt>("CanvasScalerAdapt");
    ComponentRegistry::Register<UIDelayAnim>("UIDelayAnim");
    ComponentRegistry::Register<UIEffect>("UIEffect");
    ComponentRegistry::Register<FrameworkDemo>("FrameworkDemo");
}

}  // namespace game
