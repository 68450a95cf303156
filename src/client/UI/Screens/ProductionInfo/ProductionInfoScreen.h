#pragma once

// ProductionInfoScreen: the production info dialog, the template "ProductionInfoScreen" of the
// "Screens" set: the generator's icon and name with a close button, the upper block (what it
// produces, its price and statistics) and the manager block (ManagerInfoView), hidden for a
// generator without a manager. Hiding done releases every binding.

#include <memory>

#include "UI/Core/AbstractDialog.h"
#include "UI/Screens/ProductionInfo/ProductionInfoScreenModel.h"
#include "UI/Screens/ProductionInfo/ProductionScreenUpperBlock.h"
#include "UI/Views/ManagerInfoView.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::ProductionInfo {

struct ProductionInfoStyle {
    using Color = Platform::Ui::Color;
    using Vector2 = Platform::Ui::Vector2;
    static constexpr Color Dim = Color::Rgba(0x000000A0);
    static constexpr Vector2 PanelSize{1000.0f, 1540.0f};
    static constexpr Color Panel = Color::Rgba(0x2B3040FF);
    static constexpr float Margin = 20.0f;
    // Header
    static constexpr Vector2 TitleIcon{110.0f, 110.0f};
    static constexpr float TitleFont = 56.0f;
    static constexpr Vector2 CloseSize{100.0f, 100.0f};
    static constexpr Color Close = Color::Rgba(0xB5483AFF);
    static constexpr float CloseFont = 56.0f;
    // Upper block, below the header
    static constexpr float UpperTop = 150.0f;
    static constexpr Vector2 UpperSize{960.0f, 820.0f};
    static constexpr Color Section = Color::Rgba(0x232733FF);
    static constexpr Vector2 ResourceImage{150.0f, 150.0f};
    static constexpr float ResourceFont = 42.0f;
    static constexpr float DescriptionFont = 32.0f;
    static constexpr Color DescriptionColor = Color::Rgba(0xC9CED8FF);
    static constexpr float ColumnsTop = 200.0f;  // from the block's top
    static constexpr float PriceColumnWidth = 400.0f;
    static constexpr float BonusColumnX = 440.0f;
    static constexpr float RowSpacing = 6.0f;
    static constexpr Vector2 BonusRow{500.0f, 56.0f};
    static constexpr Vector2 BonusIcon{52.0f, 52.0f};
    static constexpr float BonusFont = 34.0f;
    static constexpr float BonusValueWidth = 150.0f;
    static constexpr Color BonusValueColor = Color::Rgba(0x8BE08FFF);
    // Manager block, at the bottom
    static constexpr float ManagerBottom = 20.0f;
};

class ProductionInfoScreen final : public Core::AbstractDialog<ProductionInfoScreenModel> {
public:
    static constexpr const char* TemplateName = "ProductionInfoScreen";

    struct Parts {
        Core::DialogParts Dialog;
        Platform::Ui::Text& LblTitle;
        Platform::Ui::Image& TitleIcon;
        ProductionScreenUpperBlock& UpperBlock;
        Views::ManagerInfoView& ManagerInfo;
    };

    explicit ProductionInfoScreen(Parts parts);

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<ProductionInfoScreenModel>& model) override;
    void OnHideDone() override { Dispose(); }
    void OnDestroy() override { Dispose(); }

private:
    void Dispose();

    Platform::Engine::WeakRef<Platform::Ui::Text> _lblTitle;
    Platform::Engine::WeakRef<Platform::Ui::Image> _titleIcon;
    Platform::Engine::WeakRef<ProductionScreenUpperBlock> _upperBlock;
    Platform::Engine::WeakRef<Views::ManagerInfoView> _managerInfo;
    std::shared_ptr<IProductionInfoData> _data;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionInfo
