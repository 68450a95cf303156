#pragma once

namespace GameLogic::Common {

// A marker for the services shared by every world; it holds nothing.
class GlobalServices final {};

}  // namespace GameLogic::Common
