#pragma once

// ItemEffects: icons of a previous-generation item that fly from a source to a marked target
// (the UI id registry), then optionally a "+<amount>" number at the target in the item's title
// colour. On start it pools IconPool icons and NumberPool numbers under its own node and becomes
// the current instance, held weakly: without a live, started instance Launch logs one warning and
// does nothing. Nothing in the live game calls Launch.
//
// Launch: the target id is the given one, or the item's name without "E1" and "E2" followed by
// ".icon"; an id with no marker does nothing. The canvas sorting order becomes order + 8. One icon
// starts per frame, at most IconPool whatever the amount (an icon per unit would run for billions
// of frames on a big amount); each jumps from the source to the target over Duration (ease-out
// quad) with an arc of a random power in [-1.5, 1.5] x JumpHeight, and returns to its pool when it
// lands. When the last one lands the number plays (with showNumbers) and returns when done.

#include <functional>
#include <memory>
#include <string>

#include "BigNumbers/BigDouble.h"
#include "UI/Core/ObjectPool.h"
#include "UI/Effects/NumbersEffect.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "random/IRandomSource.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiBehaviour.h"

namespace Logic::Models::Game::Items {
class Item;
}

namespace Effects {

class ItemEffects final : public Platform::Ui::UiBehaviour {
public:
    static constexpr int IconPool = 50;
    static constexpr int NumberPool = 10;

    struct Templates {
        std::function<Platform::Ui::Image&(Platform::Ui::RectTransform& under)> Icon;
        std::function<UI::Effects::NumbersEffect&(Platform::Ui::RectTransform& under)> Numbers;
    };
    struct Settings {
        float Duration = 0.3f;
        float JumpHeight = 150.0f;  // UI units of an arc of power 1
    };

    // Throws ArgumentNullError for an empty template or random source. The canvas may be null.
    ItemEffects(Templates templates, std::shared_ptr<Platform::IRandomSource> random, Platform::Ui::Canvas* canvas,
                Settings settings);

    static void Launch(const Logic::Models::Game::Items::Item& item, Scripts::Utils::MathUtils::BigDouble amount,
                       Platform::Ui::RectTransform& from, const std::string& targetId, int order, bool showNumbers);
    static ItemEffects* Instance() { return _instance.Get(); }
    // The id Launch looks for when it is given none.
    static std::string DefaultTargetId(const Logic::Models::Game::Items::Item& item);

    // Icons in flight.
    int Flying() const { return _flying; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static ItemEffects* Current();
    void Run(const Logic::Models::Game::Items::Item& item, Scripts::Utils::MathUtils::BigDouble amount,
             Platform::Ui::RectTransform& from, Platform::Ui::RectTransform& target, bool showNumbers);
    Platform::Engine::Routine LaunchIcons(std::string sprite, Platform::Ui::Color color, Scripts::Utils::MathUtils::BigDouble amount,
                                          Platform::Engine::WeakRef<Platform::Ui::RectTransform> from,
                                          Platform::Engine::WeakRef<Platform::Ui::RectTransform> target, int count,
                                          bool showNumbers);
    Platform::Engine::Routine Fly(Platform::Engine::WeakRef<Platform::Ui::Image> icon,
                                  Platform::Engine::WeakRef<Platform::Ui::RectTransform> from,
                                  Platform::Engine::WeakRef<Platform::Ui::RectTransform> target, float power,
                                  std::function<void()> landed);
    Platform::Engine::Routine ShowNumber(Platform::Engine::WeakRef<UI::Effects::NumbersEffect> number);

    inline static Platform::Engine::WeakRef<ItemEffects> _instance;
    inline static bool _warned = false;

    Templates _templates;
    std::shared_ptr<Platform::IRandomSource> _random;
    Platform::Engine::WeakRef<Platform::Ui::Canvas> _canvas;
    Settings _settings;
    std::unique_ptr<UI::Core::ObjectPool<Platform::Ui::Image>> _icons;
    std::unique_ptr<UI::Core::ObjectPool<UI::Effects::NumbersEffect>> _numbers;
    int _flying = 0;
};

}  // namespace Effects
