/*
 * Lays out one cell for each table entry, plus the joined chest cells, as UI nodes under the given
 * canvas. A first pass collects the cells, since their number decides the row height; a second
 * pass places picture and label and writes each picture's rectangle back into its cell. The
 * returned list has the same order as the grid, left to right and top to bottom.
 */
#include "IconSheet.h"

#include <algorithm>
#include <cmath>

#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace RenderSdl {

namespace {

using Platform::Ui::Image;
using Platform::Ui::RectTransform;

constexpr float Width = 1080.0f, Height = 1920.0f, LabelHeight = 26.0f, Margin = 6.0f;

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::vector<IconSheetCell> IconSheet::Build(RectTransform& canvas, const Platform::Ui::IconTable& table) {
    std::vector<IconSheetCell> cells;
    for (const auto& [name, entry] : table.Entries()) {
        IconSheetCell cell;
        cell.Name = name;
        if (table.IsPattern(name))
            cell.Name = name.substr(0, name.size() - Platform::Ui::IconTable::NumberToken.size()) + std::to_string(SampleRank);
        cell.Shape = entry.IsShape();
        cells.push_back(cell);
        if (EndsWith(name, "_bottom")) {
            // 7 is the length of "_bottom". Only the bottom half triggers the joined cell, so a
            // pair gets one, and a bottom without its top gets none.
            std::string chest = name.substr(0, name.size() - 7);
            if (table.Entries().contains(chest + "_top")) cells.push_back({chest + " lid+base", {}, false, chest});
        }
    }

    // Rounds up: 26 cells give 2 rows and 27 give 3. The minimum of 1 keeps an empty table from
    // dividing by zero below.
    const int rows = std::max(1, (static_cast<int>(cells.size()) + Columns - 1) / Columns);
    const float cellWidth = Width / Columns;
    // Rows share the canvas height but grow no taller than picture, label and margin need, about
    // 115 units; from 17 rows on they shrink to fit.
    const float cellHeight = std::min(Height / static_cast<float>(rows), cellWidth + LabelHeight + Margin);
    // Whole pixels, an even number of them: a chest's two halves meet on a pixel edge.
    const float side = 2.0f * std::floor((std::min(cellWidth, cellHeight - LabelHeight) - 2 * Margin) / 2.0f);
    auto& background = RectTransform::Create("Sheet", &canvas).Stretch();
    background.Add<Image>().SetColor(Platform::Ui::Color::Rgba(0x20242CFF));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto& cell = cells[i];
        float left = static_cast<float>(i % Columns) * cellWidth;
        // The y axis points up, so rows are counted down from the canvas's top; cell 14 sits in
        // column 1 of row 1.
        float top = Height - static_cast<float>(i / Columns) * cellHeight;
        cell.Picture = {std::round(left + (cellWidth - side) / 2), std::round(top - Margin - side), side, side};
        auto& node = RectTransform::Create(cell.Name, &background).Pin({0, 0}, {cell.Picture.X, cell.Picture.Y}, {side, side});
        if (!cell.JoinedOf.empty()) {
            // The top half starts at side / 2, exactly where the bottom half ends, so the two meet
            // without a gap.
            RectTransform::Create("Top", &node).Pin({0, 0}, {0, side / 2}, {side, side / 2}).Add<Image>(cell.JoinedOf + "_top");
            RectTransform::Create("Bottom", &node).Pin({0, 0}, {0, 0}, {side, side / 2}).Add<Image>(cell.JoinedOf + "_bottom");
        } else {
            auto& image = node.Add<Image>(cell.Name);
            image.SetPreserveAspect(true);
        }
        // The label's box ends at the picture's lower edge and reaches LabelHeight below it,
        // leaving 2 units free on either side of the cell.
        auto& label = RectTransform::Create("Label", &background)
                          .Pin({0, 0}, {left + 2, top - Margin - side - LabelHeight}, {cellWidth - 4, LabelHeight});
        auto& text = label.Add<Platform::Ui::Text>();
        text.SetString(cell.Name);
        text.SetAlignment(Platform::Ui::Alignment::UpperCenter);
        text.SetWrap(true);
        text.SetBestFit(8.0f, 13.0f);
        text.SetColor(Platform::Ui::Color::Rgba(0xE8E8E8FF));
    }
    return cells;
}

}  // namespace RenderSdl
