/*
 * Builds sprite animations from XML or GIF frames and plays them on a renderer or a UI image. The
 * caller drives it: Update moves the frame clock, then Play or PlayOnUI shows the current sprite.
 * Play also starts the movement tweens, whose turns leave flip requests in flipX and flipY for the
 * next Play to carry out. Reset goes back to the first frame and lets the tweens start again.
 */
#include "game/framework/FrameAnimation.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <pugixml.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

namespace {

// A decimal number in the C locale, the whole text consumed.
float ParseNumber(const pugi::xml_node& node, const char* attribute) {
    pugi::xml_attribute a = node.attribute(attribute);
    if (!a)
        throw FrameAnimationError(std::string("frame animation: <") + node.name() + "> lacks \"" + attribute +
                                  "\"");
    std::string text = a.value();
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod sets errno only on failure, so an old ERANGE would make a good number look out of
    // range.
    errno = 0;
    // strtod follows the C locale's decimal point, which the program never changes.
    double value = std::strtod(begin, &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    // Blanks after the number are fine, other text is not: "0.5 " passes, while "0.5s", an empty
    // text and "1e999" throw.
    if (text.empty() || end == begin || *end != '\0' || errno == ERANGE)
        throw FrameAnimationError(std::string("frame animation: <") + node.name() + "> \"" + attribute +
                                  "\" is not a number: '" + text + "'");
    return static_cast<float>(value);
}

std::string RequireText(const pugi::xml_node& node, const char* attribute) {
    pugi::xml_attribute a = node.attribute(attribute);
    if (!a)
        throw FrameAnimationError(std::string("frame animation: <") + node.name() + "> lacks \"" + attribute +
                                  "\"");
    return a.value();
}

TweenModifierType ParseType(const pugi::xml_node& node) {
    std::string text = RequireText(node, "type");
    // Either the name or its number is accepted.
    if (text == "movex_yoyo" || text == "0") return TweenModifierType::movex_yoyo;
    if (text == "movey_yoyo" || text == "1") return TweenModifierType::movey_yoyo;
    throw FrameAnimationError("frame animation: unknown tween type '" + text + "'");
}

}  // namespace

std::shared_ptr<FrameAnimation> FrameAnimation::CreateFromXML(
    std::string_view xml, const std::shared_ptr<engine::SpriteAtlas>& atlas) {
    pugi::xml_document doc;
    // The default flags drop the declaration; asking for it keeps it as the first top-level node,
    // which the lookup below steps over. Comments are still dropped, so one between the two does
    // no harm.
    pugi::xml_parse_result parsed =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_declaration);
    if (!parsed) throw FrameAnimationError(std::string("frame animation: bad XML: ") + parsed.description());

    // The animation element is the document's second top-level node (the declaration comes first).
    pugi::xml_node root = doc.first_child();
    // Without a declaration the animation element is itself the first node, and this step leads
    // past it to the error below.
    if (root) root = root.next_sibling();
    if (!root || root.type() != pugi::node_element)
        throw FrameAnimationError(
            "frame animation: expected the XML declaration, then the animation element");

    // It must be owned by a shared_ptr, or weak_from_this in PlayTweenModifiers would give an
    // empty pointer.
    auto animation = std::make_shared<FrameAnimation>(Token{});
    animation->name = RequireText(root, "name");
    animation->alias = RequireText(root, "alias");
    for (pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string_view tag = child.name();
        if (tag == "tween") {
            FrameAnimationTweenModifier m;
            m.type = ParseType(child);
            m.duration = ParseNumber(child, "duration");
            m.endValue = ParseNumber(child, "targetValue");
            animation->tweenModifiers.push_back(m);
        } else if (tag == "frame") {
            FrameAnimationFrame f;
            std::string sprite = RequireText(child, "sprite");
            f.duration = ParseNumber(child, "duration");
            // Without an atlas the frame keeps its duration but has no sprite, so the timing stays
            // the same.
            if (atlas) f.frameSprite = atlas->GetSprite(sprite);
            animation->frames.push_back(std::move(f));
        }
        // "attachment", "object" and any other element are skipped.
    }
    animation->Reset();
    return animation;
}

