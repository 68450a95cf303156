#pragma once

// RewardItem: a reward row of the old mission info dialog (no code makes one): Init shows the
// icon, the amount text and the live name and returns the row as the handle that Dispose ends
// (the icon cleared, the name's binding released).

#include <memory>

#include "UI/Screens/MissionInfo/IRewardItemData.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace UI::Screens::MissionInfoScreen {

class RewardItem final : public Platform::Engine::Component, public Platform::Rx::IDisposable {
public:
    struct Parts {
        Platform::Ui::Image& Icon;
        Platform::Ui::Text& LblAmount;
        Platform::Ui::Text& LblName;
    };
    explicit RewardItem(Parts parts) : _icon(&parts.Icon), _lblAmount(&parts.LblAmount), _lblName(&parts.LblName) {}
    ~RewardItem() override { _name.Dispose(); }

    Platform::Rx::IDisposable& Init(const MissionInfo::IRewardItemData& data);
    void Dispose() override;

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _icon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblAmount;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblName;
    std::shared_ptr<Text::ILocale> _nameLocale;  // kept while bound
    Platform::Rx::Subscription _name;
};

}  // namespace UI::Screens::MissionInfoScreen
