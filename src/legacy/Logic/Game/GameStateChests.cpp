// Chests and reward grants of the old game state. Every draw is taken from the state's own
// generator in a fixed order, so the same generator state always gives the same content.

#include <algorithm>
#include <string>

#include "Logic/Game/GameState.h"
#include "Logic/Game/Industries/GoldStorage.h"
#include "Logic/Game/Rank/RankManager.h"
#include "Logic/Game/Science/ScienceManager.h"
#include "Logic/Game/WorldState.h"
#include "Logic/Models/Game/ChestReward.h"
#include "Logic/Models/Game/Items/Item.h"
#include "Logic/Models/Game/Ranks/Ranks.h"
#include "Logic/Models/Game/Science/Science.h"
#include "log/EngineLog.h"

namespace Logic::Game {

namespace {

using Models::Game::Science::CardItem;
using Models::Game::Science::RarityConfig;

// A card index the chests never draw.
constexpr std::int32_t ExcludedCardIndex = 666;

// A missing number counts as zero, so a rule without a range rolls nothing.
BigDouble ValueOf(const BigNumberPtr& number) { return number ? number->Value() : BigDouble::Zero; }

const Models::Game::Items::Item* StoredItemOf(const Industries::IItemStorage* storage) {
    return storage && storage->StoreItem() ? storage->StoreItem()->Item : nullptr;
}

// The unlocked researchers of the world whose card is of the rarity (and, for chests, not the
// excluded index), as their cards, in the science manager's order.
std::vector<const CardItem*> UnlockedCards(const WorldState* world, const RarityConfig* rarity, bool excludeIndex) {
    std::vector<const CardItem*> cards;
    const auto science = world ? world->ScienceManager : nullptr;
    if (!science || !science->Researchers()) return cards;
    for (const auto& researcher : *science->Researchers()) {
        if (!researcher || !researcher->IsUnlocked()) continue;
        const auto* card = researcher->Config();
        // Rarities are compared by address, so the argument must be the same config object the
        // cards refer to.
        if (!card || card->Rarity != rarity) continue;
        if (excludeIndex && card->Index == ExcludedCardIndex) continue;
        cards.push_back(card);
    }
    return cards;
}

}  // namespace

Utilities::Rand& GameState::Rng() {
    if (!Random) Random = std::make_shared<Utilities::Rand>();
    return *Random;
}

void GameState::TryAddItem(std::vector<ItemAmountPtr>& content, const Models::Game::Items::Item* item, const BigNumberPtr& min,
                           const BigNumberPtr& max, BigDouble multiplier) {
    // Scales first and rounds afterwards: a range of 10 to 20, a draw of 0.25 and a multiplier of
    // 2 give 12.5 * 2 = 25.
    const BigDouble low = ValueOf(min);
    const BigDouble high = ValueOf(max);
    // One draw per call, also for an empty range.
    const BigDouble value = BigDouble::Round((low + (high - low) * BigDouble(Rng().NextDouble())) * multiplier);
    // A result that rounds to zero adds no entry, but its draw has been used, so later rolls do
    // not shift.
    if (value > BigDouble::Zero) content.push_back(std::make_shared<ItemAmount>(item, std::make_shared<BigNumber>(value)));
}

std::int32_t GameState::AddRandomUnlockedCards(std::vector<ItemAmountPtr>& content, double amount, const RarityConfig* rarity) {
    // Both draws are made on every call, whatever follows.
    const double chance = Rng().NextDouble();
    const int pick = Rng().Next();
    // An amount of 2.3 gives 2 cards, and a third when the chance draw is below 0.3. All of them
    // go to one researcher.
    std::int32_t count = SaturatingInt32(amount);
    const double fraction = amount - static_cast<double>(count);
    if (fraction > 0 && chance < fraction) ++count;
    if (count <= 0) return 0;
    const auto cards = UnlockedCards(CurrentState.get(), rarity, true);
    // Returning 0 tells OpenChest that nothing was added, so those cards stay in its common
    // remainder.
    if (cards.empty()) return 0;
    // The pick wraps around the candidates: 7 with three cards selects index 1. The order of the
    // list therefore decides the result.
    const CardItem* card = cards[static_cast<std::size_t>(pick) % cards.size()];
    BigDouble total(count);
    // A card drawn before is listed once, at the end, with both counts.
    auto earlier = std::find_if(content.begin(), content.end(), [card](const ItemAmountPtr& entry) { return entry && entry->Item == card; });
    if (earlier != content.end()) {
        total = total + ValueOf((*earlier)->Amount);
        content.erase(earlier);
    }
    content.push_back(std::make_shared<ItemAmount>(card, std::make_shared<BigNumber>(total)));
    // Only the new cards are returned, without the merged earlier ones, so the caller does not
    // subtract those twice.
    return count;
}

bool GameState::OpenChest(const Models::Game::ChestReward* chest, std::vector<ItemAmountPtr>& content, bool eventReward, bool disableCallback) {
    content.clear();
    if (!chest) return false;
    // Rolled into a local list, so an exception leaves the caller's content empty.
    std::vector<ItemAmountPtr> rolled;
    if (!chest->IsRule()) {
        rolled = chest->Reward();
    } else {
        const auto& rule = *chest->GenerateRule;
        // The source world supplies the rank multipliers and the science item. Trophies, rarities
        // and card candidates still come from the current world, which is why the check below
        // needs both.
        const auto source = eventReward ? MainState : CurrentState;
        if (!source || !source->RankManager || !source->ScienceManager || !CurrentState)
            throw ::Platform::InvalidOperationError("Cannot open a chest: the world is not set up");
        const auto* rank = source->RankManager->CurrentRank();
        if (!rank) throw ::Platform::InvalidOperationError("Cannot open a chest: the world has no rank config");
        const auto* scienceItem = StoredItemOf(source->ScienceManager.get());
        const auto* goldItem = StoredItemOf(GoldStorage.get());
        // Trophies are rolled only outside the main world; in the main world their draw is not
        // made at all.
        const auto* trophyItem = !IsMain() ? StoredItemOf(CurrentState->TrophyStorage.get()) : nullptr;
        const auto multipliers = rank->GetMultipliers(rule.Multiplier);

        // The order of these calls is part of the result: moving, adding or dropping one changes
        // every later roll from the same generator state.
        TryAddItem(rolled, scienceItem, rule.ScienceMin, rule.ScienceMax, multipliers.Science);
        TryAddItem(rolled, goldItem, rule.GoldMin, rule.GoldMax, BigDouble::One);
        if (trophyItem) TryAddItem(rolled, trophyItem, rule.TrophyMin, rule.TrophyMax, multipliers.Trophy);

        const std::int32_t total = SaturatingInt32((ValueOf(rule.CardsAmount) * multipliers.Card).ToDouble());
        // Despite the name this is an amount of cards, not limited to 1: 0.8 with a card
        // multiplier of 2 gives 1.6, so one card and a 60% chance of a second.
        const double rare = (ValueOf(rule.ProbabilityRare) * multipliers.Card).ToDouble();
        const double epic = (ValueOf(rule.ProbabilityEpic) * multipliers.Card).ToDouble();
        const double supreme = (ValueOf(rule.ProbabilitySupreme) * multipliers.Card).ToDouble();
        const auto* rarities = CurrentState->Config;
        // Each call uses two draws even for an amount of zero, so the kinds do not disturb one
        // another's draws.
        const std::int32_t s = AddRandomUnlockedCards(rolled, supreme, rarities ? rarities->Supreme : nullptr);
        const std::int32_t r = AddRandomUnlockedCards(rolled, rare, rarities ? rarities->Rare : nullptr);
        const std::int32_t e = AddRandomUnlockedCards(rolled, epic, rarities ? rarities->Epic : nullptr);

        // The rest are common cards, in up to four random splits and then the whole rest; a
        // split is subtracted whether or not cards were added, so the loop always ends.
        std::int64_t remaining = static_cast<std::int64_t>(total) - s - r - e;
        // Each special kind that was added uses up one split. With a total of 20 and 2 rare cards,
        // 18 remain and splits starts at 1: three random splits follow, then the fourth takes the
        // rest. If the special cards already reach the total, the loop is skipped.
        int splits = (s > 0) + (r > 0) + (e > 0);
        while (remaining >= 1) {
            // The modulo gives 0 to remaining - 1, so a random split always leaves something over.
            // A split of 0 still counts, which keeps the number of rounds bounded.
            const std::int64_t n = splits >= 4 || rolled.size() == 8 ? remaining : Rng().Next() % remaining;
            AddRandomUnlockedCards(rolled, static_cast<double>(n), rarities ? rarities->Common : nullptr);
            remaining -= n;
            ++splits;
        }
    }

    // Counts the cards of fixed chests too; gold, science and trophies are left out.
    std::int64_t cards = 0;
    for (const auto& entry : rolled)
        if (entry && dynamic_cast<const CardItem*>(entry->Item) && entry->Amount) cards += entry->Amount->ToInt();
    ReportCardsReceived(BigDouble(static_cast<double>(cards)));
    // Handlers run before the caller's content is filled and before ConvertReward credits
    // anything.
    if (!disableCallback) ChestOpened.OnNext({chest->ChestItem, rolled});
    content = std::move(rolled);
    return true;
}

ItemAmountPtr GameState::ApplyReward(const ItemAmountPtr& itemAmount) {
    const auto* item = itemAmount ? itemAmount->Item : nullptr;
    ::Platform::EngineLog::Info("ConvertReward.ApplyReward " + (item && item->Name ? *item->Name : std::string()) + " : " +
                                (itemAmount && itemAmount->Amount ? itemAmount->Amount->ToString() : std::string()));
    // Rewards always go to the main world, whichever world is played.
    auto storage = MainState ? MainState->GetStorage(item) : nullptr;
    if (storage && itemAmount && itemAmount->Amount) storage->IncreaseStoredItem(itemAmount->Amount->Value());
    // The entry is returned even when nothing was credited, so it still appears in the reported
    // group.
    return itemAmount;
}

// Works through the raw reward in order, crediting as it goes and grouping for display. Two items,
// a chest and one more item give three groups: the two items, the chest's content, the last item.
// An empty raw reward gives an empty list, which differs from none.
std::optional<std::vector<GameState::SpecialReward>> GameState::ConvertReward(const RawReward* rawReward, bool isEvent, bool disableChestCallback) {
    if (!rawReward) return std::nullopt;
    std::vector<SpecialReward> result;
    std::vector<ItemAmountPtr> pending;
    auto flush = [&] {
        if (pending.empty()) return;
        result.push_back({std::move(pending), nullptr});
        // Resets the moved-from list so the next run of items starts empty.
        pending = {};
    };
    for (const auto& [model, count] : *rawReward) {
        if (!model) continue;
        if (const auto* rarity = dynamic_cast<const RarityConfig*>(model)) {
            // Drawn before the candidates are looked at; the excluded index may be drawn here.
            const int pick = Rng().Next();
            // Candidates come from the main world, where the reward is credited, unlike the cards
            // of a chest. Without a candidate the entry is skipped, though its draw has been used.
            const auto cards = UnlockedCards(MainState.get(), rarity, false);
            if (cards.empty()) continue;
            const CardItem* card = cards[static_cast<std::size_t>(pick) % cards.size()];
            // The whole count goes to the one card drawn.
            pending.push_back(ApplyReward(std::make_shared<ItemAmount>(card, std::make_shared<BigNumber>(count))));
        } else if (const auto* chest = dynamic_cast<const Models::Game::ChestReward*>(model)) {
            // Closes the run of plain items first, so the groups keep the order of the raw reward.
            flush();
            std::vector<ItemAmountPtr> content;
            OpenChest(chest, content, isEvent, disableChestCallback);
            // OpenChest only rolls, so the crediting happens here, before the content is moved
            // into the result.
            for (const auto& entry : content) ApplyReward(entry);
            result.push_back({std::move(content), chest->ChestItem});
        } else if (const auto* item = dynamic_cast<const Models::Game::Items::Item*>(model)) {
            pending.push_back(ApplyReward(std::make_shared<ItemAmount>(item, std::make_shared<BigNumber>(count))));
        }
    }
    // Items after the last chest are still pending here.
    flush();
    return result;
}

}  // namespace Logic::Game
