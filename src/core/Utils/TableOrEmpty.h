#pragma once

// A table the balance document or the container may leave out, read as an empty one when absent.
//
// TableOrEmpty returns a reference: to the table itself, or to one empty table kept for the element
// type. SharedTableOrEmpty keeps the shared table, or makes a new empty one, for a class that holds it.

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Utils {

template <typename T>
const std::vector<T>& TableOrEmpty(const std::optional<std::vector<T>>& table) {
    static const std::vector<T> empty;
    return table ? *table : empty;
}

template <typename Table>
const std::remove_const_t<Table>& TableOrEmpty(const std::shared_ptr<Table>& table) {
    static const std::remove_const_t<Table> empty;
    return table ? *table : empty;
}

template <typename T>
std::shared_ptr<const std::vector<T>> SharedTableOrEmpty(std::shared_ptr<const std::vector<T>> table) {
    return table ? std::move(table) : std::make_shared<const std::vector<T>>();
}

}  // namespace Utils
