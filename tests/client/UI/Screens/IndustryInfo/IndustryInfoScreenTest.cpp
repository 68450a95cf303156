/*
 * Tests the industry info dialog in two parts: its view, built from the template by the base
 * fixture, and its model's Close. The view test follows one life cycle, from the pooled rows after
 * building, through binding, to disposal. The model test needs no view and reads the calls
 * recorded by a fake UI manager.
 */
#include "UI/Screens/IndustryInfo/IndustryInfoScreen.h"

#include <gtest/gtest.h>

#include "Localization/Localization.h"
#include "engine/GameObject.h"
#include "errors/Error.h"
#include "support/FakeUIManager.h"
#include "support/TemplateViewFixture.h"

namespace UI::Screens::IndustryInfo {
namespace {

// Kept outside the fixture because the base class takes the key in its constructor, which runs
// before any member of the derived class exists.
const std::string woodName = Localization::Localization::KeyBuilder::ResourceName(TypedEntities::ItemId("wood"));

class IndustryInfoScreenTest : public Support::TemplateViewFixture<IndustryInfoScreen> {
protected:
    IndustryInfoScreenTest() : TemplateViewFixture({{woodName.c_str(), "Timber"}, {"produces.item", "Produces {id}"}}) {}

    int Rows(bool active) {
        int count = 0;
        auto& content = ui.Get(root, "Panel/Managers/Content").Owner();
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            auto& row = content.Child(i);
            // The search includes inactive objects, otherwise hidden rows would not be found.
            // Children without a manager view add nothing, and the row's own flag is compared, not
            // its parents'.
            count += row.GetComponentInChildren<Views::ManagerInfoView>(true) && row.ActiveSelf() == active;
        }
        return count;
    }
};

TEST_F(IndustryInfoScreenTest, PoolsTwentyHiddenRowsAndBindsTheTitleAndUpperBlock) {
    EXPECT_EQ(Rows(false), IndustryInfoScreen::PooledRows);
    auto model = std::make_shared<IndustryInfoModel>(nullptr, nullptr);
    // Both ids are set before Bind, so the first texts already come from them.
    model->Data()->SetSelfId(TypedEntities::ItemId("wood"));
    model->Data()->SetResourceId(TypedEntities::ItemId("wood"));
    view.Bind(model);
    EXPECT_EQ(TextAt("Panel/Title"), "Timber");
    EXPECT_NE(TextAt("Panel/Upper/Resource").find("Timber"), std::string::npos) << TextAt("Panel/Upper/Resource");

    view.Dispose();
    // Disposing must leave the pool whole: as many hidden rows as after building.
    EXPECT_EQ(Rows(false), IndustryInfoScreen::PooledRows);
    EXPECT_THROW(model->OnUpgrade(), Platform::NotImplementedError);
}

TEST_F(IndustryInfoScreenTest, CloseHidesEveryTime) {
    auto& manager = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
    IndustryInfoModel model(nullptr, nullptr);
    model.SetManager(manager.Self());
    model.Close();
    model.Close();
    int hides = 0;
    // Both calls must arrive: a Close that remembered it had already run would give 1.
    for (const auto& call : manager.Calls) hides += call.Name == "Hide" && call.Type == typeid(IndustryInfoModel);
    EXPECT_EQ(hides, 2);
}

}  // namespace
}  // namespace UI::Screens::IndustryInfo
