#pragma once

#include <any>
#include <functional>
#include <string_view>

#include "game/framework/EventArgs.h"
#include "game/framework/TEventDispatcher.h"
#include "game/framework/TSingleton.h"

namespace game {

// The process-wide event bus: listeners by event name, called at once, in the order they were added,
// on the dispatching thread (the main thread). The sender is any value or none; the arguments are an
// EventArgs or none and live for the dispatch only.
class EventManager : public TSingleton<EventManager> {
public:
    using Sender = std::any;
    using Handler = TEventDispatcher<Sender>::Handler;

    // Returns the listener's id for RemoveEventListener. With an owner, RemoveEventListeners(owner)
    // removes it too, and a scene object or component owner that is destroyed silences it.
    ListenerId AddEventListener(std::string_view eventID, Handler function, ListenerOwner owner = {});
    ListenerId AddEventListener(std::string_view eventID, std::function<void(const EventArgs* args)> function,
                                ListenerOwner owner = {});
    ListenerId AddEventListener(std::string_view eventID, std::function<void()> function,
                                ListenerOwner owner = {});
    void RemoveEventListener(std::string_view eventID, ListenerId id);
    void RemoveEventListeners(const ListenerOwner& owner);

    void DispatchEvent(std::string_view eventID, const Sender& dispatcher = {},
                       const EventArgs* param = nullptr);
    void DispatchEvent(std::string_view eventID, std::nullptr_t, const EventArgs* param = nullptr) {
        DispatchEvent(eventID, Sender{}, param);
    }

    size_t ListenerCount(std::string_view eventID) const { return m_eventDispatcher.ListenerCount(eventID); }

    // Drops every listener. The game never calls it (tests do).
    virtual void Dispose();

private:
    friend class TSingleton<EventManager>;
    EventManager() = default;
    virtual ~EventManager() = default;

    TEventDispatcher<Sender> m_eventDispatcher;
};

}  // namespace game
