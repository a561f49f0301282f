#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/media/HtmlPage.h"
#include "engine/scene/Component.h"

namespace engine {

class WebRequest;

// The embedded web view's stand-in. It records what it is asked to show (address, or HTML with its base
// address), its margins and visibility, and shows the page's text: an HTML load at once, an address
// once fetched through WebRequest (so only https, loopback http and local files are opened; anything
// else fails as a request would). Like a phone's native view it is drawn over the whole screen, inside
// its margins, as a scroll area that a pointer drag scrolls. Loads are written to the log when the
// program runs in a window.
class WebView : public Component {
public:
    struct PageLoad {
        std::string url;   // the address, or the base address of an HTML load
        std::string html;  // empty for an address load
        bool isHtml = false;
    };
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool relative = false;  // fractions of the screen (0..1) rather than pixels
    };
    enum class PageState { Empty, Loading, Shown, Failed };

    // Callbacks are not modelled; the flags are recorded.
    void Init(bool transparent = false, std::string userAgent = {});
    void Load(std::string url);
    void LoadHTML(std::string html, std::string baseUrl = {});
    void SetMargins(int left, int top, int right, int bottom, bool relative = false);
    void Show();
    void Hide();
    void Reload();
    void Stop();
    void GoBack();

    bool Initialized() const { return initialized_; }
    bool Visible() const { return visible_; }
    bool Transparent() const { return transparent_; }
    const std::string& UserAgent() const { return userAgent_; }
    const Margins& GetMargins() const { return margins_; }
    // Address of the current page (the base address for HTML), empty before the first load.
    const std::string& Url() const { return current_.url; }
    const std::string& Html() const { return current_.html; }
    bool ShowsHtml() const { return current_.isHtml; }
    const std::vector<PageLoad>& History() const { return history_; }

    PageState State() const { return state_; }
    // The page's text (empty while loading or after a failure).
    const HtmlPage& Page() const { return page_; }
    // Why the last address could not be shown.
    const std::string& LoadError() const { return error_; }

    // The view's rectangle on a screen of that size: pixels, origin top-left.
    Rect ScreenRect(int screenWidth, int screenHeight) const;
    // The page laid out for the view's width (kept until the page or the width changes).
    const HtmlLayout& Layout(float width);
    // Pixels scrolled from the top, kept within the content.
    float ScrollOffset() const { return scroll_; }
    void ScrollBy(float pixels);
    // Scrolls the top-most shown web view under a screen point (pixels, origin top-left): the mouse wheel.
    static void ScrollAt(Vector2 screenPoint, float pixels);

    // Loads are written to the log (info) while this is on; the window turns it on.
    static void SetLogging(bool on);

    void Update(float dt) override;
    void OnDestroy() override;

private:
    void Record(PageLoad load);
    void Open(const PageLoad& load);
    void Shown(HtmlPage page);
    float MaxScroll() const;

    bool initialized_ = false;
    bool visible_ = false;
    bool transparent_ = false;
    std::string userAgent_;
    Margins margins_;
    PageLoad current_;
    std::vector<PageLoad> history_;

    PageState state_ = PageState::Empty;
    HtmlPage page_;
    std::string error_;
    std::shared_ptr<WebRequest> request_;
    std::optional<HtmlLayout> layout_;
    float layoutWidth_ = -1;
    float viewHeight_ = 0;
    float scroll_ = 0;
    std::optional<float> dragY_;  // the pointer's last height while it drags the page
};

}  // namespace engine
