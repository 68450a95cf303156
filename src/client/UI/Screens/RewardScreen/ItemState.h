#pragma once

// ItemState: the visual state of one ItemReward, with a continue button shown once it has
// appeared. Two layouts (Substate): 1, a researcher card with its rarity ribbon, "x" and the
// granted count, its statistic now and at the next level, the cards held over the cards the next
// level needs and that fill; 0, a resource's icon and "x" and the amount, the ribbon of state 0
// reading "rewards.resource". Name and description come from the item's id. Texts are set once.
//
// A statistic without a value (a type that gives none) shows an empty text; the fill is the held
// cards over the cards needed, clamped to 0..1, and full when none are needed.

#include <vector>

#include "Modules/Rewards/ItemReward.h"
#include "UI/Screens/RewardScreen/AbstractVisualState.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "UI/Views/ManagerCardView.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace UI::Screens::RewardScreen {

class ItemState final : public AbstractVisualState<Modules::Rewards::ItemReward> {
public:
    static constexpr int ResourceLayout = 0;
    static constexpr int CardLayout = 1;
    static constexpr const char* ResourceKey = "rewards.resource";

    struct Parts {
        AbstractRewardStateView& AnimationState;
        Platform::Ui::Button& BtnContinue;
        Views::Elements::AbstractStateView& Substate;
        Views::Elements::AbstractStateView& RarityTape;
        Platform::Ui::Text& LblName;
        Platform::Ui::Text& LblDesc;
        Platform::Ui::Text& LblRarity;
        // The card layout
        Views::ManagerCardView& Card;
        Platform::Ui::Text& LblCardAmount;
        std::vector<Platform::Ui::Image*> Stats;
        Platform::Ui::Text& LblCurrent;
        Platform::Ui::Text& LblNext;
        Platform::Ui::Text& LblCardsAmount;
        Platform::Ui::Image& Progress;
        // The resource layout
        Platform::Ui::Image& ItemIcon;
        Platform::Ui::Text& LblItemAmount;
    };

    explicit ItemState(Parts parts);

    void Next();

protected:
    void OnInit(RewardScreenModel&) override {}
    void OnSetData(const Modules::Rewards::ItemReward& item) override;
    void OnEntered() override { ShowContinue(true); }
    void OnExited() override;

private:
    void ShowCard(const Modules::Rewards::ItemReward& item);
    void ShowResource(const Modules::Rewards::ItemReward& item);
    void ShowContinue(bool shown);

    Platform::Engine::WeakRef<Platform::Ui::Button> _btnContinue;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _substate;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _rarityTape;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblName;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblDesc;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblRarity;
    Platform::Engine::WeakRef<Views::ManagerCardView> _card;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblCardAmount;
    std::vector<Platform::Engine::WeakRef<Platform::Ui::Image>> _stats;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblCurrent;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblNext;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblCardsAmount;
    Platform::Engine::WeakRef<Platform::Ui::Image> _progress;
    Platform::Engine::WeakRef<Platform::Ui::Image> _itemIcon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblItemAmount;
    Platform::Rx::Subscription _continue;
};

}  // namespace UI::Screens::RewardScreen
