/*
 * Lets a view of the production screen be tested alone, with no model or game modules behind it.
 * ScreenParts loads the template and finds the parts by path; a test binds a part to one of the
 * fakes, sets the fake's public properties and looks at the nodes, or taps and reads a counter.
 * The fakes hold plain values and work nothing out: related values change just when the test sets
 * them. A fake has to outlive the view bound to it, because its getters return references to its
 * own members.
 */
#pragma once

// What the production screen's view tests share: the screen's template loaded by a plain
// ScreenTestWorld (shown, not bound), its parts reached by path, and panel data whose values the
// tests set.

#include <memory>
#include <optional>
#include <string>

#include "UI/Models/ProductionScreen/MissionItemData.h"
#include "UI/Screens/ProductionScreen/IndustryTabData.h"
#include "UI/Screens/ProductionScreen/PriceTooltipContent.h"
#include "UI/Screens/ProductionScreen/ProductionScreen.h"
#include "UI/Screens/ProductionScreen/ProductionScreenTemplates.h"
#include "UI/Screens/ProductionScreen/RankProgressData.h"
#include "UI/Screens/ProductionScreen/UpperPanelData.h"
#include "rx/ReactiveProperty.h"
#include "support/ScreenTestWorld.h"

namespace ProductionScreenTests {

template <typename T>
using Property = Platform::Rx::ReactiveProperty<T>;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;

// The "ProductionScreen" template as the UI root loads it, shown.
struct ScreenParts {
    static constexpr const char* Root = "UIRoot/Screens/ProductionScreen/";

    // Registers the same two template sets as the full fixture, but on the plain world, so nothing
    // binds the screen by itself.
    explicit ScreenParts(Support::ScreenTestWorld::Locales texts = {})
        : world(Support::ScreenTestWorld::Kind::Plain, texts, [](Platform::Ui::TemplateRegistry& registry) {
              UI::Screens::ProductionScreen::ProductionScreenTemplates::Register(registry);
              UI::Screens::ProductionScreen::PriceTooltipContent::Register(registry);
          }) {
        // There is no screen manager here to show the screen, so it is switched on by hand, and
        // one frame passes before a test reads it.
        Node("").Owner().SetActive(true);
        world.ui.Frame();
    }
    Platform::Ui::RectTransform& Node(const std::string& path) {
        // An empty path means the screen itself. It needs its own spelling because Root ends in a
        // slash, which would leave an empty last part.
        return world.ui.Get(path.empty() ? std::string("UIRoot/Screens/ProductionScreen") : Root + path);
    }
    bool Active(const std::string& path) { return Node(path).Owner().ActiveInHierarchy(); }
    std::string TextOf(const std::string& path) { return world.ui.TextOf(Node(path)); }
    template <typename T>
    T& View(const std::string& path) {
        // The node must carry a T: the result is dereferenced without a check, so a wrong path or
        // type breaks here and not in an assertion.
        return *Node(path).Owner().template GetComponent<T>();
    }
    // Runs a frame after the tap, so the caller can read its effect straight away.
    void Tap(const std::string& path) {
        world.ui.Tap(Node(path));
        world.ui.Frame();
    }

