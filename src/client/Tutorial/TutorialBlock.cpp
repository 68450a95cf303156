/*
 * Passes requests to the arrow and the speech points, looking up targets by string id at the
 * moment of the call. The arrow and the points are held weakly and tested here before use, so a
 * part destroyed earlier turns the request into a no-op. Speech requests for one place go through
 * Find, which compares the id with the point's current object name.
 */
#include "Tutorial/TutorialBlock.h"

#include <utility>

#include "Tutorial/UiIdRegistry.h"
#include "Tutorial/UiIdMarker.h"
#include "engine/GameObject.h"

namespace Tutorial {

TutorialBlock::TutorialBlock(Parts parts) : _input(&parts.Input), _inputLock(parts.InputLock), _arrow(&parts.Arrow) {
    for (SpeechPoint* point : parts.SpeechPoints) _speechPoints.emplace_back(point);
}

void TutorialBlock::ShowArrow(const std::string& targetId, UI::Views::Elements::HelpArrowDirection direction, int order,
                              bool followVisible) {
    UiIdMarker* marker = UiIdRegistry::GetItem(targetId);
    if (!marker) return;
    if (auto* arrow = _arrow.Get()) arrow->SetElement(marker->Node(), direction, order, followVisible);
}

void TutorialBlock::HideArrow() {
    if (auto* arrow = _arrow.Get()) arrow->Hide();
}

void TutorialBlock::ShowSpeech(const std::string& placeId, const TypedEntities::LocaleKey& localeKey) {
    if (auto* point = Find(placeId)) point->Show(localeKey);
}

void TutorialBlock::ShowSpeech(const std::string& placeId, const TypedEntities::LocaleKey& localeKey,
                               SpeechPoint::Callback callback) {
    // With an unknown place the callback is dropped without being run.
    if (auto* point = Find(placeId)) point->Show(localeKey, std::move(callback));
}

void TutorialBlock::HideSpeech(const std::string& placeId) {
    // Deactivated only: the text binding stays until the point is shown or hidden again.
    if (auto* point = Find(placeId)) point->Owner().SetActive(false);
}

void TutorialBlock::HideAllSpeeches() {
    // Hide, unlike HideSpeech, also drops the callback and the text binding.
    for (const auto& ref : _speechPoints)
        if (auto* point = ref.Get()) point->Hide();
}

std::vector<std::string> TutorialBlock::GetSpeechPoints() const {
    std::vector<std::string> names;
    // Destroyed points are left out, so the result can be shorter than the list.
    for (const auto& ref : _speechPoints)
        if (const auto* point = ref.Get()) names.push_back(point->PlaceId());
    return names;
}

void TutorialBlock::Test() { Owner().SetActive(true); }

SpeechPoint* TutorialBlock::Find(const std::string& placeId) const {
    for (const auto& ref : _speechPoints)
        if (auto* point = ref.Get(); point && point->PlaceId() == placeId) return point;
    return nullptr;
}

}  // namespace Tutorial
