#pragma once

// IDataStorage: a per-player data store behind a sign-in. Declared for the sign-in providers;
// the game keeps its data through its own backend, so nothing implements it.

#include <functional>
#include <string>

namespace AuthAndStorage {

class IDataStorage {
public:
    virtual ~IDataStorage() = default;
    virtual void GetData(const std::string& usedId, std::function<void(bool, const std::string&)> onData) = 0;
    virtual void SaveData(const std::string& userId, const std::string& data) = 0;
};

}  // namespace AuthAndStorage
