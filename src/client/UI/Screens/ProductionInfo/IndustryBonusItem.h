#pragma once

// IndustryBonusItem: one statistic row of the production info dialog: the stat's icon, its name
// and its live value in the stat's format. Init releases the previous binding first; Dispose
// (also when the row is disabled) releases it.

#include "UI/Screens/ProductionInfo/BonusItemData.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace UI::Screens::ProductionInfo {

class IndustryBonusItem final : public Platform::Engine::Component {
public:
    IndustryBonusItem(Platform::Ui::Image& icon, Platform::Ui::Text& name, Platform::Ui::Text& value);

    void Init(const IBonusItemData& data);
    void Dispose() { _disposableList.Dispose(); }

    // A row of ProductionInfoStyle::BonusRow under `root`.
    static IndustryBonusItem& Build(Platform::Ui::RectTransform& root);

protected:
    void OnDisable() override { Dispose(); }
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _icon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _name;
    Platform::Engine::WeakRef<Platform::Ui::Text> _value;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionInfo
