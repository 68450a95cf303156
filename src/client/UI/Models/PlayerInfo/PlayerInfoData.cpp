/*
 * Keeps the dialog's values in step with the rank and missions modules. A rank change refreshes
 * the avatar and swaps the name text, whose own updates flow into the rank label. A change of the
 * target missions updates the total, which together with the completed count feeds the progress
 * text.
 */
#include "UI/Models/PlayerInfo/PlayerInfoData.h"

#include "Game/Assets/IconsManager.h"
#include "GameLogic/Modules/Missions/IMissionsModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "Localization/LocalizationFacade.h"
#include "Localization/ReservedLocales.h"
#include "UI/Text/LocaleKeyExt.h"
#include "errors/NotNull.h"

namespace UI::Models::PlayerInfo {

namespace {

// The avatar of every rank outside the main world.
constexpr std::string_view EventAvatar = "king";

}  // namespace

PlayerInfoData::PlayerInfoData(std::shared_ptr<GameLogic::Modules::Rank::IRankModule> rankModule,
                               std::shared_ptr<GameLogic::Modules::Missions::IMissionsModule> missionsModule,
                               TypedEntities::WorldId worldId)
    : _rankModule(Platform::NotNull(std::move(rankModule), "rankModule")),
      _missionsModule(Platform::NotNull(std::move(missionsModule), "missionsModule")), _worldId(std::move(worldId)) {
    _disposables += _rankModule->TargetMissions().Subscribe(
        [this](const std::optional<int>& target) { _totalMissionsCount.Set(target.value_or(0)); });
    // Both refreshes hang on the same subscription, so avatar and label follow the same rank.
    _disposables += _rankModule->Rank().Subscribe([this](const TypedEntities::Level& rank) {
        RefreshAvatar(rank);
        RefreshRankLabel(rank);
    });
    _rankProgressLocale = UI::Text::LocaleKeyExt::GetLocale(Localization::ReservedLocales::RankProgress);
    // With 3 missions completed of 5, parameter "0" is 3 and parameter "1" is 5.
    _rankProgressLocale->BindReactiveParam("0", CompletedMissionsCount()).BindReactiveParam("1", TotalMissionsCount());
}

PlayerInfoData::~PlayerInfoData() { Dispose(); }

const Platform::Rx::IReadOnlyReactiveProperty<int>& PlayerInfoData::CompletedMissionsCount() const {
    // This is the module's own property, not a copy, so it needs no subscription here.
    return _missionsModule->CompletedMissions();
}

void PlayerInfoData::RefreshAvatar(TypedEntities::Level rank) {
    _avatar.Set(_worldId == TypedEntities::WorldId::Main() ? Game::Assets::IconsManager::GetRankAvatar(rank)
                                                           : Game::Assets::IconsManager::GetSprite(EventAvatar));
}

void PlayerInfoData::RefreshRankLabel(TypedEntities::Level rank) {
    // The old name's subscription ends before its text is disposed and replaced, so the old text
    // can no longer write to the label.
    _rankLocaleSubscription.Dispose();
    if (_rankLocale) _rankLocale->Dispose();
    _rankLocale = Localization::LocalizationFacade::Rank().GetRankName(rank, _worldId);
    _rankLocaleSubscription = _rankLocale->Locale().Subscribe([this](const std::string& name) { _rankLabel.Set(name); });
}

void PlayerInfoData::Dispose() {
    // The rank subscription goes first; otherwise a rank change could still create a new name text
    // after the old one was disposed. The destructor calls this again after an explicit Dispose,
    // and the pointers are not cleared, so the texts must accept a second Dispose.
    _disposables.Dispose();
    _rankLocaleSubscription.Dispose();
    if (_rankLocale) _rankLocale->Dispose();
    if (_rankProgressLocale) _rankProgressLocale->Dispose();
}

}  // namespace UI::Models::PlayerInfo
