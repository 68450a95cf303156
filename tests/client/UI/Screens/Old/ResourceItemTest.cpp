/*
 * Checks how a resource cell counts its label up after a gain. Make puts a ResourceItem on a built
 * node and points it at a stored amount of 100 gold; Setup then takes the gained amount and
 * ToActualValue starts the count. The tests read the label's text, so they see what the cell
 * writes and when.
 */
#include "UI/Screens/Old/ResourceItem.h"

#include <gtest/gtest.h>

#include "UI/Views/Elements/WidgetFixture.h"
#include "engine/GameObject.h"
#include "support/LegacyWorld.h"
#include "ui/Builders.h"

namespace UI::Screens::Old {
namespace {

class ResourceItemTest : public UI::Views::Elements::Testing::WidgetFixture {
protected:
    ResourceItem& Make(float fillTime) {
        auto& node = Node("Cell");
        auto& icon = Platform::Ui::Icon("Icon", node, "");
        label = &Platform::Ui::Label("Amount", node, {});
        auto& item = node.Owner().AddComponent<ResourceItem>(icon, *label, fillTime);
        item.SetStorage(LegacyTests::LegacyWorld::Amount(&legacy.Gold, 100));
        return item;
    }

    LegacyTests::LegacyWorld legacy;
    Platform::Ui::Text* label = nullptr;
};

TEST_F(ResourceItemTest, CountsFromTheOldAmountUpToTheStoredOneAndAtOnceWithoutAFillTime) {
    struct Case {
        float fillTime;
        std::vector<const char*> texts;  // after Setup, then after each frame
    };
    // Setup(40) against a stored 100 writes 100 - 40 = 60. Over 0.5 s the other 40 comes in five
    // frames of 8.
    const Case cases[] = {{0.0f, {"60", "100"}}, {0.5f, {"60", "68", "76", "84", "92", "100"}}};
    for (const auto& test : cases) {
        auto& item = Make(test.fillTime);
        item.Setup(LegacyTests::LegacyWorld::Amount(&legacy.Gold, 40));
        EXPECT_EQ(label->String(), test.texts[0]) << test.fillTime;
        item.ToActualValue();
        for (std::size_t i = 1; i < test.texts.size(); ++i) {
            // With no fill time the final text must be there without a frame, so that case steps
            // none.
            if (i > 1 || test.fillTime > 0) ui.Frame();
            EXPECT_EQ(label->String(), test.texts[i]) << test.fillTime << " step " << i;
        }
        item.Owner().Destroy();
    }
}

TEST_F(ResourceItemTest, ACardIsIgnored) {
    auto& item = Make(0.0f);
    label->SetString("kept");
    item.Setup(LegacyTests::LegacyWorld::Amount(&legacy.Cards[0], 1));
    EXPECT_EQ(label->String(), "kept");
}

}  // namespace
}  // namespace UI::Screens::Old
