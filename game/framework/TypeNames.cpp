/*
 * Turns a runtime type name into a readable class name: it demangles through the C++ ABI call,
 * then cuts all up to the last "::" outside template brackets.
 */
#include "game/framework/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

namespace {
std::string Simplify(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    // If demangling fails, the raw name goes on through the same cut.
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drops the namespaces of the outer name only: "a::b::Foo<x::Y>" -> "Foo<x::Y>".
    int depth = 0;
    size_t cut = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') cut = i + 2;
    }
    return name.substr(cut);
}
}  // namespace

std::string SimpleTypeName(const std::type_info& type) {
    return Simplify(type.name());
}
std::string SimpleTypeName(std::type_index type) {
    return Simplify(type.name());
}

}  // namespace game
