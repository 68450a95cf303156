#pragma once

// ShownUIManager: an IUIManager that follows what is shown, as the game's manager does, without
// screens: ShowAndBind binds the model (Models), hands it this manager and marks it shown; Show
// marks the bound type shown; Hide unmarks it. Shown holds the screen names (the name given, else
// ScreenNames' entry for the type, else the type's name) for IsShown(name) and IsShownOnly; a test
// may put names in by hand. ScreenShown and ScreenHidden are raised as the game's manager raises
// them. Calls records "Show", "ShowAndBind", "Hide" and "Twirl" (which ends at once) in order.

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
#include "support/FakeUIManager.h"

namespace Support {

class ShownUIManager final : public Platform::Engine::Component, public UI::Core::IUIManager {
public:
    using Call = FakeUIManager::Call;

    Platform::Engine::WeakRef<UI::Core::IUIManager> Self() { return {this, *this}; }

    ShownEvent& ScreenShown() override { return _shown; }
    HiddenEvent& ScreenHidden() override { return _hidden; }
    bool IsShown(std::string_view name) const override { return Shown.contains(std::string(name)); }
    using IUIManager::IsShown;
    bool IsShownOnly(const std::vector<std::string>& names) const override {
        return !names.empty() && std::set<std::string>(names.begin(), names.end()) == Shown;
    }
    void ShowPlaceholder() override {}
    void LoadScreens() override {}
    void ClearScreens() override {}
    void ShowNetworkError(std::function<void()>) override {}
    void Twirl(std::function<void()> onComplete) override {
        Calls.push_back({"Twirl"});
        if (onComplete) onComplete();
    }
    std::shared_ptr<UI::Core::IUIModel> ModelOf(std::type_index type) const { return FindModel(type); }
    int Count(const Call& call) const {
        int count = 0;
        for (const auto& made : Calls) count += made == call;
        return count;
    }

    std::vector<Call> Calls;
    std::set<std::string> Shown;
    std::set<std::type_index> ShownTypes;
    std::map<std::type_index, std::string> ScreenNames;
    std::map<std::type_index, std::shared_ptr<UI::Core::IUIModel>> Models;

protected:
    void BindModel(std::type_index type, std::shared_ptr<UI::Core::IUIModel> model) override {
        model->SetManager(Self());
        Models[type] = std::move(model);
    }
    void ShowScreen(std::type_index type, const std::string_view* name, ModelTest) override {
        Calls.push_back({"Show", type});
        MarkShown(type, name);
    }
    void ShowAndBindModel(std::type_index type, std::shared_ptr<UI::Core::IUIModel> model, const std::string_view* name) override {
        Calls.push_back({"ShowAndBind", type});
        BindModel(type, std::move(model));
        MarkShown(type, name);
    }
    void HideScreens(std::type_index type) override {
        Calls.push_back({"Hide", type});
        if (!ShownTypes.erase(type)) return;
        Shown.erase(_names[type]);
        _names.erase(type);
        _hidden.Raise(type);
    }
    bool IsScreenShown(std::type_index type) const override { return ShownTypes.contains(type); }
    UI::Core::AbstractScreen* FindScreenInstance(std::type_index) const override { return nullptr; }
    std::shared_ptr<UI::Core::IUIModel> FindModel(std::type_index type) const override {
        const auto found = Models.find(type);
        return found == Models.end() ? nullptr : found->second;
    }
    void ShowTooltipData(Platform::Ui::RectTransform&, UI::Tooltips::TailLocation, const std::type_info&, std::any) override {}

private:
    void MarkShown(std::type_index type, const std::string_view* name) {
        const auto named = ScreenNames.find(type);
        std::string screen = name ? std::string(*name) : named != ScreenNames.end() ? named->second : type.name();
        ShownTypes.insert(type);
        _names[type] = screen;
        Shown.insert(std::move(screen));
        _shown.Raise(type, FindModel(type));
    }

    std::map<std::type_index, std::string> _names;
    ShownEvent _shown{"ScreenShown"};
    HiddenEvent _hidden{"ScreenHidden"};
};

}  // namespace Support
