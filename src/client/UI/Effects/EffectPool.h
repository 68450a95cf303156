#pragma once

// EffectPool: the scene-wide pool of floating numbers and particle bursts (the production screen
// calls the static PlayShield / PlayNumbers). On start it prewarms 50 of each under its own node
// and becomes the current pool; the current pool is held weakly and forgotten when that pool is
// destroyed, so without a live pool (or while it is inactive) the static calls log one warning
// and do nothing.
//
// A burst is placed first under its owner (drawn behind the owner's other children) at the
// owner's origin, and finishes after its duration of scaled time or as soon as it is disabled
// (its owner hidden); it is then hidden at once and returned to the pool at the end of the frame.
// A number rises under its owner along its curves over scaled time and returns when done. An
// effect destroyed with its owner is not returned; the pool makes a new one when it runs out.

#include <functional>
#include <memory>

#include "BigNumbers/BigDouble.h"
#include "UI/Core/ObjectPool.h"
#include "UI/Effects/NumbersEffect.h"
#include "UI/Effects/ShieldEffect.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "random/IRandomSource.h"
#include "ui/RectTransform.h"
#include "ui/UiBehaviour.h"

namespace UI::Effects {

class EffectPool final : public Platform::Ui::UiBehaviour {
public:
    static constexpr int PoolPrewarm = 50;

    // Each template builds one effect under the node it is given.
    struct Templates {
        std::function<NumbersEffect&(Platform::Ui::RectTransform& under)> Numbers;
        std::function<ShieldEffect&(Platform::Ui::RectTransform& under)> Shield;
    };

    // Throws ArgumentNullError for an empty template or random source.
    EffectPool(Templates templates, std::shared_ptr<Platform::IRandomSource> random);

    // Throw ArgumentOutOfRangeError ("type") for a type outside the enumeration.
    static void PlayShield(ShieldEffectType type, Platform::Ui::RectTransform& where);
    static void PlayNumbers(Scripts::Utils::MathUtils::BigDouble amount, bool isCrit, Platform::Ui::RectTransform& owner);
    // The current pool, or null.
    static EffectPool* Instance() { return _instance.Get(); }

    void ShowShield(ShieldEffectType type, Platform::Ui::RectTransform& owner);
    void ShowNumbers(Scripts::Utils::MathUtils::BigDouble amount, bool isCrit, Platform::Ui::RectTransform& owner);

    // Null before the pool starts.
    UI::Core::ObjectPool<NumbersEffect>* Numbers() const { return _numbers.get(); }
    UI::Core::ObjectPool<ShieldEffect>* Shields() const { return _shields.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The current pool when it is started and active, or null after logging the missing pool
    // (once until a pool starts).
    static EffectPool* Current();
    Platform::Engine::Routine DisplayShield(Platform::Engine::WeakRef<ShieldEffect> effect, unsigned play);
    Platform::Engine::Routine ReturnShield(Platform::Engine::WeakRef<ShieldEffect> effect);
    Platform::Engine::Routine DisplayNumbers(Platform::Engine::WeakRef<NumbersEffect> effect);
    void ShieldDone(ShieldEffect& effect);

    inline static Platform::Engine::WeakRef<EffectPool> _instance;
    inline static bool _warned = false;

    Templates _templates;
    std::shared_ptr<Platform::IRandomSource> _random;
    std::unique_ptr<UI::Core::ObjectPool<NumbersEffect>> _numbers;
    std::unique_ptr<UI::Core::ObjectPool<ShieldEffect>> _shields;
};

}  // namespace UI::Effects
