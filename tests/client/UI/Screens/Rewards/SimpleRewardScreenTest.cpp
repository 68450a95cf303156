/*
 * Opens the simple reward dialog from its two templates and compares its texts and sprites with
 * what the model holds. The fixture builds offline and time-skip models with a fixed amount, binds
 * one of them by template name and runs frames before anything is read. The tests look at what
 * each template shows, how the avatar is picked for each kind of reward, and, by counting
 * observers on a label, whether a new bind lets go of the old one.
 */
#include "UI/Screens/Rewards/SimpleRewardScreen.h"

#include <gtest/gtest.h>

#include "rx/ReactiveProperty.h"
#include "support/FakeRankModule.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::Rewards {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Models::SimpleReward::SimpleRewardInfoModel;
using TypedEntities::TimeStamp;

class SimpleRewardScreenTest : public testing::Test {
protected:
    // The rank comes from the injected module, so Inject has to run before the model is shown. The
    // duration of 7500 s is 2 * 3600 + 300, which the dialog prints as "2h 5m".
    std::shared_ptr<SimpleRewardInfoModel> Offline(bool isEvent, int rank = 3) {
        auto model = std::make_shared<SimpleRewardInfoModel>(Amount(), TimeStamp(7500), isEvent);
        model->Inject(std::make_shared<CoreTests::FakeRankModule>(rank));
        return model;
    }
    // Gets no rank module: its template has no rank parts, and its avatar is picked from the id of
    // the skip.
    std::shared_ptr<SimpleRewardInfoModel> TimeSkip() {
        return std::make_shared<SimpleRewardInfoModel>(Amount(), TimeStamp(3600), TypedEntities::TimeSkipId("timeskip_1h"));
    }
    static Balance::ItemQuantity Amount() { return Balance::ItemQuantity(TypedEntities::ItemId("gold"), BigDouble(1.5e6)); }
    // Both templates are bound to the same model type, so the name is needed to say which one
    // opens.
    void Open(const std::shared_ptr<SimpleRewardInfoModel>& model, const char* name) {
        world.manager->ShowAndBind(model, name);
        world.ui.Frames(5);
    }
    Platform::Ui::RectTransform& Node(const char* name, const char* path) { return world.ui.Get(world.ui.Get(name), path); }
    std::string Text(const char* name, const char* path) { return world.ui.TextOf(Node(name, path)); }
    std::string Sprite(const char* name, const char* path) {
        return Node(name, path).Owner().GetComponent<Platform::Ui::Image>()->Sprite();
    }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Plain,
                                   {{"rank.x", "Rank {0}"}, {"format.time.h", "{0}h"}, {"format.time.m", "{0}m"}},
                                   SimpleRewardScreen::Register};
};

TEST_F(SimpleRewardScreenTest, TheTimeSkipTemplateHasNoRankPartsAndShowsTheRest) {
    Open(TimeSkip(), SimpleRewardScreen::TimeSkipTemplate);
    const char* dialog = SimpleRewardScreen::TimeSkipTemplate;
    EXPECT_EQ(Text(dialog, "Panel/Time"), "1h 0m");
    EXPECT_EQ(Sprite(dialog, "Panel/Icon"), "item:gold");
    EXPECT_EQ(Text(dialog, "Panel/Amount"), "1.50 M");
    EXPECT_EQ(world.ui.Get(dialog).Find("Panel/RankAvatar"), nullptr);
    EXPECT_EQ(world.ui.Get(dialog).Find("Panel/Rank"), nullptr);
}

TEST_F(SimpleRewardScreenTest, TheOfflineDialogShowsTheRankAndTheAvatarFollowsTheKindOfReward) {
    Open(Offline(false), SimpleRewardScreen::OfflineTemplate);
    const char* dialog = SimpleRewardScreen::OfflineTemplate;
    EXPECT_EQ(Text(dialog, "Panel/Time"), "2h 5m");
    EXPECT_EQ(Text(dialog, "Panel/Rank"), "Rank 3");
    EXPECT_EQ(Sprite(dialog, "Panel/RankAvatar"), "avatar:3");

    // Avatar is called directly, with no dialog open. A time skip gives its own item icon, an
    // event reward the king sprite, and other offline rewards follow the rank, so rank 7 gives
    // "avatar:7".
    const std::pair<std::shared_ptr<SimpleRewardInfoModel>, const char*> cases[] = {
        {TimeSkip(), "item:timeskip_1h"}, {Offline(true), "sprite:king"}, {Offline(false, 7), "avatar:7"}};
    for (const auto& [model, avatar] : cases) EXPECT_EQ(SimpleRewardScreen::Avatar(*model), avatar) << avatar;
}

TEST_F(SimpleRewardScreenTest, EachBindReleasesThePreviousBindings) {
    const auto model = Offline(false);
    // The cast reaches ObserverCount on the concrete property; being a cast to a reference, it
    // throws if the label is of another type.
    const auto& label = dynamic_cast<const Platform::Rx::ReactiveProperty<std::string>&>(model->Data().RewardValueLabel());
    Open(model, SimpleRewardScreen::OfflineTemplate);
    world.manager->Hide<SimpleRewardInfoModel>();
    world.ui.Frames(5);
    Open(model, SimpleRewardScreen::OfflineTemplate);
    // A binding left over from the first opening would make this 2.
    EXPECT_EQ(label.ObserverCount(), 1u);
    Open(Offline(false, 5), SimpleRewardScreen::OfflineTemplate);
    // The test still holds the first model, so its label can be asked after the dialog has moved
    // on to another one.
    EXPECT_EQ(label.ObserverCount(), 0u);
    EXPECT_EQ(Text(SimpleRewardScreen::OfflineTemplate, "Panel/Rank"), "Rank 5");
}

}  // namespace
}  // namespace UI::Screens::Rewards
