/*
 * Implements the window backend with SDL, on screen or in memory. The on-screen one draws each
 * frame into a texture of the engine's screen size, scales that into the window, and turns SDL
 * events into engine input with the mouse as pointer 0. The offscreen one draws to a surface and
 * needs no display. Both constructors report failure through `error` and an ok flag, which the
 * exported factory at the end checks before it hands the object over.
 */
#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/WindowBackend.h"
#include "engine/world/WebView.h"

namespace engine {

namespace {

// Letters, digits and function keys are mapped by offset, so those KeyCode ranges must stay
// contiguous and in order: SDLK_c is SDLK_a + 2 and becomes KeyCode::A + 2. Other keys give None,
// which PollEvents drops.
KeyCode MapKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        // The back key of Android devices acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        default:
            return KeyCode::None;
    }
}

constexpr float kWheelPixels = 120;  // screen pixels a wheel notch scrolls a web page

// Video is started by the first window and stopped with the last.
struct SdlVideo {
    // Set only after a successful start, so the destructor undoes exactly the one start made here;
    // SDL counts the starts of each subsystem.
    bool started = false;
    bool Start(std::string& error) {
        if (started) return true;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("cannot start SDL video: ") + SDL_GetError();
            return false;
        }
        started = true;
        return true;
    }
    ~SdlVideo() {
        if (!started) return;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // SDL_WasInit(0) returns a mask of the running subsystems, so SDL is shut down completely
        // only when nothing else, such as audio, still uses it.
        if (SDL_WasInit(0) == 0) SDL_Quit();  // also ends SDL's D-Bus connection
    }
};

// An on-screen window: the screen is drawn into a texture of its full size, then scaled into the window.
class SdlWindow final : public WindowBackend {
public:
    // Each failure leaves ok_ false and returns early. The handles start as null, so the
    // destructor can release a half-built window.
    SdlWindow(const WindowOptions& options, int w, int h, std::string& error) : width_(w), height_(h) {
        if (!video_.Start(error)) return;
        // Adding 0.5 rounds to the nearest pixel: 1080 at scale 0.333 is 359.64 and gives 360. The
        // minimum of 1 keeps a tiny scale from asking for an empty window.
        int ww = std::max(1, static_cast<int>(w * options.scale + 0.5f));
        int wh = std::max(1, static_cast<int>(h * options.scale + 0.5f));
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww,
                                   wh, SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return;
        }
        // Present draws into a texture, so the renderer must support render targets; the software
        // renderer is the fallback.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            error = std::string("cannot make a renderer: ") + SDL_GetError();
            return;
        }
        // SDL applies this hint when a texture is created, so it must come before the next line.
        // "1" selects linear filtering, which smooths the scaled copy into the window.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!target_) {
            error = std::string("cannot make the screen texture: ") + SDL_GetError();
            return;
        }
        draw_ = std::make_unique<SdlRenderer>(renderer_, w, h);
        // Turns on the SDL_TEXTINPUT events that PollEvents forwards.
        SDL_StartTextInput();
        ok_ = true;
    }
    // The order matters: the drawing object uses the renderer, the texture belongs to the
    // renderer, and the renderer belongs to the window. The video subsystem stops after this body,
    // when video_ is destroyed.
    ~SdlWindow() override {
        draw_.reset();
        if (target_) SDL_DestroyTexture(target_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }
    bool Ok() const { return ok_; }
    bool Offscreen() const override { return false; }

    void PollEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    Engine::RequestQuit();
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        // Remembers an open press, so that moves, releases and cancels are sent
                        // only while one exists.
                        mouseDown_ = true;
                        Input::PushPointerDown(0, ToScreen(e.button.x, e.button.y));
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (mouseDown_) Input::PushPointerMove(0, ToScreen(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    // A release after the press was cancelled by leaving the window is dropped
                    // here.
                    if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                        mouseDown_ = false;
                        Input::PushPointerUp(0, ToScreen(e.button.x, e.button.y));
                    }
                    break;
                case SDL_MOUSEWHEEL: {
                    int x = 0, y = 0;
                    // The position is taken from the current mouse state, not from the wheel
                    // event.
                    SDL_GetMouseState(&x, &y);
                    Vector2 at = ToScreen(x, y);
                    float wheel =
                        e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
                    // ToScreen counts y from the bottom, and this turns it back to count from the
                    // top. The sign is reversed as well: one notch up (preciseY 1) scrolls by
                    // -120.
                    WebView::ScrollAt({at.x, static_cast<float>(height_) - at.y}, -wheel * kWheelPixels);
                    break;
                }
                case SDL_KEYDOWN:
                    // Automatic repeats are dropped, so a held key gives one key-down. Repeated
                    // characters still arrive as text input.
                    if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None && !e.key.repeat)
                        Input::PushKeyDown(k);
                    break;
                case SDL_KEYUP:
                    if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) Input::PushKeyUp(k);
                    break;
                case SDL_TEXTINPUT:
                    Input::PushText(e.text.text);
                    break;
                case SDL_WINDOWEVENT:
                    OnWindowEvent(e.window);
                    break;
                default:
                    break;
            }
        }
    }

    void Present(const std::vector<DrawCommand>& commands) override {
        // Drawing goes to the current target, so the screen texture must be bound first and the
        // window restored before the copy. The copy has no rectangles and therefore stretches the
        // whole texture over the whole window.
        SDL_SetRenderTarget(renderer_, target_);
        draw_->Draw(commands);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    std::shared_ptr<Texture> Capture() override {
        // SdlRenderer reads the current target, so binding the texture gives the last presented
        // frame at full screen size, whatever the window's scale.
        SDL_SetRenderTarget(renderer_, target_);
        auto shot = draw_->Capture();
        SDL_SetRenderTarget(renderer_, nullptr);
        return shot;
    }

private:
    // Converts window coordinates (y down) to screen pixels (y up). With a 540 by 960 window and a
    // 1080 by 1920 screen, (270, 240) scales to (540, 480) and becomes (540, 1440). The window
    // size, not the drawable size, is used because SDL reports the mouse in window units; the
    // minimum of 1 avoids dividing by zero.
    Vector2 ToScreen(int x, int y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        float sx = static_cast<float>(x) * width_ / std::max(1, ww);
        float sy = static_cast<float>(y) * height_ / std::max(1, wh);
        return {sx, static_cast<float>(height_) - sy};
    }

    void OnWindowEvent(const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                Engine::SetFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                Engine::SetFocus(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                Engine::SetPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                Engine::SetPaused(false);
                break;
            case SDL_WINDOWEVENT_LEAVE:
                // A press still open when the mouse leaves is cancelled, not released, so the
                // input side can tell the two apart.
                if (mouseDown_) {
                    mouseDown_ = false;
                    Input::PushPointerCancel(0);
                }
                break;
            default:
                break;
        }
    }

    // Declared first so that it is destroyed last, after the other members.
    SdlVideo video_;
    int width_;
    int height_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    std::unique_ptr<SdlRenderer> draw_;
    bool mouseDown_ = false;
    bool ok_ = false;
};