std::shared_ptr<FrameAnimation> FrameAnimation::CreateFromGifFrames(
    const std::vector<engine::GifFrame>& gifFrames) {
    auto animation = std::make_shared<FrameAnimation>(Token{});
    animation->name = "gif";
    animation->alias = "gif";
    for (const engine::GifFrame& g : gifFrames) {
        FrameAnimationFrame f;
        if (g.texture) {
            // The sprite covers the whole texture, with its pivot in the middle.
            f.frameSprite = engine::Sprite::Create(g.texture,
                                                   engine::Rect{0, 0, static_cast<float>(g.texture->Width()),
                                                                static_cast<float>(g.texture->Height())},
                                                   engine::Vector2{0.5f, 0.5f});
        }
        f.duration = g.delay;
        animation->frames.push_back(std::move(f));
    }
    animation->currentFrameIndex = 0;
    animation->currentFrameDuration = 0;
    return animation;
}

void FrameAnimation::Reset() {
    currentFrameIndex = 0;
    currentFrameDuration = 0;
    // Cleared so that the next Play starts the tweens again.
    tweenModsPlayed = false;
}

void FrameAnimation::Update(float dt) {
    if (frames.empty()) return;
    currentFrameDuration += dt;
    // One call moves on by one frame at most and drops the time left over: with frames of 0.1 s, a
    // dt of 0.25 advances one frame and the clock restarts at 0.
    if (currentFrameDuration >= frames[currentFrameIndex].duration) {
        currentFrameIndex = (currentFrameIndex + 1) % static_cast<int>(frames.size());
        currentFrameDuration = 0;
    }
}

std::shared_ptr<engine::Sprite> FrameAnimation::CurrentSprite() const {
    // With no frames the index 0 is already out of range, so the result is none.
    if (currentFrameIndex < 0 || currentFrameIndex >= static_cast<int>(frames.size())) return nullptr;
    return frames[currentFrameIndex].frameSprite;
}

void FrameAnimation::Play(engine::SpriteRenderer* renderer) {
    if (!renderer) return;
    // The tweens loop without end, so they are started on the first Play only and not on each
    // frame.
    if (!tweenModsPlayed) {
        PlayTweenModifiers(renderer->GetTransform());
        tweenModsPlayed = true;
    }
    renderer->sprite = CurrentSprite();
    // The flag is a request, not a state: it toggles the renderer once and is cleared, so the
    // sprite does not flip again until the next turn.
    if (flipX) {
        renderer->flipX = !renderer->flipX;
        flipX = false;
    }
    if (flipY) {
        renderer->flipY = !renderer->flipY;
        flipY = false;
    }
}

void FrameAnimation::PlayOnUI(engine::Image* image) {
    if (!image) return;
    // On UI only the sprite is shown; tweens and flips belong to Play.
    image->SetSprite(CurrentSprite());
}

void FrameAnimation::PlayTweenModifiers(engine::Transform* node) {
    if (!node) return;
    // Older tweens on the node would compete with the new ones for its position, and flips they
    // asked for no longer apply.
    engine::TweenManager::Kill(node);
    flipX = false;
    flipY = false;
    // A weak pointer keeps the endless tweens from holding the animation alive.
    std::weak_ptr<FrameAnimation> self = weak_from_this();
    for (const FrameAnimationTweenModifier& m : tweenModifiers) {
        bool alongX = m.type == TweenModifierType::movex_yoyo;
        engine::Tween t = alongX ? engine::Tweens::MoveX(node, m.endValue, m.duration)
                                 : engine::Tweens::MoveY(node, m.endValue, m.duration);
        // Each step ends at a turning point: from x 0 with endValue 5 and duration 2, the node is
        // at 5 after 2 s and back at 0 after 4 s, with a flip asked for both times.
        t.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo).OnStepComplete([self, alongX] {
            if (auto a = self.lock()) (alongX ? a->flipX : a->flipY) = true;
        });
    }
}

}  // namespace game
