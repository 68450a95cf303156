/*
 * Takes a rank-up from the continue tap through the unlock animations to the end of the state, and
 * implements the preview slots it plays. OnSetData binds researchers to slots and switches the
 * spare ones off; NextRank performs the rank-up and starts Unlocking, which goes through the slots
 * still active and then calls EndState. Each step of that routine waits for a callback from a
 * slot, so every path through Unlock has to lead to one.
 */
#include "UI/Screens/RewardScreen/RankUpState.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "Game/Assets/IconsManager.h"
#include "Localization/LocalizationFacade.h"
#include "engine/GameObject.h"
#include "engine/Waits.h"
#include "log/EngineLog.h"

namespace UI::Screens::RewardScreen {

using Platform::Engine::Routine;

void UnlockResearcherPreview::Bind(std::shared_ptr<Models::Managers::ManagerCardData> researcher) {
    // The slot may be inactive here, because OnSetData switches off spare slots and Unlocking
    // switches off all of them at the end.
    Owner().SetActive(true);
    if (auto* card = _card.Get()) {
        card->Dispose();
        card->Init(std::move(researcher));
    }
    if (auto* state = _state.Get()) state->Show(false, nullptr);
}

void UnlockResearcherPreview::Unlock(std::function<void()> onDone) {
    if (auto* state = _state.Get()) state->Hide(false, std::move(onDone));
    else if (onDone) onDone();
}

void UnlockResearcherPreview::OnDisable() {
    if (auto* card = _card.Get()) card->Dispose();
}

RankUpState::RankUpState(Parts parts)
    : AbstractVisualState(&parts.AnimationState),
      _icon(&parts.Icon),
      _lblCurrentName(&parts.LblCurrentName),
      _btnContinue(&parts.BtnContinue) {
    for (auto* slot : parts.Researchers) _researchers.emplace_back(slot);
    _continue = parts.BtnContinue.Clicked().Subscribe([this] { NextRank(); });
    ShowContinue(false);
}

void RankUpState::ShowContinue(bool shown) {
    if (auto* button = _btnContinue.Get()) button->Owner().SetActive(shown);
}

void RankUpState::SetRank(TypedEntities::Level rank) {
    if (auto* icon = _icon.Get()) icon->SetSprite(Game::Assets::IconsManager::GetRankAvatar(rank).value_or(""));
    if (auto* name = _lblCurrentName.Get()) name->SetString(Localization::LocalizationFacade::Rank().GetRankNameRaw(rank));
}

void RankUpState::OnSetData(const Modules::Rewards::RankReward& reward) {
    _rankedUp = false;
    SetRank(reward.Rank());
    auto researchers = reward.UnlockedResearchers();
    // Null entries go before the sort, because the comparator dereferences both sides, and so that
    // they do not take up a slot.
    std::erase(researchers, nullptr);
    // Rarities 1, 3, 2, 3 become 3, 3, 2, 1, with the two 3s in their original order. With three
    // slots, the researcher of rarity 1 is not shown.
    std::stable_sort(researchers.begin(), researchers.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->Rarity()) > static_cast<int>(b->Rarity());
    });
    for (std::size_t i = 0; i < _researchers.size(); ++i) {
        auto* slot = _researchers[i].Get();
        if (!slot) continue;
        if (i < researchers.size()) slot->Bind(researchers[i]);
        else slot->Owner().SetActive(false);
    }
}

void RankUpState::StartState() {
    ShowContinue(false);
    AbstractVisualState::StartState();
}

void RankUpState::NextRank() {
    const auto reward = Data();
    if (!reward || _rankedUp) return;
    // Set before Up is called, so a further tap cannot rank up twice, even when Up throws.
    _rankedUp = true;
    ShowContinue(false);
    SetRank(reward->Rank().Next());
    try {
        reward->Up();
    } catch (const std::exception& error) {
        // The state still ends, so the screen does not stay over the game.
        Platform::EngineLog::Error(std::string("The rank-up failed: ") + error.what());
    }
    StartRoutine(Unlocking());
}

Routine RankUpState::Unlocking() {
    for (const auto& preview : _researchers) {
        auto* slot = preview.Get();
        if (!slot || !slot->Owner().ActiveSelf()) continue;
        // A fresh flag for each slot, so the wait below ends only on this slot's completion. The
        // callback shares ownership, so the flag stays valid if the callback outlives this
        // routine.
        auto done = std::make_shared<bool>(false);
        slot->Unlock([done] { *done = true; });
        const auto unlocked = [done] { return *done; };
        co_await Platform::Engine::WaitUntil(unlocked);
    }
    for (const auto& preview : _researchers)
        if (auto* slot = preview.Get()) slot->Owner().SetActive(false);
    // Checks the whole hierarchy, so a slot under an inactive parent counts as inactive, and so
    // does one that no longer exists.
    const auto noneActive = [this] {
        return std::none_of(_researchers.begin(), _researchers.end(), [](const auto& preview) {
            auto* slot = preview.Get();
            return slot && slot->Owner().ActiveInHierarchy();
        });
    };
    co_await Platform::Engine::WaitUntil(noneActive);
    EndState();
}

}  // namespace UI::Screens::RewardScreen
