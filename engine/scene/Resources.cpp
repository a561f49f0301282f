/*
 * Maps resource paths to files, holds the cache of loaded assets and runs queued async loads. The
 * header's Load() and LoadAsync() fill Cache() and Pending(); Poll() empties the queue by calling
 * each closure. The cache holds shared pointers, so an unloaded asset lives on while a caller
 * still holds it.
 */
#include "engine/scene/Resources.h"

#include "engine/io/File.h"
#include "engine/io/Paths.h"

namespace engine {

std::map<Resources::Key, std::shared_ptr<void>>& Resources::Cache() {
    static std::map<Key, std::shared_ptr<void>> cache;
    return cache;
}

std::vector<std::function<void()>>& Resources::Pending() {
    static std::vector<std::function<void()>> pending;
    return pending;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        std::initializer_list<std::string_view> extensions) {
    if (path.empty()) return std::nullopt;
    std::filesystem::path rel(path);
    if (rel.is_absolute()) return std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    std::filesystem::path base = Paths::Assets() / rel;
    for (std::string_view ext : extensions) {
        std::filesystem::path p = base;
        // The extension is appended, not substituted: "a.b" with ".json" gives "a.b.json". List
        // order decides which file wins.
        p += std::string(ext);
        // With an error code, a filesystem error counts as no match instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

void Resources::Unload(std::string_view path) {
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->first.second == path) {
            // The key starts with the type, so one path can have entries under several types; the
            // whole map is scanned to drop them all.
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

void Resources::UnloadAll() {
    Cache().clear();
}

void Resources::Poll() {
    auto& pending = Pending();
    if (pending.empty()) return;
    // Taking the batch out first lets a closure queue another load without disturbing this loop;
    // that load waits for the next Poll().
    auto batch = std::move(pending);
    pending.clear();
    for (auto& fn : batch) fn();
}

std::shared_ptr<TextAsset> TextAsset::LoadAsset(std::string_view path) {
    // The empty extension lets "data.csv" match as written, after "data.csv.csv" and the others
    // were tried.
    auto file = Resources::Resolve(path, {".csv", ".txt", ".xml", ".html", ".json", ".bytes", ""});
    if (!file) return nullptr;
    auto text = File::ReadText(*file);
    if (!text) return nullptr;
    auto asset = std::make_shared<TextAsset>();
    asset->text = std::move(*text);
    asset->path = std::string(path);
    return asset;
}

}  // namespace engine
