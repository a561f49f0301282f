#pragma once

#include <optional>
#include <string>

#include "engine/input/NativeScreen.h"
#include "engine/scene/Component.h"

namespace sim::android {

// The lottery module's rule page, as a phone shows it: an activity over the game whose web view shows
// the rule's title and text; the back key closes it, and the game gets no input while it is open.
class RulePage : public engine::Component, public engine::NativeScreen {
public:
    // Opens the page of that rule name at the start of the next frame (the module may be called from
    // any thread). A name the module has no text for shows a page that says so.
    static void Open(std::string name, std::optional<std::string> source);
    // The page in front, else none.
    static RulePage* Showing();
    // The title and paragraphs of a rule name, as the page shows them.
    static std::string Html(const std::string& name);

    const std::string& RuleName() const { return name_; }
    const std::optional<std::string>& Source() const { return source_; }

    void OnBack() override;
    void OnDestroy() override;

private:
    std::string name_;
    std::optional<std::string> source_;
};

}  // namespace sim::android
