#pragma once

// IUserIdProvider: the backend user id that sign-in delivers, as a reactive string (empty until
// the first successful sign-in).

#include <string>

#include "rx/IReadOnlyReactiveProperty.h"

namespace Initialization {

class IUserIdProvider {
public:
    virtual ~IUserIdProvider() = default;

    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& UserId() const = 0;
    virtual void SetUserId(std::string userId) = 0;
};

}  // namespace Initialization
