#pragma once

// RateUsDialog: the rate-us dialog, the template "RateUsDialog" of the "Screens" set: five stars
// that light up to the one the pointer enters, a face that smiles once a star is chosen, and the
// rate button, which stays disabled until then. The rate button hands the rating, the number of
// stars lit (1 to 5), to the model, and closes the dialog. The choice is reset only when the model
// is bound (once per world), so it is still lit when the dialog is shown again.

#include <memory>
#include <vector>

#include "UI/Core/AbstractDialog.h"
#include "UI/Models/RateUs/RateUsModel.h"
#include "UI/Screens/RateUs/StarView.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::RateUs {

struct RateUsStyle {
    using Color = Platform::Ui::Color;
    using Vector2 = Platform::Ui::Vector2;
    static constexpr Color Dim = Color::Rgba(0x000000A0);
    static constexpr Vector2 PanelSize{940.0f, 1000.0f};
    static constexpr Color Panel = Color::Rgba(0x2B3040FF);
    static constexpr float Margin = 30.0f;
    static constexpr float TitleFont = 56.0f;
    static constexpr Vector2 CloseSize{100.0f, 100.0f};
    static constexpr Color Close = Color::Rgba(0xB5483AFF);
    static constexpr Vector2 Face{240.0f, 240.0f};
    static constexpr float FaceTop = 160.0f;
    static constexpr float MessageFont = 40.0f;
    static constexpr Color MessageColor = Color::Rgba(0xC9CED8FF);
    static constexpr int Stars = 5;
    static constexpr Vector2 Star{150.0f, 150.0f};
    static constexpr float StarSpacing = 20.0f;
    static constexpr float StarsTop = 560.0f;
    static constexpr Color StarOff = Color::Rgba(0x555A66FF);
    static constexpr Color StarOn = Color::White();
    static constexpr Vector2 ButtonSize{460.0f, 140.0f};
    static constexpr Color Button = Color::Rgba(0x4CAF50FF);
    static constexpr float ButtonFont = 50.0f;
    static constexpr float ButtonBottom = 50.0f;
};

class RateUsDialog final : public Core::AbstractDialog<Models::RateUs::RateUsModel> {
public:
    using Model = Models::RateUs::RateUsModel;
    static constexpr const char* TemplateName = "RateUsDialog";

    struct Parts {
        Core::DialogParts Dialog;  // its close buttons include BtnRate
        Platform::Ui::Button& BtnRate;
        std::vector<StarView*> Stars;  // left to right
        Views::Elements::AbstractStateView& StateSpriteView;
    };

    explicit RateUsDialog(Parts parts);

    // The star count chosen, 0 before a choice.
    int Rating() const { return _chosen ? _rating + 1 : 0; }

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<Model>& model) override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    void Choose(int index);
    void OnRate();

    Platform::Engine::WeakRef<Platform::Ui::Button> _btnRate;
    std::vector<Platform::Engine::WeakRef<StarView>> _stars;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _stateSpriteView;
    int _rating = 0;  // the chosen star's index
    bool _chosen = false;
    Platform::Rx::DisposableList _subscriptions;
};

}  // namespace UI::Screens::RateUs
