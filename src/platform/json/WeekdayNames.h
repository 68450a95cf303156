#pragma once

// The name table of the weekday, so that records take a weekday as its number or its English name.
// Codec.h includes it, so every reader and writer of records sees it.

#include "json/Fields.h"
#include "time/DayOfWeek.h"

template <>
struct Platform::Json::EnumNames<Platform::DayOfWeek> {
    static constexpr EnumName<Platform::DayOfWeek> List[] = {
        {Platform::DayOfWeek::Sunday, "Sunday"},
        {Platform::DayOfWeek::Monday, "Monday"},
        {Platform::DayOfWeek::Tuesday, "Tuesday"},
        {Platform::DayOfWeek::Wednesday, "Wednesday"},
        {Platform::DayOfWeek::Thursday, "Thursday"},
        {Platform::DayOfWeek::Friday, "Friday"},
        {Platform::DayOfWeek::Saturday, "Saturday"},
    };
};
