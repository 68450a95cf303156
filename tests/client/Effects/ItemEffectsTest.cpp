/*
 * Checks the icons that fly from a source to a target and the number that appears there
 * afterwards. Launch is static: it goes through the running ItemEffects instance and finds the
 * target by the id on a UiIdMarker, either the one passed or one made from the item's name. The
 * tests start the instance, mark the target, launch, and step frames while watching the flying
 * count and the target's children.
 */
#include "Effects/ItemEffects.h"

#include <gtest/gtest.h>

#include "Logic/Models/Game/Items/Item.h"
#include "Tutorial/UiIdMarker.h"
#include "UI/Effects/EffectTemplates.h"
#include "UI/Views/Elements/WidgetFixture.h"
#include "engine/GameObject.h"
#include "log/EngineLog.h"
#include "random/ScriptedRandomSource.h"

namespace Effects {
namespace {

using Platform::Ui::RectTransform;
using Scripts::Utils::MathUtils::BigDouble;

class ItemEffectsTest : public UI::Views::Elements::Testing::WidgetFixture {
protected:
    ItemEffectsTest() {
        item.Name = "WoodE1E2";
        item.Icon.Path = "wood";
        item._titleColor = "336699";
        source.SetLocalPosition({-300, -600});
        target.SetLocalPosition({200, 700});
    }

    // Not part of the constructor, because one test has to call Launch while no instance is
    // running.
    void StartEffects() {
        // Pushed before the component exists, with room for two values per icon of the pool. With
        // 0.5 for each, no flight depends on chance.
        for (int i = 0; i < 2 * ItemEffects::IconPool; ++i) random->Push({0.5});
        effects = &Node("Effects").Add<ItemEffects>(
            ItemEffects::Templates{
                [](RectTransform& under) -> Platform::Ui::Image& { return Under("Icon", under).Add<Platform::Ui::Image>("icon"); },
                [](RectTransform& under) -> UI::Effects::NumbersEffect& { return UI::Effects::EffectTemplates::FloatingNumber(under); }},
            random, nullptr, ItemEffects::Settings{});
        ui.Frame();
    }
    static RectTransform& Under(const char* name, RectTransform& parent) { return RectTransform::Create(name, &parent); }
    // Looks at the target's direct children and gives null if none carries a number, which the
    // tests use both to wait for it and to prove its absence.
    UI::Effects::NumbersEffect* NumberAtTarget() {
        for (std::size_t i = 0; i < target.Owner().ChildCount(); ++i)
            if (auto* number = target.Owner().Child(i).GetComponent<UI::Effects::NumbersEffect>()) return number;
        return nullptr;
    }

    Logic::Models::Game::Items::Item item;
    std::shared_ptr<Platform::ScriptedRandomSource> random = std::make_shared<Platform::ScriptedRandomSource>();
    RectTransform& source = WidgetFixture::Node("Source");
    RectTransform& target = WidgetFixture::Node("Target");
    ItemEffects* effects = nullptr;
};

TEST_F(ItemEffectsTest, AHugeAmountFliesFiftyIconsThenThePlusNumberInTheItemsColour) {
    StartEffects();
    // "WoodE1E2" gives "Wood.icon": the ending "E1E2" is not part of the id. The launch below
    // passes an empty id, which asks for this derived one.
    target.Add<Tutorial::UiIdMarker>("Wood.icon");  // the id made from the name
    const BigDouble amount(1e12);
    ItemEffects::Launch(item, amount, source, "", 0, true);
    // One icon a frame, each flying 0.3 s (three frames): the number follows the fiftieth.
    int frames = 0;
    // The limit of twice the pool ends the loop if no number ever comes. The fiftieth icon starts
    // around frame 50 and needs three frames, which puts the number near frame 53, within the
    // bounds of 50 and 54 checked below.
    for (; frames < 2 * ItemEffects::IconPool && !NumberAtTarget(); ++frames) ui.Frame();
    EXPECT_GE(frames, ItemEffects::IconPool);
    EXPECT_LE(frames, ItemEffects::IconPool + 4);
    auto* number = NumberAtTarget();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(effects->Flying(), 0) << "the number follows the last landing";
    // The number shows the whole amount, although 1e12 is flown by just fifty icons.
    EXPECT_EQ(number->Label()->String(), "+" + amount.ToString());
    // The item's six hex digits plus FF, that is, full opacity.
    EXPECT_EQ(number->Label()->Color(), Platform::Ui::Color::Rgba(0x336699FF));
    ui.Frames(12);
    // The pooled object is switched off and not destroyed, which is why the pointer can still be
    // read.
    EXPECT_FALSE(number->Owner().ActiveSelf()) << "returned to its pool";
}

TEST_F(ItemEffectsTest, CountsOneIconPerUnitBelowThePool) {
    StartEffects();
    target.Add<Tutorial::UiIdMarker>("chest.target");
    ItemEffects::Launch(item, BigDouble(3), source, "chest.target", 0, false);
    int launched = 0;
    for (int frame = 0; frame < 10; ++frame) {
        // The highest count is kept, since it falls back to zero as icons land and a single look
        // at the end would miss them.
        launched = std::max(launched, effects->Flying());
        ui.Frame();
    }
    EXPECT_EQ(launched, 3);
    EXPECT_EQ(NumberAtTarget(), nullptr) << "no number without showNumbers";
}

TEST_F(ItemEffectsTest, NothingHappensWithoutATargetOrARunningInstance) {
    {
        Platform::ScopedEngineLogCapture log;
        ItemEffects::Launch(item, BigDouble(5), source, "", 0, true);
        // Launching with no instance is no error for the caller: it leaves a log line and returns.
        EXPECT_TRUE(log.Contains("No item effects are running"));
    }
    StartEffects();
    // Here an instance runs but no marker has the id, so neither icons nor a number appear, even
    // with numbers asked for.
    ItemEffects::Launch(item, BigDouble(5), source, "missing.id", 0, true);
    ui.Frames(3);
    EXPECT_EQ(effects->Flying(), 0);
    EXPECT_EQ(NumberAtTarget(), nullptr);
}

}  // namespace
}  // namespace Effects
