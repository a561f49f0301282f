/*
 * Keeps a history of page loads, fetches or parses the current one, and scrolls its laid-out text
 * inside a margin rectangle. A new load goes through Record into the history and on to Open;
 * Reload and GoBack call Open directly and so add no entry. Open ends any earlier request, and the
 * page reaches the view through Shown, which drops the old layout and scroll position. The layout
 * is built only when Layout is asked for, and scrolling relies on it and on the view height for
 * its limit.
 */
#include "engine/world/WebView.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
std::atomic<bool> logging{false};

std::string Shorten(const std::string& text, size_t max) {
    return text.size() <= max ? text : text.substr(0, max) + "…";
}
}  // namespace

void WebView::SetLogging(bool on) {
    logging = on;
}

void WebView::Init(bool transparent, std::string userAgent) {
    initialized_ = true;
    transparent_ = transparent;
    userAgent_ = std::move(userAgent);
}

void WebView::Record(PageLoad load) {
    history_.push_back(load);
    // Past 100 entries the oldest is dropped, so GoBack reaches at most 99 loads back.
    if (history_.size() > 100) history_.erase(history_.begin());
    Open(load);
    if (logging) {
        const std::string& name = Owner() ? Owner()->Name() : std::string();
        if (current_.isHtml)
            Log::Info("web view '" + name + "': HTML of " + std::to_string(current_.html.size()) +
                      " bytes, base " + (current_.url.empty() ? std::string("(none)") : current_.url) + ": " +
                      Shorten(current_.html, 80));
        else
            Log::Info("web view '" + name + "': open " + current_.url);
    }
}

void WebView::Open(const PageLoad& load) {
    // On Reload the argument is current_ itself, so it must not be cleared or moved from before
    // its last use below.
    current_ = load;
    // Moving the pointer out empties request_ before Abort, so a completion that Abort might
    // trigger no longer matches and is ignored.
    if (auto old = std::move(request_)) old->Abort();
    error_.clear();
    if (load.isHtml) {
        Shown(HtmlPage::Parse(load.html));
        return;
    }
    // Clears the old page, layout and scroll at once. Shown also sets the state to Shown, so
    // Loading has to be set after it.
    Shown({});
    state_ = PageState::Loading;
    auto request = WebRequest::Get(load.url);
    request_ = request;
    Ref<WebView> self(this);
    // The request holds this callback, so a strong pointer here would make the request keep itself
    // alive.
    std::weak_ptr<WebRequest> weak = request;
    request->OnCompleted([self, weak] {
        auto done = weak.lock();
        // An answer counts only while the view exists and this request is still the current one; a
        // late answer to a replaced or stopped load must not overwrite the newer page.
        if (!self || !done || self->request_ != done) return;
        self->request_.reset();
        if (done->Result() == WebRequestResult::Success) {
            self->Shown(HtmlPage::Parse(done->Text()));
            return;
        }
        self->state_ = PageState::Failed;
        // Without an error text the status code stands in, for example "HTTP 404".
        self->error_ = done->Error().empty() ? "HTTP " + std::to_string(done->ResponseCode()) : done->Error();
        Log::Warning("web view: cannot open " + self->current_.url + ": " + self->error_);
    });
    request->Send();
}

void WebView::Shown(HtmlPage page) {
    page_ = std::move(page);
    state_ = PageState::Shown;
    layout_.reset();
    scroll_ = 0;
}

void WebView::Load(std::string url) {
    Record({std::move(url), {}, false});
}

void WebView::LoadHTML(std::string html, std::string baseUrl) {
    Record({std::move(baseUrl), std::move(html), true});
}

void WebView::SetMargins(int left, int top, int right, int bottom, bool relative) {
    margins_ = {left, top, right, bottom, relative};
}

void WebView::Show() {
    visible_ = true;
    if (logging) Log::Info("web view '" + (Owner() ? Owner()->Name() : std::string()) + "': shown");
}

