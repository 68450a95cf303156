#pragma once

// TutorialBus: signals by type for the tutorial. SubscribeSignal<T>(key, handler) appends an
// entry to T's list (made on first use); FireSignal<T>(signal) calls every entry of T's list at
// once, in subscription order (an entry added or removed during the call takes effect after it);
// UnsubscribeSignal<T>(key) removes every entry of T's list made with that key. The key names the
// subscriber (a handler has no identity of its own in C++), so subscribing twice with one key and
// unsubscribing once removes both.

#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Debug {

class TutorialBus final {
public:
    struct SignalData {
        std::string Key;
        std::function<void(const std::any&)> Todo;
    };

    template <typename T>
    void SubscribeSignal(std::string key, std::function<void(const T&)> handler) {
        _signals[typeid(T)].push_back(
            {std::move(key), [handler = std::move(handler)](const std::any& value) { handler(std::any_cast<const T&>(value)); }});
    }

    template <typename T>
    void UnsubscribeSignal(const std::string& key) {
        std::erase_if(_signals[typeid(T)], [&key](const SignalData& entry) { return entry.Key == key; });
    }

    template <typename T>
    void FireSignal(const T& signal) {
        const std::any value = signal;
        const auto entries = _signals[typeid(T)];
        for (const auto& entry : entries) entry.Todo(value);
    }

    // The entries of T's list; false when the list was never made.
    template <typename T>
    bool HasList() const {
        return _signals.contains(typeid(T));
    }
    template <typename T>
    std::size_t Count() const {
        const auto found = _signals.find(typeid(T));
        return found == _signals.end() ? 0 : found->second.size();
    }

private:
    std::map<std::type_index, std::vector<SignalData>> _signals;
};

}  // namespace Debug
