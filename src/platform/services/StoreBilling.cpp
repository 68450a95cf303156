/*
 * Runs purchases from the request through the confirmation seam to the listener, and keeps the
 * bought ones until they are confirmed. Initialize must succeed first: it loads the products and
 * the pending purchases that the other methods work on. InitiatePurchase hands the seam a numbered
 * answer, and Answered accepts it only while that number is the waiting one. The pending list in
 * memory is mirrored to the data folder after each purchase added or confirmed, and Initialize
 * reads it back.
 */
#include "services/StoreBilling.h"

#include <algorithm>
#include <exception>

#include "errors/Error.h"
#include "json/Json.h"
#include "log/Log.h"
#include "services/Uuid.h"

namespace Platform::Services {

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        // Leaves the switch for the return below, which also covers a value outside the
        // enumeration. With no default label, a compiler can warn when a new reason is not handled
        // here.
        case PurchaseFailureReason::Unknown: break;
    }
    return "Unknown";
}

namespace {

// Finds a member and checks its kind through the given predicate, throwing FormatError when either
// fails. The result refers into the object, so it must not outlive it.
const Json::Document& Member(const Json::Document& object, const char* name, bool (Json::Document::*kind)() const,
                             const char* what) {
    const auto found = object.find(name);
    if (found == object.end() || !((*found).*kind)()) {
        std::string message = "\"";
        message += name;
        message += "\" is not ";
        message += what;
        throw FormatError(message);
    }
    return *found;
}

std::string Text(const Json::Document& object, const char* name) {
    return Member(object, name, &Json::Document::is_string, "a string").get<std::string>();
}

// A member that may be absent; when present it must be a string.
std::string OptionalText(const Json::Document& object, const char* name, std::string absent) {
    // Only an absent member gets the fallback; one that is present but null still throws.
    return object.contains(name) ? Text(object, name) : absent;
}

double Number(const Json::Document& object, const char* name) {
    return Member(object, name, &Json::Document::is_number, "a number").get<double>();
}

Json::Document Array(std::string_view text) {
    Json::Document document = Json::Parse(text);
    if (!document.is_array()) throw FormatError("not a JSON array");
    return document;
}

}  // namespace

StoreBilling::StoreBilling(std::string catalogueJson, std::shared_ptr<IDataFolder> dataFolder)
    : _catalogueJson(std::move(catalogueJson)), _dataFolder(std::move(dataFolder)) {
    if (!_dataFolder) throw ArgumentNullError("dataFolder");
}

// An answer that has locked its weak pointer can keep the holder alive beyond this object, so the
// pointer inside is cleared too.
StoreBilling::~StoreBilling() { *_self = nullptr; }

// Reads everything into locals and stores it only when both sources were read. A failure therefore
// leaves the earlier products, pending purchases and initialised state in place, though the
// listener is already replaced and a waiting purchase dropped.
void StoreBilling::Initialize(const std::vector<StoreProductDefinition>& products, IStoreListener* listener) {
    _listener = listener;
    _waiting = 0;  // an answer to a purchase of before is dropped
    std::vector<StoreProduct> known;
    std::vector<StorePurchase> pending;
    try {
        for (const auto& entry : Array(_catalogueJson)) {
            const std::string id = Text(entry, "Id");
            const auto definition = std::find_if(products.begin(), products.end(),
                                                 [&id](const StoreProductDefinition& d) { return d.Id == id; });
            // Skipped before its other members are read, so an unregistered product with a missing
            // price does not fail the initialisation; its "Id" must still be a string.
            if (definition == products.end()) continue;
            known.push_back({id, definition->Type, Text(entry, "PriceText"), Number(entry, "Price"),
                             Text(entry, "Currency"), true, OptionalText(entry, "Title", id)});
        }
    } catch (const std::exception& error) {
        std::string reason = "The catalogue is malformed: ";
        reason += error.what();
        if (_listener) _listener->OnInitializeFailed(reason);
        return;
    }
    try {
        // No text means no pending purchases, which is not a failure.
        if (const auto saved = _dataFolder->ReadText(PurchasesFile)) {
            for (const auto& entry : Array(*saved)) {
                pending.push_back({Text(entry, "ProductId"), Text(entry, "TransactionId"), Number(entry, "Price"),
                                   Text(entry, "Currency")});
            }
        }
    } catch (const std::exception& error) {
        std::string reason = "The pending purchases cannot be read: ";
        reason += error.what();
        if (_listener) _listener->OnInitializeFailed(reason);
        return;
    }
    _products = std::move(known);
    _pending = std::move(pending);
    _initialized = true;
    // Called once the new state is stored, so the listener can already find products. A purchase
    // it confirms here is not delivered below, because the copy is taken afterwards.
    if (_listener) _listener->OnInitialized();
    // A copy: the listener may confirm purchases while they are delivered.
    const std::vector<StorePurchase> redelivered = _pending;
    for (const auto& purchase : redelivered) {
        // Checked on each turn, since the listener may detach during a delivery; the purchases not
        // yet delivered stay pending.
        if (_listener) _listener->OnPurchaseProcessed(purchase);
    }
}

