#include "engine/world/WebView.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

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
    current_ = load;
    loading_ = true;
    history_.push_back(std::move(load));
    if (history_.size() > 100) history_.erase(history_.begin());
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
    if (!history_.empty()) Record(current_);
}

void WebView::GoBack() {
    if (history_.size() < 2) return;
    history_.pop_back();
    current_ = history_.back();
}

void WebView::OnDestroy() {
    visible_ = false;
    if (logging) Log::Info("web view '" + (Owner() ? Owner()->Name() : std::string()) + "': closed");
}

}  // namespace engine
