/*
 * Drives a GeneratorView with hand-set row data and checks what it shows and which calls it makes.
 * The fakes expose their reactive properties as public members, so a test changes a value and
 * reads the scene straight after, or advances frames where a timer or a repeat is involved. Taps
 * and presses travel the other way, from the scene through the view into the fakes, which record
 * them. RowFixture ties the two together by instantiating the view's template on a canvas, binding
 * it to a FakeRow and running one frame. Calling Init again on a bound view is tested as well,
 * because rows are reused.
 */
#include "UI/Screens/ProductionScreen/GeneratorView.h"

#include <gtest/gtest.h>

#include <vector>

#include "UI/Effects/NumbersEffect.h"
#include "UI/Effects/ShieldEffect.h"
#include "UI/Effects/EffectTemplates.h"
#include "UI/Screens/ProductionScreen/PriceTooltipContent.h"
#include "UI/Screens/ProductionScreen/ProductionScreenTemplates.h"
#include "UI/Text/Formatter.h"
#include "engine/GameObject.h"
#include "ui/ParticleEmitter.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::ProductionScreen {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Balance::ItemQuantity;
using Platform::Ui::RectTransform;
using TypedEntities::ItemId;
using TypedEntities::TimeStamp;
template <typename T>
using Property = Platform::Rx::ReactiveProperty<T>;

// Row data whose values the test sets; the price tooltip lists farm2's cost.
class FakeProgress final : public IGenerationProgressData {
public:
    explicit FakeProgress(GeneratorPriceTooltipData tooltip) : tooltip(std::move(tooltip)) {}
    const ItemId& SelfId() const override { return id; }
    const ItemId& GeneratedResource() const override { return produced; }
    AmountChangedEvent& AmountChanged() override { return changed; }
    const ReadOnly<TimeStamp>& ProducingTime() const override { return producingTime; }
    const ReadOnly<TimeStamp>& LeftTime() const override { return leftTime; }
    const ReadOnly<bool>& IsProduction() const override { return isProduction; }
    const ReadOnly<double>& Progress() const override { return progress; }
    const ReadOnly<BigDouble>& MaxAmount() const override { return maxAmount; }
    const ReadOnly<ItemQuantity>& ProduceAmount() const override { return produceAmount; }
    const ReadOnly<ItemQuantity>& ProductionPerSecond() const override { return perSecond; }
    const ReadOnly<bool>& CanPurchase() const override { return canPurchase; }
    const ReadOnly<bool>& IsFast() const override { return isFast; }
    const GeneratorPriceTooltipData& PriceTooltip() const override { return tooltip; }
    // Records the count that was on offer at the moment of the call, so the size of the list is
    // the number of purchases the view asked for.
    void Purchase() override { purchases.push_back(maxAmount.Value()); }
    // Does nothing, so the tooltip data held here is not released by it; the fixture's destructor
    // does that.
    void Dispose() override {}

    ItemId id{"farm2"};
    ItemId produced{"farm1"};
    // Raised directly by the tests with an amount, a crit flag and a production flag, in place of
    // a message from the game.
    AmountChangedEvent changed;
    Property<TimeStamp> producingTime{TimeStamp(2.0)};
    Property<TimeStamp> leftTime{TimeStamp(1.0)};
    Property<bool> isProduction{false};
    Property<double> progress{0.0};
    Property<BigDouble> maxAmount{BigDouble(12.0)};
    Property<ItemQuantity> produceAmount{ItemQuantity(ItemId("farm1"), BigDouble(3.0))};
    Property<ItemQuantity> perSecond{ItemQuantity(ItemId("farm1"), BigDouble(40.0))};
    Property<bool> canPurchase{true};
    Property<bool> isFast{false};
    GeneratorPriceTooltipData tooltip;
    std::vector<BigDouble> purchases;
};

// Control block data that counts the calls made by the view. StartProduce changes no property, so
// a hidden produce button after a tap is the view's own doing and not a reaction to the state.
class FakeControl final : public IGeneratorControlBlockData {
public:
    const ItemId& ProducerId() const override { return id; }
    const ItemId& SoftItem() const override { return soft; }
    const ReadOnly<ControlState>& State() const override { return state; }
    const ReadOnly<TimeStamp>& ProductionTime() const override { return productionTime; }
    const ReadOnly<float>& ScienceProgress() const override { return science; }
    const ReadOnly<BigDouble>& ResourceAmount() const override { return owned; }
    const ReadOnly<std::optional<BigDouble>>& ScienceToCollect() const override { return toCollect; }
    void StartProduce() override { ++produced; }
    void CollectScience() override { ++collected; }
    void Dispose() override {}

