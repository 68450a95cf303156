// The shipped icon table drawn as the icon-sheet program draws it: every picture cell shows colour
// of the font's picture (not the generated shape's tint), and each chest's lid and base stacked
// are its closed picture.

#include "IconSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "log/EngineLog.h"
#include "support/SdlTestSupport.h"

namespace RenderSdl {
namespace {

struct Sheet {
    Sheet() : Host(Testing::TestOptions(1080, 1920), &Resources) {}

    Platform::ResourceFolder Resources{BRINDLEMOOR_TEST_RESOURCES};
    Testing::TempFolder Folder;
    SdlApplicationHost Host;
};

struct Colours {
    int Saturated = 0;  // pixels whose channels spread by more than 90
    int Distinct = 0;   // colours told apart at 4 bits a channel
};

// The colours of a cell (in window pixels: the window is the reference size). A generated shape
// is one tint and the shades of its letter; a picture has many colours, some of them saturated.
Colours ColoursOf(const Testing::Picture& picture, const Platform::Ui::Rect& cell) {
    Colours colours;
    std::set<Uint32> seen;
    for (int y = static_cast<int>(1920 - cell.Y - cell.Height); y < static_cast<int>(1920 - cell.Y); ++y)
        for (int x = static_cast<int>(cell.X); x < static_cast<int>(cell.X + cell.Width); ++x) {
            Uint32 p = picture.At(x, y);
            int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            colours.Saturated += std::max({r, g, b}) - std::min({r, g, b}) > 90;
            seen.insert((p >> 4) & 0x0F0F0F);
        }
    colours.Distinct = static_cast<int>(seen.size());
    return colours;
}

TEST(IconSheetTest, EveryPictureOfTheShippedTableIsDrawnInColourAndTheChestHalvesMakeTheClosedChest) {
    Sheet sheet;
    Platform::ScopedEngineLogCapture log;
    auto& canvas = Platform::Ui::RectTransform::Create("Canvas");
    canvas.Add<Platform::Ui::Canvas>();
    const auto cells = IconSheet::Build(canvas, sheet.Host.Renderer().Sprites().Icons());
    ASSERT_GT(cells.size(), 100u);
    const auto file = sheet.Folder.Path() / "sheet.png";
    sheet.Host.Renderer().CaptureAfterNextFrame(file);
    sheet.Host.App().Frame(1.0 / 60);
    ASSERT_FALSE(sheet.Host.Renderer().CaptureError().has_value());
    Testing::Picture picture(file);
    ASSERT_TRUE(picture.IsLoaded());
    for (const auto& line : log.Lines()) ADD_FAILURE() << line.Text;

    std::map<std::string, const IconSheetCell*> byName;
    for (const auto& cell : cells) byName[cell.Name] = &cell;
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.Name);
        if (cell.Shape) {
            EXPECT_TRUE(sheet.Host.Renderer().Sprites().Get(cell.Name).Generated);
            continue;
        }
        if (cell.JoinedOf.empty()) {
            EXPECT_TRUE(sheet.Host.Renderer().Sprites().IsIcon(cell.Name));
        }
        const auto colours = ColoursOf(picture, cell.Picture);
        EXPECT_GT(colours.Saturated, static_cast<int>(cell.Picture.Width * cell.Picture.Height / 50));
        EXPECT_GE(colours.Distinct, 20) << "a generated shape has about ten";
        if (cell.JoinedOf.empty()) continue;
        auto closed = byName.find(cell.JoinedOf + "_closed");
        ASSERT_NE(closed, byName.end());
        int differing = 0, total = 0;
        const auto& a = cell.Picture;
        const auto& b = closed->second->Picture;
        const int seam = static_cast<int>(a.Height) / 2;  // where filtering of the two halves meets
        for (int dy = 2; dy < static_cast<int>(a.Height) - 2; ++dy)
            for (int dx = 2; dx < static_cast<int>(a.Width) - 2; ++dx) {
                if (std::abs(dy - seam) <= 2) continue;
                ++total;
                differing += !Testing::Near(picture.At(static_cast<int>(a.X) + dx, static_cast<int>(1920 - a.Y - a.Height) + dy),
                                            picture.At(static_cast<int>(b.X) + dx, static_cast<int>(1920 - b.Y - b.Height) + dy), 40);
            }
        // Edges a pixel apart where the halves were scaled on their own; a wrong half differs by far more.
        EXPECT_LT(differing, total / 20) << "the lid and base stacked differ from the closed chest";
    }
}

}  // namespace
}  // namespace RenderSdl
