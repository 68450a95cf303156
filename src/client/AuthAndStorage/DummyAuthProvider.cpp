/*
 * Supplies an empty load routine; the lone co_return makes it a coroutine.
 */
#include "AuthAndStorage/DummyAuthProvider.h"

namespace AuthAndStorage {

Platform::Engine::Routine DummyAuthProvider::LoadData(std::function<void(const std::string&)>) { co_return; }

}  // namespace AuthAndStorage
