#pragma once

// CheatScreen: the developer's cheat screen, the template "CheatScreen" of the "Screens" set (in
// the dialog layer): a title, a close button, the model's error text, one CheatWidget row per
// command in a scroll list, and a busy cover over everything while the model is busy. Each bind
// builds the rows anew.

#include <memory>

#include "Cheats/CheatScreenModel.h"
#include "UI/Core/SimpleScreen.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
class RectTransform;
class TemplateRegistry;
class Text;
}  // namespace Platform::Ui

namespace Cheats {

struct CheatScreenStyle {
    using Color = Platform::Ui::Color;
    static constexpr Color Back = Color::Rgba(0x1A1D26F2);
    static constexpr float Margin = 30.0f;
    static constexpr float TitleFont = 56.0f;
    static constexpr float HeaderHeight = 110.0f;
    static constexpr float ErrorFont = 32.0f;
    static constexpr float ErrorHeight = 90.0f;
    static constexpr Color ErrorColor = Color::Rgba(0xFF8A7AFF);
    static constexpr Color Close = Color::Rgba(0xB5483AFF);
    static constexpr Platform::Ui::Vector2 CloseSize{100.0f, 100.0f};
    static constexpr float RowSpacing = 12.0f;
    static constexpr Color Busy = Color::Rgba(0x000000C0);
    static constexpr float BusyFont = 60.0f;
};

class CheatScreen final : public UI::Core::SimpleScreen<CheatScreenModel> {
public:
    static constexpr const char* TemplateName = "CheatScreen";

    struct Parts {
        Platform::Engine::GameObject& BusyLock;
        Platform::Ui::Text& LblError;
        Platform::Ui::Button& BtnClose;
        Platform::Ui::RectTransform& CheatsContainer;
    };

    explicit CheatScreen(Parts parts);

    static void Register(Platform::Ui::TemplateRegistry& registry);

    void Bind(std::shared_ptr<CheatScreenModel> model) override;

protected:
    void OnDestroy() override { _disposableList.Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _busyLock;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblError;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnClose;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _cheatsContainer;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace Cheats
