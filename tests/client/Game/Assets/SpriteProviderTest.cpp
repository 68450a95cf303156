/*
 * Checks which sprite name is asked for per kind of entity. SpriteProvider turns an id, level,
 * enumeration value, condition or researcher into a name and passes it to the resources manager,
 * here a recorder that echoes it. That lets one table compare both the result and the request. The
 * last test covers IconsManager, a static front that forwards to an installed provider and answers
 * with nothing before one is installed or after Clear.
 */
#include "Game/Assets/SpriteProvider.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Assets/IconsManager.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "rx/ReactiveProperty.h"

namespace Game::Assets {
namespace {

using Balance::ConditionType;
using Balance::ResearcherModeType;
using TypedEntities::ItemId;
namespace R = GameLogic::Modules::Researchers;

// Answers every name with itself and notes what was asked.
class NameRecorder final : public IGameResourcesManager {
public:
    // Echoing the name means a lookup can't fail here, so an empty result must come from the code
    // that asks. The list is mutable because this method is const.
    std::optional<std::string> GetSprite(std::string_view name) const override {
        Asked.emplace_back(name);
        return std::string(name);
    }
    std::optional<std::string> GetPrefab(std::string_view) const override { return std::nullopt; }
    void Release() override {}
    mutable std::vector<std::string> Asked;
};

// Has no industries and throws when asked for one, so a lookup in these tests that needed an
// industry would fail loudly.
class NoIndustries final : public GameLogic::Modules::Industries::IIndustryModule {
public:
    const std::vector<ItemId>& Industries() const override { return _none; }
    GameLogic::Modules::Industries::IIndustry& GetIndustry(const ItemId&) const override {
        throw Platform::KeyNotFoundError("No industry");
    }
    GameLogic::Modules::Industries::IIndustry& GetRandomUnlockedIndustry() const override {
        throw Platform::IndexOutOfRangeError("none");
    }

private:
    std::vector<ItemId> _none;
};

// A researcher reduced to what the target icon depends on: its mode type and its targets. The rest
// returns fixed values that exist to satisfy the interface.
class Researcher final : public R::IResearcher {
public:
    Researcher(ResearcherModeType type, std::vector<ItemId> targets) : _type(type), _targets(std::move(targets)) {}
    const ItemId& Id() const override { return _id; }
    const std::vector<ItemId>& Targets() const override { return _targets; }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& Level() const override { return _level; }
    // Locked and upgradable share one flag, and the two amounts further down share one property.
    // That is enough while no test changes them; a test that does would need separate fields.
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsLocked() const override { return _flag; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanUpgrade() const override { return _flag; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& Amount() const override { return _amount; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& ToNextLevel() const override { return _amount; }
    const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& UpgradeCost() const override { return _cost; }
    ResearcherModeType ModType() const override { return _type; }
    const Platform::Rx::IReadOnlyReactiveProperty<R::ResearcherBuff>& Buff() const override { return _buff; }
    Balance::Rarity Rarity() const override { return Balance::Rarity::CommonCard; }
    // The same list as Targets, so a test can't tell from the result which of the two was read.
    const std::vector<ItemId>& ModItems() const override { return _targets; }
    bool Upgrade() override { return false; }
    R::ResearcherBuff GetBuffForLevel(TypedEntities::Level) const override { return {}; }

private:
    ResearcherModeType _type;
    std::vector<ItemId> _targets;
    ItemId _id{"rs0001"};
    // The accessors return references, so these values have to live in fields as long as the
    // researcher does.
    Platform::Rx::ReactiveProperty<TypedEntities::Level> _level{TypedEntities::Level(1)};
    Platform::Rx::ReactiveProperty<bool> _flag{false};
    Platform::Rx::ReactiveProperty<BigDouble> _amount{BigDouble()};
    Platform::Rx::ReactiveProperty<Balance::ItemQuantity> _cost{Balance::ItemQuantity()};
    Platform::Rx::ReactiveProperty<R::ResearcherBuff> _buff{R::ResearcherBuff()};
};

class SpriteProviderTest : public testing::Test {
protected:
    // The provider gets its collaborators through Inject and not its constructor, so this has to
    // come before the first lookup.
    SpriteProviderTest() { provider->Inject(std::make_shared<NoIndustries>(), recorder); }
    // IconsManager's provider is static. Clearing it after each test keeps the front's own test,
    // which expects to start without one, independent of the order.
    ~SpriteProviderTest() override { IconsManager::Clear(); }

    std::shared_ptr<NameRecorder> recorder = std::make_shared<NameRecorder>();
    std::shared_ptr<SpriteProvider> provider = std::make_shared<SpriteProvider>();
};

TEST_F(SpriteProviderTest, EachEntityAsksForItsSpriteName) {
    // A const reference, so the table also proves that the lookups can be called on a const
    // provider.
    const SpriteProvider& p = *provider;
    // The researchers differ where the rules do. One target gives that target and two give "any",
    // but the manager type takes the first of its two, "market". The offline boost gives "any" in
    // spite of its single target, and the gacha type, with no target at all, gives "chest-common".
    const Researcher one(ResearcherModeType::GeneratorCritChance, {ItemId("field")});
    const Researcher two(ResearcherModeType::TradePayoutMultiplier, {ItemId("field"), ItemId("market")});
    const Researcher manager(ResearcherModeType::GenManagerAndSpeedMult, {ItemId("market"), ItemId("field")});
    const Researcher gacha(ResearcherModeType::GachaSciencePayoutMultiplier, {});
    const Researcher offline(ResearcherModeType::PrimaryCurrencyOfflineBoost, {ItemId("field")});
    struct Case {
        // A function and not a finished result, so that the lookup runs inside the loop, after the
        // recorder has been emptied.
        std::function<ISpriteProvider::Sprite()> Lookup;
        std::string Name;
    };
    // Item names come out in lower case, "Crowns" as "crowns", while enumeration names keep
    // theirs, as "SoftCurrency". Ranks and chests get a prefix or an ending: level 3 is "crown_3".
    // Some mode types have a fixed icon whatever the item, GachaResourcePayoutMultiplier uses the
    // item itself, and GeneratorCritChance falls to its own name.
    const std::vector<Case> cases = {
        {[&] { return p.GetItemIcon(ItemId("Crowns")); }, "crowns"},
        {[&] { return p.GetIcon(TypedEntities::StoreItemId("weekend_glass")); }, "weekend_glass"},
        {[&] { return p.GetIcon(TypedEntities::AdPlacement("boost")); }, "btn_icon_video"},
        {[&] { return p.GetRankIcon(TypedEntities::Level(3)); }, "crown_3"},
        {[&] { return p.GetRankAvatar(TypedEntities::Level(12)); }, "king_12"},
        {[&] { return p.GetChestIcon(ItemId("oak_chest")); }, "oak_chest_closed"},
        {[&] { return p.GetChestUp(ItemId("oak_chest")); }, "oak_chest_top"},
        {[&] { return p.GetChestDown(ItemId("oak_chest")); }, "oak_chest_bottom"},
        {[&] { return p.GetWorldBanner(TypedEntities::WorldId::Main()); }, "banner_main"},
        {[&] { return p.GetCaravanRewardIcon(Balance::AirDrop::CaravanRewardType::SoftCurrency); }, "SoftCurrency"},
        {[&] { return p.GetRarityIcon(Balance::Rarity::RareCard); }, "RareCard"},
        {[&] { return p.GetRarityIcon(std::nullopt); }, "icon-cards"},
        {[&] { return p.GetModIcon(ResearcherModeType::TradePayoutMultiplier, ItemId("x")); }, "primarycurrency"},
        {[&] { return p.GetModIcon(ResearcherModeType::PrimaryCurrencyOfflineBoost, ItemId("x")); }, "primarycurrency"},
        {[&] { return p.GetModIcon(ResearcherModeType::GachaCardsPayoutMultiplier, ItemId("x")); }, "icon-cards"},
        {[&] { return p.GetModIcon(ResearcherModeType::GachaSciencePayoutMultiplier, ItemId("x")); }, "softcurrency"},
        {[&] { return p.GetModIcon(ResearcherModeType::GachaResourcePayoutMultiplier, ItemId("Stone")); }, "stone"},
        {[&] { return p.GetModIcon(ResearcherModeType::GeneratorCritChance, ItemId("x")); }, "GeneratorCritChance"},
        {[&] { return p.GetConditionIcon({ConditionType::IndustryUnlocked, std::nullopt, "Farmland"}); }, "farmlandresource"},
        {[&] { return p.GetConditionIcon({ConditionType::TradesSinceSubscription, std::nullopt, "Grain"}); }, "grain"},
        {[&] { return p.GetConditionIcon({ConditionType::ResearcherCardsEarnedSinceSubscription, std::nullopt, "x"}); }, "icon-cards"},
        {[&] { return p.GetResearcherTargetIcon(one); }, "field"},
        {[&] { return p.GetResearcherTargetIcon(two); }, "any"},
        {[&] { return p.GetResearcherTargetIcon(manager); }, "market"},
        {[&] { return p.GetResearcherTargetIcon(gacha); }, "chest-common"},
        {[&] { return p.GetResearcherTargetIcon(offline); }, "any"},
        {[&] { return p.GetSprite("king"); }, "king"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, because the comparison below is with the whole list.
        recorder->Asked.clear();
        EXPECT_EQ(c.Lookup(), c.Name);
        // Exactly one request with the final name: a trial lookup of another name first would fail
        // here, even if the result were right.
        EXPECT_EQ(recorder->Asked, std::vector<std::string>{c.Name});
    }
}

TEST_F(SpriteProviderTest, ARankConditionHasNoIconAndAsksNothing) {
    Platform::ScopedEngineLogCapture log;
    EXPECT_EQ(provider->GetConditionIcon({ConditionType::RankReached, std::nullopt, "main"}), std::nullopt);
    // The empty result is decided before the resources are asked; a request for an unknown name
    // would have put a line in the log.
    EXPECT_TRUE(recorder->Asked.empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(IconsManagerTest, ForwardsToTheInstalledProviderAndAnyStandsForNoTarget) {
    auto recorder = std::make_shared<NameRecorder>();
    auto provider = std::make_shared<SpriteProvider>();
    provider->Inject(std::make_shared<NoIndustries>(), recorder);
    // Depends on no provider being left from an earlier test. This test has no fixture, so it also
    // calls Clear itself at the end.
    EXPECT_EQ(IconsManager::GetIcon(ItemId("crowns")), std::nullopt);  // no provider yet

    int inits = 0;
    // Subscribed before the installation, so that the one notification it sends is counted.
    auto subscription = IconsManager::Init().Subscribe([&] { ++inits; });
    IconsManager::InitWithProvider(provider);
    EXPECT_EQ(inits, 1);
    // The optional is spelled out to choose the overload that takes a target id and not a
    // researcher. An empty one gives "any", and a filled one gives the item's own icon.
    EXPECT_EQ(IconsManager::GetResearcherTargetIcon(std::optional<ItemId>()), "any");
    EXPECT_EQ(IconsManager::GetResearcherTargetIcon(std::optional<ItemId>(ItemId("field"))), "field");
    EXPECT_EQ(IconsManager::GetIcon(Balance::AirDrop::CaravanRewardType::HardCurrency), "HardCurrency");
    EXPECT_EQ(IconsManager::GetWorldBanner(TypedEntities::WorldId("orchard_fair")), "banner_orchard_fair");
    IconsManager::Clear();
    // The recorder would answer "king" with itself, so an empty result shows that the provider is
    // no longer reached.
    EXPECT_EQ(IconsManager::GetSprite("king"), std::nullopt);
}

}  // namespace
}  // namespace Game::Assets
