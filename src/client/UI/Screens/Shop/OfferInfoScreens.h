#pragma once

// The dialogs of three offer models that nothing opens; no template makes them.
//   OfferCardInfoScreen: a researcher card of an offer: the card, its target's icon, the
//   researcher's name ("researcher.<id>.name"), description ("researcher.<id>.desc") and level
//   ("level.x", following the card's level).
//   OfferChestInfoScreen: keeps its chest data and writes nothing.
// Both show as a toggle: a show while shown closes the dialog (through the model's close, once).
//   OfferScreen: one offer panel of the earlier offer section.

#include <memory>

#include "UI/Core/AbstractDialog.h"
#include "UI/Screens/Shop/OfferInfoModels.h"
#include "UI/Screens/Shop/OfferShopItems.h"
#include "UI/Text/ILocale.h"
#include "UI/Views/OfferCardView.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace UI::Screens::Shop {

// The toggle of the two info dialogs.
template <typename TModel>
class ToggleDialog : public Core::AbstractDialog<TModel> {
public:
    using Core::AbstractDialog<TModel>::AbstractDialog;

    void Show() override {
        if (this->IsShown()) {
            if (!this->IsHiding() && this->_model) this->_model->CloseButton();
            return;
        }
        Core::AbstractDialog<TModel>::Show();
    }
};

class OfferCardInfoScreen final : public ToggleDialog<OfferCardInfoModel> {
public:
    struct Parts {
        Platform::Ui::Text& NameText;
        Platform::Ui::Text& LvlText;
        Platform::Ui::Text& DescriptionText;
        Platform::Ui::Image& IndustryImage;
        Views::OfferCardView& CardView;
    };

    OfferCardInfoScreen(Core::DialogParts dialog, const Parts& parts);

protected:
    void OnBind(const std::shared_ptr<OfferCardInfoModel>& model) override;
    void OnDestroy() override;

private:
    void Release();

    Platform::Engine::WeakRef<Platform::Ui::Text> _nameText;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lvlText;
    Platform::Engine::WeakRef<Platform::Ui::Text> _descriptionText;
    Platform::Engine::WeakRef<Platform::Ui::Image> _industryImage;
    Platform::Engine::WeakRef<Views::OfferCardView> _cardView;
    std::shared_ptr<Models::Managers::IManagerCardData> _data;
    std::vector<std::shared_ptr<Text::ILocale>> _locales;
    Platform::Rx::DisposableList _disposableList;
};

class OfferChestInfoScreen final : public ToggleDialog<OfferChestInfoModel> {
public:
    explicit OfferChestInfoScreen(Core::DialogParts dialog) : ToggleDialog(std::move(dialog)) {}
    Models::ChestInfo::MissionOrChestInfoData* Data() const { return _data; }

protected:
    void OnBind(const std::shared_ptr<OfferChestInfoModel>& model) override { _data = model ? model->Data() : nullptr; }

private:
    Models::ChestInfo::MissionOrChestInfoData* _data = nullptr;
};

class OfferScreen final : public Core::AbstractDialog<OfferScreenModel> {
public:
    OfferScreen(Core::DialogParts dialog, OfferShopItem& offer) : AbstractDialog(std::move(dialog)), _offer(&offer) {}

protected:
    void OnBind(const std::shared_ptr<OfferScreenModel>& model) override {
        if (auto* offer = _offer.Get(); offer && model) offer->Init(model->OfferStoreItem());
    }

private:
    Platform::Engine::WeakRef<OfferShopItem> _offer;
};

}  // namespace UI::Screens::Shop
