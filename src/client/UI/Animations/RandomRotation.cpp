/*
 * Spins a node at a random speed, which OnEnable draws and Update passes to Rotate::Spin.
 */
#include "UI/Animations/RandomRotation.h"

#include <utility>

#include "UI/Animations/Rotate.h"
#include "errors/Error.h"

namespace UI::Animations {

RandomRotation::RandomRotation(std::shared_ptr<Platform::IRandomSource> random, float min, float max)
    : _min(min), _max(max), _random(std::move(random)) {
    // Checked here because OnEnable dereferences it unchecked.
    if (!_random) throw Platform::ArgumentNullError("random");
}

void RandomRotation::Update() { Rotate::Spin(Node(), _speed); }

}  // namespace UI::Animations
