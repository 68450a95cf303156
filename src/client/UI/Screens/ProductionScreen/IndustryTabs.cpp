/*
 * Rebuilds the whole row on each Init, in the order of the given list. Once made, a tab follows
 * its own data, and this class keeps only weak references for the next clean-up and for Tabs.
 */
#include "UI/Screens/ProductionScreen/IndustryTabs.h"

#include "engine/GameObject.h"

namespace UI::Screens::ProductionScreen {

IndustryTabs::IndustryTabs(Platform::Ui::RectTransform& container, MakeTab makeTab)
    : _container(&container), _makeTab(std::move(makeTab)) {}

void IndustryTabs::Init(const std::vector<IIndustryTabData*>& industries) {
    for (auto& tab : _tabs) {
        if (auto* view = tab.Get()) {
            // Destruction comes later, so the subscriptions are ended now to keep the old data
            // from updating a removed tab.
            view->Dispose();
            // Out of the row at once; destroyed at the end of the frame.
            view->Owner().SetActive(false);
            view->Owner().SetParent(nullptr);
            view->Owner().Destroy();
        }
    }
    _tabs.clear();
    auto* container = _container.Get();
    if (!container || !_makeTab) return;
    for (auto* data : industries) {
        // Skipped entries leave no gap: the list A, null, B gives tabs 0 and 1.
        if (!data) continue;
        auto& view = _makeTab(*container);
        view.Init(*data);
        _tabs.emplace_back(&view);
    }
}

std::vector<IndustryTabView*> IndustryTabs::Tabs() const {
    std::vector<IndustryTabView*> tabs;
    for (const auto& tab : _tabs)
        if (auto* view = tab.Get()) tabs.push_back(view);
    return tabs;
}

}  // namespace UI::Screens::ProductionScreen
