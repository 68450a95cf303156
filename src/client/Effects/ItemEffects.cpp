/*
 * Turns one static Launch call into a chain of coroutines: LaunchIcons starts a Fly per frame, and
 * the landing callback of the final icon starts ShowNumber. Icons and numbers are borrowed from
 * the two pools made in Start and go back when their animation ends. The coroutines hold scene
 * objects through WeakRef and look them up again after a wait, because an object can be destroyed
 * in between. Start has to run before Launch has an effect.
 */
#include "Effects/ItemEffects.h"

#include <algorithm>
#include <utility>

#include "Logic/Models/Game/Items/Item.h"
#include "Tutorial/UiIdMarker.h"
#include "Tutorial/UiIdRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "ui/Ease.h"

namespace Effects {

using Platform::Engine::Routine;
using Platform::Engine::WeakRef;
using Platform::Ui::RectTransform;
using Scripts::Utils::MathUtils::BigDouble;

namespace {
void RemoveAll(std::string& text, std::string_view part) {
    // The search restarts from the beginning after each erase, so a match formed by the joined
    // ends goes too: "EE11" without "E1" becomes "E1" and then empty. The part must not be empty,
    // since an empty one would be found at position 0 for ever.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}

Platform::Ui::Color TitleColorOf(const Logic::Models::Game::Items::Item& item) {
    try {
        const Util::Color color = item.TitleColor();
        return {color.R, color.G, color.B, color.A};
    } catch (const Platform::Error&) {
        return Platform::Ui::Color::White();  // an item without a readable colour
    }
}
}  // namespace

ItemEffects::ItemEffects(Templates templates, std::shared_ptr<Platform::IRandomSource> random, Platform::Ui::Canvas* canvas,
                         Settings settings)
    : _templates(std::move(templates)), _random(std::move(random)), _canvas(canvas), _settings(settings) {
    if (!_templates.Icon) throw Platform::ArgumentNullError("templates.Icon");
    if (!_templates.Numbers) throw Platform::ArgumentNullError("templates.Numbers");
    if (!_random) throw Platform::ArgumentNullError("random");
}

void ItemEffects::Start() {
    RectTransform& container = Node();
    _icons = std::make_unique<UI::Core::ObjectPool<Platform::Ui::Image>>(
        container, [this]() -> Platform::Ui::Image& { return _templates.Icon(Node()); });
    _numbers = std::make_unique<UI::Core::ObjectPool<UI::Effects::NumbersEffect>>(
        container, [this]() -> UI::Effects::NumbersEffect& { return _templates.Numbers(Node()); });
    _icons->Prewarm(IconPool);
    _numbers->Prewarm(NumberPool);
    // Set once the pools exist, so the instance is published only when it can serve Launch.
    // Resetting _warned lets a later absence be logged once more.
    _instance = this;
    _warned = false;
}

void ItemEffects::OnDestroy() {
    // Clears the shared reference only when it points here or is already dead, so an old instance
    // destroyed after its successor has started does not unhook the successor.
    if (_instance.Get() == this || !_instance.Get()) _instance = nullptr;
}

ItemEffects* ItemEffects::Current() {
    ItemEffects* effects = _instance.Get();
    // An instance without pools has not started yet, and an inactive one is passed over as well.
    if (effects && effects->_icons && effects->IsActive()) return effects;
    if (!_warned) {
        _warned = true;
        Platform::EngineLog::Warning("No item effects are running: the flying items are skipped");
    }
    return nullptr;
}

std::string ItemEffects::DefaultTargetId(const Logic::Models::Game::Items::Item& item) {
    // A name "goldE1" gives "gold.icon"; an item without a name gives just ".icon".
    std::string name = item.Name.value_or("");
    RemoveAll(name, "E1");
    RemoveAll(name, "E2");
    return name + ".icon";
}

void ItemEffects::Launch(const Logic::Models::Game::Items::Item& item, BigDouble amount, RectTransform& from,
                         const std::string& targetId, int order, bool showNumbers) {
    ItemEffects* effects = Current();
    if (!effects) return;
    const std::string id = targetId.empty() ? DefaultTargetId(item) : targetId;
    if (auto* canvas = effects->_canvas.Get()) canvas->SetSortingOrder(order + 8);
    auto* marker = Tutorial::UiIdRegistry::GetItem(id);
    if (!marker) return;
    effects->Run(item, amount, from, marker->Node(), showNumbers);
}

void ItemEffects::Run(const Logic::Models::Game::Items::Item& item, BigDouble amount, RectTransform& from,
                      RectTransform& target, bool showNumbers) {
    // One icon per whole unit, never more than the pool holds.
    const BigDouble cap(static_cast<double>(IconPool));
    // The cap is compared first so that a huge amount is not cast to int, which is undefined when
    // out of range. An amount of 7.9 gives 7 icons, 1e30 gives 50, and anything below 1 gives none
    // and therefore no number either.
    const int count = amount >= cap ? IconPool : std::max(0, static_cast<int>(amount.ToDouble()));
    StartRoutine(LaunchIcons(item.Icon.Path.value_or(""), TitleColorOf(item), amount, &from, &target, count, showNumbers));
}

Routine ItemEffects::LaunchIcons(std::string sprite, Platform::Ui::Color color, BigDouble amount,
                                 WeakRef<RectTransform> from, WeakRef<RectTransform> target, int count, bool showNumbers) {
    auto landed = std::make_shared<int>(0);
    for (int i = 1; i <= count; ++i) {
        // Losing either end stops further launches. Icons already in the air finish by themselves,
        // but the final icon never starts, so no number appears.
        if (!from.Get() || !target.Get()) co_return;
        auto& icon = _icons->Pull();
        icon.SetSprite(sprite);
        const bool last = i == count;
        // Captured by value because the callback runs after this coroutine has ended. All flights
        // share one duration and start a frame apart, so the last one started is the one that
        // triggers the number.
        auto onLanded = [this, landed, last, showNumbers, amount, color, target] {
            ++*landed;
            if (!last || !showNumbers) return;
            auto* where = target.Get();
            if (!where) return;
            auto& number = _numbers->Pull();
            number.Owner().SetParent(&where->Owner());
            number.Play(amount, false, [this](UI::Effects::NumbersEffect& done) { _numbers->Push(done); });
            if (auto* label = number.Label()) {
                // Appended, not "+" + text: GCC 12's -Wrestrict misreads that insert at -O3.
                std::string text = "+";
                text += amount.ToString();
                label->SetString(text);
                label->SetColor(color);
            }
            StartRoutine(ShowNumber(&number));
        };
        StartRoutine(Fly(&icon, from, target, _random->Range(-1.5f, 1.5f), std::move(onLanded)));
        co_await Platform::Engine::WaitForNextFrame();
    }
}

Routine ItemEffects::Fly(WeakRef<Platform::Ui::Image> icon, WeakRef<RectTransform> from, WeakRef<RectTransform> target,
                         float power, std::function<void()> landed) {
    ++_flying;
    // The start is read once, while the goal is read again on every frame, so an icon follows a
    // moving target but ignores a source that moves after launch.
    const auto start = from.Get() ? from->WorldPosition() : Platform::Ui::Vector2{};
    for (double elapsed = 0.0;; elapsed += Platform::Engine::Time::DeltaTime()) {
        // A duration of zero or less gives t = 1 on the first pass, which puts the icon on the
        // target at once and avoids a division by zero.
        const float t = _settings.Duration > 0.0f ? std::min(1.0f, static_cast<float>(elapsed / _settings.Duration)) : 1.0f;
        const float u = Platform::Ui::Evaluate(Platform::Ui::Ease::OutQuad, t);
        auto* image = icon.Get();
        auto* end = target.Get();
        // Leaves the loop instead of the coroutine, so the flight count is still lowered, a live
        // icon returns to its pool and the callback runs.
        if (!image || !end) break;
        const auto goal = end->WorldPosition();
        // 4u(1 - u) is 0 at both ends and 1 halfway. With power 1.5 and a height of 150 the icon
        // is 225 above the straight line at u = 0.5; a negative power bends the path the other
        // way.
        const float arc = power * _settings.JumpHeight * 4.0f * u * (1.0f - u);
        image->Node().SetWorldPosition({start.X + (goal.X - start.X) * u, start.Y + (goal.Y - start.Y) * u + arc});
        if (t >= 1.0f) break;
        co_await Platform::Engine::WaitForNextFrame();
    }
    --_flying;
    if (auto* image = icon.Get()) _icons->Push(*image);
    landed();
}

Routine ItemEffects::ShowNumber(WeakRef<UI::Effects::NumbersEffect> number) {
    const float duration = number.Get() ? number->Duration() : 0.0f;
    for (double elapsed = 0.0; elapsed < duration; elapsed += Platform::Engine::Time::DeltaTime()) {
        auto* live = number.Get();
        if (!live) co_return;
        // Step receives the total time since the number appeared, not the time since the last
        // frame.
        live->Step(static_cast<float>(elapsed), 0.5f);
        co_await Platform::Engine::WaitForNextFrame();
    }
    auto* live = number.Get();
    if (!live) co_return;
    if (auto done = live->TakeDone()) done(*live);
}

}  // namespace Effects
