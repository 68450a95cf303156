#pragma once

// TemplateViewFixture<View>: one View made headless from its template (View::Register,
// View::TemplateName), pinned at the canvas's centre at its own size, with a localization store of
// the rows the test names. Frames are 0.1 s long. Card(researcher) makes a card data over a
// FakeResearcher, with its own rarity unless another is given.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Localization/LocalizationFacade.h"
#include "UI/Models/Managers/ManagerCardData.h"
#include "engine/HeadlessApplication.h"
#include "support/FakeResearcher.h"
#include "support/TableLocalesProvider.h"
#include "ui/Image.h"
#include "ui/TemplateRegistry.h"
#include "ui/UiTestDriver.h"

namespace Support {

template <typename View>
class TemplateViewFixture : public testing::Test {
protected:
    explicit TemplateViewFixture(std::initializer_list<std::pair<const char*, const char*>> locales)
        : facade(LoadedStore(locales)) {
        root.Pin({0.5f, 0.5f}, {0.0f, 0.0f}, root.SizeDelta());
        ui.Frame();
    }

    static std::shared_ptr<UI::Models::Managers::ManagerCardData> Card(const std::shared_ptr<FakeResearcher>& researcher,
                                                                       std::optional<Balance::Rarity> rarity = {}) {
        return std::make_shared<UI::Models::Managers::ManagerCardData>(researcher, researcher->ModType(),
                                                                       rarity.value_or(researcher->Rarity()));
    }
    bool Active(const char* path) { return ui.Get(root, path).Owner().ActiveSelf(); }
    std::string TextAt(const char* path) { return ui.TextOf(ui.Get(root, path)); }
    Platform::Ui::Image& ImageAt(const char* path) {
        return *ui.Get(root, path).Owner().template GetComponent<Platform::Ui::Image>();
    }

    Platform::Ui::TemplateRegistry registry;  // outlives the view
    Localization::ScopedLocalizationFacade facade;
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, 0.1};
    Platform::Ui::RectTransform& canvas = ui.CreateCanvas();
    Platform::Ui::RectTransform& root = (View::Register(registry), registry.Instantiate(View::TemplateName, &canvas));
    View& view = *root.Owner().template GetComponent<View>();
};

}  // namespace Support
