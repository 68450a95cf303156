/*
 * Turns the pointer entering a star into a zero-based index, redraws the stars and the face from
 * it, and passes the index plus one to the model when the rate button is pressed. Choose records
 * the choice, OnBind wipes it and OnRate reads it. Index 0 is a real choice, the first star, so a
 * separate flag tells it from no choice at all. Register builds the widgets first and the dialog
 * last, since the dialog takes references to them.
 */
#include "UI/Screens/RateUs/RateUsDialog.h"

#include <string>

#include "Localization/LText.h"
#include "UI/Core/UIManager.h"
#include "UI/Views/DialogCloseButton.h"
#include "UI/Views/Elements/StateColorView.h"
#include "UI/Views/Elements/StateObjectView.h"
#include "engine/GameObject.h"
#include "ui/Builders.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::RateUs {

using Platform::Ui::RectTransform;
using Style = RateUsStyle;

RateUsDialog::RateUsDialog(Parts parts)
    : AbstractDialog(parts.Dialog), _btnRate(&parts.BtnRate), _stateSpriteView(&parts.StateSpriteView) {
    _subscriptions += parts.BtnRate.Clicked().Subscribe([this] { OnRate(); });
    // A star's position in the list becomes its rating, so the order matters. The index is
    // captured by value because the loop variable is gone by the time a star is entered.
    for (std::size_t i = 0; i < parts.Stars.size(); ++i) {
        _stars.emplace_back(parts.Stars[i]);
        _subscriptions += parts.Stars[i]->OnEnter().Subscribe([this, i] { Choose(static_cast<int>(i)); });
    }
}

// Each call sets the whole row, so moving back to a lower star turns the higher ones off: index 2
// lights stars 0, 1 and 2 and darkens 3 and 4.
void RateUsDialog::Choose(int index) {
    _rating = index;
    _chosen = true;
    for (std::size_t i = 0; i < _stars.size(); ++i)
        if (auto* star = _stars[i].Get()) star->SetActiveState(static_cast<int>(i) <= index);
    if (auto* state = _stateSpriteView.Get()) state->SetState(1);
    if (auto* button = _btnRate.Get()) button->SetInteractable(true);
}

// Undoes what Choose does, piece by piece; a widget added to one needs its counterpart in the
// other.
void RateUsDialog::OnBind(const std::shared_ptr<Model>&) {
    _chosen = false;
    _rating = 0;
    for (auto& star : _stars)
        if (auto* view = star.Get()) view->SetActiveState(false);
    if (auto* state = _stateSpriteView.Get()) state->SetState(0);
    if (auto* button = _btnRate.Get()) button->SetInteractable(false);
}

// Without the check on the choice, an untouched dialog would send 0 + 1, a one-star rating.
void RateUsDialog::OnRate() {
    // The rating is the number of stars lit, 1 for the first star; the module asks for a review
    // above 3, so four and five stars do.
    if (_model && _chosen) _model->Rate(_rating + 1);
}

void RateUsDialog::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        using Views::Elements::ObjectState;
        root.Stretch();
        auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::PanelSize);
        panel.Add<Image>().SetColor(Style::Panel).SetRaycastTarget(true);
        // 940 - 2 * 30 = 880 units between the margins.
        const float inner = Style::PanelSize.X - 2 * Style::Margin;

        auto& title = Label("Title", panel, {Style::TitleFont, Color::White(), Alignment::MiddleLeft, false, TextOverflow::Shrink});
        // The title gets 880 - 100 - 30 = 750 units, which leaves room for the close button and a
        // gap beside it.
        title.Node().Pin({0.0f, 1.0f}, {Style::Margin, -Style::Margin}, {inner - Style::CloseSize.X - Style::Margin, Style::CloseSize.Y});
        title.Owner().AddComponent<Localization::LText>("rateus.title");
        auto& close = Views::DialogCloseButton(panel, Style::Close, Style::CloseSize, Style::TitleFont, Style::Margin);

        // The face: waiting before a choice, smiling after.
        auto& face = Child("Face", panel).Pin({0.5f, 1.0f}, {0.0f, -Style::FaceTop}, Style::Face);
        auto& waiting = Icon("Waiting", face, "rate_face_wait");
        auto& happy = Icon("Happy", face, "rate_face_happy");
        // Both icons fill the same rectangle, so the state view below has to show one at a time.
        for (auto* icon : {&waiting, &happy}) {
            icon->Node().Stretch();
            icon->SetRaycastTarget(false);
        }
        // The list order gives the state numbers: OnBind sets 0 for the waiting face, Choose sets
        // 1 for the happy one.
        auto& faceState = face.Owner().AddComponent<Views::Elements::StateObjectView>(
            std::vector<ObjectState>{{"Waiting", {&waiting.Owner()}}, {"Chosen", {&happy.Owner()}}});
        auto& message = Label("Message", panel, {Style::MessageFont, Style::MessageColor, Alignment::MiddleCenter, true, TextOverflow::Shrink});
        // The offset is 160 + 240 + 20 = 420; with the height of 110 the text ends at 530, above
        // the stars' offset of 560.
        message.Node().Pin({0.5f, 1.0f}, {0.0f, -(Style::FaceTop + Style::Face.Y + 20.0f)}, {inner, 110.0f});
        message.Owner().AddComponent<Localization::LText>("rateus.message");

        // The stars, left to right.
        std::vector<StarView*> stars;
        // 5 * 150 + 4 * 20 = 830, which fits the inner width of 880.
        const float width = Style::Stars * Style::Star.X + (Style::Stars - 1) * Style::StarSpacing;
        for (int i = 0; i < Style::Stars; ++i) {
            // Centres the row: the first star sits at -415 + 75 = -340 and each next one 170
            // further, so the third is at 0 and the last at 340.
            auto& node = Child("Star" + std::to_string(i), panel)
                             .Pin({0.5f, 1.0f}, {-width / 2 + Style::Star.X / 2 + i * (Style::Star.X + Style::StarSpacing), -Style::StarsTop},
                                  Style::Star);
            auto& image = node.Add<Image>("rate_star");
            // Off comes before on, to match the states 0 and 1 that StarView sets.
            auto& state = node.Owner().AddComponent<Views::Elements::StateColorView>(image, std::vector<Color>{Style::StarOff, Style::StarOn});
            stars.push_back(&node.Owner().AddComponent<StarView>(state));
        }

        auto& rate = TextButton("Rate", panel,
                                {"card_frame", Style::Button,
                                 {Style::ButtonFont, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink},
                                 Padding::All(12.0f)},
                                "");
        rate.Node().Pin({0.5f, 0.0f}, {0.0f, Style::ButtonBottom}, Style::ButtonSize);
        // The button is made with no text and its label is localized here. The lookup result is
        // used unchecked, so the child must be named "Label".
        rate.Node().Find("Label")->Owner().AddComponent<Localization::LText>("rateus.rate");

        root.Add<RateUsDialog>(Parts{Core::DialogParts{panel, {&close, &rate}, Style::Dim}, rate, std::move(stars), faceState});
    });
}

}  // namespace UI::Screens::RateUs