    Support::ScreenTestWorld world;
};

// ShowAds counts calls without looking at `enabled` or `canAdd`, so a test sees exactly which taps
// the view lets through.
class FakeAds final : public UI::Screens::ProductionScreen::IAdsData {
public:
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsEnabled() const override { return enabled; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsCanAdd() const override { return canAdd; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& TimeLeft() const override { return left; }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const override { return progress; }
    void ShowAds() override { ++shown; }

    Property<bool> enabled{true};
    Property<bool> canAdd{true};
    Property<std::optional<TypedEntities::TimeStamp>> left;
    Property<float> progress{0.0f};
    int shown = 0;
};

class FakeUpperPanel final : public UI::Screens::ProductionScreen::IUpperPanelData {
public:
    // The multiplier comes from the caller and is kept as a pointer, so it has to outlive the
    // panel; the ads data is a member. In the initialiser, the name inside the brackets is the
    // parameter and the one outside is the member.
    explicit FakeUpperPanel(UI::Screens::ProductionScreen::IMultiplierData& multiplier) : multiplier(&multiplier) {}
    UI::Screens::ProductionScreen::IMultiplierData& Multiplier() override { return *multiplier; }
    UI::Screens::ProductionScreen::IAdsData& Ads() override { return ads; }

    UI::Screens::ProductionScreen::IMultiplierData* multiplier;
    FakeAds ads;
};

class FakeTab final : public UI::Screens::ProductionScreen::IIndustryTabData {
public:
    const TypedEntities::ItemId& Id() const override { return id; }
    const TypedEntities::ItemId& ResourceId() const override { return resource; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsVisible() const override { return visible; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return unlocked; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& Selected() const override { return selected; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& ResourceAmount() const override { return amount; }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& Notification() const override { return notification; }
    const std::optional<TypedEntities::ItemId>& UnlockItem() const override { return unlockItem; }
    const BigDouble& UnlockPrice() const override { return price; }
    // Counts the tap and leaves `selected` as it is; a test that wants the tab drawn as selected
    // has to set that itself.
    void Select() override { ++selects; }

    // The starting values describe an open farmland tab that is visible, not selected and has
    // nothing waiting. For a locked tab a test sets `unlocked`, `unlockItem` and `price`, which do
    // not follow one another.
    TypedEntities::ItemId id{"farmland"};
    TypedEntities::ItemId resource{"wheat"};
    Property<bool> visible{true};
    Property<bool> unlocked{true};
    Property<bool> selected{false};
    Property<BigDouble> amount{BigDouble(1500.0)};
    Property<int> notification{0};
    std::optional<TypedEntities::ItemId> unlockItem;
    BigDouble price{0.0};
    int selects = 0;
};

class FakeMissionRow final : public UI::Models::ProductionScreen::IMissionItemData {
public:
    explicit FakeMissionRow(const char* id) : id(id) {}
    const TypedEntities::MissionId& Id() const override { return id; }
    const Platform::Rx::IReadOnlyReactiveProperty<MissionStatus>& Status() const override { return status; }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const override { return progress; }
    const std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::ICondition>& Condition() const override { return condition; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& Completed() const override { return completed; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Description() const override { return description; }
    const BigDouble& TargetAmount() const override { return target; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& CurrentAmount() const override { return current; }
    const std::optional<std::string>& TargetIcon() const override { return icon; }
    const std::optional<std::string>& ChestIcon() const override { return chest; }
    void ClickMission() override { ++clicks; }
    // Does nothing, so a test can still read the row's values and clicks after a view or list has
    // disposed of it.
    void Dispose() override {}

    TypedEntities::MissionId id;
    Property<MissionStatus> status{MissionStatus::Started};
    // Does not match the amounts below, where 2 of 10 would be 0.2, so a view that computes its
    // bar from the amounts can be told from one that reads Progress.
    Property<float> progress{0.25f};
    // Null unless a test sets it, so whatever reads Condition() from this row must cope with an
    // empty pointer.
    std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::ICondition> condition;
    Property<bool> completed{false};
    Property<std::string> description{"Own 10 wheat"};
    BigDouble target{10.0};
    Property<BigDouble> current{BigDouble(2.0)};
    // The icons are optional and filled in here; a test resets them to cover a row without one.
    std::optional<std::string> icon{"item:wheat"};
    std::optional<std::string> chest{"chest"};
    int clicks = 0;
};

class FakeRank final : public UI::Screens::ProductionScreen::IRankProgressData {
public:
    // The parameter hides the member of the same name, and the initialiser copies the one into the
    // other. Pass true for the event form of the panel.
    explicit FakeRank(bool isEvent = false) : isEvent(isEvent) {}
    bool IsEvent() const override { return isEvent; }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& MissionsToCollect() const override { return toCollect; }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& CompletedMissions() const override { return completed; }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& TargetMissions() const override { return target; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& RankComplete() const override { return complete; }
    void RankUp() override { ++rankUps; }

    bool isEvent;
    Property<int> toCollect{0};
    Property<int> completed{0};
    Property<int> target{5};
    // Not derived from the counts: with `completed` set to 5 and `target` at 5 this still reads
    // false until a test sets it, so a view can be checked for following the flag and not
    // comparing the numbers.
    Property<bool> complete{false};
    // RankUp adds to this even when `complete` is false, so a tap that the view should have held
    // back is visible to the test.
    int rankUps = 0;
};

}  // namespace ProductionScreenTests
