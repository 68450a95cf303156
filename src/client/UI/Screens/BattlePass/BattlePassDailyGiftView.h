#pragma once

// BattlePassDailyGiftView: one slot of the daily gifts row: the reward's icon and amount, a take
// button holding the token bonus (active look only while the gift can be taken) and one object per
// status (locked, taken, can take). A tap takes the gift only while it can be taken; a locked or
// taken gift ignores it, so no empty presentation is started.

#include <memory>

#include "UI/Screens/BattlePass/DailyGiftsBlockData.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"
#include "ui/Text.h"

namespace UI::Screens::BattlePass {

class BattlePassDailyGiftView final : public Platform::Engine::Component {
public:
    static constexpr const char* TemplateName = "BattlePassDailyGift";
    // The take button's looks.
    static constexpr int InactiveState = 0;
    static constexpr int ActiveState = 1;

    struct Parts {
        Platform::Ui::Image& RewardIcon;
        Platform::Ui::Image& TokenIcon;
        Platform::Ui::Text& LblReward;
        Platform::Ui::Text& LblToken;
        Views::Elements::AbstractStateView& ButtonState;
        Platform::Ui::Button& BtnTake;
        Platform::Engine::GameObject& Locked;
        Platform::Engine::GameObject& Taken;
        Platform::Engine::GameObject& CanTake;
    };

    explicit BattlePassDailyGiftView(const Parts& parts);

    // Shows the gift and follows its status (dropping the previous gift).
    void Init(std::shared_ptr<IDailyGiftRewardData> data);
    void Take();
    void RefreshState(IDailyGiftRewardData::Status status);
    // Forgets the gift and its status subscription.
    void Dispose();

    // The slot under `root` (a rectangle of SlotSize).
    static BattlePassDailyGiftView& Build(Platform::Ui::RectTransform& root);
    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _rewardIcon;
    Platform::Engine::WeakRef<Platform::Ui::Image> _tokenIcon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblReward;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblToken;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _buttonState;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnTake;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _locked;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _taken;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _canTake;
    std::shared_ptr<IDailyGiftRewardData> _data;
    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::Subscription _click;
};

}  // namespace UI::Screens::BattlePass
