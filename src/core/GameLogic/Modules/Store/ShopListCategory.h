#pragma once

#include <memory>
#include <vector>

#include "rx/ReactiveCollection.h"

namespace GameLogic::Modules::Store {

// A category whose items are given as a list: the list's items, in order.
template <typename Interface, typename Item>
class ShopListCategory : public Interface {
public:
    explicit ShopListCategory(const std::vector<std::shared_ptr<Item>>& items) { RefreshContent(items); }

    const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<Item>>& Content() const override { return _content; }

private:
    void RefreshContent(const std::vector<std::shared_ptr<Item>>& items) {
        if (_content.Count() > 0) _content.Clear();
        for (const auto& item : items) _content.Add(item);
    }

    Platform::Rx::ReactiveCollection<std::shared_ptr<Item>> _content;
};

}  // namespace GameLogic::Modules::Store
