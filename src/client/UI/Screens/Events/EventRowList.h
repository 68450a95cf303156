#pragma once

// EventRowList: the row views of one event table, made on demand under the table's container and
// kept for the table's life. Show binds the first n views to the n rows (in their order, or the
// reverse) and hides the views beyond them.

#include <functional>
#include <memory>
#include <vector>

#include "UI/Views/EventListItem.h"
#include "engine/WeakRef.h"
#include "ui/RectTransform.h"

namespace UI::Screens::Events {

class EventRowList final {
public:
    // Makes one row view under the container.
    using RowFactory = std::function<Views::EventListItem&(Platform::Ui::RectTransform& container)>;
    using Rows = std::vector<std::shared_ptr<Views::IEventListItemData>>;

    EventRowList(Platform::Ui::RectTransform& container, RowFactory factory)
        : _container(&container), _factory(std::move(factory)) {}

    void Show(const Rows& rows, bool reversed);
    // Releases every view's binding.
    void Release();
    std::size_t ShownCount() const { return _shown; }
    Platform::Ui::RectTransform* Container() const { return _container.Get(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _container;
    RowFactory _factory;
    std::vector<Platform::Engine::WeakRef<Views::EventListItem>> _cache;
    std::size_t _shown = 0;
};

}  // namespace UI::Screens::Events
