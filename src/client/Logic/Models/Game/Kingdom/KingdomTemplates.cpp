/*
 * Describes each world's background as a ground colour and a list of generator ids, and registers
 * a builder that turns the description into objects. PieceCentre places the pieces on a staggered
 * grid by their position in the list. Every piece starts hidden; KingdomView and KingdomItem
 * reveal it later from the generator's state.
 */
#include "Logic/Models/Game/Kingdom/KingdomTemplates.h"

#include "Logic/Models/Game/Kingdom/KingdomItem.h"
#include "Logic/Models/Game/Kingdom/KingdomView.h"
#include "UI/Animations/SpriteFade.h"
#include "ui/Builders.h"
#include "ui/Canvas.h"
#include "ui/Curve.h"
#include "ui/Image.h"

namespace Logic::Models::Game::Kingdom {

using Platform::Ui::Color;
using Platform::Ui::RectTransform;

// The list is static because the builder made in Register keeps a reference to its entry, which
// must stay valid whenever the builder runs.
std::span<const KingdomTemplates::World> KingdomTemplates::Worlds() {
    static const std::vector<World> worlds{
        {"main",
         Color::Rgba(0x3E5A3AFF),
         {"market", "field", "farmstead", "hamlet", "manor", "barony", "woodcutter", "logging_camp", "forester_lodge",
          "timber_guild", "royal_forest", "stonecutter", "quarry_pit", "masons_yard", "builders_guild", "mountain_hold",
          "weaver", "spinning_house", "dye_works", "cloth_hall", "drapers_company"}},
        {"orchard_fair",
         Color::Rgba(0x4F6B34FF),
         {"fair_stall", "apple_tree", "orchard_row", "fruit_farm", "orchard_estate", "cider_press", "cider_house",
          "cider_cellar", "cider_guild"}},
        {"river_fair",
         Color::Rgba(0x2F5566FF),
         {"fair_stall", "angler", "fishing_boat", "fishing_wharf", "river_fleet", "smoker", "smoke_house", "salting_yard",
          "fishmongers_guild"}},
    };
    return worlds;
}

Platform::Ui::Vector2 KingdomTemplates::PieceCentre(std::size_t index) {
    const auto column = static_cast<float>(index % Columns);
    const auto row = static_cast<float>(index / Columns);
    // Odd rows are set half a column over, so the pieces read as a town rather than a table.
    const float shift = (index / Columns) % 2 == 1 ? 0.5f : 0.0f;
    // The extra half column leaves room for the shifted rows. The last piece of an odd row is
    // centred at step * Columns, so its cell ends at step * (Columns + 0.5), which is exactly
    // 1080.
    const float step = 1080.0f / (Columns + 0.5f);
    return {step * (column + 0.5f + shift), Top + RowStep * row + PieceSize.Y / 2.0f};
}

void KingdomTemplates::Register(Platform::Ui::TemplateRegistry& registry, const std::string& world) {
    for (const auto& shipped : Worlds()) {
        // A world without an entry here registers nothing.
        if (shipped.Id != world) continue;
        registry.Register(world, world + "/" + TemplateName, [&shipped](RectTransform& root) {
            using namespace Platform::Ui;
            root.Stretch();
            // Sorted below the screens when it is a root object; under a parent it draws in place.
            root.Add<Canvas>().SetSortingOrder(SortingOrder);
            auto& view = root.Owner().AddComponent<KingdomView>();
            Child("Ground", root).Stretch().Add<Image>().SetColor(shipped.Ground);
            for (std::size_t i = 0; i < shipped.Pieces.size(); ++i) {
                const std::string id(shipped.Pieces[i]);
                const auto centre = PieceCentre(i);
                // PieceCentre measures Y downwards, so the offset is negated. The half heights
                // cancel out, leaving -(Top + RowStep * row): a piece in the first row sits at
                // -Top.
                auto& piece = Child(id, root).Pin({0.0f, 1.0f}, {centre.X - PieceSize.X / 2.0f, PieceSize.Y / 2.0f - centre.Y}, PieceSize);
                piece.Owner().AddComponent<KingdomItem>(id);
                auto& picture = Child("Picture", piece).Stretch().Add<Image>(id);
                picture.Owner().AddComponent<UI::Animations::SpriteFade>(picture, Curve::Between(0.0f, 1.0f), FadeSeconds);
                // KingdomItem::Show does nothing on an active piece, so starting inactive is what
                // lets the first unlock play the fade.
                piece.Owner().SetActive(false);
            }
            // Comes after the loop because GetItems lists only the pieces that exist when it runs,
            // and Init binds only those listed.
            view.GetItems();
        });
        return;
    }
}

}  // namespace Logic::Models::Game::Kingdom
