// Cost of drawing a frame of the researchers screen's shape: a scroll list of 40 researcher cards
// (ManagerCardView, three to a row, each bound to its card data) under a top bar, drawn to an
// offscreen 1080 x 1920 window by SDL's software renderer with the shipped icon table and English
// texts. One card's bar changes every frame: its count shows a number it never showed before, so
// its label is rendered anew and its fill moves. The goal is under 8 ms.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../tests/client/support/FakeResearcher.h"
#include "Localization/LocalizationFacade.h"
#include "Localization/ResourcesLocalesProvider.h"
#include "OffscreenHost.h"
#include "ShippedResources.h"
#include "SdlApplicationHost.h"
#include "SdlRenderer.h"
#include "UI/Models/Managers/ManagerCardData.h"
#include "UI/Views/ManagerCardView.h"
#include "resources/ResourceFolder.h"
#include "ui/Builders.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"

namespace {

using namespace Platform::Ui;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;

constexpr int Cards = 40;
constexpr int PerRow = 3;

using BenchScreens::ShippedEnglish;
using BenchScreens::ShippedResources;

struct CardList {
    std::shared_ptr<const Platform::ResourceFolder> Folder = ShippedResources();
    Localization::ScopedLocalizationFacade Facade{ShippedEnglish(Folder)};
    RenderSdl::SdlApplicationHost Host{BenchScreens::OffscreenOptions(), Folder.get()};
    TemplateRegistry Registry;
    std::vector<std::shared_ptr<Support::FakeResearcher>> Researchers;
    std::vector<std::shared_ptr<UI::Models::Managers::ManagerCardData>> Data;
    RectTransform* Canvas = nullptr;

    CardList() {
        UI::Views::ManagerCardView::Register(Registry);
        auto& canvas = RectTransform::Create("Canvas");
        Canvas = &canvas;
        canvas.Add<Platform::Ui::Canvas>();
        canvas.Add<Image>().SetColor(Color::Rgba(0x1E2230FF));
        auto& top = Child("TopBar", canvas).Pin({0.5f, 1.0f}, {0.0f, 0.0f}, {1080.0f, 160.0f});
        top.Add<Image>("dialog_panel");
        auto list = ScrollList("Cards", canvas, {Axis::Vertical, 40.0f, Padding::All(40.0f), "", Color::Clear()});
        list.Viewport.Stretch(Padding::Top(180.0f) + Padding::Bottom(200.0f));

        const char* portraits[] = {"angler_bran", "picker_wat", "admiral_of_the_reeds"};
        RectTransform* row = nullptr;
        for (int i = 0; i < Cards; ++i) {
            if (i % PerRow == 0) {
                row = &Child("Row", list.Content);
                row->Add<LayoutElement>().SetPreferredHeight(UI::Views::CardFace::Size.Y);
            }
            auto researcher = std::make_shared<Support::FakeResearcher>("rs" + std::to_string(i),
                                                                        static_cast<Balance::Rarity>(i % 7));
            researcher->Cards.Set(BigDouble(static_cast<double>(i % 12)));
            researcher->LevelValue.Set(TypedEntities::Level(i % 9));
            researcher->Locked.Set(i % 11 == 10);
            auto data = std::make_shared<UI::Models::Managers::ManagerCardData>(researcher, researcher->ModType(),
                                                                                 researcher->Rarity());
            auto& card = Registry.Instantiate(UI::Views::ManagerCardView::TemplateName, row);
            card.Pin({0.0f, 0.5f}, {static_cast<float>(i % PerRow) * 340.0f, 0.0f}, UI::Views::CardFace::Size);
            card.Owner().GetComponent<UI::Views::ManagerCardView>()->Init(data);
            // No sprite provider: the pictures come from the icon table directly.
            card.Find("Portrait")->Owner().GetComponent<Image>()->SetSprite(portraits[i % 3]);
            card.Find("Stat")->Owner().GetComponent<Image>()->SetSprite("GeneratorCritChance");
            card.Find("Target")->Owner().GetComponent<Image>()->SetSprite("apple_tree");
            Researchers.push_back(researcher);
            Data.push_back(data);
        }
        for (int i = 0; i < 3; ++i) Host.App().Frame(1.0 / 60);  // every sprite and line made once
    }
};

int CountNodes(const RectTransform& node) {
    int count = 1;
    for (const auto* child : node.Children()) count += CountNodes(*child);
    return count;
}

void BM_DrawCardListWithOneChangingBar(benchmark::State& state) {
    CardList list;
    auto& first = *list.Researchers.front();
    first.Needed.Set(BigDouble(1e9));
    long frame = 0;
    for (auto _ : state) {
        first.Cards.Set(BigDouble(static_cast<double>(1000000 + frame++)));
        list.Host.App().Frame(1.0 / 60);
    }
    state.counters["nodes"] = CountNodes(*list.Canvas);
    state.counters["items"] = static_cast<double>(list.Host.Renderer().ItemsDrawn());
    BenchScreens::CaptureIfAsked(list.Host, "card-list");
}
BENCHMARK(BM_DrawCardListWithOneChangingBar)->Unit(benchmark::kMillisecond);

void BM_DrawUnchangedCardList(benchmark::State& state) {
    CardList list;
    for (auto _ : state) list.Host.App().Frame(1.0 / 60);
}
BENCHMARK(BM_DrawUnchangedCardList)->Unit(benchmark::kMillisecond);

}  // namespace
