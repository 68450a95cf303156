/*
 * Picks the first-steps event's name; the type itself is not kept.
 */
#include "Analytics/Events/GameEvents/TutorialEvents.h"

#include <array>
#include <string_view>

#include "Analytics/Events/EventValues.h"

namespace NewLogic::Analytics::Events::GameEvents {

namespace {

// Order follows FSEType: GDRPAccept = 2 picks "GDRP_Accept".
constexpr std::array<std::string_view, 4> FirstStepsNames = {"IntroStart", "GDRP_Show", "GDRP_Accept", "IntroEnd"};

}  // namespace

FirstStepsEvent::FirstStepsEvent(FSEType type) : _name(TableName(FirstStepsNames, type, "type")) {}

}  // namespace NewLogic::Analytics::Events::GameEvents
