#pragma once

// LockedProductionView: what a locked generator row shows: "Unlock <generator>" over the icons of
// the generator and of the item that unlocks it, and "Needs <amount> <item>". A generator without
// an unlock item shows no requirement. Init releases the previous binding first.

#include "UI/Screens/ProductionScreen/LockedData.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace UI::Screens::ProductionScreen {

class LockedProductionView final : public Platform::Engine::Component {
public:
    static constexpr const char* IndustryUnlock = "industry.unlock";
    static constexpr const char* IndustryProgress = "industry.progress";

    LockedProductionView(Platform::Ui::Image& selfIcon, Platform::Ui::Image& requireIcon, Platform::Ui::Text& header,
                         Platform::Ui::Text& requirement)
        : _selfIcon(&selfIcon), _requireIcon(&requireIcon), _lblHeader(&header), _lblRequirement(&requirement) {}

    void Init(const IGeneratorLockedData& data);
    void Dispose() { _disposableList.Dispose(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _selfIcon;
    Platform::Engine::WeakRef<Platform::Ui::Image> _requireIcon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblHeader;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblRequirement;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
