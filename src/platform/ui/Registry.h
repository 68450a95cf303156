#pragma once

// Registry<T> (UI internal): the components of one kind that the UI system drives each frame,
// in the order they registered. Walking it tolerates what the callbacks do: an item removed
// meanwhile is skipped, one added meanwhile waits for the next walk. Walking allocates nothing.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Platform::Ui::Detail {

template <typename T>
class Registry final {
public:
    void Add(T* item) { _items.push_back(item); }
    void Remove(T* item) {
        auto position = std::find(_items.begin(), _items.end(), item);
        if (position == _items.end()) return;
        *position = nullptr;
        _dirty = true;
        Compact();
    }
    template <typename F>
    void ForEach(F&& visit) {
        ++_walking;
        std::size_t count = _items.size();
        for (std::size_t i = 0; i < count; ++i)
            if (T* item = _items[i]) visit(*item);
        --_walking;
        Compact();
    }
    // The items in order (may hold empty slots while a walk runs).
    const std::vector<T*>& Items() const { return _items; }

private:
    void Compact() {
        if (_walking > 0 || !_dirty) return;
        std::erase(_items, nullptr);
        _dirty = false;
    }

    std::vector<T*> _items;
    int _walking = 0;
    bool _dirty = false;
};

}  // namespace Platform::Ui::Detail
