#pragma once

// QuestsView: the battle-pass quest list: a fixed number of quest slots under a container, the
// last one made on top (each new slot is moved to the first place). Slot i shows entry i of the
// collection, or the locked premium slot when there is none; entries past the slots are not shown.
// After an addition, removal, move or reset at index i every slot from i on is initialised again
// from the collection, so no slot keeps a quest that left it; a replacement re-initialises its
// own slot only.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "UI/Screens/BattlePass/BattlePassQuest.h"
#include "UI/Screens/BattlePass/BattlePassQuestItem.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/IReadOnlyReactiveCollection.h"
#include "rx/Subscription.h"
#include "ui/RectTransform.h"

namespace UI::Screens::BattlePass {

class QuestsView final : public Platform::Engine::Component {
public:
    using Quests = Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<IBattlePassQuestData>>;
    static constexpr const char* InitLog = "[BP] init quests with index index {0}";

    explicit QuestsView(Platform::Ui::RectTransform& container) : _container(&container) {}

    // Makes `maxSlots` slots (dropping those of an earlier call) and follows the collection, which
    // must outlive the binding.
    void Init(const Quests& quests, int maxSlots, std::function<void()> onPremium);
    void Dispose();
    std::size_t SlotCount() const { return _items.size(); }
    // Slot i in creation order (shown bottom up), empty once destroyed.
    BattlePassQuestItem* Slot(std::size_t index) const { return index < _items.size() ? _items[index].Get() : nullptr; }

protected:
    void OnDestroy() override { Dispose(); }

private:
    void InitFrom(std::size_t first);

    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _container;
    std::vector<Platform::Engine::WeakRef<BattlePassQuestItem>> _items;
    const Quests* _quests = nullptr;
    std::function<void()> _onPremium;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::BattlePass
