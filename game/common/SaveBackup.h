#pragma once

#include <string>
#include <string_view>

namespace game {

// Keeps the text of a save that cannot be read, so that starting again from the default data loses
// nothing for good.
class SaveBackup {
public:
    // Stores `text` under `backupKey`, or under backupKey + "_" + Unix seconds when that key is taken.
    // A text already kept under `backupKey` is not stored again. Answers the key used.
    static std::string Keep(const std::string& backupKey, std::string_view text);
};

}  // namespace game