// No window: a software renderer on a surface in memory, drawn when a capture asks for it.
class SdlSurface final : public WindowBackend {
public:
    // Does not start SDL video: a software renderer on a memory surface works without a display.
    SdlSurface(int w, int h, std::string& error) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surface_) {
            error = std::string("cannot make the offscreen surface: ") + SDL_GetError();
            return;
        }
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) {
            error = std::string("cannot make the offscreen renderer: ") + SDL_GetError();
            return;
        }
        draw_ = std::make_unique<SdlRenderer>(renderer_, w, h);
        ok_ = true;
    }
    ~SdlSurface() override {
        draw_.reset();
        // The renderer draws into the surface, so it goes first.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool Ok() const { return ok_; }
    bool Offscreen() const override { return true; }
    void PollEvents() override {}
    void Present(const std::vector<DrawCommand>& commands) override {
        draw_->Draw(commands);
        // SDL queues drawing commands; presenting flushes them into the surface, where there is no
        // window to show.
        SDL_RenderPresent(renderer_);
    }
    std::shared_ptr<Texture> Capture() override { return draw_->Capture(); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> draw_;
    bool ok_ = false;
};

}  // namespace

}  // namespace engine

// On failure the unique_ptr frees the partly built backend and `error` holds the reason. On
// success release() passes ownership to the caller.
engine::WindowBackend* EngineSdlWindowBackend(const engine::WindowOptions& options, int screenWidth,
                                              int screenHeight, std::string& error) {
    using namespace engine;
    if (options.offscreen) {
        auto surface = std::make_unique<SdlSurface>(screenWidth, screenHeight, error);
        return surface->Ok() ? surface.release() : nullptr;
    }
    auto window = std::make_unique<SdlWindow>(options, screenWidth, screenHeight, error);
    return window->Ok() ? window.release() : nullptr;
}
