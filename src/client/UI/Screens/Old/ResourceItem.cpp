/*
 * Shows an amount as it was before a gain, then animates it to the present total. Setup records
 * the gained item and ToActualValue starts the Count routine; both work from the storage, so
 * SetStorage has to come first.
 */
#include "UI/Screens/Old/ResourceItem.h"

#include "Logic/Models/Game/Science/Science.h"
#include "UI/Text/Formatter.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "errors/Error.h"

namespace UI::Screens::Old {

using Scripts::Utils::MathUtils::BigDouble;

void ResourceItem::Setup(Logic::Game::ItemAmountPtr amount) {
    // An ignored item leaves the previous _itemAmount in place, and ToActualValue goes on counting
    // with that one.
    if (!amount || !amount->Item || dynamic_cast<const Logic::Models::Game::Science::CardItem*>(amount->Item)) return;
    _itemAmount = std::move(amount);
    if (auto* icon = _icon.Get()) icon->SetSprite(_itemAmount->Item->Icon.Path.value_or(""));
    if (auto* label = _lblAmount.Get()) {
        try {
            const Util::Color color = _itemAmount->Item->TitleColor();
            label->SetColor({color.R, color.G, color.B, color.A});
        } catch (const Platform::Error&) {
            // An item without a readable colour keeps the label's.
        }
    }
    // With 120 stored and 20 new, this shows 100, where the later count begins.
    Show(Stored() - Added());
}

void ResourceItem::ToActualValue() {
    Owner().SetActive(true);
    // A count still running is stopped first, or two routines would write to the same label. The
    // bounds are computed on the next line, so a later change of the storage does not move this
    // count.
    StopAllRoutines();
    StartRoutine(Count(Stored() - Added(), Stored()));
}

Platform::Engine::Routine ResourceItem::Count(BigDouble from, BigDouble to) {
    for (double elapsed = 0.0; elapsed < _fillTime; elapsed += Platform::Engine::Time::DeltaTime()) {
        // With a fill time of 2 s and 0.5 s elapsed, a count from 100 to 121 reaches 105.25 and
        // shows 105. The loop condition keeps a fill time of 0 away from this division.
        Show(BigDouble::Floor(from + (to - from) * BigDouble(elapsed / _fillTime)));
        co_await Platform::Engine::WaitForNextFrame();
    }
    Show(to);
}

BigDouble ResourceItem::Stored() const {
    return _storage && _storage->Amount ? _storage->Amount->Value() : BigDouble::Zero;
}

BigDouble ResourceItem::Added() const {
    return _itemAmount && _itemAmount->Amount ? _itemAmount->Amount->Value() : BigDouble::Zero;
}

void ResourceItem::Show(const BigDouble& value) {
    if (auto* label = _lblAmount.Get()) label->SetString(UI::Text::Formatter::Format(value, 4));
}

}  // namespace UI::Screens::Old
