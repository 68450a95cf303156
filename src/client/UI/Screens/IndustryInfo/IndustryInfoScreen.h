#pragma once

// IndustryInfoScreen: the old industry info dialog, template "IndustryInfoScreen" of the "Screens"
// set. Nothing in the game binds it. Its template makes PooledRows researcher rows
// (ManagerInfoView) under the rows' container, each inactive. OnBind releases the previous
// binding, binds the title to the resource name of the data's SelfId and fills the upper block.
// Dispose releases the bindings and the upper block and disposes and hides every row.

#include <memory>
#include <vector>

#include "UI/Core/AbstractDialog.h"
#include "UI/Screens/IndustryInfo/IndustryInfoModel.h"
#include "UI/Screens/ProductionInfo/ProductionScreenUpperBlock.h"
#include "UI/Views/ManagerInfoView.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Text.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::IndustryInfo {

class IndustryInfoScreen final : public Core::AbstractDialog<IndustryInfoModel> {
public:
    static constexpr const char* TemplateName = "IndustryInfoScreen";
    static constexpr int PooledRows = 20;

    struct Parts {
        Core::DialogParts Dialog;
        Platform::Ui::Text& LblTitle;
        ProductionInfo::ProductionScreenUpperBlock& UpperBlock;
        std::vector<Views::ManagerInfoView*> Rows;
    };
    explicit IndustryInfoScreen(const Parts& parts);

    static void Register(Platform::Ui::TemplateRegistry& registry);
    void Dispose();

protected:
    void OnBind(const std::shared_ptr<IndustryInfoModel>& model) override;
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblTitle;
    Platform::Engine::WeakRef<ProductionInfo::ProductionScreenUpperBlock> _upperBlock;
    std::vector<Platform::Engine::WeakRef<Views::ManagerInfoView>> _rows;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::IndustryInfo