    ItemId id{"farm2"};
    ItemId soft{"cash"};
    Property<ControlState> state{ControlState::Normal};
    Property<TimeStamp> productionTime{TimeStamp(2.0)};
    Property<float> science{0.5f};
    Property<BigDouble> owned{BigDouble(7.0)};
    Property<std::optional<BigDouble>> toCollect;
    int produced = 0;
    int collected = 0;
};

// Starts unlocked, so the tests begin with the Unlocked part of the view on screen, where the
// paths in RowFixture lead.
class FakeLocked final : public IGeneratorLockedData {
public:
    const ItemId& SelfResource() const override { return id; }
    const std::optional<ItemId>& RequiredResource() const override { return required; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return unlocked; }
    const BigDouble& RequireAmount() const override { return amount; }

    ItemId id{"farm2"};
    std::optional<ItemId> required{ItemId("farm1")};
    Property<bool> unlocked{true};
    BigDouble amount{25.0};
};

class FakeRow final : public IGeneratorData {
public:
    explicit FakeRow(GeneratorPriceTooltipData tooltip) : progressData(std::move(tooltip)) {}
    const ItemId& Id() const override { return id; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsVisible() const override { return visible; }
    const IGeneratorLockedData& LockedData() const override { return locked; }
    IGenerationProgressData& ProgressData() override { return progressData; }
    // This row has no card data, so the view is bound with a null pointer here.
    IGeneratorCardData* CardData() override { return nullptr; }
    IGeneratorControlBlockData& ControlBlockData() override { return control; }
    void Dispose() override {}

    ItemId id{"farm2"};
    Property<bool> visible{true};
    FakeLocked locked;
    FakeProgress progressData;
    FakeControl control;
};

// Owns the world, the fake row and the view under test. The world is declared first because the
// row's initializer asks it for farm2 and the resources. The view pointer does not own anything;
// the object belongs to the scene.
struct RowFixture {
    RowFixture()
        : world(Support::ScreenTestWorld::Kind::Production,
                {{"industry.purchase", "Buy {amount} {id_item}"}, {"trade.persec", "{amount}/s"}, {"item.farm2.name", "Field"}},
                [](Platform::Ui::TemplateRegistry& registry) {
                    ProductionScreenTemplates::Register(registry);
                    PriceTooltipContent::Register(registry);
                }),
          row(GeneratorPriceTooltipData(world.Generator("farm2"), world.Resources())) {
        // The templates were registered while the world was built, so the view can be instantiated
        // by name. Init binds the row before the first frame runs, so that frame already sees the
        // row's values.
        auto& canvas = world.ui.CreateCanvas();
        view = &world.registry.Instantiate<GeneratorView>(GeneratorView::TemplateName, &canvas);
        view->Init(row);
        world.ui.Frame();
    }
    // A destructor body runs before the members are destroyed, so the tooltip data is released
    // while the world it was built from still exists.
    ~RowFixture() { row.progressData.tooltip.Dispose(); }

    static constexpr const char* Buy = "Canvas/GeneratorView/Unlocked/Production/Buy";
    static constexpr const char* Tooltip = "Canvas/GeneratorView/Unlocked/Production/Tooltip";
    static constexpr const char* Produce = "Canvas/GeneratorView/Unlocked/Control/Produce";
    bool Active(const char* path) { return world.ui.IsActive(path); }

