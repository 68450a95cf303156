/*
 * Runs the player info model over fake rank, missions and world services and compares the texts
 * and icon names it offers the view. A test picks the world, makes the model, then changes the
 * fakes and expects the reactive values to follow at once. Clicks are judged by the calls that the
 * fake screen manager recorded, in their order.
 */
#include "UI/Models/PlayerInfo/PlayerInfoModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Localization/LocalizationFacade.h"
#include "UI/Models/Settings/SettingsModel.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "support/FakeMissionsModule.h"
#include "support/FakeRankModule.h"
#include "support/FakeUIManager.h"
#include "support/FakeWorldReloader.h"
#include "support/NamedIcons.h"
#include "support/TableLocalesProvider.h"

namespace UI::Models::PlayerInfo {
namespace {

using Call = Support::FakeUIManager::Call;

class PlayerInfoModelTest : public testing::Test {
protected:
    // Sets the world before the model is constructed, so the model finds it from the start, and
    // then connects the fake screen manager.
    std::shared_ptr<PlayerInfoModel> Make(const char* world) {
        reloader->Current = TypedEntities::WorldId(world);
        auto model = std::make_shared<PlayerInfoModel>(rank, missions, reloader);
        model->SetManager(ui.Self());
        return model;
    }

    // Declared first, so it is there before the GameObject below is created and is destroyed after
    // the other members.
    Platform::Engine::HeadlessApplication app;
    Support::FakeUIManager& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
    Support::ScopedNamedIcons icons;
    // Rank 4 has both a main name and one for the king world, while rank 3 has only the main one.
    // The event world test needs this difference to see both the override and the fallback.
    Localization::ScopedLocalizationFacade facade{Support::LoadedStore({
        {"rank.progress", "{0} of {1}"},
        {"rank.3.name", "Bailiff"},
        {"rank.4.name", "Steward"},
        {"rank.king.4.name", "Cellarer"},
    })};
    std::shared_ptr<CoreTests::FakeRankModule> rank = std::make_shared<CoreTests::FakeRankModule>(3, 3, 5);
    std::shared_ptr<CoreTests::FakeMissionsModule> missions = std::make_shared<CoreTests::FakeMissionsModule>();
    std::shared_ptr<Support::FakeWorldReloader> reloader = std::make_shared<Support::FakeWorldReloader>();
};

TEST_F(PlayerInfoModelTest, ARankUpChangesAvatarNameAndProgressAtOnce) {
    auto model = Make("main");
    const auto& data = model->Data();
    missions->completed.Set(5);
    EXPECT_EQ(data.Avatar().Value(), "avatar:3");
    EXPECT_EQ(data.RankLabel().Value(), "Bailiff");
    EXPECT_EQ(data.RankProgressDescription().Value(), "5 of 5");

    // Target and count move first and the rank last, and the checks wait for all three, so no
    // mixed state in between is tested. "{0} of {1}" then becomes "0 of 7".
    rank->SetTarget(7);
    missions->completed.Set(0);
    rank->SetRank(4);
    EXPECT_EQ(data.Avatar().Value(), "avatar:4");
    EXPECT_EQ(data.RankLabel().Value(), "Steward");
    EXPECT_EQ(data.RankProgressDescription().Value(), "0 of 7");

    rank->SetTarget(std::nullopt);  // the last rank: no next rank
    // A missing target reads as 0 and does not keep the earlier 7.
    EXPECT_EQ(data.TotalMissionsCount().Value(), 0);
    EXPECT_EQ(data.RankProgressDescription().Value(), "0 of 0");
}

TEST_F(PlayerInfoModelTest, AnEventWorldShowsTheKingAndItsOwnRankNamesWhereItHasThem) {
    auto model = Make("king");
    const auto& data = model->Data();
    EXPECT_EQ(data.Avatar().Value(), "sprite:king");
    EXPECT_EQ(data.RankLabel().Value(), "Bailiff");  // no row of its own for rank 3: the main world's
    rank->SetRank(4);
    // The avatar ignores the rank in this world, but the name still follows it: "rank.king.4.name"
    // wins over "rank.4.name", which would give "Steward".
    EXPECT_EQ(data.Avatar().Value(), "sprite:king");
    EXPECT_EQ(data.RankLabel().Value(), "Cellarer");
}

TEST_F(PlayerInfoModelTest, SettingsHidesThePlayerInfoFirstAndNewsShowsThePlaceholder) {
    auto model = Make("main");
    model->OnSettingsClick();
    model->OnNewsClick();
    // Comparing the whole list fixes the order as well as the count: the Hide must come before the
    // settings are shown, and the news click adds a single placeholder call without hiding
    // anything.
    EXPECT_EQ(ui.Calls, (std::vector<Call>{{"Hide", typeid(PlayerInfoModel)},
                                           {"Show", typeid(Settings::SettingsModel)},
                                           {"ShowPlaceholder"}}));
}

}  // namespace
}  // namespace UI::Models::PlayerInfo
