#pragma once

// A provider that resolves T from a container when it is first called rather than when the
// provider is made: for a module that needs another one bound later in the world's order. It
// holds the container weakly (the container owns the module that holds the provider); called
// after the container is gone, it is an InvalidOperationError.

#include <functional>
#include <memory>

#include "di/Container.h"
#include "errors/Error.h"

namespace GameLogic::Modules::Installers {

template <typename T>
std::function<std::shared_ptr<T>()> LazyResolve(Platform::Di::Container& container) {
    return [weak = container.weak_from_this()]() -> std::shared_ptr<T> {
        const std::shared_ptr<Platform::Di::Container> owner = weak.lock();
        if (!owner) throw Platform::InvalidOperationError("The world's container is gone");
        return owner->Resolve<T>();
    };
}

// The same for a module a world may not have: empty when nothing is bound under T.
template <typename T>
std::function<std::shared_ptr<T>()> LazyTryResolve(Platform::Di::Container& container) {
    return [weak = container.weak_from_this()]() -> std::shared_ptr<T> {
        const std::shared_ptr<Platform::Di::Container> owner = weak.lock();
        if (!owner) throw Platform::InvalidOperationError("The world's container is gone");
        return owner->TryResolve<T>();
    };
}

}  // namespace GameLogic::Modules::Installers
