#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// The embedded web view's stand-in: it records what it is asked to show (address, or HTML with its base
// address), its margins and visibility, and writes each load to the log when the program runs in a
// window. Nothing is fetched or drawn.
class WebView : public Component {
public:
    struct PageLoad {
        std::string url;   // the address, or the base address of an HTML load
        std::string html;  // empty for an address load
        bool isHtml = false;
    };
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool relative = false;
    };

    // Callbacks are not modelled; the flags are recorded.
    void Init(bool transparent = false, std::string userAgent = {});
    void Load(std::string url);
    void LoadHTML(std::string html, std::string baseUrl = {});
    void SetMargins(int left, int top, int right, int bottom, bool relative = false);
    void Show();
    void Hide();
    void Reload();
    void Stop() { loading_ = false; }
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

    // Loads are written to the log (info) while this is on; the window turns it on.
    static void SetLogging(bool on);

    void OnDestroy() override;

private:
    void Record(PageLoad load);

    bool initialized_ = false;
    bool visible_ = false;
    bool transparent_ = false;
    bool loading_ = false;
    std::string userAgent_;
    Margins margins_;
    PageLoad current_;
    std::vector<PageLoad> history_;
};

}  // namespace engine
