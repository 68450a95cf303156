#pragma once

// A reference to another unit of the same game state by its id, resolved on first use and
// cached weakly (the registry and the owning members keep units alive, not references). Saved as
// the id alone; equality and hash are the id's.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "Logic/Game/GameState.h"
#include "errors/Error.h"

namespace Logic::Game {

template <typename T>
class UnitRef final {
public:
    UnitRef() = default;
    // A reference to the unit (id 0 and no state for no unit).
    UnitRef(const std::shared_ptr<T>& unit)  // NOLINT: converts implicitly, as a unit member is assigned
        : _gameState(unit && unit->GameState() ? unit->GameState()->weak_from_this() : std::weak_ptr<Logic::Game::GameState>()),
          _unitId(unit ? unit->Id() : 0),
          _unit(unit) {}
    UnitRef(std::int64_t unitId, const std::shared_ptr<Logic::Game::GameState>& gameState) : _gameState(gameState), _unitId(unitId) {}

    bool IsValid() const { return _unitId != 0; }
    std::int64_t UnitId() const { return _unitId; }

    // Resolves through the state when nothing is cached yet; a reference that does not resolve is
    // tried again on the next call. InvalidCastError when the id names a unit of another type.
    bool TryGetUnit(std::shared_ptr<T>& unit) const {
        unit = _unit.lock();
        if (!unit && _unitId != 0) {
            if (auto state = _gameState.lock()) {
                unit = state->template GetUnit<T>(_unitId, false);
                _unit = unit;
            }
        }
        return unit != nullptr;
    }

    // InvalidOperationError "Failed to get unit: {0}" when it does not resolve.
    std::shared_ptr<T> Unit() const {
        std::shared_ptr<T> unit;
        if (!TryGetUnit(unit)) throw ::Platform::InvalidOperationError("Failed to get unit: " + std::to_string(_unitId));
        return unit;
    }
    std::shared_ptr<T> UnitOrDefault() const {
        std::shared_ptr<T> unit;
        TryGetUnit(unit);
        return unit;
    }
    explicit operator std::shared_ptr<T>() const { return Unit(); }

    friend bool operator==(const UnitRef& a, const UnitRef& b) { return a._unitId == b._unitId; }
    std::int32_t GetHashCode() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(_unitId)); }

    // The unit's own text when it resolves; "Invalid" for id 0; else the id.
    std::string ToString() const {
        if (_unitId == 0) return "Invalid";
        if (auto unit = UnitOrDefault()) return unit->ToString();
        return std::to_string(_unitId);
    }

private:
    std::weak_ptr<Logic::Game::GameState> _gameState;
    std::int64_t _unitId = 0;
    mutable std::weak_ptr<T> _unit;
};

}  // namespace Logic::Game

template <typename T>
struct std::hash<Logic::Game::UnitRef<T>> {
    std::size_t operator()(const Logic::Game::UnitRef<T>& ref) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(ref.GetHashCode()));
    }
};
