/*
 * Puts LText on a UI node in a headless application and reads the outcome from the Text beside it.
 * The component gets its store through the current localization facade, so each test sets one up
 * first, and toggling the node's owner drives enabling and disabling.
 */
#include "Localization/LText.h"

#include <gtest/gtest.h>

#include <memory>

#include "Localization/LocalizationFacade.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "support/TableLocalesProvider.h"
#include "ui/RectTransform.h"
#include "ui/UiTestDriver.h"

namespace Localization {
namespace {

class LTextTest : public testing::Test {
protected:
    // The order matters: each member below is built from the ones before it.
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app};
    Platform::Ui::RectTransform& canvas = ui.CreateCanvas();
    Platform::Ui::RectTransform& node = Platform::Ui::RectTransform::Create("Title", &canvas);
    Platform::Ui::Text& label = node.Add<Platform::Ui::Text>("template text");
};

TEST_F(LTextTest, ShowsItsKeysLiveTextWhileEnabled) {
    auto store = Support::LoadedStore({{"main.title", "Brindlemoor"}});
    ScopedLocalizationFacade facade(store);
    node.Add<LText>("main.title");
    EXPECT_EQ(label.String(), "Brindlemoor");
    // Nothing touches the component here; new data in the store alone must change the label.
    store->SetLocalizationData({{TypedEntities::LocaleKey("main.title"), "Brindlemoor!"}});
    EXPECT_EQ(label.String(), "Brindlemoor!");

    node.Owner().SetActive(false);  // disabled: the text is released
    store->SetLocalizationData({{TypedEntities::LocaleKey("main.title"), "Away"}});
    EXPECT_EQ(label.String(), "Brindlemoor!");
    node.Owner().SetActive(true);
    EXPECT_EQ(label.String(), "Away");
}

TEST_F(LTextTest, DoesNothingBeforeTheStoreExistsAndBindsOnTheNextEnabling) {
    ScopedLocalizationFacade none(nullptr);
    node.Add<LText>("main.title");
    EXPECT_EQ(label.String(), "template text");
    ScopedLocalizationFacade facade(Support::LoadedStore({}));
    // The component was enabled while there was no store, so it has to be switched off and on to
    // find the new one.
    node.Owner().SetActive(false);
    node.Owner().SetActive(true);
    // The store has no such key, so the key itself appears between underscores.
    EXPECT_EQ(label.String(), "_main.title_");
}

TEST_F(LTextTest, AnObjectWithoutALabelIsReported) {
    ScopedLocalizationFacade facade(Support::LoadedStore({}));
    Platform::ScopedEngineLogCapture log;
    Platform::Ui::RectTransform::Create("Bare", &canvas).Add<LText>("main.title");
    EXPECT_TRUE(log.Contains("LText main.title has no Text on its object"));
}

}  // namespace
}  // namespace Localization
