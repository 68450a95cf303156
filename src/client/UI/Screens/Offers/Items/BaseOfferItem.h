#pragma once

// BaseOfferItem<>: a slot view of an offer panel, drawing one content item of one exact kind.
// BaseOfferItem<T> (one template with a void specialisation, as IScreen) fixes the kind: ContentType is T, CanHandleReward holds for an item whose
// run-time type is exactly T (a subtype does not count), and Init hands the item to OnInit; an
// item of another type is an InvalidCastError. Dispose releases what OnInit bound.

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "UI/Models/Offers/IOfferData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "errors/Error.h"
#include "rx/IDisposable.h"

namespace UI::Screens::Offers::Items {

template <typename T = void>
class BaseOfferItem;

template <>
class BaseOfferItem<void> : public Platform::Engine::Component, public Platform::Rx::IDisposable {
public:
    using ItemPtr = std::shared_ptr<const Models::Offers::IOfferItem>;

    void Dispose() override = 0;
    virtual std::type_index ContentType() const = 0;
    virtual bool CanHandleReward(const Models::Offers::IOfferItem& item) const = 0;
    virtual void Init(const ItemPtr& item) = 0;

protected:
    void OnDestroy() override { Dispose(); }
};

template <typename T>
class BaseOfferItem : public BaseOfferItem<void> {
public:
    std::type_index ContentType() const final { return typeid(T); }
    bool CanHandleReward(const Models::Offers::IOfferItem& item) const final { return typeid(item) == typeid(T); }
    void Init(const ItemPtr& item) final {
        auto typed = std::dynamic_pointer_cast<const T>(item);
        if (!typed || typeid(*item) != typeid(T))
            throw Platform::InvalidCastError(std::string("The offer slot '") + Owner().Name() + "' cannot show this content item");
        OnInit(typed);
    }

protected:
    virtual void OnInit(const std::shared_ptr<const T>& item) = 0;
};

}  // namespace UI::Screens::Offers::Items
