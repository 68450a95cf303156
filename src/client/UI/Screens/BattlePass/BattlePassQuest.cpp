/*
 * Turns a battle-pass mission into the values and texts that a quest slot shows. The constructor
 * copies the fixed parts, such as the id, icons and amounts, and follows the mission's unlock time
 * through _isLocked; that property in turn triggers BindUnlocked, which completes the two texts
 * from the running condition. Live values such as progress are passed straight through from the
 * mission, and the player's actions go to it or to the callbacks.
 */
#include "UI/Screens/BattlePass/BattlePassQuest.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "Balance/ConditionData.h"
#include "Game/Assets/IconsManager.h"
#include "Localization/LocalizationFacade.h"
#include "Localization/ReservedLocales.h"
#include "UI/Screens/BattlePass/RewardVisuals.h"
#include "UI/Text/LocaleKeyExt.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Screens::BattlePass {

namespace {

using Localization::LocalizationFacade;

constexpr const char* ProgressKey = "some.of.other";
constexpr const char* ConcreteKey = "condition.concrete";

std::string Lower(std::string text) {
    // tolower is undefined for most negative values, and a plain char above 127 may be negative,
    // so the bytes are taken as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::shared_ptr<UI::Text::ILocale> KeyLocale(const char* key) {
    return UI::Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(key));
}

// The condition's item as a text: a rarity for the card-count condition, else the item's name.
// A rarity id that is no Rarity name is logged and shows the bare id.
std::shared_ptr<UI::Text::ILocale> ItemName(const Balance::ConditionData& condition) {
    if (condition.ConditionType == Balance::ConditionType::ResearcherCardsEarnedSinceSubscription) {
        try {
            return RewardVisuals::RarityName(condition.ConditionId);
        } catch (const std::exception& error) {
            Platform::EngineLog::Error("The quest condition's rarity '" + condition.ConditionId +
                                       "' cannot be shown: " + error.what());
        }
    }
    return LocalizationFacade::Resources().GetResourceName(TypedEntities::ItemId(condition.ConditionId));
}

}  // namespace

BattlePassQuest::BattlePassQuest(std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassMission> mission,
                                 MissionAction onReplace, MissionAction onUnlockNow, std::function<void()> onPremium)
    : _mission(Platform::NotNull(std::move(mission), "mission")), _onReplace(std::move(onReplace)),
      _onUnlockNow(std::move(onUnlockNow)), _onPremium(std::move(onPremium)) {
    auto& quest = _mission->Mission();
    _id = quest.Id().ToString();
    _rewardAmount = quest.Reward().Value;
    _rewardIcon = RewardVisuals::QuestIcon(quest.Reward());
    _tokenIcon = Game::Assets::IconsManager::GetIcon(_mission->Points().Resource());
    _tokensAmount = _mission->Points().Qty();

    _progressLocale = KeyLocale(ProgressKey);
    // A remaining time means locked, an empty one unlocked. Subscribed ahead of the _isLocked
    // listener below, because _isLocked starts as false and a waiting quest would otherwise look
    // unlocked to it.
    _disposableList += _mission->TimeToUnlock().Subscribe([this](const OptionalTime& left) { _isLocked.Set(left.has_value()); });

    // A quest without condition data is described from a default ConditionData, so the code below
    // needs no separate branch.
    const Balance::ConditionData condition = quest.ConditionData().value_or(Balance::ConditionData{});
    auto itemName = ItemName(condition);
    auto action = LocalizationFacade::Resources().GetResourceAction(TypedEntities::ItemId(condition.ConditionId));
    _descLocale = LocalizationFacade::Condition().GetConditionLocale(condition.ConditionType);
    _descLocale->BindLocaleParam("item_name", *itemName).BindLocaleParam("action", *action);
    // Assigned before the _isLocked subscription below: BindUnlocked appends to this list, and a
    // later assignment would throw away what it added.
    _ownedLocales = {std::move(itemName), std::move(action)};

    _disposableList += _isLocked.Subscribe([this](bool locked) {
        if (!locked) BindUnlocked();
    });
}

BattlePassQuest::~BattlePassQuest() { Dispose(); }

void BattlePassQuest::BindUnlocked() {
    if (_unlockedBound) return;
    auto& quest = _mission->Mission();
    const auto conditionRunning = quest.Condition();
    if (!conditionRunning) return;  // not activated yet: bound once it is
    // Set only once a running condition was found, so a call that came too early leaves the next
    // unlock free to try again.
    _unlockedBound = true;
    // The counter is followed live while the target is read once: at 3 of 10, "0" is 3 and "1" is
    // 10.
    _progressLocale->BindReactiveParam("0", conditionRunning->Counter()).BindStaticParam("1", conditionRunning->Target());

    const Balance::ConditionData condition = quest.ConditionData().value_or(Balance::ConditionData{});
    // Only the condition's id is lowered, so "Any" and "ANY" match as long as the constant itself
    // is lower case.
    if (Lower(condition.ConditionId) == TypedEntities::ItemId::Any().ToString()) {
        _descLocale->BindStaticParam("concrete", std::string());
        return;
    }
    auto name = LocalizationFacade::Resources().GetResourceName(TypedEntities::ItemId(condition.ConditionId));
    auto concrete = KeyLocale(ConcreteKey);
    concrete->BindLocaleParam("name", *name)
        .BindStaticParam("amount", condition.Threshold.value_or(Scripts::Utils::MathUtils::BigDouble(1.0)));
    _descLocale->BindLocaleParam("concrete", *concrete);
    _ownedLocales.push_back(std::move(name));
    _ownedLocales.push_back(std::move(concrete));
}

void BattlePassQuest::Collect() { (void)_mission->Mission().TryCollectReward(); }

void BattlePassQuest::Replace() {
    if (_onReplace) _onReplace(_mission);
}

void BattlePassQuest::UnlockNow() {
    if (_onUnlockNow) _onUnlockNow(_mission);
}

void BattlePassQuest::Premium() {
    if (_onPremium) _onPremium();
}

void BattlePassQuest::Dispose() {
    // Subscriptions end first, so no unlock can bind parameters into a text already disposed. The
    // destructor calls this again after an explicit Dispose, so the steps have to bear being
    // repeated.
    _disposableList.Dispose();
    if (_descLocale) _descLocale->Dispose();
    if (_progressLocale) _progressLocale->Dispose();
    for (const auto& locale : _ownedLocales) locale->Dispose();
}

}  // namespace UI::Screens::BattlePass
