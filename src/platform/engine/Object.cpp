/*
 * Gives each object a shared lifetime flag, cleared when it is destroyed.
 */
#include "engine/Object.h"

namespace Platform::Engine {

Object::Object() : _lifetime(std::make_shared<Detail::Lifetime>()) {}

Object::~Object() { _lifetime->Alive = false; }

}  // namespace Platform::Engine