    Support::ScreenTestWorld world;
    FakeRow row;
    GeneratorView* view = nullptr;
};

// Collects the components of type T on the direct children of a node, without going deeper.
// Inactive children are left out, so an effect that has ended and been switched off does not count
// as a new one.
template <typename T>
std::vector<T*> ActiveUnder(const RectTransform& node) {
    std::vector<T*> found;
    for (const auto* child : node.Children())
        if (auto* item = child->Owner().GetComponent<T>(); item && child->Owner().ActiveInHierarchy()) found.push_back(item);
    return found;
}

// A frame advances the clock by 0.1 s, so two frames make up one repeat interval of 0.2 s. The
// press buys at once and the first repeat buys again, which gives two purchases.
TEST(GeneratorViewTest, HoldingBuyBuysAtThePressAndEveryFifthOfASecondThenShowsThePriceOnce) {
    RowFixture f;
    f.world.ui.Press(RowFixture::Buy);
    EXPECT_EQ(f.row.progressData.purchases.size(), 1u);
    f.world.ui.Frames(2);
    EXPECT_EQ(f.row.progressData.purchases.size(), 2u);
    // Turning the flag off does not show the tooltip by itself. The next repeat, two frames later,
    // finds that it cannot buy and shows the price instead, so the purchase count stays at 2.
    f.row.progressData.canPurchase.Set(false);
    EXPECT_FALSE(f.Active(RowFixture::Tooltip));
    f.world.ui.Frames(2);
    EXPECT_EQ(f.row.progressData.purchases.size(), 2u);
    EXPECT_TRUE(f.Active(RowFixture::Tooltip)) << "the first repeat after it turned false shows the price";
    f.world.ui.Release();
    // The label fills the purchase text with the count of 12 and farm2's name, both supplied by
    // the fixture.
    EXPECT_EQ(f.world.ui.TextOf("Canvas/GeneratorView/Unlocked/Production/Buy/Label"), "Buy 12 Field");

    // A second tap while the tooltip is shown changes nothing: still one content, nothing bought.
    auto& content = f.world.ui.Get("Canvas/GeneratorView/Unlocked/Production/Tooltip/Content");
    // Taken before the second tap, so that a tooltip filled twice would show up as a larger number
    // of children.
    const auto contents = content.Children().size();
    f.world.ui.Tap(RowFixture::Buy);
    EXPECT_EQ(content.Children().size(), contents);
    EXPECT_EQ(f.row.progressData.purchases.size(), 2u);
    // The tooltip's rows are farm2's two cost items, and its frame takes their size.
    EXPECT_EQ(f.world.ui.Get(content, "PriceTooltip/Price1").Owner().ActiveSelf(), true);
    // Both heights are read from the scene and compared with each other, so the check holds
    // whatever height a row has.
    EXPECT_EQ(content.SizeDelta().Y, f.world.ui.Get(content, "PriceTooltip").SizeDelta().Y);
}

// Three displays share the place of the cycle: the timer while idle, the time left while
// producing, and neither once the generator is fast.
TEST(GeneratorViewTest, AFastGeneratorShowsItsPerSecondPayoutAndNoTimer) {
    RowFixture f;
    const char* count = "Canvas/GeneratorView/Unlocked/Production/Count";
    const char* timer = "Canvas/GeneratorView/Unlocked/Production/Cycle/Timer";
    const char* left = "Canvas/GeneratorView/Unlocked/Production/Cycle/TimeLeft";
    // The expected text comes from the same Formatter, so the test checks which value is shown and
    // not how numbers are written.
    EXPECT_EQ(f.world.ui.TextOf(count), UI::Text::Formatter::Format(f.row.progressData.produceAmount.Value()));
    EXPECT_TRUE(f.Active(timer));
    EXPECT_FALSE(f.Active(left));
    f.row.progressData.isProduction.Set(true);
    EXPECT_FALSE(f.Active(timer));
    EXPECT_TRUE(f.Active(left));
    // Production is still switched on here, so being fast takes priority over it and hides the
    // time left as well.
    f.row.progressData.isFast.Set(true);
    EXPECT_EQ(f.world.ui.TextOf(count), UI::Text::Formatter::Format(f.row.progressData.perSecond.Value()) + "/s");
    EXPECT_FALSE(f.Active(timer));
    EXPECT_FALSE(f.Active(left));
    // The payout must also follow later changes. A view that read the value just once, when the
    // generator became fast, would keep showing 40.
    f.row.progressData.perSecond.Set(ItemQuantity(ItemId("farm1"), BigDouble(90.0)));
    EXPECT_EQ(f.world.ui.TextOf(count), UI::Text::Formatter::Format(f.row.progressData.perSecond.Value()) + "/s");
}

// Each change raises one number, while the shield depends on its kind. The two are looked up under
// different nodes, ShieldEffects and EffectAnchor.
TEST(GeneratorViewTest, EveryCountChangePlaysItsShieldAndItsNumber) {
    RowFixture f;
    auto& shields = f.world.ui.Get("Canvas/GeneratorView/Unlocked/Production/ShieldEffects");
    auto& anchor = f.world.ui.Get("Canvas/GeneratorView/Unlocked/Production/EffectAnchor");
    using Style = Effects::EffectStyle;
    struct Case {
        const char* what;
        double amount;
        bool crit;
        bool production;
        std::optional<Platform::Ui::Color> shield;
        Platform::Ui::Color number;
    };
    // An ordinary payout plays no shield, which the empty optional stands for. The crit flag
    // outweighs the production flag, so a crit payout does get one. Without either flag the sign
    // picks the colour: 2 takes AddColor and -2 takes RemoveColor.
    const Case cases[] = {{"a production payout", 5, false, true, std::nullopt, Style::AddColor},
                          {"a crit", 15, true, true, Style::CritColor, Style::CritColor},
                          {"a purchase", 2, false, false, Style::AddColor, Style::AddColor},
                          {"spent as a cost", -2, false, false, Style::RemoveColor, Style::RemoveColor}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        f.row.progressData.changed.Raise(BigDouble(c.amount), c.crit, c.production);
        auto bursts = ActiveUnder<Effects::ShieldEffect>(shields);
        // An ASSERT and not an EXPECT, since the next lines index the first burst and must not run
        // on an empty list.
        ASSERT_EQ(bursts.size(), c.shield ? 1u : 0u);
        if (c.shield) {
            EXPECT_EQ(bursts[0]->Owner().GetComponent<Platform::Ui::ParticleEmitter>()->Settings().StartColor, *c.shield);
        }
        auto numbers = ActiveUnder<Effects::NumbersEffect>(anchor);
        ASSERT_EQ(numbers.size(), 1u);
        EXPECT_EQ(numbers[0]->Label()->Color(), c.number);
        // 15 frames are 1.5 s. Without this wait the effects of one case would still be active and
        // be counted in the next.
        f.world.ui.Frames(15);  // every effect has ended
    }

    // Bound again (the industry switched and back): one change, one number.
    f.view->Init(f.row);
    // Together with the fixture's call this is the third Init on the same row. If Init left the
    // old subscriptions in place, one change would play three numbers and one tap on Buy would
    // purchase three times.
    f.view->Init(f.row);
    f.row.progressData.changed.Raise(BigDouble(1.0), false, true);
    EXPECT_EQ(ActiveUnder<Effects::NumbersEffect>(anchor).size(), 1u);
    f.world.ui.Tap(RowFixture::Buy);
    EXPECT_EQ(f.row.progressData.purchases.size(), 1u);
}

// The button comes back by a timer and not by a state change, since the fake's state stays Normal
// throughout. Its length is checked from both sides, just before and just after the 2 s set in the
// fakes.
TEST(GeneratorViewTest, AProduceTapHidesTheButtonForTheBaseCycleTimeAndARebindShowsItAgain) {
    RowFixture f;
    f.world.ui.Tap(RowFixture::Produce);
    EXPECT_EQ(f.row.control.produced, 1);
    EXPECT_FALSE(f.Active(RowFixture::Produce));
    f.world.ui.Frames(18);  // 1.8 s of the 2 s
    EXPECT_FALSE(f.Active(RowFixture::Produce));
    // 18 + 3 frames make 2.1 s, just past the 2 s cycle.
    f.world.ui.Frames(3);
    EXPECT_TRUE(f.Active(RowFixture::Produce));

    // Starts a second timer, so that the Init below meets one that is still running.
    f.world.ui.Tap(RowFixture::Produce);
    EXPECT_FALSE(f.Active(RowFixture::Produce));
    f.view->Init(f.row);  // a pooled row bound again mid-timer
    EXPECT_TRUE(f.Active(RowFixture::Produce));
    // 2.5 s is longer than the timer that was cut short, so a leftover callback would have fired
    // by now. The button must still be there.
    f.world.ui.Frames(25);
    EXPECT_TRUE(f.Active(RowFixture::Produce));

    // The row follows the generator's visibility and lock.
    f.row.locked.unlocked.Set(false);
    EXPECT_TRUE(f.Active("Canvas/GeneratorView/Locked"));
    EXPECT_FALSE(f.Active("Canvas/GeneratorView/Unlocked"));
    // Visibility ranks above the lock: the whole view goes, including the Locked part that was on
    // show a moment ago.
    f.row.visible.Set(false);
    EXPECT_FALSE(f.Active("Canvas/GeneratorView"));
}

}  // namespace
}  // namespace UI::Screens::ProductionScreen
