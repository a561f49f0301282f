#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game::Restwire::Utils {

// A map from text to V that keeps the order in which names were first added (as the dictionaries of the
// route model iterate). Names compare exactly.
template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    // Sets the value, keeping the name's place when it is already there.
    void Set(std::string name, V value) {
        if (auto* v = Find(name)) {
            *v = std::move(value);
        } else {
            entries_.emplace_back(std::move(name), std::move(value));
        }
    }
    // Adds a new name; a name that is already there is an argument error.
    void Add(std::string name, V value) {
        if (Find(name))
            throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
        entries_.emplace_back(std::move(name), std::move(value));
    }
    V* Find(std::string_view name) {
        for (auto& e : entries_)
            if (e.first == name) return &e.second;
        return nullptr;
    }
    const V* Find(std::string_view name) const {
        for (auto& e : entries_)
            if (e.first == name) return &e.second;
        return nullptr;
    }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace game::Restwire::Utils
