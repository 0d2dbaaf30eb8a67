#pragma once
// The Czech civil name-day calendar: every first name it lists with its day and whether it is a
// woman's or a man's name. Days that the calendar gives to a holiday instead of a name (1 January,
// 6 January, 1 and 8 May, 6 July, 28 October, 2 November, 25 December) have no entry.
#include <span>
#include <string>

namespace zv {

enum class NameGender { Female, Male, Unknown };

struct NameDay {
    int day = 0;
    int month = 0;
    NameGender gender = NameGender::Unknown;
    const char *name = ""; // UTF-8
};

// In calendar order; a day of two names has two entries, in the calendar's order.
std::span<const NameDay> nameDayCalendar();

// The day as the finder window shows it, "24. 4.", or with compact set as zorvandel-cli writes it,
// "24.4.". Empty for day 0 (a name that is not in the calendar).
std::string nameDayText(int day, int month, bool compact = false);

} // namespace zv
