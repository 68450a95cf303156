#pragma once

namespace Platform::Rx {

// Anything that holds subscriptions or other resources to release before it is destroyed.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Platform::Rx
