/*
 * Makes the world and media components creatable by name and connects the event system to the main
 * camera, once per run.
 */
#include "engine/world/World.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/world/Animator.h"
#include "engine/world/AudioSource.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WebView.h"

namespace engine {

void InstallWorld() {
    static bool installed = false;
    if (installed) return;
    // Set before the work, so a call made during the registration returns at once.
    installed = true;
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    ComponentRegistry::Register<SkeletonGraphic>("SkeletonGraphic");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<WebView>("WebView");
    // World taps go through the main camera as Camera::Main() finds it ("Main Camera" counts untagged).
    EventSystem::Install();
    // The provider asks Camera::Main() each time it runs and holds no camera, so a change of main
    // camera is followed. Current() is dereferenced here, so Install has to come first.
    EventSystem::Current()->SetWorldCameraProvider([]() -> Component* { return Camera::Main(); });
}

}  // namespace engine
