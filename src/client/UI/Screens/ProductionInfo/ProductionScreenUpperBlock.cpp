/*
 * Fills the upper block from the production data and builds its nodes. Build makes a fixed pool of
 * rows for both columns and hands them to the component, which keeps them as weak references. Init
 * releases the last binding, binds the texts and the image, then lets ShowRows match entries to
 * pooled rows by index. Texts and shown rows all register in one disposable list, so Dispose only
 * has to empty that list.
 */
#include "UI/Screens/ProductionInfo/ProductionScreenUpperBlock.h"

#include "Game/Assets/IconsManager.h"
#include "Localization/LocalizationFacade.h"
#include "Localization/ReservedLocales.h"
#include "UI/Screens/ProductionInfo/ProductionInfoScreen.h"
#include "UI/Text/LocaleKeyExt.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"
#include "log/EngineLog.h"
#include "ui/Builders.h"

namespace UI::Screens::ProductionInfo {

using Platform::Ui::RectTransform;
using Style = ProductionInfoStyle;
using Views::KeepLocale;

ProductionScreenUpperBlock::ProductionScreenUpperBlock(Parts parts)
    : _lblResource(&parts.LblResource), _lblDescription(&parts.LblDescription), _resourceImage(&parts.ResourceImage) {
    // The vector order is the display order from top to bottom, because ShowRows pairs entry i
    // with row i.
    for (auto* row : parts.PriceRows) _priceRows.emplace_back(row);
    for (auto* row : parts.BonusRows) _bonusRows.emplace_back(row);
}

void ProductionScreenUpperBlock::Init(const IProductionInfoData& data) {
    Dispose();
    auto& resources = Localization::LocalizationFacade::Resources();
    auto& produces = KeepLocale(_disposableList, Text::LocaleKeyExt::GetLocale(Localization::ReservedLocales::ProducesLabel));
    // The item's name is itself a locale and is bound as the "id" parameter of the label, so both
    // locales are kept in the list for as long as the label is bound.
    produces.BindLocaleParam("id", KeepLocale(_disposableList, resources.GetResourceName(data.ResourceId())));
    if (auto* label = _lblResource.Get()) _disposableList += Util::ObservableExtension::BindText(produces, *label);
    // The description is that of the generator (SelfId), while the label above and the image use
    // the produced item (ResourceId).
    auto& description = KeepLocale(_disposableList, resources.GetResourceDescription(data.SelfId()));
    if (auto* label = _lblDescription.Get()) _disposableList += Util::ObservableExtension::BindText(description, *label);
    if (auto* image = _resourceImage.Get())
        image->SetSprite(Game::Assets::IconsManager::GetItemIcon(data.ResourceId()).value_or(""));

    ShowRows(_priceRows, data.Price(), "price");
    ShowRows(_bonusRows, data.Bonuses(), "bonus");
}

// The template can be defined here because it is private and both of its uses are in Init above.
template <typename Row, typename Entry>
void ProductionScreenUpperBlock::ShowRows(const std::vector<Platform::Engine::WeakRef<Row>>& rows,
                                          const std::vector<std::shared_ptr<Entry>>& entries, const char* what) {
    // With 12 price entries and 10 rows this logs "10 of 12 price rows", and the loop below never
    // reaches the last two entries.
    if (entries.size() > rows.size())
        Platform::EngineLog::Warning("The production info shows " + std::to_string(rows.size()) + " of " +
                                     std::to_string(entries.size()) + " " + what + " rows");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* row = rows[i].Get();
        if (!row) continue;
        // With five entries rows 0 to 4 are shown and 5 to 9 hidden. An empty entry hides its own
        // row and leaves a gap, since later entries keep their index.
        const bool shown = i < entries.size() && entries[i];
        row->Owner().SetActive(shown);
        if (!shown) continue;
        row->Init(*entries[i]);
        // Captures a copy of the weak reference, not the raw pointer, because the row may be
        // destroyed before the list is disposed.
        _disposableList += Platform::Rx::Subscription([ref = rows[i]] {
            if (auto* live = ref.Get()) live->Dispose();
        });
    }
}

