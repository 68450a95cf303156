#pragma once

// OfferData: the display data of one live offer (see IOfferData), read-only after construction.
// It owns its name text and its purchase button data; Dispose ends both (also on destruction).

#include <functional>
#include <memory>
#include <optional>

#include "UI/Models/Offers/IOfferData.h"
#include "UI/Views/Elements/PurchaseBtnData.h"

namespace UI::Screens::Offers {

class OfferData final : public Models::Offers::IOfferData {
public:
    // The local time now, against which the end is measured.
    using LocalNow = std::function<Platform::DateTime()>;

    OfferData(TypedEntities::StoreItemId id, ContentList content, std::optional<Platform::DateTime> endTime,
              std::shared_ptr<Text::ILocale> name, std::unique_ptr<Views::Elements::PurchaseBtnData> purchaseData,
              std::optional<int> profit, bool showTakeover, LocalNow now);
    ~OfferData() override { Dispose(); }
    OfferData(const OfferData&) = delete;
    OfferData& operator=(const OfferData&) = delete;

    const TypedEntities::StoreItemId& Id() const override { return _id; }
    const ContentList& Content() const override { return _content; }
    const std::optional<Platform::DateTime>& EndTime() const override { return _endTime; }
    std::optional<double> SecondsLeft() const override;
    const Text::ILocale& Name() const override { return *_name; }
    Views::Elements::IPurchaseBtnData& PurchaseData() override { return *_purchaseData; }
    const std::optional<int>& Profit() const override { return _profit; }
    bool ShowTakeover() const override { return _showTakeover; }
    void Dispose() override;

private:
    TypedEntities::StoreItemId _id;
    ContentList _content;
    std::optional<Platform::DateTime> _endTime;
    std::shared_ptr<Text::ILocale> _name;
    std::unique_ptr<Views::Elements::PurchaseBtnData> _purchaseData;
    std::optional<int> _profit;
    bool _showTakeover;
    LocalNow _now;
};

}  // namespace UI::Screens::Offers
