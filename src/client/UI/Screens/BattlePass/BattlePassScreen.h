#pragma once

// BattlePassScreen: the screen of BattlePassScreenModel, template "BattlePassScreen" of the
// "Screens" set. A header (season timer, level, progress, the next-level button and the premium
// block) over two pages switched by tabs: the reward track (opened levels, then closed ones, in a
// scroll view, and the extra reward past the last level) and the quests (daily gifts and the quest
// slots). Every decision is the model's; the screen binds texts, objects and buttons.
//
// The level rows mirror the data's OpenedItems and ClosedItems by index: an addition at i makes a
// row at place i, a removal at i ends row i, a replacement shows the new level in row i, a move
// moves the row and a reset rebuilds the list. An index past the rows is logged and ignored. The
// bindings live as long as the screen object (a simple screen is hidden by deactivation).

#include <memory>
#include <string>
#include <vector>

#include "UI/Core/SimpleScreen.h"
#include "UI/Screens/BattlePass/BattlePassItem.h"
#include "UI/Screens/BattlePass/BattlePassScreenModel.h"
#include "UI/Screens/BattlePass/DailyGiftsBlockView.h"
#include "UI/Screens/BattlePass/QuestsView.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "UI/Views/Elements/ProgressBarView.h"
#include "UI/Views/Elements/TimerView.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"
#include "ui/Text.h"

namespace UI::Screens::BattlePass {

class BattlePassScreen final : public Core::SimpleScreen<BattlePassScreenModel> {
public:
    static constexpr const char* TemplateName = "BattlePassScreen";
    static constexpr const char* ExtraRewardKey = "bp.extra.reward";
    // The extra take's looks.
    static constexpr int ExtraNotTakeable = 0;
    static constexpr int ExtraTakeable = 1;

    struct Parts {
        Platform::Engine::GameObject& Rewards;
        Platform::Engine::GameObject& Quests;
        Platform::Ui::Button& BtnRewards;
        Platform::Ui::Button& BtnQuests;
        Platform::Ui::RectTransform& OpenedRewardsContainer;
        Platform::Ui::RectTransform& ClosedRewardsContainer;
        Platform::Ui::Text& Level;
        Views::Elements::ProgressBarView& LevelProgress;
        Platform::Ui::Text& LevelProgressText;
        Platform::Ui::Button& BtnNextLevel;
        BattlePass::QuestsView& QuestsView;
        Platform::Engine::GameObject& EliteContainer;
        Platform::Ui::Button& BtnElitePass;
        Views::Elements::TimerView& TimerView;
        Platform::Engine::GameObject& ActivatedState;
        DailyGiftsBlockView& DailyGifts;
        std::vector<Platform::Engine::GameObject*> HideOnOverlevel;
        Platform::Ui::Image& ExtraRewardIcon;
        Platform::Ui::Text& ExtraRewardAmount;
        Views::Elements::AbstractStateView& ExtraTake;
        Platform::Ui::Button& BtnExtraTake;
        Platform::Ui::Text& ExtraMessage;
    };

    explicit BattlePassScreen(const Parts& parts);

    void Bind(std::shared_ptr<BattlePassScreenModel> model) override;
    void SetQuests();
    void SetRewards();

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnDestroy() override { Dispose(); }

private:
    // The level rows of one list under its container, in the list's order.
    struct LevelViews {
        const char* Name;
        Platform::Engine::WeakRef<Platform::Ui::RectTransform> Container;
        std::vector<Platform::Engine::WeakRef<BattlePassItem>> Views;

        void Add(std::size_t index, const std::shared_ptr<IBattlePassItemData>& item);
        void Remove(std::size_t index);
        void Replace(std::size_t index, const std::shared_ptr<IBattlePassItemData>& item);
        void Move(std::size_t from, std::size_t to);
        void Rebuild(const IBattlePassData::ItemList& items);
        void Clear();
        void PlaceFrom(std::size_t first);
    };

    void BindTrack(const IBattlePassData& data);
    void Follow(const IBattlePassData::ItemList& items, LevelViews& views);
    void Dispose();

    Platform::Engine::WeakRef<Platform::Engine::GameObject> _rewards;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _quests;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnRewards;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnQuests;
    Platform::Engine::WeakRef<Platform::Ui::Text> _level;
    Platform::Engine::WeakRef<Views::Elements::ProgressBarView> _levelProgress;
    Platform::Engine::WeakRef<Platform::Ui::Text> _levelProgressText;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnNextLevel;
    Platform::Engine::WeakRef<QuestsView> _questsView;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _eliteContainer;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnElitePass;
    Platform::Engine::WeakRef<Views::Elements::TimerView> _timerView;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _activatedState;
    Platform::Engine::WeakRef<DailyGiftsBlockView> _dailyGifts;
    std::vector<Platform::Engine::WeakRef<Platform::Engine::GameObject>> _hideOnOverlevel;
    Platform::Engine::WeakRef<Platform::Ui::Image> _extraRewardIcon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _extraRewardAmount;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _extraTake;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnExtraTake;
    Platform::Engine::WeakRef<Platform::Ui::Text> _extraMessage;
    LevelViews _openedRewards{"opened rewards", {}, {}};
    LevelViews _closedRewards{"closed rewards", {}, {}};
    std::shared_ptr<BattlePassScreenModel> _model;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::BattlePass
