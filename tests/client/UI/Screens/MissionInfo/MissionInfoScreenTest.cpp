/*
 * Binds the mission info screen to hand-made data and reads back the texts, colours and clicks
 * that result. The fake data feeds card counts and progress texts into the view through a fresh
 * model on each bind, and counts the claims that come back. A second bind on the same view checks
 * that nothing of the first survives, neither labels nor the claim target. The last test leaves
 * the view out and checks the real data class and the model's close button against a fake manager.
 */
#include "UI/Screens/MissionInfo/MissionInfoScreen.h"

#include <gtest/gtest.h>

#include "UI/Screens/MissionInfo/MissionInfoData.h"
#include "UI/Screens/MissionInfo/MissionInfoStyle.h"
#include "engine/GameObject.h"
#include "rx/ReactiveProperty.h"
#include "support/FakeUIManager.h"
#include "support/TemplateViewFixture.h"

namespace UI::Screens::MissionInfo {
namespace {

using Logic::Models::Game::Science::CardRarity;

// Both header locales and the progress icon are null here, so each bind in these tests also checks
// that the view copes with those parts absent.
class FakeMissionInfoData final : public IMissionInfoData {
public:
    std::shared_ptr<Text::ILocale> LabelHeader() const override { return nullptr; }
    std::shared_ptr<Text::ILocale> LabelRewardName() const override { return nullptr; }
    const std::vector<std::shared_ptr<IRewardItemData>>& Rewards() const override { return rewards; }
    const CardCounts& CardsReward() const override { return cards; }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalText>* ProgressIcon() const override { return nullptr; }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalText>* LabelProgressLabel() const override { return &progressLabel; }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalText>* LabelProgressValue() const override { return &progressValue; }
    void OnClaimClick() override { ++claims; }

    std::vector<std::shared_ptr<IRewardItemData>> rewards;
    CardCounts cards;
    Platform::Rx::ReactiveProperty<OptionalText> progressLabel{std::optional<std::string>("Progress")};
    Platform::Rx::ReactiveProperty<OptionalText> progressValue;  // null
    int claims = 0;
};

class MissionInfoScreenTest : public Support::TemplateViewFixture<MissionInfoScreen> {
protected:
    MissionInfoScreenTest() : TemplateViewFixture({{MissionInfoScreen::ClaimKey, "Claim"}}) {}

    // Wraps the data in a new model each time but keeps the same view, so a second call in one
    // test is a rebind, not a first bind.
    void Bind(std::shared_ptr<IMissionInfoData> data) {
        auto model = std::make_shared<MissionInfoModel>();
        model->Data = std::move(data);
        view.Bind(model);
        ui.Frame();  // labels of an earlier bind go at the end of the frame
    }
    // The texts and colours of the active card labels, in order.
    std::vector<std::pair<std::string, Platform::Ui::Color>> CardLabels() {
        std::vector<std::pair<std::string, Platform::Ui::Color>> labels;
        auto& cards = ui.Get(root, "Panel/Cards").Owner();
        for (std::size_t i = 0; i < cards.ChildCount(); ++i) {
            auto& child = cards.Child(i);
            // The hidden template sits among the children of the same node, so inactive children
            // are left out of the result.
            if (!child.ActiveSelf()) continue;
            auto* text = child.GetComponent<Platform::Ui::Text>();
            labels.emplace_back(text->String(), text->Color());
        }
        return labels;
    }
};

TEST_F(MissionInfoScreenTest, CardLabelsFollowTheRaritiesInOrderAndARebindReplacesThem) {
    auto data = std::make_shared<FakeMissionInfoData>();
    // The counts are given out of rarity order and one of them is zero, to show that the view
    // sorts them and makes no label for a zero.
    data->cards = {{CardRarity::Supreme, 2}, {CardRarity::Common, 1}, {CardRarity::Rare, 0}, {CardRarity::Epic, 3}};
    EXPECT_FALSE(Active("Panel/Cards/Card")) << "the template is hidden";
    Bind(data);
    const auto& colors = MissionInfoStyle::RarityColors;
    using Labels = std::vector<std::pair<std::string, Platform::Ui::Color>>;
    // Common 1, Epic 3 and Supreme 2 remain, with colours 0, 2 and 3. Index 1 belongs to Rare,
    // whose count of zero drops its label without shifting the colours after it.
    EXPECT_EQ(CardLabels(), (Labels{{"x1", colors[0]}, {"x3", colors[2]}, {"x2", colors[3]}}));
    EXPECT_EQ(TextAt("Panel/Progress/Label"), "Progress");
    EXPECT_EQ(TextAt("Panel/Progress/Value"), "") << "a null text";

    auto other = std::make_shared<FakeMissionInfoData>();
    other->cards = {{CardRarity::Rare, 4}};
    Bind(other);
    EXPECT_EQ(CardLabels(), (Labels{{"x4", colors[1]}}));
    EXPECT_EQ(ui.Get(root, "Panel/Cards").Owner().ChildCount(), 2u) << "the template and one label";

    view.Show();
    ui.Frames(5);
    ui.Tap(ui.Get(root, "Panel/Claim"));
    // The claim must reach the data bound last. A handler left over from the first bind would
    // raise the count of the old data.
    EXPECT_EQ(other->claims, 1);
    EXPECT_EQ(data->claims, 0);
}

TEST_F(MissionInfoScreenTest, TheMissionDataKeepsOnlyTheClaimAndCloseHides) {
    int claims = 0;
    MissionInfoData data(nullptr, [&claims] { ++claims; });
    data.OnClaimClick();
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(data.CardsReward().empty());
    MissionInfoData(nullptr, nullptr).OnClaimClick();  // no action: nothing

    auto& manager = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
    MissionInfoModel model;
    model.SetManager(manager.Self());
    model.CloseButton();
    model.CloseButton();
    int hides = 0;
    for (const auto& call : manager.Calls) hides += call.Name == "Hide" && call.Type == typeid(MissionInfoModel);
    // Close has no once-only guard: two presses give two Hide calls for this model type.
    EXPECT_EQ(hides, 2);
}

}  // namespace
}  // namespace UI::Screens::MissionInfo