void ProductionScreenUpperBlock::Dispose() { _disposableList.Dispose(); }

ProductionScreenUpperBlock& ProductionScreenUpperBlock::Build(RectTransform& root) {
    using namespace Platform::Ui;
    root.Add<Image>().SetColor(Style::Section).SetRaycastTarget(false);
    const float inner = Style::UpperSize.X - 2 * Style::Margin;

    auto& image = Icon("ResourceImage", root, "");
    image.Node().Pin({0.0f, 1.0f}, {Style::Margin, -Style::Margin}, Style::ResourceImage);
    image.SetRaycastTarget(false);
    const float textX = Style::Margin * 2 + Style::ResourceImage.X;
    // The texts start at 20 + 150 + 20 = 190 and are 960 - 190 - 20 = 750 wide, which keeps the
    // right margin.
    const float textWidth = Style::UpperSize.X - textX - Style::Margin;
    auto& resource = Label("Resource", root, {Style::ResourceFont, Color::White(), Alignment::MiddleLeft, false, TextOverflow::Ellipsis});
    resource.Node().Pin({0.0f, 1.0f}, {textX, -Style::Margin}, {textWidth, 60.0f});
    auto& description = Label("Description", root,
                              {Style::DescriptionFont, Style::DescriptionColor, Alignment::UpperLeft, true, TextOverflow::Ellipsis});
    // The description runs from 90 to 190 below the top, ending 10 above the columns at 200.
    description.Node().Pin({0.0f, 1.0f}, {textX, -Style::Margin - 70.0f}, {textWidth, 100.0f});

    // Both columns use this step, taken from the price row's height plus the spacing, so price i
    // and statistic i start at the same height. A change to the price row's height moves the
    // statistics too.
    const float rowStep = ProductionScreen::PriceRowStyle::Size.Y + Style::RowSpacing;
    auto& prices = Child("Prices", root).Pin({0.0f, 1.0f}, {Style::Margin, -Style::ColumnsTop},
                                            {Style::PriceColumnWidth, rowStep * static_cast<float>(MaxRows)});
    // The width is 920 - 440 + 20 = 500, the width of a BonusRow; the margin is added back because
    // inner excludes both margins while BonusColumnX is measured from the block's edge.
    auto& bonuses = Child("Bonuses", root).Pin({0.0f, 1.0f}, {Style::BonusColumnX, -Style::ColumnsTop},
                                              {inner - Style::BonusColumnX + Style::Margin, rowStep * static_cast<float>(MaxRows)});
    std::vector<ProductionScreen::PriceTooltipItem*> priceRows;
    std::vector<IndustryBonusItem*> bonusRows;
    for (std::size_t i = 0; i < MaxRows; ++i) {
        const float y = -static_cast<float>(i) * rowStep;
        auto& price = Child("Price" + std::to_string(i), prices);
        priceRows.push_back(&ProductionScreen::PriceTooltipItem::Build(price));
        // Pinned after Build, so the row's place and the column's width are what finally apply.
        price.Pin({0.0f, 1.0f}, {0.0f, y}, {Style::PriceColumnWidth, ProductionScreen::PriceRowStyle::Size.Y});
        auto& bonus = Child("Bonus" + std::to_string(i), bonuses);
        bonusRows.push_back(&IndustryBonusItem::Build(bonus));
        bonus.Pin({0.0f, 1.0f}, {0.0f, y}, Style::BonusRow);
    }
    // Added last because the component takes references and pointers to nodes that must already
    // exist.
    return root.Owner().AddComponent<ProductionScreenUpperBlock>(Parts{resource, description, image, priceRows, bonusRows});
}

}  // namespace UI::Screens::ProductionInfo
