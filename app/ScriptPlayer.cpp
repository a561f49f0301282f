#include "app/ScriptPlayer.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "engine/input/Input.h"
#include "engine/input/ScreenPoint.h"
#include "engine/io/File.h"
#include "engine/scene/SceneObject.h"

namespace app {

namespace {

// The script's own lines go to the console whatever the game's log level.
void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

void ScriptPlayer::Load(const std::string& path) {
    auto text = engine::File::ReadText(path);
    if (!text) throw std::runtime_error("script " + path + ": cannot be read");
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) throw std::runtime_error("script " + path + ": expected a JSON list of steps");
    for (size_t i = 0; i < doc.size(); ++i) {
        const auto& s = doc[i];
        bool ok = s.is_object() && s.size() == 1 &&
                  ((s.contains("wait") && s["wait"].is_number() && s["wait"].get<double>() >= 0) ||
                   (s.contains("tap") && s["tap"].is_string()) ||
                   (s.contains("tapAt") && s["tapAt"].is_array() && s["tapAt"].size() == 2 &&
                    s["tapAt"][0].is_number() && s["tapAt"][1].is_number()) ||
                   s.contains("back") || (s.contains("log") && s["log"].is_string()));
        if (!ok) throw std::runtime_error("script " + path + ": step " + std::to_string(i + 1) + " is not understood");
        steps_.push_back(s);
    }
}

void ScriptPlayer::Update(float dt) {
    if (release_) {
        std::exchange(release_, nullptr)();
        return;
    }
    if (waitLeft_ > 0) {
        waitLeft_ -= dt;
        if (waitLeft_ > 1e-9) return;
    }
    while (next_ < steps_.size()) {
        const auto& s = steps_[next_++];
        if (auto it = s.find("wait"); it != s.end()) {
            waitLeft_ = it->get<double>();
            return;
        }
        if (auto it = s.find("log"); it != s.end()) {
            Print("script: " + it->get<std::string>());
            continue;
        }
        if (s.contains("back")) {
            engine::Input::PushKeyDown(engine::KeyCode::Escape);
            release_ = [] { engine::Input::PushKeyUp(engine::KeyCode::Escape); };
            return;
        }
        engine::Vector2 p;
        if (auto it = s.find("tapAt"); it != s.end()) {
            p = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        } else {
            std::string path = s["tap"].get<std::string>();
            engine::SceneObject* o = engine::FindByPath(path);
            auto centre = o && o->ActiveInHierarchy() ? engine::ScreenCentre(o) : std::nullopt;
            if (!centre) {
                Print("script: nothing to tap at '" + path + "'");
                continue;
            }
            p = *centre;
            Print("script: tap " + path);
        }
        engine::Input::PushPointerDown(0, p);
        release_ = [p] { engine::Input::PushPointerUp(0, p); };
        return;
    }
}

}  // namespace app
