/*
 * Stores a table's rows as base-class pointers and gives them back as a concrete row class through
 * a light view. The table owns a vector of rows plus an index from key to position; the view holds
 * only a pointer to the table and casts each row as it is read. Those casts are not checked at run
 * time, so the view's T must be the class the rows were built as.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/framework/StaticData.h"

namespace game {

// The rows of one table: walked in table order, found by key through a hash index.
class StaticDataTable {
public:
    using Row = std::pair<int, std::shared_ptr<const StaticData>>;

    explicit StaticDataTable(std::type_index rowType = typeid(StaticData)) : rowType_(rowType) {}

    // False, adding nothing, when the key is there already.
    bool Add(int key, std::shared_ptr<const StaticData> row);
    std::shared_ptr<const StaticData> Find(int key) const;
    bool Contains(int key) const { return index_.contains(key); }
    size_t Count() const { return rows_.size(); }
    const std::vector<Row>& Rows() const { return rows_; }
    std::type_index RowType() const { return rowType_; }

private:
    std::type_index rowType_;
    std::vector<Row> rows_;
    // Holds positions in rows_ and not pointers, because a growing vector moves its elements.
    std::unordered_map<int, size_t> index_;
};

// A table's rows as row class T, in table order: `for (const auto& [id, row] : dict)`.
template <class T>
class StaticDataDict {
public:
    // Only the address is kept, so the table must outlive this view; rows already handed out live
    // on through their shared pointers.
    explicit StaticDataDict(const StaticDataTable& table) : table_(&table) {}

    // Wraps the vector's own iterator, so adding a row to the table during a walk can invalidate
    // it. Dereferencing builds a new pair, which is why `reference` is the value type itself.
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::pair<int, std::shared_ptr<const T>>;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = value_type;

        iterator() = default;
        explicit iterator(std::vector<StaticDataTable::Row>::const_iterator it) : it_(it) {}
        value_type operator*() const { return {it_->first, std::static_pointer_cast<const T>(it_->second)}; }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++it_;
            return old;
        }
        bool operator==(const iterator& o) const { return it_ == o.it_; }

    private:
        std::vector<StaticDataTable::Row>::const_iterator it_;
    };

    iterator begin() const { return iterator(table_->Rows().begin()); }
    iterator end() const { return iterator(table_->Rows().end()); }
    size_t Count() const { return table_->Count(); }
    bool Contains(int key) const { return table_->Contains(key); }
    std::shared_ptr<const T> Find(int key) const {
        // For a missing key the null pointer passes through the cast and stays null.
        return std::static_pointer_cast<const T>(table_->Find(key));
    }
    // The rows alone, in table order.
    std::vector<std::shared_ptr<const T>> Values() const {
        std::vector<std::shared_ptr<const T>> out;
        out.reserve(Count());
        for (const auto& row : table_->Rows()) out.push_back(std::static_pointer_cast<const T>(row.second));
        return out;
    }

private:
    const StaticDataTable* table_;
};

}  // namespace game
