#pragma once

// KeyValueStore: the desktop's settings store, the JSON object in the data folder's
// "settings.json" (members are ints or strings). The file is read once when the store is made;
// Save() replaces it atomically. A file that cannot be read as such an object (damaged, not
// JSON, other kinds of values) is kept as "settings.json.bad" and the store starts empty, so a
// bad file never stops the game and is not lost either.

#include <memory>
#include <string_view>

#include "services/IDataFolder.h"
#include "services/InMemoryKeyValueStore.h"

namespace Platform::Services {

class KeyValueStore final : public InMemoryKeyValueStore {
public:
    static constexpr std::string_view FileName = "settings.json";
    static constexpr std::string_view BadFileName = "settings.json.bad";

    explicit KeyValueStore(std::shared_ptr<IDataFolder> folder);

    void Save() override;

private:
    void Load();

    std::shared_ptr<IDataFolder> _folder;
};

}  // namespace Platform::Services
