/*
 * Builds the root UI tree in code and registers it, with the toast, as templates. Small helpers
 * create stretched nodes and labels; larger ones assemble the tooltip, loading and toast parts and
 * return the component that drives them where the root needs it. The root's builder creates its
 * layers from back to front, collects references to their components and finally hands them to the
 * UIManager. The toast is a template of its own because the placeholder panel makes several copies
 * of it.
 */
#include "UI/Core/UIRoot.h"

#include <utility>

#include "Localization/LText.h"
#include "UI/Animations/AutoHide.h"
#include "UI/Animations/Twirler.h"
#include "UI/Effects/EffectPool.h"
#include "UI/Effects/EffectTemplates.h"
#include "random/EngineRandomSource.h"
#include "Tutorial/TutorialBlockTemplate.h"
#include "UI/Core/PlaceholderPanel.h"
#include "UI/Core/UIManager.h"
#include "UI/Tooltips/TooltipManager.h"
#include "UI/Tooltips/TooltipView.h"
#include "UI/Views/Elements/ProgressBarView.h"
#include "UI/Views/Elements/StateObjectView.h"
#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace UI::Core {

namespace {

using Platform::Ui::Button;
using Platform::Ui::Image;
using Platform::Ui::RectTransform;
using Platform::Ui::Text;
using Style = UIRootStyle;

RectTransform& Stretched(const char* name, RectTransform& parent) {
    return RectTransform::Create(name, &parent).Stretch();
}

// The box height follows the font size, so a larger font gets a taller label while the width stays
// fixed. Raycasts are off so that a label does not take taps meant for what lies under it.
Text& Label(const char* name, RectTransform& parent, Platform::Ui::Vector2 anchor, Platform::Ui::Vector2 position,
            float fontSize) {
    auto& node = RectTransform::Create(name, &parent).Pin(anchor, position, {Style::LabelWidth, fontSize * Style::LabelHeightPerFontSize});
    auto& text = node.Add<Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(Platform::Ui::Alignment::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}

Tooltips::TooltipManager& BuildTooltips(RectTransform& root) {
    auto& tooltips = Stretched("Tooltips", root);
    // Made before the tooltip frame, so it lies behind it. Its clear image gives the full-screen
    // button an area that can be tapped without hiding the screen.
    auto& back = Stretched("Back", tooltips);
    back.Add<Image>().SetColor(Platform::Ui::Color::Clear());
    auto& backButton = back.Add<Button>();
    backButton.SetTransition(Platform::Ui::SelectableTransition::None);

    auto& frame = RectTransform::Create("Tooltip", &tooltips).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::TooltipSize);
    auto& content = RectTransform::Create("Content", &frame).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::TooltipSize);
    content.Add<Image>("tooltip_frame").SetColor(Style::TooltipColor);
    // One tail per side, in the order of TailLocation.
    const Platform::Ui::Vector2 anchors[] = {{0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 0.5f}, {1.0f, 0.5f}};
    // Names and anchors are paired by index: index 0 pins TailTop at {0.5, 1}, the middle of the
    // top edge, and index 2 pins TailLeft at {0, 0.5}. A change of order in one array needs the
    // same change in the other and in TailLocation.
    const char* names[] = {"TailTop", "TailBottom", "TailLeft", "TailRight"};
    auto& tail = RectTransform::Create("Tail", &frame).Stretch();
    std::vector<Views::Elements::ObjectState> states;
    for (int i = 0; i < 4; ++i) {
        auto& side = RectTransform::Create(names[i], &tail).Pin(anchors[i], {0.0f, 0.0f}, {Style::TailSize, Style::TailSize});
        side.Add<Image>("tooltip_tail").SetColor(Style::TooltipColor);
        // Each state is named after its tail and lists just that tail's object.
        states.push_back({names[i], {&side.Owner()}});
    }
    auto& tailState = tail.Add<Views::Elements::StateObjectView>(std::move(states));
    auto& view = frame.Add<Tooltips::TooltipView>(content, tailState);
    return tooltips.Add<Tooltips::TooltipManager>(view, backButton);
}

