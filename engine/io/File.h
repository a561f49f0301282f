#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::File {

std::optional<std::string> ReadText(const std::filesystem::path& path);  // whole file, bytes as they are
bool Exists(const std::filesystem::path& path);
// Temporary file in the same folder, fsync, rename over the target, fsync the folder: readers see the old
// or the new content, never a mix. Creates missing parent folders. Throws std::runtime_error naming the
// path on failure (the old content is then untouched).
void WriteAtomic(const std::filesystem::path& path, std::string_view data);
bool Remove(const std::filesystem::path& path);  // true when a file was removed

}  // namespace engine::File
