#pragma once

namespace engine {

// Registers the world and media component classes under their type names ("Camera", "SpriteRenderer",
// "BoxCollider2D", "Animator", "ParticleSystem", "SkeletonAnimation", "SkeletonGraphic", "AudioSource",
// "WebView"), and makes the event system hit world colliders through Camera::Main(). Idempotent.
void InstallWorld();

}  // namespace engine
