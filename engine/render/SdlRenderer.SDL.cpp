/*
 * Paints a frame's draw commands through SDL2 and keeps the GPU textures and fonts they need
 * between frames. Draw walks the commands in order and hands each one to the matching method of
 * Impl, which sets its own clip and blend state and draws over what came before. Images are cached
 * by Texture object and text by its string, size and style; both caches are swept once the last
 * command of a frame is drawn. The font path is shared state: once it is empty, text and labels
 * are skipped while clears and triangles go on. Nothing here presents the frame, so that is left
 * to the caller.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <list>
#include <unordered_map>

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

namespace {

constexpr const char* kDefaultFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
// Opening a 25th size closes the font that has gone unused the longest.
constexpr int kMaxFonts = 24;
// Counted in calls to Draw: text last drawn in frame 100 survives the sweep of frame 280 and is
// dropped in that of frame 281.
constexpr int kTextTtlFrames = 180;

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}
// Rounds outwards so that partly covered pixels stay inside: x 10.4 with width 5.2 spans 10 to 16,
// giving width 6. A negative size becomes 0.
SDL_Rect ToSdl(const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + r.width)), y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

struct SdlRenderer::Impl {
    SDL_Renderer* sdl = nullptr;
    int width = 0;
    int height = 0;
    // Empty means no text can be drawn. Font() also empties it when opening fails, so it can
    // change in the middle of a frame.
    std::string fontPath;
    bool fontWarned = false;
    bool ttfStarted = false;
    int64_t frame = 0;

    struct CachedTexture {
        // Weak, so the cache doesn't keep an image alive; expiry tells the sweep that the GPU copy
        // can go.
        std::weak_ptr<Texture> source;
        SDL_Texture* texture = nullptr;
    };
    std::unordered_map<const Texture*, CachedTexture> textures;

    std::list<std::pair<int, TTF_Font*>> fonts;  // most recently used first

    struct CachedText {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        int64_t lastUsed = 0;
    };
    std::unordered_map<std::string, CachedText> texts;

    // The SDL_Renderer is borrowed and not destroyed here, but it must still exist at this point
    // because the textures belong to it. Fonts have to be closed before TTF_Quit shuts the library
    // down.
    ~Impl() {
        for (auto& [k, t] : textures) SDL_DestroyTexture(t.texture);
        for (auto& [k, t] : texts) SDL_DestroyTexture(t.texture);
        for (auto& [size, font] : fonts) TTF_CloseFont(font);
        if (ttfStarted) TTF_Quit();
    }

    // Uploads the pixels on first use and returns the same GPU copy afterwards, so later changes
    // to a Texture's pixels wouldn't show. Returns null if SDL can't create the texture; nothing
    // is cached then, and the next use tries again.
    SDL_Texture* TextureFor(const std::shared_ptr<Texture>& tex) {
        auto it = textures.find(tex.get());
        if (it != textures.end()) {
            // The key is a bare address, which a new Texture may get after the old one has died.
            // Comparing the owner keeps the new image from being drawn with the old one's pixels.
            if (it->second.source.lock() == tex) return it->second.texture;
            SDL_DestroyTexture(it->second.texture);
            textures.erase(it);
        }
        SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           tex->Width(), tex->Height());
        if (!t) {
            Log::Warning(std::string("render: cannot make a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(t, nullptr, tex->Pixels().data(), tex->Width() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        textures[tex.get()] = {tex, t};
        return t;
    }

    void DropDeadTextures() {
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.source.expired()) {
                SDL_DestroyTexture(it->second.texture);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = texts.begin(); it != texts.end();) {
            if (frame - it->second.lastUsed > kTextTtlFrames) {
                SDL_DestroyTexture(it->second.texture);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Returns the font for a size clamped to 4..400, or null without a usable font. Don't keep the
    // pointer across a call with another size, since that call may close this font.
    TTF_Font* Font(int size) {
        if (fontPath.empty()) return nullptr;
        size = std::clamp(size, 4, 400);
        for (auto it = fonts.begin(); it != fonts.end(); ++it) {
            if (it->first == size) {
                // splice relinks the node without copying it, so `it` stays valid for the return.
                fonts.splice(fonts.begin(), fonts, it);
                return it->second;
            }
        }
        TTF_Font* font = TTF_OpenFontIndex(fontPath.c_str(), size, 0);
        if (!font) {
            if (!fontWarned) Log::Warning("render: cannot open the font " + fontPath + ": " + TTF_GetError());
            fontWarned = true;
            // Gives up on text for good instead of retrying the file for each run of each frame.
            fontPath.clear();
            return nullptr;
        }
        fonts.emplace_front(size, font);
        if (static_cast<int>(fonts.size()) > kMaxFonts) {
            TTF_CloseFont(fonts.back().second);
            fonts.pop_back();
        }
        return font;
    }

    // The pointer stays good until the sweep at the end of Draw, as unordered_map doesn't move its
    // elements when it grows.
    const CachedText* TextTexture(const std::string& text, int size, bool bold, bool italic) {
        // The style marks end the digits of the size, so size 1 with text "2" ("1--2") can't
        // collide with size 12 ("12--").
        std::string key = std::to_string(size) + (bold ? "b" : "-") + (italic ? "i" : "-") + text;
        if (auto it = texts.find(key); it != texts.end()) {
            it->second.lastUsed = frame;
            return &it->second;
        }
        TTF_Font* font = Font(size);
        if (!font) return nullptr;
        TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
        // Rendered in white so that one texture serves every colour; Blit tints it by
        // multiplication.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        // The font object is shared by all styles of its size, so the style is put back for the
        // next user.
        TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
        if (!surface) return nullptr;
        SDL_Texture* t = SDL_CreateTextureFromSurface(sdl, surface);
        CachedText entry{t, surface->w, surface->h, frame};
        SDL_FreeSurface(surface);
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return &(texts[key] = entry);
    }

    int TextWidth(const std::string& text, int size, bool bold, bool italic) {
        TTF_Font* font = Font(size);
        if (!font || text.empty()) return 0;
        int w = 0, h = 0;
        TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
        TTF_SizeUTF8(font, text.c_str(), &w, &h);
        TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
        return w;
    }

    void SetClip(const std::optional<Rect>& clip) {
        if (clip) {
            SDL_Rect r = ToSdl(*clip);
            SDL_RenderSetClipRect(sdl, &r);
        } else {
            SDL_RenderSetClipRect(sdl, nullptr);
        }
    }

    void Clear(const DrawCommand& c) {
        // No blending: the colour replaces what is there, and alpha is forced to 255.
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_Color col = ToSdl(c.color);
        SDL_SetRenderDrawColor(sdl, col.r, col.g, col.b, 255);
        if (c.clip) {
            SDL_Rect r = ToSdl(*c.clip);
            SDL_RenderFillRect(sdl, &r);
        } else {
            SDL_RenderSetClipRect(sdl, nullptr);
            SDL_RenderClear(sdl);
        }
    }

    void Geometry(const DrawCommand& c) {
        if (c.indices.empty()) return;
        // If the upload fails, the triangles are still drawn, with their vertex colours alone.
        SDL_Texture* texture = c.texture ? TextureFor(c.texture) : nullptr;
        std::vector<SDL_Vertex> vertices;
        vertices.reserve(c.vertices.size());
        for (const DrawVertex& v : c.vertices)
            vertices.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
        // Applies to untextured triangles; textured ones use the blend mode set in TextureFor.
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SetClip(c.clip);
        SDL_RenderGeometry(sdl, texture, vertices.data(), static_cast<int>(vertices.size()), c.indices.data(),
                           static_cast<int>(c.indices.size()));
    }

    void Blit(const CachedText& t, float x, float y, Color color) {
        SDL_Color col = ToSdl(color);
        SDL_SetTextureColorMod(t.texture, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(t.texture, col.a);
        SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), t.w, t.h};
        SDL_RenderCopy(sdl, t.texture, nullptr, &dst);
    }

    // Works in two passes: the first measures all lines, because the block's total height is
    // needed to place the first one; the second draws.
    void Text(const DrawCommand& c) {
        if (c.lines.empty()) return;
        struct Piece {
            std::string text;
            int size;
            const RichTextRun* run;
            int width;
        };
        std::vector<std::vector<Piece>> lines;
        std::vector<float> heights, widths;
        float total = 0;
        for (const auto& line : c.lines) {
            std::vector<Piece> pieces;
            float maxSize = 0, width = 0;
            for (const auto& run : line) {
                std::string text = run.text;
                std::erase(text, '\n');
                int size = std::max(1, static_cast<int>(std::lround(run.size)));
                // Taken before empty runs are skipped, so a line holding only a newline keeps the
                // height of its run. A line without any size counts as 12.
                maxSize = std::max(maxSize, run.size);
                if (text.empty()) continue;
                int w = TextWidth(text, size, run.bold, run.italic);
                pieces.push_back({std::move(text), size, &run, w});
                width += static_cast<float>(w);
            }
            float h = TextMetrics::LineHeight(maxSize > 0 ? maxSize : 12, c.lineHeightScale);
            lines.push_back(std::move(pieces));
            heights.push_back(h);
            widths.push_back(width);
            total += h;
        }
        // Checked after measuring, since TextWidth may have just found that the font can't be
        // opened.
        if (fontPath.empty()) return;
        SetClip(c.clip);
        // With y 100, height 60, total 40 and a fraction of 0.5, the text starts at 110. Text
        // taller than the box gives a negative offset and sticks out.
        float y = c.rect.y + (c.rect.height - total) * VerticalFractionFromTop(c.alignment);
        for (size_t i = 0; i < lines.size(); ++i) {
            float x = c.rect.x + (c.rect.width - widths[i]) * HorizontalFraction(c.alignment);
            // The largest ascent sets a common baseline: beside an ascent of 20, a piece with
            // ascent 12 is drawn 8 pixels lower.
            int ascent = 0;
            for (const Piece& p : lines[i])
                if (TTF_Font* f = Font(p.size)) ascent = std::max(ascent, TTF_FontAscent(f));
            float top = y + (heights[i] - static_cast<float>(ascent) * 1.15f) / 2;
            for (const Piece& p : lines[i]) {
                const CachedText* t = TextTexture(p.text, p.size, p.run->bold, p.run->italic);
                TTF_Font* f = Font(p.size);
                if (!t || !f) continue;
                Color color = p.run->color;
                color = {color.r * c.color.r, color.g * c.color.g, color.b * c.color.b, color.a * c.color.a};
                Blit(*t, x, top + static_cast<float>(ascent - TTF_FontAscent(f)), color);
                x += static_cast<float>(p.width);
            }
            y += heights[i];
        }
    }

    void Label(const DrawCommand& c) {
        if (fontPath.empty()) return;
        // A box 80 high gives 17.6, cut to 17. The loop below may go under 11, down to 9, to fit
        // the width less 4 pixels.
        int size = std::clamp(static_cast<int>(c.rect.height * 0.22f), 11, 22);
        int w = TextWidth(c.label, size, false, false);
        while (size > 9 && w > c.rect.width - 4) {
            --size;
            w = TextWidth(c.label, size, false, false);
        }
        const CachedText* t = TextTexture(c.label, size, false, false);
        if (!t) return;
        // Starts from the box itself, so a name still too wide at size 9 is cut at its edges.
        // Intersecting x 0..100 with a clip of 80..200 leaves 80..100; without overlap the size is
        // 0.
        std::optional<Rect> clip = c.rect;
        if (c.clip) {
            float x0 = std::max(clip->x, c.clip->x), y0 = std::max(clip->y, c.clip->y);
            float x1 = std::min(clip->x + clip->width, c.clip->x + c.clip->width);
            float y1 = std::min(clip->y + clip->height, c.clip->y + c.clip->height);
            clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
        SetClip(clip);
        Blit(*t, c.rect.x + (c.rect.width - static_cast<float>(t->w)) / 2,
             c.rect.y + (c.rect.height - static_cast<float>(t->h)) / 2, c.color);
    }
};

// The font comes from the argument, then from the "render.font" setting, then from the first
// default that exists. It is opened only when text first needs it, so a bad path shows up later,
// in Font().
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int width, int height, std::string fontPath)
    : impl_(std::make_unique<Impl>()) {
    impl_->sdl = renderer;
    impl_->width = width;
    impl_->height = height;
    if (fontPath.empty()) fontPath = Config::GetString("render.font");
    if (fontPath.empty()) {
        for (const char* candidate : kDefaultFonts) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) {
                fontPath = candidate;
                break;
            }
        }
    }
    if (fontPath.empty()) {
        Log::Warning("render: no font found (set \"render.font\"); text is not drawn");
    } else if (TTF_Init() != 0) {
        Log::Warning(std::string("render: cannot start SDL_ttf: ") + TTF_GetError());
        fontPath.clear();
    } else {
        impl_->ttfStarted = true;
    }
    impl_->fontPath = fontPath;
}

// Defined below Impl because deleting it needs the complete type.
SdlRenderer::~SdlRenderer() = default;

// Can turn from true to false after a Draw that failed to open the font.
bool SdlRenderer::HasFont() const {
    return !impl_->fontPath.empty();
}

void SdlRenderer::Draw(const std::vector<DrawCommand>& commands) {
    // Advanced before drawing so that text used now is stamped with this frame.
    ++impl_->frame;
    for (const DrawCommand& c : commands) {
        switch (c.kind) {
            case DrawCommand::Kind::Clear:
                impl_->Clear(c);
                break;
            case DrawCommand::Kind::Geometry:
                impl_->Geometry(c);
                break;
            case DrawCommand::Kind::Text:
                impl_->Text(c);
                break;
            case DrawCommand::Kind::Label:
                impl_->Label(c);
                break;
        }
    }
    SDL_RenderSetClipRect(impl_->sdl, nullptr);
    // Runs last because the commands' text and images must stay cached while they are drawn.
    impl_->DropDeadTextures();
}

// Call it after Draw and before the caller presents, as SDL doesn't keep the back buffer's
// contents after that. Returns null if reading fails.
std::shared_ptr<Texture> SdlRenderer::Capture() {
    int w = impl_->width, h = impl_->height;
    // The cast makes the whole product size_t, so a large screen can't overflow int.
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    SDL_Rect all{0, 0, w, h};
    if (SDL_RenderReadPixels(impl_->sdl, &all, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        Log::Error(std::string("render: cannot read the screen: ") + SDL_GetError());
        return nullptr;
    }
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the screen is opaque
    return std::make_shared<Texture>(w, h, std::move(pixels));
}

}  // namespace engine
