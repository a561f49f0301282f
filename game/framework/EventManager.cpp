/*
 * Passes the event bus calls on to one dispatcher that holds the listeners. The two shorter forms
 * of AddEventListener wrap their function in the full handler shape, so ids, owners and dispatch
 * work alike for all three.
 */
#include "game/framework/EventManager.h"

namespace game {

ListenerId EventManager::AddEventListener(std::string_view eventID, Handler function, ListenerOwner owner) {
    return m_eventDispatcher.AddEventListener(eventID, std::move(function), std::move(owner));
}

ListenerId EventManager::AddEventListener(std::string_view eventID,
                                          std::function<void(const EventArgs* args)> function,
                                          ListenerOwner owner) {
    // The wrapper drops the sender and owns the function; the returned id stands for the wrapper.
    return m_eventDispatcher.AddEventListener(
        eventID, [fn = std::move(function)](const Sender&, const EventArgs* args) { fn(args); },
        std::move(owner));
}

ListenerId EventManager::AddEventListener(std::string_view eventID, std::function<void()> function,
                                          ListenerOwner owner) {
    return m_eventDispatcher.AddEventListener(
        eventID, [fn = std::move(function)](const Sender&, const EventArgs*) { fn(); }, std::move(owner));
}

// Takes the event name along with the id, so a caller must keep both; removal by owner needs
// neither.
void EventManager::RemoveEventListener(std::string_view eventID, ListenerId id) {
    m_eventDispatcher.RemoveEventListener(eventID, id);
}

void EventManager::RemoveEventListeners(const ListenerOwner& owner) {
    m_eventDispatcher.RemoveEventListeners(owner);
}

void EventManager::DispatchEvent(std::string_view eventID, const Sender& dispatcher, const EventArgs* param) {
    m_eventDispatcher.DispatchEvent(eventID, dispatcher, param);
}

void EventManager::Dispose() {
    m_eventDispatcher.Dispose();
}

}  // namespace game
