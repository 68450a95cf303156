#pragma once

// RewardsDataFactory: display rows (icon, localized name, amount text) of rewards and of chest
// estimates. One per world, in the screen container.
//
// CreateRewardDataItem makes one row and keeps the errors: a type outside 0-5 is an
// ArgumentOutOfRangeError, a ResearcherByRarity id that is no Rarity name an ArgumentError, an
// unknown researcher the module's KeyNotFoundError; a None reward gives no row (empty).
// The sequence forms (RewardItemData, GachaData, GachaRoughData) make their rows lazily, anew on
// each pass; a row that cannot be made, and every None row, is left out with an engine-log error
// naming the reward, so one bad balance row does not take the whole list down.
//
// Amount texts: a reward's Value (Formatter, length 4). An estimate: its Value; else "min-max"
// when both are set; else "<Chance x 100>%" (0.25 reads "25%"); else "".

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Balance/Rewards/RewardData.h"
#include "GameLogic/Modules/Gacha/GachaRewardEstimation.h"
#include "UI/Models/Rewards/IRewardItemData.h"

namespace GameLogic::Modules::Researchers {
class IResearchersModule;
}

namespace UI::Models::Factories {

class RewardsDataFactory;

// The rows of a list of inputs, made one by one as they are gone through.
template <typename Input>
class RewardRows final {
public:
    using Row = std::shared_ptr<Rewards::IRewardItemData>;

    class Iterator final {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = const Row*;
        using reference = const Row&;

        Iterator() = default;
        Iterator(const RewardRows* rows, std::size_t index) : _rows(rows), _index(index) { Settle(); }

        const Row& operator*() const { return _row; }
        const Row* operator->() const { return &_row; }
        Iterator& operator++() {
            ++_index;
            Settle();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        // Makes the row at the index, moving past inputs that give none.
        void Settle();

        const RewardRows* _rows = nullptr;
        std::size_t _index = 0;
        Row _row;
    };

    RewardRows(const RewardsDataFactory& factory, std::vector<Input> inputs)
        : _factory(&factory), _inputs(std::move(inputs)) {}

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(nullptr, _inputs.size()); }
    // Every row of one pass.
    std::vector<Row> ToVector() const { return {begin(), end()}; }

private:
    const RewardsDataFactory* _factory;
    std::vector<Input> _inputs;
};

class RewardsDataFactory final {
public:
    using Row = std::shared_ptr<Rewards::IRewardItemData>;
    using Estimation = GameLogic::Modules::Gacha::GachaRewardEstimation;

    // Throws ArgumentNullError for an empty module.
    explicit RewardsDataFactory(std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> researchersModule);

    Row CreateRewardDataItem(const Balance::Rewards::RewardData& reward) const;
    Row CreateRewardDataItem(const Estimation& estimation) const;

    Row RewardItemData(const Balance::Rewards::RewardData& reward) const { return CreateRewardDataItem(reward); }
    RewardRows<Balance::Rewards::RewardData> RewardItemData(std::vector<Balance::Rewards::RewardData> rewards) const {
        return {*this, std::move(rewards)};
    }
    RewardRows<Estimation> GachaData(std::vector<Estimation> estimations) const { return {*this, std::move(estimations)}; }
    RewardRows<Estimation> GachaRoughData(std::vector<Estimation> estimations) const {
        return GachaData(std::move(estimations));
    }

    // The row of one input of a list, or empty (logged) when it gives none.
    Row TryCreateRow(const Balance::Rewards::RewardData& reward) const;
    Row TryCreateRow(const Estimation& estimation) const;

    static std::string AmountText(const Estimation& estimation);

private:
    std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> _researchersModule;
};

template <typename Input>
void RewardRows<Input>::Iterator::Settle() {
    _row = nullptr;
    if (!_rows) return;
    while (_index < _rows->_inputs.size()) {
        _row = _rows->_factory->TryCreateRow(_rows->_inputs[_index]);
        if (_row) return;
        ++_index;
    }
}

}  // namespace UI::Models::Factories
