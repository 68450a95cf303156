#pragma once

// PlayerInfoData: what the player info dialog shows, following the world for as long as it lives:
// the rank's avatar (the rank avatar in the main world, the "king" sprite in any other) and name
// (the world's own rank name where its table has one), the missions completed and the missions
// the next rank needs (0 at the last rank), and the "rank.progress" text over both counts.
// Dispose (also on destruction) ends the subscriptions and the texts.

#include <memory>
#include <optional>
#include <string>

#include "TypedEntities/Level.h"
#include "TypedEntities/WorldId.h"
#include "UI/Text/ILocale.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Rank {
class IRankModule;
}
namespace GameLogic::Modules::Missions {
class IMissionsModule;
}

namespace UI::Models::PlayerInfo {

class IPlayerInfoData : public Platform::Rx::IDisposable {
public:
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<std::string>>& Avatar() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& RankLabel() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<int>& CompletedMissionsCount() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<int>& TotalMissionsCount() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& RankProgressDescription() const = 0;
};

class PlayerInfoData final : public IPlayerInfoData {
public:
    // Throws ArgumentNullError for an empty module.
    PlayerInfoData(std::shared_ptr<GameLogic::Modules::Rank::IRankModule> rankModule,
                   std::shared_ptr<GameLogic::Modules::Missions::IMissionsModule> missionsModule,
                   TypedEntities::WorldId worldId);
    ~PlayerInfoData() override;
    PlayerInfoData(const PlayerInfoData&) = delete;
    PlayerInfoData& operator=(const PlayerInfoData&) = delete;

    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<std::string>>& Avatar() const override { return _avatar; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& RankLabel() const override { return _rankLabel; }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& CompletedMissionsCount() const override;
    const Platform::Rx::IReadOnlyReactiveProperty<int>& TotalMissionsCount() const override { return _totalMissionsCount; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& RankProgressDescription() const override {
        return _rankProgressLocale->Locale();
    }
    void Dispose() override;

private:
    void RefreshAvatar(TypedEntities::Level rank);
    void RefreshRankLabel(TypedEntities::Level rank);

    std::shared_ptr<GameLogic::Modules::Rank::IRankModule> _rankModule;
    std::shared_ptr<GameLogic::Modules::Missions::IMissionsModule> _missionsModule;
    TypedEntities::WorldId _worldId;
    Platform::Rx::ReactiveProperty<std::optional<std::string>> _avatar;
    Platform::Rx::ReactiveProperty<std::string> _rankLabel;
    Platform::Rx::ReactiveProperty<int> _totalMissionsCount{0};
    std::shared_ptr<UI::Text::ILocale> _rankLocale;
    Platform::Rx::Subscription _rankLocaleSubscription;
    std::shared_ptr<UI::Text::ILocale> _rankProgressLocale;
    Platform::Rx::DisposableList _disposables;
};

}  // namespace UI::Models::PlayerInfo
