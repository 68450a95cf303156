#pragma once

// PhaseHooks (engine internal): the callbacks registered for one phase of the frame (polling,
// animation, layout). They run in the order added; one added while the phase runs waits for
// the next frame, one removed meanwhile (also by itself) is skipped. An exception is logged to
// the engine log and the next hook runs. Running allocates nothing.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "rx/Subscription.h"

namespace Platform::Engine::Detail {

class PhaseHooks final {
public:
    PhaseHooks() = default;
    PhaseHooks(const PhaseHooks&) = delete;
    PhaseHooks& operator=(const PhaseHooks&) = delete;

    // Throws ArgumentNullError for an empty hook. Disposing the subscription removes it.
    [[nodiscard]] Rx::Subscription Add(std::function<void()> hook);
    void Run();
    // Removes every hook (at teardown).
    void Clear();
    std::size_t Count() const { return _hooks.size(); }

private:
    struct Entry {
        std::function<void()> Hook;
        bool Removed = false;
        bool Running = false;
    };

    std::vector<std::shared_ptr<Entry>> _hooks;
    bool _dirty = false;  // removed entries wait for the end of a run to be dropped
};

}  // namespace Platform::Engine::Detail
