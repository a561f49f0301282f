#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace game {

// The class name of a type without its namespaces ("StaticDataManager" for game::StaticDataManager).
std::string SimpleTypeName(const std::type_info& type);
std::string SimpleTypeName(std::type_index type);

}  // namespace game
