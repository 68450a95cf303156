/*
 * Fills a fixed set of reward rows and card cells from chest contents and hides the cells that
 * have no entry. Build creates the children and hands them to the view, which holds them weakly
 * and skips those already destroyed. Init fills the rows itself and passes both card lists to
 * FillCards, whose locale texts live in _disposableList while the cells are bound to them. Dispose
 * therefore frees the cells before the texts, and has to run before the cells are filled again.
 */
#include "UI/Screens/ChestMissionInfo/ChestContentView.h"

#include <string>

#include "Localization/LocalizationFacade.h"
#include "UI/Screens/ChestMissionInfo/ChestMissionInfoStyle.h"
#include "UI/Text/LocaleKeyExt.h"
#include "UI/Tooltips/TooltipManager.h"
#include "UI/Views/KeepLocale.h"
#include "ui/Builders.h"
#include "ui/Image.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::ChestMissionInfo {

using Platform::Ui::RectTransform;
using Style = ChestMissionInfoStyle;

namespace {

// Keeps the order of the cells, since Init and FillCards match cell i to entry i.
template <typename T>
std::vector<Platform::Engine::WeakRef<T>> Weak(const std::vector<T*>& cells) {
    std::vector<Platform::Engine::WeakRef<T>> refs;
    for (auto* cell : cells) refs.emplace_back(cell);
    return refs;
}

}  // namespace

ChestContentView::ChestContentView(const Parts& parts)
    : _rewardItems(Weak(parts.RewardItems)),
      _specialBlock(&parts.SpecialBlock),
      _rawCards(Weak(parts.RawCards)),
      _chanceCards(Weak(parts.ChanceCards)) {}

ChestContentView& ChestContentView::Build(RectTransform& root) {
    using namespace Platform::Ui;
    root.SetSizeDelta(Style::ContentSize);
    root.Add<Image>().SetColor(Style::ContentBack);
    std::vector<RewardItem*> rows;
    for (int i = 0; i < Style::RewardRows; ++i) {
        auto& row = Child("Reward" + std::to_string(i), root)
                        .Pin({0.5f, 1.0f}, {0.0f, -Style::Gap - i * (Style::RowSize.Y + Style::Gap)},
                             Style::RowSize);
        rows.push_back(&RewardItem::Build(row));
    }
    // Five rows give 8 + 5 * 78 + 8 = 406, and a column is 3 * 66 = 198 high, so the cards end at
    // 604 of the block's 610. More rows or cells need a taller ContentSize.
    const float cardsTop = Style::Gap + Style::RewardRows * (Style::RowSize.Y + Style::Gap) + Style::Gap;
    const Vector2 column{Style::CardSize.X, Style::CardCells * (Style::CardSize.Y + Style::Gap)};
    // 396 / 2 + 8 / 2 = 202 to each side of the centre leaves a gap of 8 between the columns, and
    // together they span 800, the width of a row.
    const float half = Style::CardSize.X / 2 + Style::Gap / 2;
    auto& special = Child("Special", root).Pin({0.5f, 1.0f}, {-half, -cardsTop}, column);
    auto& chances = Child("Chances", root).Pin({0.5f, 1.0f}, {half, -cardsTop}, column);
    const auto cells = [](RectTransform& parent, const char* name) {
        std::vector<CardItemView*> views;
        for (int i = 0; i < Style::CardCells; ++i) {
            auto& cell = Child(name + std::to_string(i), parent)
                             .Pin({0.5f, 1.0f}, {0.0f, -i * (Style::CardSize.Y + Style::Gap)},
                                  Style::CardSize);
            views.push_back(&CardItemView::Build(cell));
        }
        return views;
    };
    auto raw = cells(special, "Raw");
    auto chance = cells(chances, "Chance");
    return root.Add<ChestContentView>(Parts{rows, special.Owner(), raw, chance});
}

void ChestContentView::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Tooltips::TooltipManager::TemplateSet, TemplateName, [](RectTransform& root) { Build(root); });
}

void ChestContentView::Init(const UI::Models::ChestInfo::IChestContent& data) {
    const auto& rewards = data.Rewards();
    for (std::size_t i = 0; i < _rewardItems.size(); ++i) {
        auto* cell = _rewardItems[i].Get();
        if (!cell) continue;
        // A null entry hides its own row and later rows do not move up: with a null second entry
        // of three, rows 0 and 2 show.
        const bool shown = i < rewards.size() && rewards[i];
        cell->Owner().SetActive(shown);
        if (shown) cell->Init(*rewards[i]);
    }
    if (auto* special = _specialBlock.Get()) special->SetActive(!data.CardsFlatData().empty());
    FillCards(data.CardsFlatData(), _rawCards, RawCardsKey, false);
    FillCards(data.CardsChanceData(), _chanceCards, ChanceCardsKey, true);
}

void ChestContentView::Init(const std::shared_ptr<UI::Models::ChestInfo::IChestContent>& data) {
    // Dispose resets _tooltipData, so it has to come before the assignment. With null data nothing
    // is bound after the release.
    Dispose();
    _tooltipData = data;
    if (data) Init(*data);
}

void ChestContentView::FillCards(const std::vector<UI::Models::ChestInfo::IChestContent::RarityAmount>& entries,
                                 const std::vector<Platform::Engine::WeakRef<CardItemView>>& cells,
                                 const TypedEntities::LocaleKey& key, bool chance) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto* cell = cells[i].Get();
        if (!cell) continue;
        const bool shown = i < entries.size();
        cell->Owner().SetActive(shown);
        if (!shown) continue;
        const auto& [rarity, amount] = entries[i];
        auto& text = Views::KeepLocale(_disposableList, UI::Text::LocaleKeyExt::GetLocale(key));
        if (chance) {
            // The chance is a fraction: 0.25 reaches the text as 25.
            text.BindStaticParam("percent", amount * Scripts::Utils::MathUtils::BigDouble(100.0));
        } else {
            text.BindStaticParam("amount", amount);
            // The rarity's name is a locale text of its own, kept in the same list so that both
            // texts are released together.
            text.BindLocaleParam("rare", Views::KeepLocale(_disposableList,
                                                           Localization::LocalizationFacade::Researchers().GetRarityLocale(rarity)));
        }
        cell->Init(rarity, text.Locale());
    }
}

// Rows and cells let go first, because they are bound to the data and to the texts in
// _disposableList, which must outlive those bindings.
void ChestContentView::Dispose() {
    for (auto& row : _rewardItems)
        if (auto* item = row.Get()) item->Dispose();
    for (auto* cells : {&_rawCards, &_chanceCards})
        for (auto& cell : *cells)
            if (auto* view = cell.Get()) view->Dispose();
    _disposableList.Dispose();
    _tooltipData.reset();
}

}  // namespace UI::Screens::ChestMissionInfo
