#pragma once

// The tutorial overlay as UIRoot builds it, headless over a canvas, with a localization store
// holding "tutor.hello" and "tutor.next"; "Target" (a button marked "buy") and "Beneath" (a button
// under the centre speech point) count their clicks.

#include <gtest/gtest.h>

#include <memory>

#include "Localization/LocalizationFacade.h"
#include "Tutorial/TutorialBlockTemplate.h"
#include "Tutorial/TutorialUiIds.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "rx/Subscription.h"
#include "support/TableLocalesProvider.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiTestDriver.h"

namespace Tutorial::Testing {

class TutorialOverlayFixture : public testing::Test {
protected:
    TutorialOverlayFixture() {
        auto& target = Platform::Ui::RectTransform::Create("Target", &canvas).Pin({0.5f, 0.5f}, {0, 600}, {300, 120});
        target.Add<Platform::Ui::Image>();
        target.Add<UiIdMarker>("buy");
        subscriptions += target.Add<Platform::Ui::Button>().Clicked().Subscribe([this] { ++targetClicks; });
        auto& beneath = Platform::Ui::RectTransform::Create("Beneath", &canvas).Pin({0.5f, 0.5f}, {0, 0}, {1000, 400});
        beneath.Add<Platform::Ui::Image>();
        subscriptions += beneath.Add<Platform::Ui::Button>().Clicked().Subscribe([this] { ++beneathClicks; });
        block = &TutorialBlockTemplate::Build(canvas);
        ui.Frame();
    }

    // A child of a named node ("Label" of "spetch_top").
    Platform::Ui::RectTransform& Part(const char* node, const char* child) { return ui.Get(ui.Get(node), child); }

    std::shared_ptr<Localization::Localization> store =
        Support::LoadedStore({{"tutor.hello", "Tap the well"}, {"tutor.next", "Well done"}});
    Localization::ScopedLocalizationFacade facade{store};
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, 0.1};
    Platform::Ui::RectTransform& canvas = ui.CreateCanvas();
    TutorialBlock* block = nullptr;
    int targetClicks = 0;
    int beneathClicks = 0;
    Platform::Rx::DisposableList subscriptions;
};

}  // namespace Tutorial::Testing
