#pragma once

// FakeUIManager: an IUIManager that records what a model asks of it ("Hide <type>", "Show
// <type>", ...), for tests of screen models. It is a component, so that models hold it weakly
// as they hold the real one.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "UI/Core/IUIManager.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace Support {

class FakeUIManager final : public Platform::Engine::Component, public UI::Core::IUIManager {
public:
    struct Call {
        std::string Name;
        std::type_index Type = typeid(void);
        bool operator==(const Call&) const = default;
    };

    Platform::Engine::WeakRef<UI::Core::IUIManager> Self() { return {this, *this}; }

    ShownEvent& ScreenShown() override { return _shown; }
    HiddenEvent& ScreenHidden() override { return _hidden; }
    void ShowPlaceholder() override { Calls.push_back({"ShowPlaceholder"}); }
    // By name: the screens a test put into Shown.
    bool IsShown(std::string_view name) const override { return Shown.contains(std::string(name)); }
    using IUIManager::IsShown;
    bool IsShownOnly(const std::vector<std::string>& names) const override {
        return !names.empty() && std::set<std::string>(names.begin(), names.end()) == Shown;
    }
    void LoadScreens() override { Calls.push_back({"LoadScreens"}); }
    void ClearScreens() override { Calls.push_back({"ClearScreens"}); }
    void ShowNetworkError(std::function<void()>) override { Calls.push_back({"ShowNetworkError"}); }
    // Calls back at once.
    void Twirl(std::function<void()> onComplete) override {
        Calls.push_back({"Twirl"});
        if (onComplete) onComplete();
    }

    std::vector<Call> Calls;
    std::set<std::string> Shown;
    // By model type: the screens a test put into ShownTypes, the models it put into Models (GetModel).
    std::set<std::type_index> ShownTypes;
    std::map<std::type_index, std::shared_ptr<UI::Core::IUIModel>> Models;
    // The models given to ShowAndBind, in call order.
    std::vector<std::shared_ptr<UI::Core::IUIModel>> ShownModels;
    // The tail and the data of every ShowTooltip, in call order.
    struct Tooltip {
        UI::Tooltips::TailLocation Tail;
        std::any Data;
    };
    std::vector<Tooltip> Tooltips;

protected:
    void BindModel(std::type_index type, std::shared_ptr<UI::Core::IUIModel>) override { Calls.push_back({"Bind", type}); }
    void ShowScreen(std::type_index type, const std::string_view*, ModelTest) override { Calls.push_back({"Show", type}); }
    void ShowAndBindModel(std::type_index type, std::shared_ptr<UI::Core::IUIModel> model, const std::string_view*) override {
        Calls.push_back({"ShowAndBind", type});
        ShownModels.push_back(std::move(model));
    }
    void HideScreens(std::type_index type) override { Calls.push_back({"Hide", type}); }
    bool IsScreenShown(std::type_index type) const override { return ShownTypes.contains(type); }
    UI::Core::AbstractScreen* FindScreenInstance(std::type_index) const override { return nullptr; }
    std::shared_ptr<UI::Core::IUIModel> FindModel(std::type_index type) const override {
        const auto found = Models.find(type);
        return found == Models.end() ? nullptr : found->second;
    }
    void ShowTooltipData(Platform::Ui::RectTransform&, UI::Tooltips::TailLocation tail, const std::type_info& type,
                         std::any data) override {
        Calls.push_back({"ShowTooltip", type});
        Tooltips.push_back({tail, std::move(data)});
    }

private:
    ShownEvent _shown{"ScreenShown"};
    HiddenEvent _hidden{"ScreenHidden"};
};

}  // namespace Support
