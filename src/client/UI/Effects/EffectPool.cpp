/*
 * Lends pooled effects to UI nodes and takes them back when their play ends. A static call goes
 * through Current to the running pool, which pulls an effect, moves it under the owner, plays it
 * and starts a routine that times it. A number's routine also steps it and hands it back, while a
 * burst ends through ShieldDone, which leaves the return to ReturnShield. Start must run before
 * ShowShield or ShowNumbers, since it makes both pools.
 */
#include "UI/Effects/EffectPool.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "errors/Error.h"
#include "log/EngineLog.h"

namespace UI::Effects {

using Platform::Engine::WeakRef;
using Platform::Ui::RectTransform;
using Scripts::Utils::MathUtils::BigDouble;

EffectPool::EffectPool(Templates templates, std::shared_ptr<Platform::IRandomSource> random)
    : _templates(std::move(templates)), _random(std::move(random)) {
    if (!_templates.Numbers) throw Platform::ArgumentNullError("templates.Numbers");
    if (!_templates.Shield) throw Platform::ArgumentNullError("templates.Shield");
    if (!_random) throw Platform::ArgumentNullError("random");
}

void EffectPool::Start() {
    RectTransform& container = Node();
    _numbers = std::make_unique<UI::Core::ObjectPool<NumbersEffect>>(
        container, [this]() -> NumbersEffect& { return _templates.Numbers(Node()); });
    _shields = std::make_unique<UI::Core::ObjectPool<ShieldEffect>>(
        container, [this]() -> ShieldEffect& { return _templates.Shield(Node()); });
    _numbers->Prewarm(PoolPrewarm);
    _shields->Prewarm(PoolPrewarm);
    _instance = this;
    _warned = false;
}

void EffectPool::OnDestroy() {
    // Clears an already empty reference too, but leaves a newer live pool in place as the current
    // one.
    if (_instance.Get() == this || !_instance.Get()) _instance = nullptr;
}

EffectPool* EffectPool::Current() {
    EffectPool* pool = _instance.Get();
    // Started and active: an inactive pool cannot run the effects' routines.
    if (pool && pool->_numbers && pool->IsActive()) return pool;
    if (!_warned) {
        _warned = true;
        Platform::EngineLog::Warning("No effect pool is running: effects are skipped");
    }
    return nullptr;
}

void EffectPool::PlayShield(ShieldEffectType type, RectTransform& where) {
    // Checked before the pool lookup, so a bad type throws even when no pool is running.
    ShieldEffect::CheckType(type);
    if (EffectPool* pool = Current()) pool->ShowShield(type, where);
}

void EffectPool::PlayNumbers(BigDouble amount, bool isCrit, RectTransform& owner) {
    if (EffectPool* pool = Current()) pool->ShowNumbers(amount, isCrit, owner);
}

void EffectPool::ShowShield(ShieldEffectType type, RectTransform& owner) {
    ShieldEffect::CheckType(type);
    ShieldEffect& effect = _shields->Pull();
    effect.Owner().SetParent(&owner.Owner());
    effect.Node().SetLocalPosition({0.0f, 0.0f});
    effect.Owner().SetAsFirstSibling();
    effect.Play(type, [this](ShieldEffect& done) { ShieldDone(done); });
    StartRoutine(DisplayShield(effect, effect.PlayCount()));
}

Platform::Engine::Routine EffectPool::DisplayShield(WeakRef<ShieldEffect> effect, unsigned play) {
    // If this timer holds play 3 and the effect was hidden early and pulled again, its count is 4
    // and the timer leaves it alone.
    co_await Platform::Engine::WaitForSeconds(effect->Duration());
    // A burst finished early may be playing again by now; that play has its own timer.
    if (ShieldEffect* live = effect.Get(); live && live->PlayCount() == play) live->Finish();
}

void EffectPool::ShieldDone(ShieldEffect& effect) {
    // Hiding the effect calls Finish again through OnDisable; the callback has already been taken,
    // so this does not recurse.
    effect.Owner().SetActive(false);
    // A pool that is going (its tree torn down, the game quitting) takes nothing back.
    if (IsActive() && !IsDestroyed() && !Owner().IsDestroyed()) StartRoutine(ReturnShield(effect));
}

Platform::Engine::Routine EffectPool::ReturnShield(WeakRef<ShieldEffect> effect) {
    // ShieldDone can run inside the effect's OnDisable; waiting lets that call unwind before the
    // effect goes back to the pool.
    co_await Platform::Engine::WaitForEndOfFrame();
    if (ShieldEffect* live = effect.Get()) _shields->Push(*live);
}

void EffectPool::ShowNumbers(BigDouble amount, bool isCrit, RectTransform& owner) {
    NumbersEffect& effect = _numbers->Pull();
    effect.Owner().SetParent(&owner.Owner());
    effect.Play(amount, isCrit, [this](NumbersEffect& done) { _numbers->Push(done); });
    StartRoutine(DisplayNumbers(effect));
}

Platform::Engine::Routine EffectPool::DisplayNumbers(WeakRef<NumbersEffect> effect) {
    const float duration = effect->Duration();
    // Drawn once per play, so the number follows one sideways path instead of jumping between
    // frames.
    const float blend = _random->Value();
    float t = 0.0f;
    while (t < duration) {
        co_await Platform::Engine::WaitForEndOfFrame();
        NumbersEffect* live = effect.Get();
        if (!live || live->IsGone()) co_return;  // destroyed with its owner: nothing to return
        // The last step may overshoot: with a duration of 0.8 and frames of 0.3, t runs 0.3, 0.6,
        // 0.9, and Step sees u = 1.125.
        t += static_cast<float>(Platform::Engine::Time::DeltaTime());
        live->Step(t, blend);
    }
    if (NumbersEffect* live = effect.Get()) {
        if (auto onDone = live->TakeDone()) onDone(*live);
        live->Owner().SetActive(false);
    }
}

}  // namespace UI::Effects
