#pragma once

// CaravanScreen: the air-drop dialog, template "CaravanScreen" of the "Screens" set, bound to one
// CaravanModel per drop: the reward's picture and amount (in the colour the world's palette gives
// the reward's id; white without a palette or a world in it, logged), the message (free or ad),
// the take button in its free or ad look, and the close button. The take button calls the data's
// OnClick. Hiding done releases the bindings.

#include <memory>

#include "UI/Core/AbstractDialog.h"
#include "UI/Screens/Caravan/CaravanModel.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "VisualHelper/VisualHelper.h"
#include "engine/WeakRef.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::Caravan {

class CaravanScreen final : public Core::AbstractDialog<CaravanModel>, public Platform::Rx::IDisposable {
public:
    static constexpr const char* TemplateName = "CaravanScreen";
    static constexpr const char* TitleKey = "caravan.title";
    static constexpr const char* TakeKey = "caravan.take";
    static constexpr const char* WatchKey = "caravan.watch";

    struct Parts {
        Core::DialogParts Dialog;
        Platform::Ui::Text& MessageLabel;
        Platform::Ui::Text& RewardLabel;
        Platform::Ui::Button& TakeButton;
        Platform::Ui::Image& RewardImage;
        UI::Views::Elements::AbstractStateView& ButtonState;
        std::shared_ptr<::VisualHelper::VisualHelper> Palette;
    };
    explicit CaravanScreen(const Parts& parts);

    // `palette` is the world palette the game keeps on the current world; may be empty.
    static void Register(Platform::Ui::TemplateRegistry& registry, std::shared_ptr<::VisualHelper::VisualHelper> palette = {});

    void Dispose() override;

protected:
    void OnBind(const std::shared_ptr<CaravanModel>& model) override;
    void OnHideDone() override { Dispose(); }
    void OnDestroy() override { Dispose(); }

private:
    Platform::Ui::Color RewardColor(const TypedEntities::ItemId& id) const;

    Platform::Engine::WeakRef<Platform::Ui::Text> _messageLabel;
    Platform::Engine::WeakRef<Platform::Ui::Text> _rewardLabel;
    Platform::Engine::WeakRef<Platform::Ui::Button> _takeButton;
    Platform::Engine::WeakRef<Platform::Ui::Image> _rewardImage;
    Platform::Engine::WeakRef<UI::Views::Elements::AbstractStateView> _buttonState;
    std::shared_ptr<::VisualHelper::VisualHelper> _palette;
    std::shared_ptr<UI::Models::Caravan::Data::ICaravanData> _data;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::Caravan
