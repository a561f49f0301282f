#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

// A resource loading over later frames; Asset() is set when done (none when missing).
template <class T>
class ResourceRequest : public AsyncOperation {
public:
    std::shared_ptr<T> Asset() const { return asset_; }

private:
    friend class Resources;
    std::shared_ptr<T> asset_;
};

// Resources by path under the resource root (assets/). A type is loadable when it has
// `static std::shared_ptr<T> LoadAsset(std::string_view path)`; loads are cached by type and path.
class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        auto key = std::make_pair(std::type_index(typeid(T)), std::string(path));
        auto& cache = Cache();
        if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<T>(it->second);
        std::shared_ptr<T> asset = T::LoadAsset(path);
        if (asset) cache[key] = asset;
        return asset;
    }

    // Completes at the start of the next frame.
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
        auto request = std::make_shared<ResourceRequest<T>>();
        std::weak_ptr<ResourceRequest<T>> weak = request;
        std::string p(path);
        Pending().push_back([weak, p] {
            auto r = weak.lock();
            std::shared_ptr<T> asset = Load<T>(p);
            if (r) {
                r->asset_ = asset;
                r->Complete();
            }
        });
        return request;
    }

    // The file for a resource path with the first extension that exists; none for a missing file or a
    // path that leaves the resource root.
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        std::initializer_list<std::string_view> extensions);
    static void Unload(std::string_view path);
    static void UnloadAll();
    // Runs the async loads queued so far (frame start).
    static void Poll();

private:
    using Key = std::pair<std::type_index, std::string>;
    static std::map<Key, std::shared_ptr<void>>& Cache();
    static std::vector<std::function<void()>>& Pending();
};

// Text of a resource (.csv, .txt, .xml, .html, .json or .bytes).
class TextAsset {
public:
    std::string text;
    std::string path;
    static std::shared_ptr<TextAsset> LoadAsset(std::string_view path);
};

}  // namespace engine
