#pragma once

// IndustryTabs: the row of industry tabs: one tab view per industry, made under the container by
// the tab builder and bound to its data. Init releases and removes the tabs of an earlier call
// first, so that binding the screen again leaves one row.

#include <functional>
#include <vector>

#include "UI/Screens/ProductionScreen/IndustryTabView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/RectTransform.h"

namespace UI::Screens::ProductionScreen {

class IndustryTabs final : public Platform::Engine::Component {
public:
    using MakeTab = std::function<IndustryTabView&(Platform::Ui::RectTransform& container)>;

    IndustryTabs(Platform::Ui::RectTransform& container, MakeTab makeTab);

    // The tab data must outlive the binding.
    void Init(const std::vector<IIndustryTabData*>& industries);
    std::vector<IndustryTabView*> Tabs() const;

private:
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _container;
    MakeTab _makeTab;
    std::vector<Platform::Engine::WeakRef<IndustryTabView>> _tabs;
};

}  // namespace UI::Screens::ProductionScreen
