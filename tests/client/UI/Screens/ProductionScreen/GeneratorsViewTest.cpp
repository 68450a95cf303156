/*
 * Checks how the production screen's generator list spreads generators over a fixed pool of rows.
 * The fixture shows the real screen through the screen manager, and selecting an industry on the
 * model swaps the collection behind the list. The tests then read which rows are active. One of
 * them binds an oversized collection directly, to reach the limit of the pool.
 */
#include "UI/Screens/ProductionScreen/GeneratorsView.h"

#include <gtest/gtest.h>

#include <string>

#include "UI/Screens/ProductionScreen/ProductionScreenWorld.h"
#include "log/EngineLog.h"

namespace UI::Screens::ProductionScreen {
namespace {

// The generator list of the bound screen: which pool rows are shown, "1" or "0", rows 0 to 7.
class GeneratorsViewTest : public testing::Test {
protected:
    // The model is bound before the screen is shown, and one frame runs so the tests start from a
    // settled scene.
    GeneratorsViewTest() {
        f.world.manager->Bind(model);
        f.world.manager->Show<ProductionScreenModel>();
        f.world.ui.Frame();
    }
    // Reads each row's own active flag, so a hidden parent does not affect the result. Six
    // generators in a pool of eight rows read as "11111100".
    std::string Rows(int count = 8) {
        std::string shown;
        for (int i = 0; i < count; ++i) shown += list.Row(i)->Owner().ActiveSelf() ? '1' : '0';
        return shown;
    }

    ProductionScreenTests::ProductionScreenWorld f;
    std::shared_ptr<ProductionScreenModel> model = f.MakeModel();
    GeneratorsView& list = *f.world.ui.Get("UIRoot/Screens/ProductionScreen/List").Owner().GetComponent<GeneratorsView>();
};

TEST_F(GeneratorsViewTest, AnIndustryWithFewerGeneratorsHidesTheRowsPastItsLast) {
    model->OnIndustrySelect(f.IndexOf("farmland"));
    EXPECT_EQ(Rows(), "11111100");
    model->OnIndustrySelect(f.IndexOf("vale"));
    EXPECT_EQ(Rows(), "11110000");
    // Pool row 0 is the last child: the first generator is the lowest row.
    const auto& content = f.world.ui.Get("UIRoot/Screens/ProductionScreen/List/Content");
    EXPECT_EQ(&content.Children().back()->Owner(), &list.Row(0)->Owner());
}

TEST_F(GeneratorsViewTest, AGeneratorPastThePoolIsLoggedOnceAndNotShown) {
    model->OnIndustrySelect(f.IndexOf("farmland"));
    Platform::Rx::ReactiveCollection<std::shared_ptr<IGeneratorData>> many;
    // Farmland has six generators, so the index wraps to repeat them until there is one more than
    // the pool holds.
    for (int i = 0; i < GeneratorsView::Count + 1; ++i) many.Add(model->Data().CurrentGenerators().At(static_cast<std::size_t>(i % 6)));
    Platform::ScopedEngineLogCapture log;
    list.Bind(many);
    // A second generator past the pool, this time added after Bind. It must not log again, which
    // is why one line is expected below.
    many.Add(model->Data().CurrentGenerators().At(0));
    EXPECT_EQ(Rows(GeneratorsView::Count), std::string(GeneratorsView::Count, '1'));
    int lines = 0;
    for (const auto& line : log.Lines()) lines += line.Text.find(GeneratorsView::TooManyMessage) != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace UI::Screens::ProductionScreen
