// The purchase button drawn through the SDL host, in each form a price takes: an ad, soft
// currency, a store product, free, and a price that cannot be offered. Each button is laid out
// as a shop card holds it: a tinted button with the icon and the price centred in a row.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Assets/IconsManager.h"
#include "Game/Assets/SpriteProvider.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Views/Elements/PurchaseBtnData.h"
#include "UI/Views/Elements/ShopPurchaseButton.h"
#include "UI/Views/Elements/StateColorView.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "resources/ResourceFolder.h"
#include "support/Screenshot.h"
#include "support/SpriteNames.h"
#include "support/TableLocalesProvider.h"
#include "ui/Builders.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/LayoutElement.h"
#include "ui/UiTestDriver.h"

namespace UI::Views::Elements {
namespace {

using Platform::Ui::Color;
using Platform::Ui::RectTransform;
using Platform::Ui::Vector2;
using TypedEntities::Price;

using App::Testing::NoIndustries;
using App::Testing::SpriteNames;

// The state colours, by ShopButtonColor: Green, Blue, Yellow.
const std::vector<std::uint32_t> ButtonColors{0x3FA34D, 0x3D8BD9, 0xE8A317};
constexpr Vector2 ButtonSize{460.0f, 130.0f};
constexpr float Top = 260.0f;  // the first button's centre, UI units from the top
constexpr float Step = 220.0f;

const Platform::Ui::LabelStyle PriceLabel{52.0f, Color::White(), Platform::Ui::Alignment::MiddleCenter, false,
                                          Platform::Ui::TextOverflow::Shrink};

ShopPurchaseButton& Build(RectTransform& parent, int index) {
    auto& root = Platform::Ui::Child("Price" + std::to_string(index), parent);
    root.Pin({0.5f, 1.0f}, {0.0f, -(Top + Step * static_cast<float>(index))}, ButtonSize);
    root.SetPivot({0.5f, 0.5f});
    std::vector<Color> states;
    for (std::uint32_t rgb : ButtonColors) states.push_back(Color::Rgba(rgb << 8 | 0xFF));
    return ShopPurchaseButton::Build(root, std::move(states), PriceLabel, 96.0f);
}

int LightPixels(const App::Testing::Picture& picture, const Platform::Ui::Rect& rect) {
    int light = 0;
    for (int y = static_cast<int>(rect.Y); y < static_cast<int>(rect.Y + rect.Height); ++y)
        for (int x = static_cast<int>(rect.X); x < static_cast<int>(rect.X + rect.Width); ++x)
            if (const auto p = picture.At(x, y); (p & 0xFF) > 0xE0 && ((p >> 8) & 0xFF) > 0xE0 && ((p >> 16) & 0xFF) > 0xE0)
                ++light;
    return light;
}

// A node's rectangle in picture pixels (y down): the canvas is the picture, unit for pixel.
Platform::Ui::Rect PictureRect(const RectTransform& node) {
    const auto world = node.WorldRect();
    return {world.X, App::Testing::Screenshot::Height - world.Y - world.Height, world.Width, world.Height};
}

TEST(ShopPurchaseButtonTest, Screenshot) {
    Platform::ResourceFolder resources(BRINDLEMOOR_TEST_RESOURCES);
    auto store = Support::LoadedStore({{"adreward.video", "Watch"}, {"price.free", "Free"}});
    Localization::ScopedLocalizationFacade facade{store};
    auto provider = std::make_shared<Game::Assets::SpriteProvider>();
    provider->Inject(std::make_shared<NoIndustries>(), std::make_shared<SpriteNames>());
    Game::Assets::IconsManager::InitWithProvider(provider);
    Platform::ScopedEngineLogCapture log;  // the unofferable price logs its error here

    App::Testing::Screenshot shot(&resources);
    Platform::Ui::UiTestDriver ui(shot.App(), App::Testing::Screenshot::FrameSeconds);
    auto& canvas = ui.CreateCanvas();
    canvas.Add<Platform::Ui::Image>().SetColor(Color::Rgba(0x1E2230FF));

    const auto soft = [](double amount) {
        return Price(Balance::ItemQuantity(TypedEntities::ItemId("softcurrency"), amount), std::nullopt, std::nullopt);
    };
    std::vector<std::unique_ptr<PurchaseBtnData>> prices;
    prices.push_back(std::make_unique<PurchaseBtnData>(
        Price(std::nullopt, std::nullopt, TypedEntities::AdPlacement("speedup")), PurchaseBtnData::PurchaseAction{}));
    prices.push_back(std::make_unique<PurchaseBtnData>(soft(1'500'000), PurchaseBtnData::PurchaseAction{}));
    prices.push_back(std::make_unique<PurchaseBtnData>(Price(std::nullopt, TypedEntities::IapId("pack.small"), std::nullopt),
                                                       PurchaseBtnData::PurchaseAction{}));
    prices.push_back(std::make_unique<PurchaseBtnData>(Price(), PurchaseBtnData::PurchaseAction{}));
    prices.push_back(std::make_unique<PurchaseBtnData>(soft(-1), PurchaseBtnData::PurchaseAction{}));
    store->SetIapLocale(TypedEntities::IapId("pack.small"), "$1.99");
    std::vector<ShopPurchaseButton*> buttons;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        buttons.push_back(&Build(canvas, static_cast<int>(i)));
        buttons.back()->Init(*prices[i]);
    }
    shot.Frames(3);
    const auto picture = shot.Capture(App::Testing::Screenshot::Folder() / "purchase-buttons.png");
    ASSERT_TRUE(picture->IsLoaded());

