/*
 * Keeps a fixed pool of row views in step with a reactive collection, matching item to row by
 * index. Awake has to fill the pool before Bind: with an empty pool, each generator counts as one
 * past the end. Bind drops the earlier subscriptions, listens for changes, then sends the items
 * already present down the same Add path. Rows are weak references, so a destroyed row is skipped.
 */
#include "UI/Screens/ProductionScreen/GeneratorsView.h"

#include "engine/GameObject.h"
#include "log/EngineLog.h"

namespace UI::Screens::ProductionScreen {

GeneratorsView::GeneratorsView(Platform::Ui::ScrollRect* scrollRect, Platform::Ui::RectTransform& container, MakeRow makeRow)
    : _scrollRect(scrollRect), _container(&container), _makeRow(std::move(makeRow)) {}

void GeneratorsView::Awake() {
    auto* container = _container.Get();
    if (!container || !_makeRow) return;
    for (int i = 0; i < Count; ++i) {
        auto& view = _makeRow(*container);
        _generatorsPool.emplace_back(&view);
        view.Owner().SetActive(false);
        view.Owner().SetAsFirstSibling();
    }
}

void GeneratorsView::Bind(const Generators& generatorDatas) {
    Dispose();
    Platform::EngineLog::Info("Bind generators!");
    _tooManyLogged = false;
    _disposableList += generatorDatas.ObserveAdd().Subscribe(
        [this](const Platform::Rx::CollectionAddEvent<std::shared_ptr<IGeneratorData>>& e) { Add(e.Value, e.Index); });
    // Release only unbinds the row, so hiding it is a separate step. For an index past the pool
    // both steps find no row and do nothing.
    _disposableList += generatorDatas.ObserveRemove().Subscribe(
        [this](const Platform::Rx::CollectionRemoveEvent<std::shared_ptr<IGeneratorData>>& e) {
            Release(e.Index);
            if (auto* row = Row(static_cast<int>(e.Index))) row->Owner().SetActive(false);
        });
    _disposableList += generatorDatas.ObserveReplace().Subscribe(
        [this](const Platform::Rx::CollectionReplaceEvent<std::shared_ptr<IGeneratorData>>& e) {
            // The old data is released before the new value is tested, so a null replacement still
            // ends the earlier binding.
            Release(e.Index);
            if (e.NewValue && e.Index < _generatorsPool.size())
                if (auto* row = Row(static_cast<int>(e.Index))) row->Init(*e.NewValue);
        });
    for (std::size_t i = 0; i < generatorDatas.Count(); ++i) Add(generatorDatas.At(i), i);
}

// With 20 rows, index 19 is the last one bound. If 23 items arrive, indexes 20, 21 and 22 stop
// here and only the first is logged, until Bind clears the flag.
void GeneratorsView::Add(const std::shared_ptr<IGeneratorData>& data, std::size_t index) {
    if (index >= _generatorsPool.size()) {
        // Logged, not thrown: an exception here would leave the collection's listeners half run.
        if (!_tooManyLogged) Platform::EngineLog::Error(TooManyMessage);
        _tooManyLogged = true;
        return;
    }
    if (data) AddGenerator(*data, static_cast<int>(index));
}

void GeneratorsView::AddGenerator(IGeneratorData& data, int index) {
    auto* row = Row(index);
    if (!row) return;
    row->Owner().SetActive(true);
    // The row may still hold data from an earlier call for this index, so it is released before it
    // is bound again.
    row->Dispose();
    row->Init(data);
}

void GeneratorsView::Release(std::size_t index) {
    if (auto* row = Row(static_cast<int>(index))) row->Dispose();
}

void GeneratorsView::SetScroll(float) {
    if (auto* scroll = _scrollRect.Get()) scroll->StopMovement();
}

// Subscriptions end first, so that no collection event can bind a row while the rows are being
// released. The pool itself stays for the next Bind.
void GeneratorsView::Dispose() {
    _disposableList.Dispose();
    for (auto& row : _generatorsPool)
        if (auto* live = row.Get()) live->Dispose();
}

// Null means either an index outside the pool or a row already destroyed, so callers need one test
// for both.
GeneratorView* GeneratorsView::Row(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _generatorsPool.size()) return nullptr;
    return _generatorsPool[static_cast<std::size_t>(index)].Get();
}

}  // namespace UI::Screens::ProductionScreen