void WebView::Hide() {
    visible_ = false;
}

void WebView::Reload() {
    // The history is empty until the first load, when there is nothing to open again.
    if (!history_.empty()) Open(current_);
}

void WebView::Stop() {
    if (!request_) return;
    auto request = std::move(request_);
    request->Abort();
    state_ = PageState::Failed;
    error_ = "Stopped";
}

void WebView::GoBack() {
    // The last entry is the current page, so going back needs at least two.
    if (history_.size() < 2) return;
    history_.pop_back();
    Open(history_.back());
}

Rect WebView::ScreenRect(int screenWidth, int screenHeight) const {
    float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    float left = static_cast<float>(margins_.left), top = static_cast<float>(margins_.top);
    float right = static_cast<float>(margins_.right), bottom = static_cast<float>(margins_.bottom);
    if (margins_.relative) left *= w, right *= w, top *= h, bottom *= h;
    // Margins that exceed the screen give a size of zero, not a negative one. On a 1080 by 1920
    // screen, pixel margins of top 100 and bottom 200 give a height of 1620.
    return {left, top, std::max(0.0f, w - left - right), std::max(0.0f, h - top - bottom)};
}

const HtmlLayout& WebView::Layout(float width) {
    if (!layout_ || layoutWidth_ != width) {
        layout_ = HtmlLayout::Build(page_, width);
        layoutWidth_ = width;
        // A new width changes the content height, so the old offset may lie past the new end.
        scroll_ = std::clamp(scroll_, 0.0f, MaxScroll());
    }
    return *layout_;
}

float WebView::MaxScroll() const {
    return layout_ ? std::max(0.0f, layout_->height - viewHeight_) : 0.0f;
}

void WebView::ScrollBy(float pixels) {
    Rect r = ScreenRect(Screen::Width(), Screen::Height());
    // Must be set before Layout, whose clamp reads it through MaxScroll. Content 1000 high in a
    // view 400 high scrolls to 600 at most.
    viewHeight_ = r.height;
    Layout(r.width);
    scroll_ = std::clamp(scroll_ + pixels, 0.0f, MaxScroll());
}

void WebView::ScrollAt(Vector2 screenPoint, float pixels) {
    WebView* top = nullptr;  // the last one drawn is on top
    for (Scene* scene : SceneManager::LoadedScenes())
        for (SceneObject* root : scene->Roots())
            for (WebView* view : root->GetComponentsInChildren<WebView>(false))
                if (view->IsActiveAndEnabled() && view->visible_ &&
                    view->ScreenRect(Screen::Width(), Screen::Height()).Contains(screenPoint))
                    top = view;
    if (top) top->ScrollBy(pixels);
}

// A pointer pressed inside the view drags the page with it.
void WebView::Update(float) {
    if (!visible_ || !Input::GetMouseButton(0)) {
        dragY_.reset();
        return;
    }
    int sw = Screen::Width(), sh = Screen::Height();
    Vector2 p = Input::MousePosition();
    // The mouse position counts from the bottom of the screen, ScreenRect from the top, hence the
    // flip.
    Vector2 topLeft{p.x, static_cast<float>(sh) - p.y};
    if (!dragY_) {
        // A drag starts only on the frame of the press and only inside the view; a pointer pressed
        // elsewhere and moved in does not scroll. Once started, the drag goes on outside the
        // rectangle too.
        if (Input::GetMouseButtonDown(0) && ScreenRect(sw, sh).Contains(topLeft)) dragY_ = topLeft.y;
        return;
    }
    // Moving the pointer up from 500 to 480 scrolls 20 pixels further down the page.
    ScrollBy(*dragY_ - topLeft.y);
    dragY_ = topLeft.y;
}

void WebView::OnDestroy() {
    visible_ = false;
    if (auto old = std::move(request_)) old->Abort();
    if (logging) Log::Info("web view '" + (Owner() ? Owner()->Name() : std::string()) + "': closed");
}

}  // namespace engine
