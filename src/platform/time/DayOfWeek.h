#pragma once

namespace Platform {

// Days of the week, numbered as stored: Sunday is 0.
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

}  // namespace Platform
