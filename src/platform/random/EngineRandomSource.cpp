/*
 * Forwards its draws to the static RandomEngine, so they advance the same sequence that direct
 * callers use.
 */
#include "random/EngineRandomSource.h"

#include "random/RandomEngine.h"

namespace Platform {

float EngineRandomSource::Value() { return RandomEngine::Value(); }

float EngineRandomSource::Range(float min, float max) { return RandomEngine::Range(min, max); }

int EngineRandomSource::Range(int min, int max) { return RandomEngine::Range(min, max); }

}  // namespace Platform