    struct Expect {
        const char* Name;
        std::uint32_t Body;  // the button's colour left of its row, at mid height
        bool Icon;
        bool Text;
    };
    const Expect expected[] = {
        {"ad", ButtonColors[0], true, true},     {"soft", ButtonColors[1], true, true},
        {"product", ButtonColors[2], false, true}, {"free", ButtonColors[0], false, true},
        {"unofferable", 0, false, false},
    };
    for (std::size_t i = 0; i < prices.size(); ++i) {
        SCOPED_TRACE(expected[i].Name);
        RectTransform& root = *RectTransform::Of(buttons[i]->Owner());
        const auto body = PictureRect(root);
        const auto edge = picture->At(static_cast<int>(body.X + 8), static_cast<int>(body.Y + body.Height / 2));
        if (expected[i].Body) {
            EXPECT_TRUE(App::Testing::Near(edge, expected[i].Body, 10)) << std::hex << edge;
        } else {
            // Disabled: the button's green, greyed and half transparent over the dark background.
            EXPECT_FALSE(App::Testing::Near(edge, ButtonColors[0], 40)) << std::hex << edge;
        }
        EXPECT_EQ(ui.Get(root, "Row/Icon").Owner().ActiveSelf(), expected[i].Icon);
        const auto label = PictureRect(ui.Get(root, "Row/Label"));
        const int light = LightPixels(*picture, label);
        if (expected[i].Text)
            EXPECT_GT(light, 200) << "label pixels";
        else
            EXPECT_EQ(light, 0);
        if (expected[i].Icon) {
            // The icon stands left of the price inside the button.
            const auto icon = PictureRect(ui.Get(root, "Row/Icon"));
            EXPECT_LT(icon.X + icon.Width, label.X + 1.0f);
            EXPECT_GE(icon.X, body.X);
        }
        EXPECT_GE(label.X, body.X);
        EXPECT_LE(label.X + label.Width, body.X + body.Width);
    }
    EXPECT_EQ(log.Lines().size(), 1u);
    buttons.clear();
    shot.App().Shutdown();
    Game::Assets::IconsManager::Clear();
}

}  // namespace
}  // namespace UI::Views::Elements
