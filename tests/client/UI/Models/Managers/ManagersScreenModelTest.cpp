/*
 * Checks the managers list model inside a production test world: its rows follow the researchers
 * module's order, a level change raises one refresh, and a tap on a card binds a dialog to that
 * card's researcher. The real dialog is replaced by one that only records, built from a registered
 * screen template. It stores the models it is bound to in a static list shared by the tests, so
 * the fixture empties that list around each test.
 */
#include "UI/Models/Managers/ManagersScreenModel.h"

#include <gtest/gtest.h>

#include "UI/Core/AbstractDialog.h"
#include "UI/Models/Managers/ManagerInfoModel.h"
#include "support/ScreenTestWorld.h"

namespace UI::Models::Managers {
namespace {

using TypedEntities::ItemId;

// The manager info dialog's stand-in: keeps the models it is bound to.
class RecordingManagerInfo final : public Core::AbstractDialog<ManagerInfoModel> {
public:
    using AbstractDialog::AbstractDialog;
    // Static because the template below creates the dialog itself, which leaves a test no instance
    // to ask. The shared pointers keep bound models alive until the list is cleared.
    static inline std::vector<std::shared_ptr<ManagerInfoModel>> Bound;

protected:
    void OnBind(const std::shared_ptr<ManagerInfoModel>& model) override { Bound.push_back(model); }
};

void RegisterManagerInfo(Platform::Ui::TemplateRegistry& registry) {
    registry.Register("Screens", "ManagerInfoStandIn", [](Platform::Ui::RectTransform& root) {
        root.Stretch();
        auto& panel = Platform::Ui::RectTransform::Create("Panel", &root).Pin({0.5f, 0.5f}, {0, 0}, {400, 400});
        root.Add<RecordingManagerInfo>(Core::DialogParts{panel, {}});
    });
}

class ManagersScreenModelTest : public testing::Test {
protected:
    ManagersScreenModelTest() { RecordingManagerInfo::Bound.clear(); }
    // This body runs before the members are destroyed, so the recorded models are released while
    // the world still exists.
    ~ManagersScreenModelTest() override { RecordingManagerInfo::Bound.clear(); }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Production, {}, RegisterManagerInfo};
    // Must stay below the world: members are initialised in declaration order, and this
    // initialiser resolves its three arguments from it.
    std::shared_ptr<ManagersScreenModel> model = std::make_shared<ManagersScreenModel>(
        world.Resolve<GameLogic::Modules::Researchers::IResearchersModule>(), world.Resolve<ICardDataFactory>(),
        world.Resolve<Factories::DynamicModelsFactory>());
};

TEST_F(ManagersScreenModelTest, ListsTheResearchersInTheModulesOrderAndRefreshesOncePerLevelChange) {
    const auto& researchers = world.Resolve<GameLogic::Modules::Researchers::IResearchersModule>()->Researchers();
    const auto& managers = model->Data().Managers();
    ASSERT_EQ(managers.size(), researchers.size());
    for (std::size_t i = 0; i < managers.size(); ++i) EXPECT_EQ(managers[i]->ManagerCard()->Id(), researchers[i]->Id()) << i;

    int refreshed = 0;
    auto subscription = model->Data().Refreshed().Subscribe([&] { ++refreshed; });
    world.Cards("m_vale3", 1.0);  // level 0 -> 1
    EXPECT_EQ(refreshed, 1);
    // Passing through three levels gives three more refreshes, 1 + 3 = 4, not one for the whole
    // jump.
    world.RaiseTo("m_farm1", 3);  // 0 -> 1 -> 2 -> 3
    EXPECT_EQ(refreshed, 4);
    world.Cards("m_farm1", 1.0);  // cards without a level change
    EXPECT_EQ(refreshed, 4);
}

TEST_F(ManagersScreenModelTest, ATapOnACardOpensOneDialogForItsResearcher) {
    // No managers tab is loaded here, so the model gets the manager by hand.
    model->SetManager({world.manager, *world.manager});
    const auto& managers = model->Data().Managers();
    std::shared_ptr<IManagerItemData> vale2;
    for (const auto& item : managers)
        if (item->ManagerCard()->Id() == ItemId("m_vale2")) vale2 = item;
    ASSERT_TRUE(vale2);

    // The first tap goes through the card, the one further down through the row's own Click; both
    // must reach the same researcher.
    vale2->ManagerCard()->Clicked();
    ASSERT_EQ(RecordingManagerInfo::Bound.size(), 1u);
    EXPECT_EQ(RecordingManagerInfo::Bound[0]->Researcher()->Id(), ItemId("m_vale2"));
    EXPECT_TRUE(world.manager->IsShown<ManagerInfoModel>());
    // The dialog is still shown at this point, and the second tap binds once more, taking the
    // count from 1 to 2.
    vale2->Click();
    EXPECT_EQ(RecordingManagerInfo::Bound.size(), 2u);
    EXPECT_EQ(RecordingManagerInfo::Bound[1]->Researcher()->Id(), ItemId("m_vale2"));
}

}  // namespace
}  // namespace UI::Models::Managers
