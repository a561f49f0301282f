#include "game/welfare/WelfareCenterController.h"

#include <nlohmann/json.hpp>

#include "engine/io/Settings.h"

namespace game {

WelfareCenterController& WelfareCenterController::GetInstance() {
    static WelfareCenterController instance;
    return instance;
}

bool WelfareCenterController::HasNewUserTask() const {
    std::string text = engine::Settings::GetString(KEY_WELFARE_CENTER_INFO);
    if (text.empty()) return false;
    nlohmann::json info = nlohmann::json::parse(text, nullptr, false);
    if (!info.is_object()) return false;
    auto tasks = info.find("tasks");
    if (tasks == info.end() || !tasks->is_array()) return false;
    for (const nlohmann::json& task : *tasks) {
        if (!task.is_object() || task.value("task_id", std::string()) != NEWBIE) continue;
        auto number = [&task](const char* key) {
            auto it = task.find(key);
            return it != task.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
        };
        return number("user_current_num") < number("max_num");
    }
    return false;
}

}  // namespace game
