/*
 * Opens chests with a seeded random generator and checks what they contain, which events they
 * raise and where rewards are credited. For rule chests, Replay repeats the draws on a clone of
 * the generator taken just before the opening, so both sides see the same sequence and must agree
 * on content and on final generator state. The remaining tests look at edges: locked and excluded
 * cards, empty gold ranges, a disabled callback, a null chest, and a raw reward split into groups.
 * The fixture's rule is adjusted before Load builds the state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "Logic/Game/GameState.h"
#include "Logic/Game/Industries/GoldStorage.h"
#include "Logic/Game/WorldState.h"
#include "Logic/Utilities/Rand.h"
#include "support/LegacyWorld.h"

namespace {

using Logic::Game::ItemAmountPtr;
using Logic::Models::Game::Items::Item;
using Logic::Utilities::Rand;
using Entries = std::vector<std::pair<const Item*, double>>;

// Reduces the content to item address and plain number, keeping its order, so that whole chests
// can be compared with ==.
Entries Flat(const std::vector<ItemAmountPtr>& content) {
    Entries entries;
    for (const auto& entry : content) entries.emplace_back(entry->Item, entry->Amount->Value().ToDouble());
    return entries;
}

// The draws of a rule chest by hand, in their documented order: science, gold, then supreme,
// rare and epic cards (two draws each), then the common splits. Every rarity of the shared world
// is the one rarity, so one candidate list serves them all.
struct Replay {
    // A clone of the state's generator: drawing from it leaves the real one where it was.
    std::shared_ptr<Rand> Rng;
    std::vector<const Item*> Candidates;
    Entries Content;

    // Takes one draw even when min equals max, as for fixed gold. A result that rounds to zero
    // gives no entry: from 0 to 40, a draw of 0.01 makes 0.4 and adds nothing.
    void Roll(const Item* item, double min, double max) {
        const double value = std::round(min + (max - min) * Rng->NextDouble());
        if (value > 0) Content.emplace_back(item, value);
    }
    // Both draws are made before any early return, so an amount of 0 still moves the generator by
    // two. Leaving them out for empty rarities would shift the draws that follow.
    int Cards(double amount) {
        const double chance = Rng->NextDouble();
        const int pick = Rng->Next();
        int n = static_cast<int>(amount);
        // The fraction is the chance of one more card: for 1.5, a draw of 0.3 gives two cards and
        // a draw of 0.7 gives one.
        if (amount - n > 0 && chance < amount - n) ++n;
        if (n <= 0 || Candidates.empty()) return 0;
        const Item* card = Candidates[static_cast<std::size_t>(pick) % Candidates.size()];
        double total = n;
        // A card listed before is taken out and appended again with the sum, so it moves to the
        // end: 3 cards and then 4 more become one last entry of 7. The method still returns 4,
        // because the caller subtracts just the newly added cards from what remains.
        auto earlier = std::find_if(Content.begin(), Content.end(), [card](const auto& entry) { return entry.first == card; });
        if (earlier != Content.end()) {
            total += earlier->second;
            Content.erase(earlier);
        }
        Content.emplace_back(card, total);
        return n;
    }
    Entries Chest(const Item* science, double scienceMax, const Item* gold, double goldAmount, int cards, double rare) {
        Roll(science, 0, scienceMax);
        Roll(gold, goldAmount, goldAmount);
        int remaining = cards;
        int splits = 0;
        // The zeros stand for the supreme and epic chances; they add no card but use up their
        // draws. A rarity that did add cards counts as a split below.
        for (double probability : {0.0, rare, 0.0}) {
            const int added = Cards(probability);
            remaining -= added;
            splits += added > 0;
        }
        // What remains can be negative here: with cards at 0 and one rare card drawn it is -1, and
        // the loop is skipped.
        while (remaining >= 1) {
            // The modulo gives 0 to remaining - 1, so a random split never takes the whole rest:
            // with 10 left, a draw of 13 takes 3. A split of 0 still counts, which ends the loop,
            // since after four splits the rest goes out at once. In that case, or with eight
            // entries listed, the split size costs no draw, though Cards still makes its two.
            const int n = splits >= 4 || Content.size() == 8 ? remaining : Rng->Next() % remaining;
            Cards(n);
            remaining -= n;
            ++splits;
        }
        return Content;
    }
};

struct GameStateChestTest : ::testing::Test {
    LegacyTests::LegacyWorld World;
    Logic::Models::Game::ChestReward Chest;
    std::shared_ptr<Logic::Game::GameState> State;
    int CardsReceived = 0;
    // -1 marks that no report has come yet, which a chest with 0 cards could not be confused with.
    double LastCards = -1;
    int Opened = 0;
    std::vector<Platform::Rx::Subscription> Watching;

    GameStateChestTest() {
        Chest.Name = "RuleChest";
        Chest.ChestItem = &World.Chest;
        Chest.GenerateRule = std::make_shared<Logic::Models::Game::ChestReward::Rule>();
        // Fixed: science and card multipliers 1 whatever the rank config holds.
        Rule().Multiplier = Logic::Models::Game::RuleMultiplier::Fixed;
        Rule().ScienceMax = std::make_shared<Logic::Game::BigNumber>(40);
        // Minimum and maximum share one number object, so the gold roll has a range of zero width
        // and gives exactly 10.
        Rule().GoldMin = Rule().GoldMax = std::make_shared<Logic::Game::BigNumber>(10);
        Rule().CardsAmount = std::make_shared<Logic::Game::BigNumber>(10);
    }
    Logic::Models::Game::ChestReward::Rule& Rule() { return *Chest.GenerateRule; }

    void Load() {
        State = World.Setup();
        State->StateLoaded();
        Watching.push_back(State->CardsReceived.Subscribe([this](const Logic::Game::BigDouble& cards) {
            ++CardsReceived;
            LastCards = cards.ToDouble();
        }));
        Watching.push_back(State->ChestOpened.Subscribe([this](const Logic::Game::ChestOpenedArgs&) { ++Opened; }));
    }
    // The second argument stays the same, so the seed alone selects the sequence.
    void Seed(std::uint64_t seed) { State->Random = std::make_shared<Rand>(seed, std::uint64_t{11}); }
    // Has to be called after Seed and before the chest is opened, because it copies the generator
    // as it stands at that moment.
    Replay ReplayOf(std::vector<const Item*> candidates) const { return Replay{State->Random->Clone(), std::move(candidates), {}}; }
    Entries Open(bool disableCallback = false) {
        std::vector<ItemAmountPtr> content;
        EXPECT_TRUE(State->OpenChest(&Chest, content, false, disableCallback));
        return Flat(content);
    }
    // The rule chest opened at `seed` (40 science at most, 10 gold), checked against the replay
    // of its draws over both cards: the same content and no draw more or less.
    Entries OpenAsReplayed(std::uint64_t seed, int cards, double rare) {
        Seed(seed);
        auto replay = ReplayOf({&World.Cards[0], &World.Cards[1]});
        const Entries expected = replay.Chest(&World.Science, 40, &World.Gold, 10, cards, rare);
        const Entries content = Open();
        EXPECT_EQ(content, expected) << "seed " << seed;
        EXPECT_EQ(State->Random->state, replay.Rng->state) << "seed " << seed;
        return content;
    }
    static double CardCount(const Entries& entries, const Item* card) {
        double sum = 0;
        for (const auto& [item, amount] : entries) sum += item == card ? amount : 0;
        return sum;
    }
};

TEST_F(GameStateChestTest, TenCardsWithNoRareChancesFollowTheDrawOrder) {
    Load();
    bool merged = false;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const Entries content = OpenAsReplayed(seed, 10, 0);
        EXPECT_EQ(CardCount(content, &World.Cards[0]) + CardCount(content, &World.Cards[1]), 10);
        EXPECT_EQ(LastCards, 10);
        EXPECT_LE(content.size(), 4u) << "science, gold and each card once";
        merged = merged || content.size() < 4;
    }
    EXPECT_TRUE(merged) << "some seed drew a card twice";
    // One report for each chest, however many splits its ten cards came in.
    EXPECT_EQ(CardsReceived, 40);
    EXPECT_EQ(Opened, 40);
}

TEST_F(GameStateChestTest, ARareChanceOfOneAndAHalfGivesOneOrTwoCards) {
    // With no card amount, cards come from the rare chance alone.
    Rule().CardsAmount.reset();
    Rule().ProbabilityRare = std::make_shared<Logic::Game::BigNumber>(Logic::Game::BigDouble(1.5));
    Load();
    std::set<double> counts;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        const Entries content = OpenAsReplayed(seed, 0, 1.5);
        counts.insert(CardCount(content, &World.Cards[0]) + CardCount(content, &World.Cards[1]));
    }
    // Exact equality proves two things: both outcomes occurred within the thirty seeds, and no
    // chest held 0 or 3 cards.
    EXPECT_EQ(counts, (std::set<double>{1, 2}));
}

TEST_F(GameStateChestTest, ACardDrawnTwiceIsListedOnceAtTheEnd) {
    // The second card stays locked (it needs rank 5): every draw is the first card.
    World.Cards[1]._unlockRequirements =
        Logic::Game::ItemAmountList(std::vector<ItemAmountPtr>{LegacyTests::LegacyWorld::Amount(&World.RankItem, 5)});
    // The rare chance of 1 gives one card for certain and the splits give the other nine. All are
    // the same card, so the parts merge into a single entry of 10.
    Rule().ProbabilityRare = std::make_shared<Logic::Game::BigNumber>(1);
    Load();
    Seed(5);
    const Entries content = Open();
    ASSERT_FALSE(content.empty());
    EXPECT_EQ(content.back(), (std::pair<const Item*, double>{&World.Cards[0], 10}));
    EXPECT_EQ(CardCount(content, &World.Cards[0]), 10);
}

TEST_F(GameStateChestTest, TheExcludedIndexIsNeverInAChestButARarityRewardMayDrawIt) {
    World.Cards[1].Index = 666;
    Load();
    bool drawnByRarity = false;
    const Logic::Game::GameState::RawReward byRarity = {{&World.Rarity, 1}};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Seed(seed);
        EXPECT_EQ(CardCount(Open(), &World.Cards[1]), 0) << "seed " << seed;
        // Draws from the same generator after the chest, so the pick varies with the seed. One hit
        // in twenty seeds is enough, while the chest check above must hold for all of them.
        const auto groups = State->ConvertReward(&byRarity, false, true);
        drawnByRarity = drawnByRarity || (*groups)[0].Items[0]->Item == &World.Cards[1];
    }
    EXPECT_TRUE(drawnByRarity);
}

TEST_F(GameStateChestTest, ADisabledCallbackStillReportsTheCards) {
    Load();
    Open(true);
    EXPECT_EQ(CardsReceived, 1);
    EXPECT_EQ(LastCards, 10);
    EXPECT_EQ(Opened, 0);
    // Filled beforehand to show that a null chest empties the list as well as returning false.
    std::vector<ItemAmountPtr> content{LegacyTests::LegacyWorld::Amount(&World.Gold, 1)};
    EXPECT_FALSE(State->OpenChest(nullptr, content));
    EXPECT_TRUE(content.empty());
}

TEST_F(GameStateChestTest, GoldRangesGiveExactlyTheirAmountOrNoEntry) {
    struct Case {
        int Min, Max;
        Entries Gold;
    };
    for (const auto& c : {Case{10, 10, {{&World.Gold, 10}}}, Case{0, 0, {}}}) {
        // Science and cards are switched off below, so gold is all the chest can hold and a range
        // of 0..0 leaves it empty. Load then builds a new state for the changed rule.
        Rule().GoldMin = std::make_shared<Logic::Game::BigNumber>(c.Min);
        Rule().GoldMax = std::make_shared<Logic::Game::BigNumber>(c.Max);
        Rule().ScienceMax.reset();
        Rule().CardsAmount.reset();
        Load();
        EXPECT_EQ(Open(), c.Gold) << c.Min << ".." << c.Max;
    }
}

TEST_F(GameStateChestTest, ARawRewardGroupsItsItemsAroundEachChestAndCreditsTheMainWorld) {
    // Has no generation rule: it pays its fixed list, here 7 science.
    Logic::Models::Game::ChestReward fixed;
    fixed.ChestItem = &World.Chest;
    fixed._reward = Logic::Game::ItemAmountList(std::vector<ItemAmountPtr>{LegacyTests::LegacyWorld::Amount(&World.Science, 7)});
    Load();
    // Played in the event world: rewards still go to the main world.
    auto event = Logic::Game::WorldState::Create(*State, &World.EventWorld);
    // Made current so that a credit going to the current world instead of the main one would show
    // in the event world's science below.
    State->CurrentState = event;
    event->StateLoaded();
    // The chest closes the group before it and forms its own. Gold 5 and coins 1 come first, the
    // null entry is dropped, the chest gives 7 science, and gold 2 starts a third group. The gold
    // is not merged across groups, but the storage receives 5 + 2 = 7.
    const Logic::Game::GameState::RawReward raw = {{&World.Gold, 5}, {nullptr, 3}, {&World.Coins, 1}, {&fixed, 1}, {&World.Gold, 2}};
    const auto groups = State->ConvertReward(&raw, false, false);
    ASSERT_TRUE(groups);
    ASSERT_EQ(groups->size(), 3u);
    EXPECT_EQ(Flat((*groups)[0].Items), (Entries{{&World.Gold, 5}, {&World.Coins, 1}}));
    EXPECT_EQ((*groups)[0].Chest, nullptr);
    EXPECT_EQ(Flat((*groups)[1].Items), (Entries{{&World.Science, 7}}));
    EXPECT_EQ((*groups)[1].Chest, &World.Chest);
    EXPECT_EQ(Flat((*groups)[2].Items), (Entries{{&World.Gold, 2}}));
    EXPECT_EQ(State->GoldStorage->StoreItem()->Amount->Value().ToDouble(), 7);
    EXPECT_EQ(State->MainState->ScienceManager->StoreItem()->Amount->Value().ToDouble(), 7);
    EXPECT_EQ(event->ScienceManager->StoreItem()->Amount->Value().ToDouble(), 0);
    EXPECT_EQ(Opened, 1);
    EXPECT_FALSE(State->ConvertReward(nullptr, false, false));
}

}  // namespace
