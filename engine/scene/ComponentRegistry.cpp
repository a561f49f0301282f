/*
 * Keeps two process-wide tables, name to factory and C++ type to name, so a component can be
 * created from text and its name found again from a live object.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
struct Registry {
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, ComponentRegistry::Factory, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> names;
};

Registry& Get() {
    // Built on first use, so registration also works during static initialisation. The two
    // transform types are inserted directly because Add calls Get, which must not be re-entered
    // here.
    static Registry registry = [] {
        Registry r;
        r.byName["Transform"] = [] { return std::make_unique<Transform>(); };
        r.names.emplace(typeid(Transform), "Transform");
        r.byName["RectTransform"] = [] { return std::make_unique<RectTransform>(); };
        r.names.emplace(typeid(RectTransform), "RectTransform");
        return r;
    }();
    return registry;
}
}  // namespace

void ComponentRegistry::Add(std::string name, std::type_index type, Factory factory) {
    auto& r = Get();
    r.names[type] = name;
    r.byName[std::move(name)] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    auto& r = Get();
    auto it = r.byName.find(name);
    if (it == r.byName.end()) return nullptr;
    return it->second();
}

bool ComponentRegistry::Has(std::string_view name) {
    return Get().byName.contains(name);
}

// Matches the exact dynamic type: a subclass that was not registered itself gives an empty name.
std::string_view ComponentRegistry::NameOf(const Component& component) {
    auto& r = Get();
    auto it = r.names.find(typeid(component));
    return it == r.names.end() ? std::string_view{} : std::string_view(it->second);
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, f] : Get().byName) out.push_back(name);
    return out;
}

}  // namespace engine
