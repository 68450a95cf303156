#pragma once

// IEventListItemData: one row of an event's leaderboard or progress list: its header (the place),
// the rank's name and sub text (shown only when ShowSubText), whether the row is active (an
// inactive row is darkened), and its reward's icon and text.

#include <optional>
#include <string>

#include "rx/IReadOnlyReactiveProperty.h"

namespace UI::Views {

class IEventListItemData {
public:
    using Sprite = std::optional<std::string>;

    virtual ~IEventListItemData() = default;

    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Header() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& RankName() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& RankSubText() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& ShowSubText() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsActive() const = 0;
    virtual const Sprite& RewardIcon() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& RewardText() const = 0;
};

}  // namespace UI::Views
