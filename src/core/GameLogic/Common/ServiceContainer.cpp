/*
 * Type-erased storage behind the header's templates, which cast back to the type used as the key.
 */
#include "GameLogic/Common/ServiceContainer.h"

#include "di/TypeName.h"
#include "errors/Error.h"

namespace GameLogic::Common {

void ServiceContainer::Register(const std::type_info& type, std::shared_ptr<void> service) {
    // emplace leaves an existing entry in place, so a duplicate registration throws without
    // replacing the first service.
    if (!_services.emplace(std::type_index(type), std::move(service)).second)
        throw Platform::ArgumentError("An item with the same key has already been added. Key: " +
                                      Platform::Di::ShortTypeName(type));
}

const std::shared_ptr<void>& ServiceContainer::Find(const std::type_info& type) const {
    const auto found = _services.find(std::type_index(type));
    if (found == _services.end())
        throw Platform::KeyNotFoundError("Service " + Platform::Di::ShortTypeName(type) + " not registered");
    // The reference points into the map and lasts until that entry is removed.
    return found->second;
}

}  // namespace GameLogic::Common
