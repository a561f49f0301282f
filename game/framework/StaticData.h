#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/framework/CSV.h"

namespace game {

// Lists a row class's columns: `v("id", id); v("content_chs", content_chs);`. A field takes the cells
// of the header of exactly its name; the column's type must be the field's (int, uint, float, double,
// bool, string, long).
class ColumnVisitor {
public:
    virtual ~ColumnVisitor() = default;
    void operator()(std::string_view name, int32_t& field) { Visit(name, &field, CSV::ColumnType::Int); }
    void operator()(std::string_view name, uint32_t& field) { Visit(name, &field, CSV::ColumnType::UInt); }
    void operator()(std::string_view name, float& field) { Visit(name, &field, CSV::ColumnType::Float); }
    void operator()(std::string_view name, double& field) { Visit(name, &field, CSV::ColumnType::Double); }
    void operator()(std::string_view name, bool& field) { Visit(name, &field, CSV::ColumnType::Bool); }
    void operator()(std::string_view name, std::string& field) {
        Visit(name, &field, CSV::ColumnType::String);
    }
    void operator()(std::string_view name, int64_t& field) { Visit(name, &field, CSV::ColumnType::Long); }

protected:
    virtual void Visit(std::string_view name, void* field, CSV::ColumnType type) = 0;
};

// Base of one row of a static data table. A row class has a constructor without arguments, public fields
// named like the table's headers (the first is `int id`) and lists them in Describe.
class StaticData {
public:
    virtual ~StaticData() = default;
    virtual void Describe(ColumnVisitor& columns) {}
};

}  // namespace game
