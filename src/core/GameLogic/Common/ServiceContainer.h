#pragma once

// ServiceContainer: one object per type, registered and looked up by that type. Registering a
// type twice is an ArgumentError; looking up a type never registered is a KeyNotFoundError
// "Service <type> not registered". A type registered with an empty pointer is found as empty.
// The world's modules use the dependency-injection container instead; this is the plain map for
// tools.

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace GameLogic::Common {

class ServiceContainer final {
public:
    template <typename T>
    void RegisterService(std::shared_ptr<T> service) {
        Register(typeid(T), std::static_pointer_cast<void>(std::move(service)));
    }

    // Nothing happens when T is not registered.
    template <typename T>
    void RemoveService() {
        _services.erase(std::type_index(typeid(T)));
    }

    template <typename T>
    std::shared_ptr<T> GetService() const {
        return std::static_pointer_cast<T>(Find(typeid(T)));
    }

private:
    void Register(const std::type_info& type, std::shared_ptr<void> service);
    const std::shared_ptr<void>& Find(const std::type_info& type) const;

    std::map<std::type_index, std::shared_ptr<void>> _services;
};

}  // namespace GameLogic::Common
