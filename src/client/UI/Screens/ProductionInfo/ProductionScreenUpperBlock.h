#pragma once

// ProductionScreenUpperBlock: the upper part of the production info dialog: the produced item's
// image, "Produces <item>", the generator's description, and two columns of rows: the price of one
// unit (PriceTooltipItem) and the five statistics (IndustryBonusItem). It makes MaxRows rows of
// each once; Init shows one row per entry, the rest hidden; more entries than rows are logged
// once and the first MaxRows shown. Dispose releases every row and text bound so far.

#include <memory>
#include <vector>

#include "UI/Screens/ProductionInfo/IndustryBonusItem.h"
#include "UI/Screens/ProductionInfo/ProductionInfoData.h"
#include "UI/Screens/ProductionScreen/PriceTooltipItem.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"

namespace UI::Screens::ProductionInfo {

class ProductionScreenUpperBlock final : public Platform::Engine::Component {
public:
    static constexpr std::size_t MaxRows = 10;

    struct Parts {
        Platform::Ui::Text& LblResource;
        Platform::Ui::Text& LblDescription;
        Platform::Ui::Image& ResourceImage;
        std::vector<ProductionScreen::PriceTooltipItem*> PriceRows;
        std::vector<IndustryBonusItem*> BonusRows;
    };

    explicit ProductionScreenUpperBlock(Parts parts);

    void Init(const IProductionInfoData& data);
    void Dispose();

    // The block under `root` (sized by the caller): MaxRows rows in each column.
    static ProductionScreenUpperBlock& Build(Platform::Ui::RectTransform& root);

protected:
    void OnDestroy() override { Dispose(); }

private:
    template <typename Row, typename Entry>
    void ShowRows(const std::vector<Platform::Engine::WeakRef<Row>>& rows, const std::vector<std::shared_ptr<Entry>>& entries,
                  const char* what);

    Platform::Engine::WeakRef<Platform::Ui::Text> _lblResource;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblDescription;
    Platform::Engine::WeakRef<Platform::Ui::Image> _resourceImage;
    std::vector<Platform::Engine::WeakRef<ProductionScreen::PriceTooltipItem>> _priceRows;
    std::vector<Platform::Engine::WeakRef<IndustryBonusItem>> _bonusRows;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionInfo
