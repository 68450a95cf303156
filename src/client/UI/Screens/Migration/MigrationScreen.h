#pragma once

// MigrationScreen: the migration dialog, the template "MigrationScreen" of the "Screens" set: a
// welcome back with what the migration of the old save paid, in the display form ("1.50 M"), and
// an OK button that closes it.

#include <memory>

#include "UI/Core/AbstractDialog.h"
#include "UI/Screens/Migration/MigrationModel.h"
#include "engine/WeakRef.h"
#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::Migration {

struct MigrationStyle {
    using Color = Platform::Ui::Color;
    using Vector2 = Platform::Ui::Vector2;
    static constexpr Color Dim = Color::Rgba(0x000000A0);
    static constexpr Vector2 PanelSize{900.0f, 900.0f};
    static constexpr Color Panel = Color::Rgba(0x2B3040FF);
    static constexpr float Margin = 40.0f;
    static constexpr float TitleFont = 58.0f;
    static constexpr float MessageFont = 40.0f;
    static constexpr Color MessageColor = Color::Rgba(0xC9CED8FF);
    static constexpr Vector2 Currency{150.0f, 150.0f};
    static constexpr float AmountFont = 80.0f;
    static constexpr Color Amount = Color::Rgba(0xF2C14EFF);
    static constexpr Vector2 ButtonSize{400.0f, 140.0f};
    static constexpr Color Button = Color::Rgba(0x4CAF50FF);
    static constexpr float ButtonFont = 50.0f;
};

class MigrationScreen final : public Core::AbstractDialog<MigrationModel> {
public:
    static constexpr const char* TemplateName = "MigrationScreen";

    MigrationScreen(Core::DialogParts dialog, Platform::Ui::Text& lblAmount, Platform::Ui::Image& currency)
        : AbstractDialog(dialog), _lblAmount(&lblAmount), _currency(&currency) {}

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<MigrationModel>& model) override;

private:
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblAmount;
    Platform::Engine::WeakRef<Platform::Ui::Image> _currency;
};

}  // namespace UI::Screens::Migration
