#pragma once

// IBackendStorage: what the backend keeps — users, their sign-in sessions and one save each.
// The handlers reach storage only through this, so that a networked database can take the
// place of the local SQLite file. Times are whole seconds of the Unix clock. Failures throw.
// Device ids and session tokens arrive only as their CredentialHash (32 raw bytes): storage
// never sees either as it is. One caller at a time.

#include <cstdint>
#include <optional>
#include <string>

namespace Backend {

struct StoredUser {
    std::int64_t Id = 0;  // the storage's own key
    std::string UserId;   // the id the game shows and the answers carry
};

struct StoredSave {
    std::optional<std::string> State;
};

class IBackendStorage {
public:
    virtual ~IBackendStorage() = default;

    // The user of the device, made with `newUserId` when there is none. A given `servicesId`
    // is kept as the user's latest game-services id.
    virtual StoredUser FindOrCreateUser(const std::string& deviceHash, const std::optional<std::string>& servicesId,
                                        const std::string& newUserId, std::int64_t now) = 0;

    // Adds a session, then keeps only the user's `keep` most recently used ones.
    virtual void AddSession(const std::string& tokenHash, std::int64_t user, std::int64_t now, int keep) = 0;
    // The user of a session last used at `oldest` or later, marking it used at `now`; empty for
    // an unknown or older session.
    virtual std::optional<StoredUser> UseSession(const std::string& tokenHash, std::int64_t now, std::int64_t oldest) = 0;
    // Drops every session last used before `oldest`.
    virtual void DropSessionsBefore(std::int64_t oldest) = 0;

    // Empty when the user never saved.
    virtual std::optional<StoredSave> LoadSave(std::int64_t user) = 0;
    // Replaces the user's save and counts its revision up.
    virtual void StoreSave(std::int64_t user, const std::optional<std::string>& state,
                           const std::optional<std::string>& smallState, std::int64_t now) = 0;
};

}  // namespace Backend
