#pragma once

// ListView<T>: the rows of a list as a view over a reactive collection. A component on the list's
// content node (the one with the layout group, see the ScrollList builder): it keeps one active row
// per item, in item order as the content's first children, and follows the collection's adds,
// removes, replacements, moves and resets. A row is made by the create function (typically a
// template instantiated under the content) and bound by the bind function to its item; the
// subscriptions the bind function puts in the row's list are released when the row is released
// (its item removed or replaced, the collection reset, the view destroyed). Released rows are kept
// inactive at the end of the content and bound again for the next item.
//
//     auto& rows = list.Content.Add<ListView<GeneratorItem>>(
//         [&](RectTransform& content) -> RectTransform& { return templates.Instantiate("GeneratorRow", &content); },
//         [](RectTransform& row, const GeneratorItem& item, Rx::DisposableList& subscriptions) {
//             subscriptions += item.Amount->Subscribe(...);
//         });
//     rows.SetItems(model.Generators());  // when the screen is bound

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "errors/Error.h"
#include "rx/IReadOnlyReactiveCollection.h"
#include "rx/Subscription.h"
#include "rx/Unit.h"
#include "ui/RectTransform.h"

namespace Platform::Ui {

template <typename T>
class ListView final : public Engine::Component {
public:
    using Create = std::function<RectTransform&(RectTransform& content)>;
    using Bind = std::function<void(RectTransform& row, const T& item, Rx::DisposableList& subscriptions)>;

    // Throws ArgumentError for an empty create or bind function.
    ListView(Create create, Bind bind) : _create(std::move(create)), _bind(std::move(bind)) {
        if (!_create || !_bind) throw ArgumentError("A list view needs a create and a bind function");
    }

    // Shows the items of a collection (the rows of an earlier one are released first) and follows
    // its changes. The collection outlives the view or the view's subscriptions end with it.
    void SetItems(const Rx::IReadOnlyReactiveCollection<T>& items) {
        _subscriptions.Dispose();
        _items = &items;
        _subscriptions += items.ObserveAdd().Subscribe([this](const Rx::CollectionAddEvent<T>& e) { Insert(e.Index, e.Value); });
        _subscriptions += items.ObserveRemove().Subscribe([this](const Rx::CollectionRemoveEvent<T>& e) { Remove(e.Index); });
        _subscriptions += items.ObserveReplace().Subscribe([this](const Rx::CollectionReplaceEvent<T>& e) {
            Row& row = *_rows.at(e.Index);
            row.Subscriptions.Dispose();
            _bind(*row.Node, e.NewValue, row.Subscriptions);
        });
        _subscriptions += items.ObserveMove().Subscribe([this](const Rx::CollectionMoveEvent<T>& e) {
            auto row = std::move(_rows.at(e.OldIndex));
            _rows.erase(_rows.begin() + static_cast<std::ptrdiff_t>(e.OldIndex));
            _rows.insert(_rows.begin() + static_cast<std::ptrdiff_t>(e.NewIndex), std::move(row));
            _rows[e.NewIndex]->Node->Owner().SetSiblingIndex(e.NewIndex);
        });
        _subscriptions += items.ObserveReset().Subscribe([this](const Rx::Unit&) { Rebuild(); });
        Rebuild();
    }

    ~ListView() override {
        _subscriptions.Dispose();
        ReleaseAll();
    }

    std::size_t RowCount() const { return _rows.size(); }
    // The row of the item at `index`; throws ArgumentOutOfRangeError past the last.
    RectTransform& RowAt(std::size_t index) const {
        if (index >= _rows.size()) throw ArgumentOutOfRangeError("The list has no row " + std::to_string(index));
        return *_rows[index]->Node;
    }
    // Rows made so far, in use or idle.
    std::size_t CreatedCount() const { return _created; }

protected:
    void OnDestroy() override {
        _subscriptions.Dispose();
        ReleaseAll();
    }

private:
    struct Row {
        RectTransform* Node = nullptr;
        Rx::DisposableList Subscriptions;
    };

    RectTransform& Content() const { return *RectTransform::Of(Owner()); }

    void Insert(std::size_t index, const T& item) {
        auto row = std::make_unique<Row>();
        if (!_idle.empty()) {
            row->Node = _idle.back();
            _idle.pop_back();
        } else {
            row->Node = &_create(Content());
            ++_created;
        }
        Engine::GameObject& object = row->Node->Owner();
        object.SetSiblingIndex(index);
        object.SetActive(true);
        _bind(*row->Node, item, row->Subscriptions);
        _rows.insert(_rows.begin() + static_cast<std::ptrdiff_t>(index), std::move(row));
    }

    void Remove(std::size_t index) {
        auto row = std::move(_rows.at(index));
        _rows.erase(_rows.begin() + static_cast<std::ptrdiff_t>(index));
        Release(*row);
    }

    void Release(Row& row) {
        row.Subscriptions.Dispose();
        Engine::GameObject& object = row.Node->Owner();
        if (object.IsDestroyed()) return;
        object.SetActive(false);
        object.SetAsLastSibling();
        _idle.push_back(row.Node);
    }

    void ReleaseAll() {
        for (auto& row : _rows) row->Subscriptions.Dispose();
        _rows.clear();
    }

    void Rebuild() {
        while (!_rows.empty()) Remove(_rows.size() - 1);
        if (_items)
            for (std::size_t i = 0; i < _items->Count(); ++i) Insert(i, _items->At(i));
    }

    const Rx::IReadOnlyReactiveCollection<T>* _items = nullptr;
    Create _create;
    Bind _bind;
    std::vector<std::unique_ptr<Row>> _rows;
    std::vector<RectTransform*> _idle;
    std::size_t _created = 0;
    Rx::DisposableList _subscriptions;
};

}  // namespace Platform::Ui
