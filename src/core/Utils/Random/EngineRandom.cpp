/*
 * Forwards each draw to a static function of the engine; the two Range overloads are told apart by
 * argument type.
 */
#include "Utils/Random/EngineRandom.h"

#include "random/RandomEngine.h"

namespace Utils::Random {

float EngineRandom::Next() { return Platform::RandomEngine::Value(); }

float EngineRandom::Range(float min, float max) { return Platform::RandomEngine::Range(min, max); }

int EngineRandom::Range(int min, int max) { return Platform::RandomEngine::Range(min, max); }

}  // namespace Utils::Random
