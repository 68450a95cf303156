/*
 * Covers a model that offers no packs and the dialog bound to it. The model test records what
 * reaches the manager, and the dialog test builds a minimal node tree by hand and counts the item
 * views made during Bind.
 */
#include "UI/Screens/Shop/TimeWrapSelectDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Logic/Game/GameState.h"
#include "Logic/Player/ShopState.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "support/FakeUIManager.h"
#include "ui/Builders.h"

namespace UI::Screens::Shop {
namespace {

using Call = Support::FakeUIManager::Call;
using Platform::Ui::RectTransform;

std::shared_ptr<TimeWrapSelectModel> MakeModel() {
    const Logic::Game::GameState state;
    const Logic::Player::ShopState shop;
    return std::make_shared<TimeWrapSelectModel>(state, shop);
}

TEST(TimeWrapSelectModelTest, HasNoPacksAndEveryCloseHidesItsDialog) {
    // Comes first in the scope, so the engine outlives every object created after it.
    Platform::Engine::HeadlessApplication app;
    auto& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
    auto model = MakeModel();
    EXPECT_EQ(model->Data(), nullptr);
    model->Close();  // before a manager: nothing to hide
    model->SetManager(ui.Self());
    model->CloseButton();
    model->Close();
    // Exactly two calls: one from CloseButton and one from the second Close. A third would mean
    // the Close made before SetManager had reached a manager.
    EXPECT_EQ(ui.Calls, (std::vector<Call>{{"Hide", typeid(TimeWrapSelectModel)}, {"Hide", typeid(TimeWrapSelectModel)}}));
}

TEST(TimeWrapSelectDialogTest, BindingHidesTheSectionAndMakesNoItemViews) {
    Platform::Engine::HeadlessApplication app;
    auto& root = RectTransform::Create("TimeWrapSelectDialog");
    auto& panel = Platform::Ui::Child("Panel", root);
    auto& sectionNode = Platform::Ui::Child("TimeWrap", panel);
    auto& items = Platform::Ui::Child("Items", sectionNode);
    int made = 0;
    // Only the item container and the factory are given. The factory counts its calls in made, so
    // a view that was built and then dropped would still be noticed.
    auto& section = sectionNode.Owner().AddComponent<TimeWrapCategory>(TimeWrapCategory::Parts{
        nullptr, nullptr, items, nullptr, [&made](RectTransform& container) -> AbstractShopItem& {
            ++made;
            return TimeWrapItem::Build(Platform::Ui::Child("Item", container));
        }});
    auto& dialog = root.Add<TimeWrapSelectDialog>(Core::DialogParts{panel, {}}, section);
    // Confirms the section starts active, so the false after Bind is Bind's own doing.
    ASSERT_TRUE(sectionNode.Owner().ActiveSelf());

    dialog.Bind(MakeModel());
    EXPECT_FALSE(sectionNode.Owner().ActiveSelf());
    EXPECT_TRUE(section.Views().empty());
    EXPECT_EQ(made, 0);
}

}  // namespace
}  // namespace UI::Screens::Shop
