#pragma once

// IconSheet: every entry of the icon table in a grid on a canvas at the reference resolution
// (1080 x 1920), its name under it, so that whoever changes "UI/Icons.json" can look at all the
// pictures together (the icon-sheet program writes it as PNG) and a test can check every cell.
// A pattern entry ("crown_{n}") is shown for rank 12. A chest with a lid and a base
// ("<chest>_top", "<chest>_bottom") gets one more cell, "<chest> lid+base": the two halves
// stacked, to be seen (and compared) beside its closed picture.

#include <string>
#include <vector>

#include "ui/Geometry.h"
#include "ui/IconTable.h"

namespace Platform::Ui {
class RectTransform;
}

namespace RenderSdl {

struct IconSheetCell final {
    std::string Name;               // the label: a sprite name, or "<chest> lid+base"
    Platform::Ui::Rect Picture;     // in UI units, y up from the canvas's bottom-left
    bool Shape = false;             // a generated shape of the table, not a picture
    std::string JoinedOf;           // for a lid+base cell: the chest id
};

class IconSheet final {
public:
    static constexpr int Columns = 13;
    static constexpr int SampleRank = 12;

    // Builds the sheet under `canvas` (a root canvas) and returns its cells in order.
    static std::vector<IconSheetCell> Build(Platform::Ui::RectTransform& canvas, const Platform::Ui::IconTable& table);
};

}  // namespace RenderSdl
