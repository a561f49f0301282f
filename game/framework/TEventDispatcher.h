#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/framework/EventArgs.h"
#include "game/framework/ListenerOwner.h"

namespace game {

// Identifies one added listener; 0 is never given out.
using ListenerId = uint64_t;

// Listener chains by event name (compared exactly). A chain keeps the order of adding and may hold the
// same callable twice; a name stays in the map only while it has listeners. Main thread only.
template <class T>
class TEventDispatcher {
public:
    using Handler = std::function<void(const T& sender, const EventArgs* args)>;

    virtual ~TEventDispatcher() = default;

    ListenerId AddEventListener(std::string_view eventID, Handler func, ListenerOwner owner = {}) {
        ListenerId id = nextId_++;
        auto it = m_dicEvents.find(eventID);
        if (it == m_dicEvents.end()) it = m_dicEvents.emplace(std::string(eventID), Chain{}).first;
        DropGone(it->second);
        it->second.push_back({id, std::make_shared<Handler>(std::move(func)), std::move(owner)});
        return id;
    }

    void RemoveEventListener(std::string_view eventID, ListenerId id) {
        auto it = m_dicEvents.find(eventID);
        if (it == m_dicEvents.end()) return;
        Chain& chain = it->second;
        auto pos = std::find_if(chain.rbegin(), chain.rend(), [id](const Listener& l) { return l.id == id; });
        if (pos != chain.rend()) chain.erase(std::next(pos).base());
        if (chain.empty()) m_dicEvents.erase(it);
    }

    // Every listener added with this owner, under any name.
    void RemoveEventListeners(const ListenerOwner& owner) {
        if (!owner.IsSet()) return;
        for (auto it = m_dicEvents.begin(); it != m_dicEvents.end();) {
            std::erase_if(it->second, [&](const Listener& l) { return l.owner.Key() == owner.Key(); });
            it = it->second.empty() ? m_dicEvents.erase(it) : std::next(it);
        }
    }

    // Calls the chain as it stands now, in order. Listeners added or removed meanwhile change the stored
    // chain only; a listener whose owner is destroyed is skipped and dropped. A listener's exception
    // ends the dispatch and reaches the caller.
    void DispatchEvent(std::string_view eventID, const T& dispatcher, const EventArgs* targetEvent) {
        auto it = m_dicEvents.find(eventID);
        if (it == m_dicEvents.end()) return;
        DropGone(it->second);
        if (it->second.empty()) {
            m_dicEvents.erase(it);
            return;
        }
        Chain snapshot = it->second;
        for (const Listener& l : snapshot) {
            if (l.owner.IsGone()) continue;
            (*l.fn)(dispatcher, targetEvent);
        }
    }

    size_t ListenerCount(std::string_view eventID) const {
        auto it = m_dicEvents.find(eventID);
        return it == m_dicEvents.end() ? 0 : it->second.size();
    }
    bool HasEvent(std::string_view eventID) const { return m_dicEvents.find(eventID) != m_dicEvents.end(); }

    virtual void Dispose() { m_dicEvents.clear(); }

private:
    struct Listener {
        ListenerId id;
        std::shared_ptr<Handler> fn;  // shared so a listener removed while it runs stays alive
        ListenerOwner owner;
    };
    using Chain = std::vector<Listener>;

    static void DropGone(Chain& chain) {
        std::erase_if(chain, [](const Listener& l) { return l.owner.IsGone(); });
    }

    std::map<std::string, Chain, std::less<>> m_dicEvents;
    ListenerId nextId_ = 1;
};

}  // namespace game
