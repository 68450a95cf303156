/*
 * Builds the air-drop dialog's node tree and binds it to the model's data. Register stores a
 * builder that lays out the panel and hands the finished parts to the screen; OnBind later
 * connects texts, colour, picture, button look and click to one model. Dispose undoes a binding,
 * and it runs on rebinding, after hiding and on destruction, so a screen holds one binding at a
 * time.
 */
#include "UI/Screens/Caravan/CaravanScreen.h"

#include <string>

#include "Localization/LText.h"
#include "UI/Core/UIManager.h"
#include "UI/Screens/BattlePass/BattlePassScreenParts.h"
#include "UI/Screens/Caravan/CaravanStyle.h"
#include "UI/Views/Elements/StateObjectView.h"
#include "Util/ObservableExtension.h"
#include "log/EngineLog.h"
#include "ui/Builders.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::Caravan {

using Platform::Ui::RectTransform;
using Style = CaravanStyle;

// The references in Parts are kept as weak refs, which is why OnBind tests each one before use;
// the palette is held as a shared owner.
CaravanScreen::CaravanScreen(const Parts& parts)
    : AbstractDialog(parts.Dialog),
      _messageLabel(&parts.MessageLabel),
      _rewardLabel(&parts.RewardLabel),
      _takeButton(&parts.TakeButton),
      _rewardImage(&parts.RewardImage),
      _buttonState(&parts.ButtonState),
      _palette(parts.Palette) {}

// Can be repeated: the subscriptions end first, then the screen lets go of the data they read
// from.
void CaravanScreen::Dispose() {
    _disposableList.Dispose();
    _data.reset();
}

// The palette is asked for a colour only when it has a current world; otherwise white is returned
// and a warning names the reward.
Platform::Ui::Color CaravanScreen::RewardColor(const TypedEntities::ItemId& id) const {
    if (!_palette || !_palette->CurrentWorld()) {
        Platform::EngineLog::Warning("The air-drop dialog has no world palette: the reward '" + id.ToString() + "' is drawn white");
        return Platform::Ui::Color::White();
    }
    return _palette->GetColor(id.ToString());
}

void CaravanScreen::OnBind(const std::shared_ptr<CaravanModel>& model) {
    using Util::ObservableExtension;
    // Ends the previous binding first, or the labels and the button would stay connected to the
    // old drop as well. A null model, or one already closed whose Data() is empty, leaves the
    // screen unbound.
    Dispose();
    _data = model ? model->Data() : nullptr;
    if (!_data) return;
    if (auto* label = _messageLabel.Get()) _disposableList += ObservableExtension::BindText<std::string>(_data->MessageText(), *label);
    if (auto* label = _rewardLabel.Get()) {
        _disposableList += ObservableExtension::BindText<std::string>(_data->RewardText(), *label);
        // Set once per binding, since the reward id does not change during a drop's dialog.
        label->SetColor(RewardColor(_data->RewardId()));
    }
    if (auto* image = _rewardImage.Get()) image->SetSprite(_data->RewardIcon().value_or(""));
    Platform::Engine::WeakRef<UI::Views::Elements::AbstractStateView> state = _buttonState;
    _disposableList += _data->IsAd().Subscribe([state](bool isAd) {
        // The numbers index the states listed in Register, where "Free" is 0 and "Ad" is 1;
        // reordering that list would swap the looks.
        if (auto* view = state.Get()) view->SetState(isAd ? 1 : 0);
    });
    if (auto* button = _takeButton.Get()) {
        std::weak_ptr<UI::Models::Caravan::Data::ICaravanData> weak = _data;
        _disposableList += button->Clicked().Subscribe([weak] {
            // The lock keeps the data alive for the whole click, even if the click leads the model
            // to close and release its own pointer.
            if (auto data = weak.lock()) data->OnClick();
        });
    }
}

void CaravanScreen::Register(Platform::Ui::TemplateRegistry& registry, std::shared_ptr<::VisualHelper::VisualHelper> palette) {
    // The palette is captured by value, so the stored builder keeps it alive and every dialog it
    // builds shares it.
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [palette](RectTransform& root) {
        using namespace Platform::Ui;
        using BattlePass::BattlePassScreenParts;
        root.Stretch();
        auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::PanelSize);
        panel.Add<Image>("dialog_panel").SetColor(Style::Panel).SetRaycastTarget(true);
        // Anchors a node to the panel's top centre and negates y, so the style can give positive
        // distances downwards: TitleY 40 becomes an offset of -40.
        const auto top = [](RectTransform& node, float y, Vector2 size) { node.Pin({0.5f, 1.0f}, {0.0f, -y}, size); };

        top(BattlePassScreenParts::KeyLabel("Title", panel, Style::Title, TitleKey).Node(), Style::TitleY, Style::TitleSize);
        auto& close = TextButton("Close", panel, {"button_close", Style::CloseColor, Style::Close, Padding::All(4.0f)}, "\u00D7");
        close.Node().Pin({1.0f, 1.0f}, {-20.0f, -20.0f}, Style::CloseSize);
        BattlePassScreenParts::Clicky(close.Node());
        auto& image = Icon("RewardImage", panel, "");
        image.SetPreserveAspect(true);
        top(image.Node(), Style::RewardImageY, Style::RewardImage);
        auto& reward = Label("Reward", panel, Style::Reward);
        top(reward.Node(), Style::RewardY, Style::RewardSize);
        auto& message = Label("Message", panel, Style::Message);
        top(message.Node(), Style::MessageY, Style::MessageSize);

        // The take button: one button over two looks, free and ad.
        auto& take = Child("Take", panel);
        top(take, Style::ButtonY, Style::ButtonSize);
        auto& button = take.Add<Button>();
        // The invisible image catches taps over the whole button; the images and labels of both
        // looks have raycasts off, so whichever look is showing, the tap goes to the one button.
        take.Add<Image>().SetColor(Color::Clear()).SetRaycastTarget(true);
        // Builds one look stretched over the button and returns its game object, which the state
        // view needs in order to switch between the two.
        const auto look = [&](const char* name, Color color, const char* key) -> Platform::Engine::GameObject& {
            auto& node = Child(name, take).Stretch();
            node.Add<Image>("button").SetColor(color).SetRaycastTarget(false);
            auto& label = BattlePassScreenParts::KeyLabel("Label", node, Style::ButtonLabel, key);
            label.SetRaycastTarget(false);
            label.Node().Stretch(Padding::All(14.0f));
            return node.Owner();
        };
        auto& free = look("Free", Style::Free, TakeKey);
        auto& ad = look("Ad", Style::Ad, WatchKey);
        auto& state = take.Add<Views::Elements::StateObjectView>(
            std::vector<Views::Elements::ObjectState>{{"Free", {&free}}, {"Ad", {&ad}}});
        BattlePassScreenParts::Clicky(take);

        root.Add<CaravanScreen>(Parts{Core::DialogParts{panel, {&close}, Style::Dim}, message, reward, button, image, state, palette});
    });
}

}  // namespace UI::Screens::Caravan
