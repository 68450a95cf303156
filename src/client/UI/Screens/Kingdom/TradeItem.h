#pragma once

// TradeItem: one trade row of the kingdom screen: the traded item's icon(s), the primary
// resource's icon, the trade's bonus ("trade.persec.add"), the price of its next level
// ("trade.save"), the progress towards it and the trade button, coloured while the trade can be
// made (quest state 1). Init releases the previous binding and replaces the button's listener,
// so a row bound again reacts once; Dispose releases the row's subscriptions and its bar.

#include <memory>
#include <vector>

#include "Logic/Models/Game/Kingdom/IKingdomData.h"
#include "UI/Text/ILocale.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "UI/Views/Elements/ProgressBarView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace UI::Screens::Kingdom {

class TradeItem final : public Platform::Engine::Component, public Platform::Rx::IDisposable {
public:
    using ITradeItemData = Logic::Models::Game::Kingdom::ITradeItemData;
    static constexpr const char* BonusKey = "trade.persec.add";
    static constexpr const char* TargetKey = "trade.save";

    struct Parts {
        std::vector<Platform::Ui::Image*> IndustryIcon;
        Platform::Ui::Image& SoftIcon;
        Platform::Ui::Text& LblTradeAmount;
        Views::Elements::AbstractStateView& LockState;
        Views::Elements::AbstractStateView& QuestState;
        Views::Elements::ProgressBarView& Progress;
        Platform::Ui::Text& QuestTarget;
        Platform::Ui::Button& BtnTake;
    };

    explicit TradeItem(const Parts& parts);

    void Init(std::shared_ptr<ITradeItemData> data);
    void Dispose() override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    std::vector<Platform::Engine::WeakRef<Platform::Ui::Image>> _industryIcon;
    Platform::Engine::WeakRef<Platform::Ui::Image> _softIcon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblTradeAmount;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _lockState;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _questState;
    Platform::Engine::WeakRef<Views::Elements::ProgressBarView> _progress;
    Platform::Engine::WeakRef<Platform::Ui::Text> _questTarget;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnTake;
    std::shared_ptr<ITradeItemData> _data;
    std::vector<std::shared_ptr<Text::ILocale>> _locales;
    Platform::Rx::Subscription _take;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::Kingdom
