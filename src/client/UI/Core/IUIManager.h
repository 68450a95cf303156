#pragma once

// IUIManager: binds screen models to their screens and shows and hides screens by the type of
// their model. There is no navigation stack: any number of screens may be shown at once.
//
// The screen for a model type T is the first loaded screen whose model type is exactly T (and,
// for the named forms, whose object name is the given one). The template members below are thin
// and forward to the type-erased virtual operations, so a test of a model can bind it to a fake
// manager.
//
//   - Bind<T>(model): the screen keeps the model and binds it; the manager remembers it weakly
//     (GetModel, Show). No screen: the log line "No screen for <model's type> found".
//   - Show<T>(): shows the screen (if any), then raises ScreenShown(T, m), m the first bound model
//     that is a T (a subclass counts) or empty.
//   - ShowAndBind<T>(model[, name]): binds, shows and raises ScreenShown(T, model); the model is
//     not remembered. No screen: the log line, nothing else.
//   - Hide<T>(): hides each screen of T that is shown and not hiding already, raising
//     ScreenHidden(T) once for each screen it hid.
//   - IsShown<T>() is false when no screen serves T; IsShown(name) when no screen has the name.
//   - GetScreenInstance<TScreen>(): the first screen whose class is exactly TScreen.
//   - GetModel<T>(): the first bound model whose class is exactly T.
//   - IsShownOnly(names): every screen named in names is shown and every other one hidden.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "UI/Core/IUIModel.h"
#include "UI/Tooltips/TailLocation.h"
#include "errors/Error.h"
#include "rx/Event.h"

namespace Platform::Ui {
class RectTransform;
}

namespace UI::Core {

class AbstractScreen;

class IUIManager {
public:
    using ShownEvent = Platform::Rx::Event<std::type_index, std::shared_ptr<IUIModel>>;
    using HiddenEvent = Platform::Rx::Event<std::type_index>;
    // Whether a bound model is of the type a Show asks for.
    using ModelTest = bool (*)(const IUIModel& model);

    virtual ~IUIManager() = default;

    virtual ShownEvent& ScreenShown() = 0;
    virtual HiddenEvent& ScreenHidden() = 0;

    // Each form throws ArgumentNullError for an empty model.
    template <typename T>
    void Bind(std::shared_ptr<T> model) {
        BindModel(typeid(T), Checked(std::move(model)));
    }
    template <typename T>
    void Show() {
        ShowScreen(typeid(T), nullptr, &IsA<T>);
    }
    template <typename T>
    void Show(std::string_view name) {
        ShowScreen(typeid(T), &name, &IsA<T>);
    }
    template <typename T>
    void ShowAndBind(std::shared_ptr<T> model) {
        ShowAndBindModel(typeid(T), Checked(std::move(model)), nullptr);
    }
    template <typename T>
    void ShowAndBind(std::shared_ptr<T> model, std::string_view windowName) {
        ShowAndBindModel(typeid(T), Checked(std::move(model)), &windowName);
    }
    template <typename T>
    void Hide() {
        HideScreens(typeid(T));
    }
    virtual void ShowPlaceholder() = 0;
    template <typename T>
    bool IsShown() const {
        return IsScreenShown(typeid(T));
    }
    virtual bool IsShown(std::string_view windowName) const = 0;
    template <typename TScreen>
    TScreen* GetScreenInstance() const {
        return dynamic_cast<TScreen*>(FindScreenInstance(typeid(TScreen)));
    }
    template <typename T>
    std::shared_ptr<T> GetModel() const {
        return std::dynamic_pointer_cast<T>(FindModel(typeid(T)));
    }
    virtual bool IsShownOnly(const std::vector<std::string>& names) const = 0;
    virtual void LoadScreens() = 0;
    virtual void ClearScreens() = 0;
    virtual void ShowNetworkError(std::function<void()> onButton) = 0;
    virtual void Twirl(std::function<void()> onComplete) = 0;
    template <typename TData>
    void ShowTooltip(Platform::Ui::RectTransform& owner, Tooltips::TailLocation tailLocation, TData data) {
        ShowTooltipData(owner, tailLocation, typeid(TData), std::any(std::move(data)));
    }

protected:
    virtual void BindModel(std::type_index type, std::shared_ptr<IUIModel> model) = 0;
    // `name` empty: any name.
    virtual void ShowScreen(std::type_index type, const std::string_view* name, ModelTest isModel) = 0;
    virtual void ShowAndBindModel(std::type_index type, std::shared_ptr<IUIModel> model, const std::string_view* name) = 0;
    virtual void HideScreens(std::type_index type) = 0;
    virtual bool IsScreenShown(std::type_index type) const = 0;
    virtual AbstractScreen* FindScreenInstance(std::type_index screenType) const = 0;
    virtual std::shared_ptr<IUIModel> FindModel(std::type_index type) const = 0;
    virtual void ShowTooltipData(Platform::Ui::RectTransform& owner, Tooltips::TailLocation tailLocation,
                                 const std::type_info& dataType, std::any data) = 0;

private:
    template <typename T>
    static bool IsA(const IUIModel& model) {
        return dynamic_cast<const T*>(&model) != nullptr;
    }
    template <typename T>
    static std::shared_ptr<IUIModel> Checked(std::shared_ptr<T> model) {
        static_assert(std::is_base_of_v<IUIModel, T>, "A screen model implements IUIModel");
        if (!model) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'model')");
        return model;
    }
};

}  // namespace UI::Core
