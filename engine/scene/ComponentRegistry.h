/*
 * Declares a static registry that creates components from a type name and finds the name of a live
 * one; adding a name again replaces its factory.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

// Component classes by type name, for templates and for copying live objects.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // T must derive from Component and be default-constructible, as the factory calls
    // make_unique<T>() without arguments.
    template <class T>
    static void Register(std::string name) {
        Add(std::move(name), typeid(T), [] { return std::make_unique<T>(); });
    }
    static void Add(std::string name, std::type_index type, Factory factory);
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    static std::string_view NameOf(const Component& component);
    static std::vector<std::string> Names();
};

}  // namespace engine
