#pragma once

// ChestContentView: the contents block of a chest (or a mission's one reward): up to RewardRows
// reward rows, the flat card counts ("cards.rawval" with "amount" and the rarity's name "rare") in
// a special block shown only when there are any, and the card chances ("cards.chance" with
// "percent" = chance x 100). Rows and estimates beyond the cells are not shown.
//
// It is the chest and mission info dialog's block and the content of the template "ChestContent"
// of the "Tooltips" set, whose data is a std::shared_ptr<IChestContent> (kept while shown).
// Init does not release the earlier binding: the owner calls Dispose first (the tooltip form does
// it itself, each tooltip being a new data).

#include <memory>
#include <vector>

#include "UI/Models/ChestInfo/ChestContent.h"
#include "UI/Screens/ChestMissionInfo/CardItemView.h"
#include "UI/Screens/ChestMissionInfo/RewardItem.h"
#include "UI/Tooltips/TooltipContent.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::ChestMissionInfo {

class ChestContentView final : public UI::Tooltips::TooltipContent<std::shared_ptr<UI::Models::ChestInfo::IChestContent>>,
                               public Platform::Rx::IDisposable {
public:
    static constexpr const char* TemplateName = "ChestContent";
    inline static const TypedEntities::LocaleKey RawCardsKey{"cards.rawval"};
    inline static const TypedEntities::LocaleKey ChanceCardsKey{"cards.chance"};

    struct Parts {
        std::vector<RewardItem*> RewardItems;
        Platform::Engine::GameObject& SpecialBlock;
        std::vector<CardItemView*> RawCards;
        std::vector<CardItemView*> ChanceCards;
    };
    explicit ChestContentView(const Parts& parts);

    // The block's cells under `root` (sized ChestMissionInfoStyle::ContentSize).
    static ChestContentView& Build(Platform::Ui::RectTransform& root);
    static void Register(Platform::Ui::TemplateRegistry& registry);

    void Init(const UI::Models::ChestInfo::IChestContent& data);
    // The tooltip form: drops the previous binding and keeps the data while shown.
    void Init(const std::shared_ptr<UI::Models::ChestInfo::IChestContent>& data) override;
    using TooltipContent::Init;
    void Dispose() override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    void FillCards(const std::vector<UI::Models::ChestInfo::IChestContent::RarityAmount>& entries,
                   const std::vector<Platform::Engine::WeakRef<CardItemView>>& cells, const TypedEntities::LocaleKey& key,
                   bool chance);

    std::vector<Platform::Engine::WeakRef<RewardItem>> _rewardItems;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _specialBlock;
    std::vector<Platform::Engine::WeakRef<CardItemView>> _rawCards;
    std::vector<Platform::Engine::WeakRef<CardItemView>> _chanceCards;
    Platform::Rx::DisposableList _disposableList;
    std::shared_ptr<UI::Models::ChestInfo::IChestContent> _tooltipData;
};

}  // namespace UI::Screens::ChestMissionInfo
