#pragma once

// IOfferData: what an offer panel shows of one live offer: its store item id, one content item per
// reward the panel can draw (in the offer's reward order), its end (local time; none for a
// permanent offer), its name, its purchase button, its profit and whether it opens as a dialog.
// IOfferItem is the marker of the content items (UI::Screens::Offers::Items). The maker owns the
// data and disposes it when the offer leaves (its name text and button data end then).

#include <memory>
#include <optional>
#include <vector>

#include "TypedEntities/StoreItemId.h"
#include "UI/Text/ILocale.h"
#include "UI/Views/Elements/IPurchaseBtnData.h"
#include "rx/IDisposable.h"
#include "time/DateTime.h"

namespace UI::Models::Offers {

class IOfferItem {
public:
    virtual ~IOfferItem() = default;
};

class IOfferData : public Platform::Rx::IDisposable {
public:
    using ContentList = std::vector<std::shared_ptr<const IOfferItem>>;

    virtual const TypedEntities::StoreItemId& Id() const = 0;
    virtual const ContentList& Content() const = 0;
    virtual const std::optional<Platform::DateTime>& EndTime() const = 0;
    // Seconds from the world's local time to EndTime (negative once ended); none without an end.
    virtual std::optional<double> SecondsLeft() const = 0;
    virtual const Text::ILocale& Name() const = 0;
    virtual Views::Elements::IPurchaseBtnData& PurchaseData() = 0;
    virtual const std::optional<int>& Profit() const = 0;
    virtual bool ShowTakeover() const = 0;
};

}  // namespace UI::Models::Offers
