#pragma once

// ManagersScreen: the researchers tab, the template "ManagersScreen" of the "Screens" set. Every
// researcher's card in three sections (owned, available but not owned, locked; a card both owned
// and locked is in the first and the last), each sorted by the mode the sort button cycles through
// (Rarity, Level, Upgrade), and the count of owned cards out of all. The card views are made at
// bind time, 200 per section, and afterwards only activated, deactivated and bound again; a
// section with more researchers than views grows its pool by 200 rather than indexing past it.
// The model's Refreshed (a level change) re-sorts and re-sections every card.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UI/Core/SimpleScreen.h"
#include "UI/Models/Managers/ManagersScreenModel.h"
#include "UI/Views/ManagerCardView.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/Text.h"

namespace Platform::Ui {
class RectTransform;
class TemplateRegistry;
}  // namespace Platform::Ui

namespace UI::Screens::Managers {

struct ManagersStyle {
    using Color = Platform::Ui::Color;
    using Vector2 = Platform::Ui::Vector2;
    static constexpr Color Background = Color::Rgba(0x1F2330FF);
    // The header: the owned counter on the left, the sort button on the right.
    static constexpr float HeaderHeight = 150.0f;
    static constexpr float Margin = 40.0f;
    static constexpr Vector2 CounterSize{420.0f, 100.0f};
    static constexpr float CounterFont = 56.0f;
    static constexpr Vector2 SortSize{420.0f, 100.0f};
    static constexpr Color Sort = Color::Rgba(0x3C6E9EFF);
    static constexpr float SortFont = 42.0f;
    // The sections: a heading, then three cards a row (3 x 300 + 2 x 30 = 960 of the 1080).
    static constexpr float HeadingHeight = 70.0f;
    static constexpr float HeadingFont = 44.0f;
    static constexpr Color Heading = Color::Rgba(0xC9CED8FF);
    static constexpr int Columns = 3;
    static constexpr Vector2 CardSpacing{30.0f, 30.0f};
    static constexpr float SectionSpacing = 24.0f;
    static constexpr float ListPadding = 60.0f;
};

class ManagersScreen final : public Core::SimpleScreen<Models::Managers::ManagersScreenModel> {
public:
    using Model = Models::Managers::ManagersScreenModel;
    using CardFactory = std::function<Views::ManagerCardView&(Platform::Ui::RectTransform& container)>;

    static constexpr const char* TemplateName = "ManagersScreen";
    // The card views a section gets at a time.
    static constexpr int SectionViews = 200;

    enum class SortMode { Rarity = 0, Level = 1, Upgrade = 2 };

    struct Parts {
        CardFactory ManagerCard;  // builds one card view under a section's container
        Platform::Ui::RectTransform& OwnedContainer;
        Platform::Ui::RectTransform& NotOwnedContainer;
        Platform::Ui::RectTransform& LockedContainer;
        Platform::Ui::Button& SortModeButton;
        Platform::Ui::Text& SortLabel;
        Platform::Ui::Text& CardsCount;
    };

    explicit ManagersScreen(Parts parts);

    void Bind(std::shared_ptr<Model> model) override;
    void OnModeChanged();
    void RefreshManagersList();

    SortMode CurrentMode() const { return Modes[_modeIndex]; }
    // The locale key of a mode's label.
    static const char* SortLocale(SortMode mode);
    // The key a card sorts by (descending) in a mode: the rarity's value, the level, or the share
    // of the next level's cards held; nothing left to collect (CardsToUpgrade of 0 or below) sorts
    // first, a key that is not a number last.
    static double SortKey(SortMode mode, const Models::Managers::IManagerCardData& card);

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnDestroy() override;

private:
    using Items = std::vector<std::shared_ptr<Models::Managers::IManagerItemData>>;
    struct Section {
        Platform::Engine::WeakRef<Platform::Ui::RectTransform> Container;
        std::vector<Platform::Engine::WeakRef<Views::ManagerCardView>> Views;
    };
    static constexpr std::array<SortMode, 3> Modes{SortMode::Rarity, SortMode::Level, SortMode::Upgrade};

    void Fill(Section& section, std::size_t count);
    void SetCategory(Section& section, const Items& items);
    void BindSortLabel();
    void SortByMode(Items& items) const;

    CardFactory _managerCard;
    std::array<Section, 3> _sections;  // owned, not owned, locked
    Platform::Engine::WeakRef<Platform::Ui::Text> _sortLabel;
    Platform::Engine::WeakRef<Platform::Ui::Text> _cardsCount;
    std::size_t _modeIndex = 0;
    std::shared_ptr<Model> _model;
    Platform::Rx::Subscription _sortClick;
    Platform::Rx::DisposableList _sortBind;
    Platform::Rx::Subscription _refreshed;
};

}  // namespace UI::Screens::Managers
