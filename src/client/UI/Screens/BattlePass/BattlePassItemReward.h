#pragma once

// BattlePassItemReward: one reward cell of a level row: icon, "x<amount>", name, a cover while the
// reward is locked (premium without the pass) and one once it is taken. The cell's button takes
// the reward held at the tap, and only while it is unlocked and not taken (the module would refuse
// it anyway, but the reward presentation would still record and show an empty result).

#include <memory>

#include "UI/Screens/BattlePass/BattlePassRewardItemData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace UI::Screens::BattlePass {

class BattlePassItemReward final : public Platform::Engine::Component {
public:
    static constexpr const char* AmountKey = "number.x";

    struct Parts {
        Platform::Ui::Image& Icon;
        Platform::Ui::Text& AmountText;
        Platform::Ui::Text& NameText;
        Platform::Engine::GameObject& Locked;
        Platform::Engine::GameObject& Taken;
        Platform::Ui::Button& BtnTake;
    };

    explicit BattlePassItemReward(const Parts& parts);

    // The data must outlive the binding (until Dispose or the view's end).
    void Init(IBattlePassRewardItemData& data);
    void Take();
    // Forgets the data and ends the bindings.
    void Dispose();

    // A cell under `root` (sized by its parent), tinted `color`.
    static BattlePassItemReward& Build(Platform::Ui::RectTransform& root, Platform::Ui::Color color);

protected:
    void Awake() override;
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _icon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _amountText;
    Platform::Engine::WeakRef<Platform::Ui::Text> _nameText;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _locked;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _taken;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnTake;
    IBattlePassRewardItemData* _data = nullptr;
    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::Subscription _click;
};

}  // namespace UI::Screens::BattlePass
