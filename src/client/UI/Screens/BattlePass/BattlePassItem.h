#pragma once

// BattlePassItem: one level row of the reward track: the level's number, its free and premium
// reward cells and, for a chest reward, an info button that shows the chest's content. Its
// tutorial id is TutorialUiIds::BattlePassLevelRule with the level's id.

#include <memory>

#include "Tutorial/RuleUiIdFiller.h"
#include "UI/Screens/BattlePass/BattlePassItemData.h"
#include "UI/Screens/BattlePass/BattlePassItemReward.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"
#include "ui/Text.h"

namespace UI::Screens::BattlePass {

class BattlePassItem final : public Platform::Engine::Component {
public:
    static constexpr const char* TemplateName = "BattlePassItem";

    struct Parts {
        BattlePassItemReward& EliteReward;
        BattlePassItemReward& FreeReward;
        Platform::Ui::Button& BtnInfoElite;
        Platform::Ui::Button& BtnInfoFree;
        Platform::Ui::Text& Level;
        Tutorial::RuleUiIdFiller& CommonId;
    };

    explicit BattlePassItem(const Parts& parts);

    // Shows the level (dropping the one shown before).
    void Init(std::shared_ptr<IBattlePassItemData> data);
    // Clears both cells and ends the bindings.
    void Dispose();
    const std::shared_ptr<IBattlePassItemData>& Data() const { return _data; }

    // A row under `root`.
    static BattlePassItem& Build(Platform::Ui::RectTransform& root);
    // A new row as the last child of `parent`.
    static BattlePassItem& Create(Platform::Ui::RectTransform& parent);
    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<BattlePassItemReward> _eliteReward;
    Platform::Engine::WeakRef<BattlePassItemReward> _freeReward;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnInfoElite;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnInfoFree;
    Platform::Engine::WeakRef<Platform::Ui::Text> _level;
    Platform::Engine::WeakRef<Tutorial::RuleUiIdFiller> _commonId;
    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::DisposableList _clicks;
    std::shared_ptr<IBattlePassItemData> _data;
};

}  // namespace UI::Screens::BattlePass
