#pragma once

#include <optional>
#include <string>

namespace engine {

// Words for the player about the stores the game keeps: a store that cannot be written, or one whose
// content had to be replaced. Posted from any thread by the stores; the game takes them on the main
// thread and shows each once.
class StoreNotice {
public:
    // The stored settings cannot be opened or written.
    static inline const std::string kSettingsNotSaved = "存储空间不足或无法写入，游戏进度暂时无法保存";

    static void Post(std::string text);
    // The oldest notice not yet taken.
    static std::optional<std::string> Take();
    static void Clear();
};

}  // namespace engine