std::optional<StoreProduct> StoreBilling::FindProduct(std::string_view id) const {
    const auto found = std::find_if(_products.begin(), _products.end(), [id](const StoreProduct& p) { return p.Id == id; });
    if (found == _products.end()) return std::nullopt;
    return *found;
}

void StoreBilling::InitiatePurchase(std::string_view productId) {
    // An own copy, because the answer may come after the caller's text is gone.
    const std::string id(productId);
    const auto fail = [this, &id](PurchaseFailureReason reason) {
        if (_listener) _listener->OnPurchaseFailed(id, reason, "");
    };
    if (!_initialized) return fail(PurchaseFailureReason::PurchasingUnavailable);
    if (_waiting != 0) return fail(PurchaseFailureReason::ExistingPurchasePending);
    const auto product = FindProduct(id);
    if (!product) return fail(PurchaseFailureReason::ProductUnavailable);
    if (!_confirmation) return fail(PurchaseFailureReason::PurchasingUnavailable);

    // Counting starts at 1, so no purchase gets the 0 that stands for none. If purchase 1 is
    // detached and purchase 2 is waiting, a late answer to 1 does not match 2 and is dropped.
    const std::uint64_t purchase = ++_serial;
    // Set before the seam is called, because it may answer at once and Answered would drop an
    // answer whose number is not waiting.
    _waiting = purchase;
    std::weak_ptr<StoreBilling*> self = _self;
    try {
        _confirmation(*product, [self, purchase, id](std::optional<PurchaseFailureReason> refused) {
            if (auto alive = self.lock(); alive && *alive) (*alive)->Answered(purchase, id, refused);
        });
    } catch (...) {
        // Frees the slot after a throwing seam, unless the purchase was already answered or
        // another one has taken its place.
        if (_waiting == purchase) _waiting = 0;
        throw;
    }
}

void StoreBilling::Answered(std::uint64_t number, const std::string& id, std::optional<PurchaseFailureReason> refused) {
    if (number != _waiting) return;  // answered already, or detached meanwhile
    // Cleared before the listener hears anything, so it can start the next purchase from inside
    // its callback.
    _waiting = 0;
    const auto fail = [this, &id](PurchaseFailureReason reason) {
        if (_listener) _listener->OnPurchaseFailed(id, reason, "");
    };
    if (refused) return fail(*refused);
    const auto product = FindProduct(id);
    if (!product) return fail(PurchaseFailureReason::ProductUnavailable);

    const StorePurchase purchase{id, NewUuid(), product->Price, product->Currency};
    _pending.push_back(purchase);
    try {
        WritePending();
    } catch (const std::exception& error) {
        // Takes out the entry just added; otherwise the next successful write would save a
        // purchase that was reported as failed.
        _pending.pop_back();
        std::string message = "[BILLING] The purchase of ";
        message += id;
        message += " cannot be kept: ";
        message += error.what();
        Log::Error(message);
        return fail(PurchaseFailureReason::Unknown);
    }
    if (_listener) _listener->OnPurchaseProcessed(purchase);
}

void StoreBilling::ConfirmPendingPurchase(std::string_view transactionId) {
    const auto found = std::find_if(_pending.begin(), _pending.end(),
                                    [transactionId](const StorePurchase& p) { return p.TransactionId == transactionId; });
    // An unknown id is ignored, so confirming the same purchase twice does nothing the second
    // time.
    if (found == _pending.end()) return;
    _pending.erase(found);
    WritePending();
}

void StoreBilling::Detach(const IStoreListener* listener) {
    // Only the current listener can detach itself; a late call from one already replaced must not
    // cut off its successor.
    if (_listener != listener) return;
    _listener = nullptr;
    _waiting = 0;
}

// Rewrites the whole list each time. The member names must match those Initialize reads, or the
// saved purchases would fail the next initialisation.
void StoreBilling::WritePending() const {
    Json::Document list = Json::Document::array();
    for (const auto& purchase : _pending) {
        Json::Document entry = Json::Document::object();
        entry["ProductId"] = purchase.ProductId;
        entry["TransactionId"] = purchase.TransactionId;
        entry["Price"] = purchase.Price;
        entry["Currency"] = purchase.Currency;
        list.push_back(std::move(entry));
    }
    _dataFolder->WriteText(PurchasesFile, list.dump(2));
}

}  // namespace Platform::Services
