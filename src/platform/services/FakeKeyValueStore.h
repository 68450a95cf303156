#pragma once

// FakeKeyValueStore: a key-value store held in memory, for tests. It counts its saves (a save
// with no changes writes nothing and is not counted) and can be told to fail them.

#include <cstddef>

#include "errors/Error.h"
#include "services/InMemoryKeyValueStore.h"

namespace Platform::Services {

class FakeKeyValueStore final : public InMemoryKeyValueStore {
public:
    void Save() override {
        if (!IsDirty()) return;
        if (_failSaves) throw Error("Could not write settings.json: No space left on device");
        _saved = AllValues();
        MarkSaved();
        ++_saveCount;
    }

    void SetFailSaves(bool fail) { _failSaves = fail; }
    std::size_t SaveCount() const { return _saveCount; }
    // What the last successful save wrote.
    const Values& Saved() const { return _saved; }

private:
    Values _saved;
    std::size_t _saveCount = 0;
    bool _failSaves = false;
};

}  // namespace Platform::Services
