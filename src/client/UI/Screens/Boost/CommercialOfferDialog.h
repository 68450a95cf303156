#pragma once

// CommercialOfferDialog: the boost offer dialog, template "ComertialOfferDialog" of the "Screens"
// set: a title and pitch, the time bank's bar and countdown, the add button (grey while the bank
// is full, green otherwise; the video icon and "watch" label without premium, the "free" label
// with it), the premium pass banner (shown while the model's ShowBpBanner holds) and a close
// button. The bindings live as long as the dialog, which is bound once per world start.

#include <memory>

#include "UI/Core/AbstractDialog.h"
#include "UI/Screens/Boost/CommercialOfferModel.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "UI/Views/Elements/ProgressBarView.h"
#include "UI/Views/Elements/TimerView.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::Boost {

struct CommercialOfferStyle {
    using Color = Platform::Ui::Color;
    using Vector2 = Platform::Ui::Vector2;
    static constexpr Color Dim = Color::Rgba(0x000000A0);
    static constexpr Vector2 PanelSize{900.0f, 1100.0f};
    static constexpr Color Panel = Color::Rgba(0x2B3145FF);
    static constexpr Color Gold = Color::Rgba(0xF2C14EFF);
    static constexpr Color TextColor = Color::Rgba(0xF4E9D2FF);
    static constexpr Vector2 TitleSize{640.0f, 100.0f};
    static constexpr float TitleY = 40.0f;  // tops below the panel's top
    static constexpr Vector2 PitchSize{780.0f, 200.0f};
    static constexpr float PitchY = 160.0f;
    static constexpr Vector2 BarSize{700.0f, 60.0f};
    static constexpr float BarY = 400.0f;
    static constexpr Color BarBack = Color::Rgba(0x1B1F2BFF);
    static constexpr Color BarFill = Color::Rgba(0x3FA34DFF);
    static constexpr Vector2 TimerSize{400.0f, 64.0f};
    static constexpr float TimerY = 480.0f;
    static constexpr Vector2 AddSize{520.0f, 130.0f};
    static constexpr float AddY = 600.0f;
    static constexpr Color AddColors[] = {Color::Rgba(0x6B7080FF), Color::Rgba(0x3FA34DFF)};  // full, can add
    static constexpr float IconSize = 96.0f;
    static constexpr Vector2 BannerSize{780.0f, 180.0f};
    static constexpr float BannerY = 820.0f;
    static constexpr Color Banner = Color::Rgba(0xE8A317FF);
    static constexpr Vector2 CloseSize{100.0f, 100.0f};
    static constexpr Color CloseColor = Color::Rgba(0xB5483AFF);
};

class CommercialOfferDialog final : public Core::AbstractDialog<CommercialOfferModel> {
public:
    static constexpr const char* TemplateName = "ComertialOfferDialog";
    static constexpr const char* TitleKey = "boost.offer.title";
    static constexpr const char* PitchKey = "boost.offer.pitch";
    static constexpr const char* WatchKey = "boost.offer.watch";
    static constexpr const char* FreeKey = "boost.offer.free";
    static constexpr const char* BannerKey = "boost.offer.bp";

    struct Parts {
        Core::DialogParts Dialog;
        Platform::Ui::Button& BtnAdd;
        Views::Elements::AbstractStateView& BtnState;
        Views::Elements::TimerView& Timer;
        Platform::Ui::Button& BtnBattlePass;
        Platform::Engine::GameObject& BattlePassItem;
        Platform::Engine::GameObject& VideoIcon;
        Views::Elements::ProgressBarView& ProgressBarView;
        Platform::Engine::GameObject& NoBpLabel;
        Platform::Engine::GameObject& BpLabel;
    };

    explicit CommercialOfferDialog(Parts parts);

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<CommercialOfferModel>& model) override;
    void OnDestroy() override { _disposableList.Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnAdd;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _btnState;
    Platform::Engine::WeakRef<Views::Elements::TimerView> _timer;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnBattlePass;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _battlePassItem;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _videoIcon;
    Platform::Engine::WeakRef<Views::Elements::ProgressBarView> _progressBarView;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _noBpLabel;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _bpLabel;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::Boost
