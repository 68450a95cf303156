#pragma once

// Event<Args...>: a multicast callback list for application and engine events (focus, pause,
// quitting, frame updates, store notices). Raising calls the handlers present when the raise
// began, in subscription order; a handler removed meanwhile (also by itself) is skipped, one
// added meanwhile waits for the next raise, and a raise from inside a handler is delivered
// completely first. The event may be destroyed from inside a handler.
//
// Every handler runs: an exception leaving a handler is written to the engine log with the
// event's name and the raise goes on with the next handler, so that a failing focus-loss handler
// cannot keep a later one from saving. (Game messages go through the world's message bus
// instead, where a handler's exception ends that delivery and reaches the firing code.)
//
// Raising allocates nothing; releasing a subscription is amortised O(1) (see HandlerList).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "rx/HandlerList.h"
#include "rx/Subscription.h"

namespace Platform::Rx {

namespace Detail {
// Writes the exception being handled to the engine log, naming the event and what raised it.
void LogHandlerFailure(std::string_view eventName, std::string_view source = {}) noexcept;
}  // namespace Detail

template <typename... Args>
class Event final {
public:
    using Handler = std::function<void(Args...)>;

    Event() : Event(std::string("Event")) {}
    // `name` identifies the event in the engine log ("FocusChanged").
    explicit Event(std::string name) : _core(std::make_shared<Core>(std::move(name))) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        return Handlers::Add(HandlersOf(_core), std::move(handler));
    }

    void Raise(Args... args) const { RaiseFrom({}, std::forward<Args>(args)...); }
    // As Raise; a failing handler's log line also names `source` (a button's path, say):
    // "A handler of event 'Clicked' of 'UIRoot/Screens/Shop/Buy' failed: ...".
    void RaiseFrom(std::string_view source, Args... args) const {
        auto core = _core;  // survives the event's destruction inside a handler
        core->handlers.ForEach([&](Handler& handler) {
            try {
                handler(args...);
            } catch (...) {
                Detail::LogHandlerFailure(core->name, source);
            }
        });
    }

    std::size_t HandlerCount() const { return _core->handlers.Count(); }

    void Clear() {
        auto core = _core;  // a released handler may own the event
        core->handlers.Clear();
    }

private:
    using Handlers = Detail::HandlerList<Handler>;
    struct Core {
        explicit Core(std::string eventName) : name(std::move(eventName)) {}
        Handlers handlers;
        std::string name;
    };
    // The subscriptions hold the handler list weakly, and with it the whole core.
    static std::shared_ptr<Handlers> HandlersOf(const std::shared_ptr<Core>& core) {
        return std::shared_ptr<Handlers>(core, &core->handlers);
    }

    std::shared_ptr<Core> _core;
};

}  // namespace Platform::Rx
