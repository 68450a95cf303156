/*
 * Drives the two link buttons of GdprController through a headless UI and checks which text
 * reaches the URL opener and which of it is opened. A fake opener shared with the controller
 * records both: Asked for the texts handed over, Opened for those that went through. One test
 * feeds link texts from a locale table in memory and taps the buttons, the other takes the shipped
 * resources and calls the controller's handlers directly. Both set the store's language before
 * Build, which hands the store to a new controller and runs the frame in which it starts.
 */
#include "Settings/GdprController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Localization/ResourcesLocalesProvider.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "resources/ResourceFolder.h"
#include "services/FakeUrlOpener.h"
#include "support/TableLocalesProvider.h"
#include "ui/Builders.h"
#include "ui/UiTestDriver.h"

namespace Settings {
namespace {

// Two buttons side by side on a canvas, with the controller on the canvas.
class GdprControllerTest : public testing::Test {
protected:
    void Build(std::shared_ptr<Localization::ILocalization> localization) {
        auto& canvas = ui.CreateCanvas();
        auto& terms = Platform::Ui::TextButton("Terms", canvas, {}, "Terms");
        terms.Node().Pin({0.25f, 0.5f}, {0, 0}, {300, 120});
        auto& privacy = Platform::Ui::TextButton("Privacy", canvas, {}, "Privacy");
        privacy.Node().Pin({0.75f, 0.5f}, {0, 0}, {300, 120});
        // The canvas's object owns the controller. The pointer kept here is good only until that
        // object is destroyed, and the next Build replaces it.
        controller = &canvas.Owner().AddComponent<GdprController>(GdprController::Parts{terms, privacy},
                                                                   std::move(localization), opener);
        ui.Frame();  // the controller starts
    }

    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app};
    // Every controller that Build makes gets this same opener, so its lists carry over between
    // cases until they are cleared.
    std::shared_ptr<Platform::Services::FakeUrlOpener> opener = std::make_shared<Platform::Services::FakeUrlOpener>();
    GdprController* controller = nullptr;
};

TEST_F(GdprControllerTest, EachButtonHandsItsOwnRawTextToTheOpenerAndOnlyWebAddressesOpen) {
    struct Case {
        const char* Name;
        std::optional<std::string> Privacy;  // none: the table has no row
        std::string Asked;
        bool Opened;
    };
    // The opener is expected to get the text exactly as the table holds it: {0} stays unfilled,
    // and even refused text is asked for once. A key without a row yields the text no_locale,
    // which is refused like the shell command.
    const std::vector<Case> cases = {
        {"https", "https://brindlemoor.example/privacy?lang={0}", "https://brindlemoor.example/privacy?lang={0}", true},
        {"http on loopback", "http://127.0.0.1:47821/privacy", "http://127.0.0.1:47821/privacy", true},
        {"a shell command", "; rm -rf ~", "; rm -rf ~", false},
        {"another scheme", "file:///etc/passwd", "file:///etc/passwd", false},
        {"no row", std::nullopt, "no_locale", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // After the first case Asked holds two entries, one for each button, so without clearing,
        // the next comparison with a one-element list would fail.
        opener->Asked.clear();
        opener->Opened.clear();
        Localization::LocaleTable table{{TypedEntities::LocaleKey("settings.terms.url"), "https://brindlemoor.example/terms"}};
        if (c.Privacy) table.emplace_back(TypedEntities::LocaleKey("settings.privacy.url"), *c.Privacy);
        auto store = std::make_shared<Localization::Localization>(std::make_shared<Support::TableLocalesProvider>(table));
        store->SetLanguage(Localization::SystemLanguage::English);
        Build(store);

        Platform::ScopedEngineLogCapture log;
        ui.Tap("Privacy");
        // Checked before Terms is tapped, since that tap adds to the same lists.
        EXPECT_EQ(opener->Asked, std::vector<std::string>{c.Asked});
        EXPECT_EQ(opener->Opened.size(), c.Opened ? 1U : 0U);
        EXPECT_EQ(log.Contains("The privacy policy link holds no web address"), !c.Opened);
        EXPECT_FALSE(log.Contains(c.Asked)) << "the address is not logged";

        ui.Tap("Terms");
        EXPECT_EQ(opener->Asked.back(), "https://brindlemoor.example/terms");
        // Removes this case's buttons along with the controller, and the frame lets the removal
        // take effect, so the next case's tap on "Privacy" meets only the new button.
        controller->Owner().Destroy();
        ui.Frame();
    }
}

TEST_F(GdprControllerTest, TheShippedLinksOpenTheBackendsPagesAtTheConfiguredAddress) {
    auto resources = std::make_shared<Platform::ResourceFolder>(BRINDLEMOOR_TEST_RESOURCES);
    auto store = std::make_shared<Localization::Localization>(
        std::make_shared<Localization::ResourcesLocalesProvider>(resources, nullptr));
    store->SetLanguage(Localization::SystemLanguage::English);
    Build(store);
    // The page names are appended directly, so a line break or space at the end of the config
    // would land in the middle of the expected address. A missing config leaves this empty.
    std::string backend = resources->LoadText("NetworkConfig").value_or("");
    while (!backend.empty() && (backend.back() == '\n' || backend.back() == '\r' || backend.back() == ' ')) backend.pop_back();

    EXPECT_TRUE(controller->OnPrivacy());
    EXPECT_TRUE(controller->OnTerms());
    // The order follows the two calls above, privacy first.
    EXPECT_EQ(opener->Opened, (std::vector<std::string>{backend + "/privacy", backend + "/terms"}));
    EXPECT_TRUE(resources->LoadText("Legal/privacy.html").has_value());
    EXPECT_TRUE(resources->LoadText("Legal/terms.html").has_value());
}

}  // namespace
}  // namespace Settings
