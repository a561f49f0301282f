#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added. Safe to add and remove listeners from
// inside Invoke: a listener removed during an Invoke is not called afterwards in it; one added during
// an Invoke is first called by the next Invoke. An exception from a listener ends the Invoke and
// reaches the caller.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Returns an id for RemoveListener (never 0).
    int AddListener(Listener listener) {
        int id = nextId_++;
        entries_.push_back({id, std::make_shared<Listener>(std::move(listener)), true});
        return id;
    }

    // False when no listener has that id.
    bool RemoveListener(int id) {
        for (auto& e : entries_) {
            if (e.id == id && e.alive) {
                e.alive = false;
                Compact();
                return true;
            }
        }
        return false;
    }

    void RemoveAllListeners() {
        for (auto& e : entries_) e.alive = false;
        Compact();
    }

    // True while the listener with that id is registered.
    bool HasListener(int id) const {
        for (auto& e : entries_)
            if (e.id == id && e.alive) return true;
        return false;
    }

    int ListenerCount() const {
        int n = 0;
        for (auto& e : entries_) n += e.alive ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        struct Depth {
            Event* self;
            explicit Depth(Event* s) : self(s) { ++self->invoking_; }
            ~Depth() {
                if (--self->invoking_ == 0) self->Compact();
            }
        } depth(this);
        size_t count = entries_.size();  // listeners added from here on wait for the next Invoke
        for (size_t i = 0; i < count && i < entries_.size(); ++i) {
            if (!entries_[i].alive) continue;
            std::shared_ptr<Listener> fn = entries_[i].fn;  // kept alive while it runs
            (*fn)(args...);
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;
        bool alive;
    };

    void Compact() {
        if (invoking_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int invoking_ = 0;
};

}  // namespace engine
