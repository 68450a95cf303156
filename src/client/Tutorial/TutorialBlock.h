#pragma once

// TutorialBlock: the tutorial's overlay, placed once in the game scene (UIRoot's "TutorialBlock"):
// the input lock (CustomInputModule), the hint arrow and the named speech points. Scenario
// actions reach the screen only through it, and the routines they start run on it, so that
// stopping the block's routines ends them all.
//
//   ShowArrow(id, ...)        points the arrow at the element that carries the UI id (registry);
//                             an id nobody carries leaves the arrow as it was
//   ShowSpeech(place, key)    shows the first point whose object is named `place`; an unknown
//                             place shows nothing
//   GetSpeechPoints()         the place ids, in the template's order

#include <string>
#include <vector>

#include "Tutorial/CustomInputModule.h"
#include "Tutorial/SpeechPoint.h"
#include "UI/Views/Elements/HintArrow.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/Image.h"

namespace Tutorial {

class TutorialBlock final : public Platform::Engine::Component {
public:
    struct Parts {
        CustomInputModule& Input;
        // Held by the template; no behaviour reads it.
        Platform::Ui::Image* InputLock = nullptr;
        UI::Views::Elements::HintArrow& Arrow;
        std::vector<SpeechPoint*> SpeechPoints;
    };

    explicit TutorialBlock(Parts parts);

    CustomInputModule& Input() const { return *_input.Get(); }
    UI::Views::Elements::HintArrow& Arrow() const { return *_arrow.Get(); }

    void ShowArrow(const std::string& targetId, UI::Views::Elements::HelpArrowDirection direction, int order,
                   bool followVisible);
    void HideArrow();
    void ShowSpeech(const std::string& placeId, const TypedEntities::LocaleKey& localeKey);
    void ShowSpeech(const std::string& placeId, const TypedEntities::LocaleKey& localeKey, SpeechPoint::Callback callback);
    void HideSpeech(const std::string& placeId);
    void HideAllSpeeches();
    std::vector<std::string> GetSpeechPoints() const;
    bool HasSpeechPoint(const std::string& placeId) const { return Find(placeId) != nullptr; }
    // Activates the block (for looking at the template).
    void Test();

private:
    SpeechPoint* Find(const std::string& placeId) const;

    Platform::Engine::WeakRef<CustomInputModule> _input;
    Platform::Engine::WeakRef<Platform::Ui::Image> _inputLock;
    Platform::Engine::WeakRef<UI::Views::Elements::HintArrow> _arrow;
    std::vector<Platform::Engine::WeakRef<SpeechPoint>> _speechPoints;
};

}  // namespace Tutorial