LoadingScreen& BuildLoading(RectTransform& root, LoadingScreen::Services services) {
    auto& loading = Stretched("Loading", root);
    loading.Add<Image>("loading_background").SetColor(Style::LoadingBackground);
    auto& version = Label("Version", loading, {0.5f, 0.0f}, {0.0f, Style::VersionY}, Style::SmallFontSize);
    auto& userId = Label("UserId", loading, {0.5f, 0.0f}, {0.0f, Style::UserIdY}, Style::SmallFontSize);
    auto& tip = Label("Tip", loading, {0.5f, 0.0f}, {0.0f, Style::TipY}, Style::TipFontSize);
    auto& progress = RectTransform::Create("Progress", &loading).Pin({0.5f, 0.0f}, {0.0f, Style::ProgressY}, Style::ProgressSize);
    // The track is the bar's own image; the fill is a child, drawn over it.
    progress.Add<Image>("loading_progress_track").SetColor(Style::ProgressTrack);
    auto& fill = RectTransform::Create("Fill", &progress).Stretch().Add<Image>("loading_progress");
    // The Filled type makes the fill amount decide how much of the image is drawn; zero starts the
    // bar empty.
    fill.SetType(Platform::Ui::ImageType::Filled);
    fill.SetFillAmount(0.0f);
    auto& bar = progress.Add<Views::Elements::ProgressBarView>(fill);
    // Parts holds references, so the labels and the bar must exist before the component is added.
    return loading.Add<LoadingScreen>(LoadingScreen::Parts{version, tip, userId, bar}, LoadingScreen::DefaultTips(),
                                      std::move(services));
}

void BuildToast(RectTransform& root) {
    root.Pin({0.5f, 0.0f}, {0.0f, Style::ToastY}, Style::ToastSize);
    root.Add<Image>("toast").SetColor(Style::ToastColor);
    auto& text = Label("Text", root, {0.5f, 0.5f}, {0.0f, 0.0f}, Style::ToastFontSize);
    // The text comes from a localization key, so the template holds no wording of its own.
    text.Owner().AddComponent<Localization::LText>(UIRoot::ToastTextKey);
    // PlaceholderPanel instantiates the toast by this component type, so it must sit on the
    // toast's root.
    root.Add<Animations::AutoHide>();
}

}  // namespace

void UIRoot::Register(Platform::Ui::TemplateRegistry& registry, Services services) {
    registry.Register(ToastSet, ToastName, [](RectTransform& root) { BuildToast(root); });
    // The builder keeps a plain pointer to the registry and uses it whenever a root is made, and
    // the placeholder panel and the manager keep it as well. The registry must therefore outlive
    // the roots built from it.
    const Platform::Ui::TemplateRegistry* templates = &registry;
    // The services move into the builder, which reads them without changing them, so each root
    // made from the template gets its own copies of the shared pointers and texts.
    registry.Register(Set, Name, [templates, services = std::move(services)](RectTransform& root) {
        root.Add<Platform::Ui::Canvas>();
        // Siblings created later are drawn over earlier ones, so the order of these blocks is the
        // layering: screens at the bottom, then effects, tooltips and toasts, with the twirl, the
        // loading screen and the network-error slot above them.
        auto& screens = Stretched("Screens", root);
        // A random source given for the loading tips also drives the effects; without one the pool
        // gets an engine source of its own.
        Stretched("Effects", root)
            .Add<Effects::EffectPool>(Effects::EffectTemplates::Default(),
                                      services.Loading.Random ? services.Loading.Random
                                                              : std::make_shared<Platform::EngineRandomSource>());
        auto& tooltips = BuildTooltips(root);
        auto& placeholder = Stretched("Placeholder", root).Add<PlaceholderPanel>(*templates, ToastName);
        ::Tutorial::TutorialBlockTemplate::Build(root);

        auto& twirl = Stretched("Twirl", root);
        auto& twirlImage = twirl.Add<Image>("twirl");
        auto& twirler = twirl.Add<Animations::Twirler>(twirlImage, Style::TwirlPower);
        // The twirl starts inactive, so its full-screen image does not cover the layers below.
        twirl.Owner().SetActive(false);

        auto& loading = BuildLoading(root, services.Loading);
        // Stays inactive until the manager's ShowLoading activates it and then binds the progress.
        loading.Owner().SetActive(false);

        // The slot is created even when no dialog builder is supplied. The pointer is then null,
        // and the manager logs an error when asked to show the dialog.
        auto& slot = Stretched("NetworkError", root);
        INetErrorDialog* networkError = services.NetworkError ? &services.NetworkError(slot) : nullptr;

        // Added last because its Parts refer to the components built above.
        root.Add<UIManager>(*templates, services.CrashReporting,
                            UIManager::Parts{screens, placeholder, loading, twirler, tooltips, networkError});
    });
}

}  // namespace UI::Core
