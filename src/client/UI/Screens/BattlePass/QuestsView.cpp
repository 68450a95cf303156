/*
 * Keeps a fixed set of quest slots in step with a reactive collection. Init builds the slots,
 * fills them all and then subscribes; each later change goes through InitFrom, except a
 * replacement, which touches one slot. Dispose ends the binding but leaves the slot nodes in place
 * until the next Init removes them.
 */
#include "UI/Screens/BattlePass/QuestsView.h"

#include <string>

#include "log/Log.h"
#include "text/Format.h"
#include "ui/Builders.h"

namespace UI::Screens::BattlePass {

using Quest = std::shared_ptr<IBattlePassQuestData>;

void QuestsView::Init(const Quests& quests, int maxSlots, std::function<void()> onPremium) {
    // Must come before the old slots go, so that no collection event reaches them while they are
    // being replaced.
    Dispose();
    for (auto& item : _items)
        if (auto* slot = item.Get()) {
            slot->Owner().SetActive(false);
            slot->Owner().Destroy();
        }
    _items.clear();
    _quests = &quests;
    _onPremium = std::move(onPremium);
    if (auto* container = _container.Get())
        for (int i = 0; i < maxSlots; ++i) {
            auto& root = Platform::Ui::Child("Quest" + std::to_string(i), *container);
            auto& slot = BattlePassQuestItem::Build(root);
            // Three slots end up as Quest2, Quest1, Quest0 among the siblings, while _items keeps
            // the order 0, 1, 2.
            root.Owner().SetAsFirstSibling();
            _items.emplace_back(&slot);
        }
    for (std::size_t i = 0; i < quests.Count() && i < _items.size(); ++i)
        Platform::Log::Debug(Platform::Text::Format(InitLog, static_cast<int>(i)));
    InitFrom(0);

    using namespace Platform::Rx;
    _disposableList += quests.ObserveAdd().Subscribe([this](const CollectionAddEvent<Quest>& e) { InitFrom(e.Index); });
    _disposableList += quests.ObserveRemove().Subscribe([this](const CollectionRemoveEvent<Quest>& e) { InitFrom(e.Index); });
    // A move shifts everything between its two ends: from 4 to 1, slots 1 to 4 change, so the
    // refill starts at the lower index.
    _disposableList += quests.ObserveMove().Subscribe(
        [this](const CollectionMoveEvent<Quest>& e) { InitFrom(std::min(e.OldIndex, e.NewIndex)); });
    _disposableList += quests.ObserveReset().Subscribe([this](const Unit&) { InitFrom(0); });
    _disposableList += quests.ObserveReplace().Subscribe([this](const CollectionReplaceEvent<Quest>& e) {
        if (auto* slot = Slot(e.Index)) slot->Init(e.NewValue, _onPremium);
    });
}

// Slots past the end of the collection get a null quest. After entry 1 of three is removed, slot 1
// shows the former entry 2 and slot 2 gets null. An index beyond the last slot does nothing.
void QuestsView::InitFrom(std::size_t first) {
    if (!_quests) return;
    for (std::size_t i = first; i < _items.size(); ++i)
        if (auto* slot = _items[i].Get()) slot->Init(i < _quests->Count() ? _quests->At(i) : nullptr, _onPremium);
}

void QuestsView::Dispose() {
    _disposableList.Dispose();
    for (auto& item : _items)
        if (auto* slot = item.Get()) slot->Dispose();
    _quests = nullptr;
}

}  // namespace UI::Screens::BattlePass
