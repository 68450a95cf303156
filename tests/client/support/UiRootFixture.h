/*
 * Builds the UI root and its manager without a display, and supplies small screens, models and a
 * crash-log recorder that keep what they receive for a test to read. The fixture's constructor
 * registers the root template and the test screens in one registry, then instantiates the manager
 * from it. It stops before LoadScreens, so a test makes that call itself when it needs the
 * screens. Models reach the manager through a reference that may be empty, while screens and
 * dialogs note their binds and lifecycle calls in public fields.
 */
#pragma once

// UiRootFixture: the game's root template instantiated headless with a few test screens:
// "ShopA" and "ShopB" (simple screens of ShopModel, registered B first), "Alert" (a dialog of
// AlertModel with a close button and 0.3 s show and hide animations) and "Plain" (a simple screen
// of PlainModel). Frames are 0.1 s long.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UI/Core/AbstractDialog.h"
#include "UI/Core/AbstractDialogModel.h"
#include "UI/Core/AbstractScreenModel.h"
#include "UI/Core/SimpleScreen.h"
#include "UI/Core/UIManager.h"
#include "UI/Core/UIRoot.h"
#include "engine/HeadlessApplication.h"
#include "services/ICrashReportingService.h"
#include "ui/Animator.h"
#include "ui/AnimatorController.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"
#include "ui/UiTestDriver.h"

namespace Support {

class ShopModel : public UI::Core::AbstractScreenModel {
public:
    // Exposes the inherited manager reference to tests; the result is null while no manager is
    // set.
    UI::Core::IUIManager* Manager() const { return _uiManager.Get(); }
};
// Converts to ShopModel but has its own type identity, so a lookup keyed on the exact type tells
// the two apart.
class DerivedShopModel final : public ShopModel {};
class PlainModel final : public UI::Core::AbstractScreenModel {};

class ShopScreen final : public UI::Core::SimpleScreen<ShopModel> {
public:
    void Bind(std::shared_ptr<ShopModel> model) override { Bound.push_back(std::move(model)); }
    // One entry per bind, in order and with repeats; the shared pointers keep the bound models
    // alive as long as the screen.
    std::vector<std::shared_ptr<ShopModel>> Bound;
    bool Woke = false;

protected:
    void Awake() override { Woke = true; }
};

class PlainScreen final : public UI::Core::SimpleScreen<PlainModel> {
public:
    void Bind(std::shared_ptr<PlainModel>) override {}
};

// Closes by hiding its own screen, as the game's dialog models do.
class AlertModel final : public UI::Core::AbstractDialogModel {
public:
    void Close() override {
        // Counted before the manager check, so a close on a model without a manager still shows
        // here although nothing is hidden.
        ++Closes;
        if (auto* manager = _uiManager.Get()) manager->Hide<AlertModel>();
    }
    int Closes = 0;
};

// Each hook override only counts its call, so a test can compare how often the base class reached
// each stage.
class AlertDialog final : public UI::Core::AbstractDialog<AlertModel> {
public:
    using AbstractDialog::AbstractDialog;
    int Binds = 0;
    int ShowDone = 0;
    int HideDone = 0;

protected:
    void OnBind(const std::shared_ptr<AlertModel>&) override { ++Binds; }
    void OnShowDone() override { ++ShowDone; }
    void OnHideDone() override { ++HideDone; }
};

// Keeps the breadcrumbs.
class BreadcrumbRecorder final : public Platform::Services::ICrashReportingService {
public:
    // The handler is dropped without being called, so code that waits for its answer gets none.
    void CheckDependencies(DependencyHandler) override {}
    void SetCrashCollectionEnabled(bool) override {}
    void SetUserId(const std::string&) override {}
    void SetCustomKey(const std::string&, const std::string&) override {}
    void Log(const std::string& message) override { Breadcrumbs.push_back(message); }
    // Non-fatal reports are discarded and do not appear among the breadcrumbs.
    void RecordNonFatal(const std::string&, const std::optional<std::string>&) override {}
    std::vector<std::string> Breadcrumbs;
};

inline std::shared_ptr<const Platform::Ui::AnimatorController> DialogAnimations() {
    auto controller = std::make_shared<Platform::Ui::AnimatorController>();
    controller->AddState({"Idle", 0.0f, true, 1.0f, {}});
    // At the driver's 0.1 s step, 0.3 s spans about three frames, so a test can look at the dialog
    // midway.
    controller->AddState({"Show", 0.3f, false, 1.0f, {}});
    controller->AddState({"Hide", 0.3f, false, 1.0f, {}});
    return controller;
}

inline void RegisterTestScreens(Platform::Ui::TemplateRegistry& registry) {
    // ShopB and ShopA carry the same screen type, so only the name distinguishes them, and
    // registering B first makes registration order differ from alphabetical order.
    registry.Register("Screens", "ShopB", [](Platform::Ui::RectTransform& root) { root.Add<ShopScreen>(); });
    registry.Register("Screens", "ShopA", [](Platform::Ui::RectTransform& root) { root.Add<ShopScreen>(); });
    registry.Register("Screens", "Plain", [](Platform::Ui::RectTransform& root) { root.Add<PlainScreen>(); });
    registry.Register("Screens", "Alert", [](Platform::Ui::RectTransform& root) {
        root.Stretch();
        // Added before the dialog, whose constructor takes a reference to it.
        auto& animator = root.Add<Platform::Ui::Animator>(DialogAnimations());
        auto& close = Platform::Ui::RectTransform::Create("Close", &root).Pin({0.5f, 0.5f}, {0, 0}, {200, 100});
        close.Add<Platform::Ui::Image>();
        root.Add<AlertDialog>(animator, std::vector<Platform::Ui::Button*>{&close.Add<Platform::Ui::Button>()});
    });
}

class UiRootFixture : public testing::Test {
protected:
    UiRootFixture() {
        UI::Core::UIRoot::Register(registry, {crash, {"1.2.3", nullptr, nullptr}, {}});
        RegisterTestScreens(registry);
        manager = &registry.Instantiate<UI::Core::UIManager>(UI::Core::UIRoot::Name, nullptr);
    }

    template <typename T>
    T& Screen(const std::string& name) {
        // Both the named object and its T component must exist, since the component pointer is
        // dereferenced unchecked.
        return *ui.Get(name).Owner().GetComponent<T>();
    }

    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, 0.1};
    Platform::Ui::TemplateRegistry registry;
    std::shared_ptr<BreadcrumbRecorder> crash = std::make_shared<BreadcrumbRecorder>();
    // Non-owning; points at the component on the instantiated root.
    UI::Core::UIManager* manager = nullptr;
};

}  // namespace Support
