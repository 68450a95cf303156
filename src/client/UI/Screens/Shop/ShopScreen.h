#pragma once

// ShopScreen: the shop tab, template "ShopScreen" of the "Screens" set. One scrolled page, top to
// bottom: the premium battle-pass banner, the live offers, then the sections of researcher deals,
// the free chest, chests, gem packs, soft-currency packs and time skips. Binding the model binds
// every section to its data and the offer list to the live offers; the banner follows the model's
// flag, also while the shop is hidden.
//
// ScrollToCategory moves the page at once so that the anchor of the category's section sits on
// the target point near the top of the viewport; a category without an anchor leaves the page
// where it is, with a warning. Anchors: BattlePass (banner), Offer, Managers, Chests (free chest
// and chests), Crystals and Hard (gem packs), ManaOrEfir, TimeWrap.

#include <memory>
#include <vector>

#include "Balance/ShopCategory.h"
#include "UI/Core/SimpleScreen.h"
#include "UI/Screens/Shop/ShopCategories.h"
#include "UI/Screens/Shop/ShopScreenModel.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::Shop {

class ShopScreen final : public Core::SimpleScreen<ShopScreenModel> {
public:
    static constexpr const char* TemplateName = "ShopScreen";
    using ShopCategory = Logic::Models::Game::Shop::ShopCategory;

    struct CategoryMap {
        ShopCategory Category;
        Platform::Ui::RectTransform* Transform;
    };

    struct Parts {
        Platform::Engine::GameObject& BattlePassItem;
        Platform::Ui::Button& BtnBattlePass;
        Shop::ResearchersCategory& Researchers;
        Shop::FreeGachaCategory& FreeGacha;
        Shop::GachasCategory& Gachas;
        Shop::CrystalsCategory& Crystals;
        Shop::ManaCategory& Mana;
        Shop::TimeWrapCategory& TimeWrap;
        std::vector<CategoryMap> Categories;
        Platform::Ui::RectTransform& Content;
        Platform::Ui::RectTransform& TargetRect;
        Shop::OffersList& Offers;
    };

    explicit ShopScreen(const Parts& parts);

    void Bind(std::shared_ptr<ShopScreenModel> model) override;
    // With the earlier shop data (never there), asks it to initialise again first.
    void Show() override;
    void ScrollToCategory(ShopCategory category);

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnDestroy() override { _disposableList.Dispose(); }

private:
    struct Anchor {
        ShopCategory Category;
        Platform::Engine::WeakRef<Platform::Ui::RectTransform> Transform;
    };

    Platform::Engine::WeakRef<Platform::Engine::GameObject> _batlepassItem;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnBattlePass;
    Platform::Engine::WeakRef<Shop::ResearchersCategory> _researchersCategory;
    Platform::Engine::WeakRef<Shop::FreeGachaCategory> _freeGachaCategory;
    Platform::Engine::WeakRef<Shop::GachasCategory> _gachasCategory;
    Platform::Engine::WeakRef<Shop::CrystalsCategory> _crystals;
    Platform::Engine::WeakRef<Shop::ManaCategory> _manaCategory;
    Platform::Engine::WeakRef<Shop::TimeWrapCategory> _timeWrap;
    std::vector<Anchor> _categories;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _content;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _targetRect;
    Platform::Engine::WeakRef<Shop::OffersList> _offersList;
    std::shared_ptr<ShopScreenModel> _model;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::Shop
