#pragma once
// The six person fields as the command line gives them, put through the main window's input rules.
#include "core/person_record.h"

#include <QCommandLineParser>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace zv::cli {

// The six fields in UTF-8 as given; absent options are empty.
using PersonFields = PersonTexts;
using zv::TypedPerson;

// The typed person, or the words (UTF-8) of the first refusal.
struct TypingResult {
    TypedPerson person;
    std::optional<std::string> refusal;
};
TypingResult typePerson(const PersonFields &fields);

// What typePerson gives, computed from the six texts at once for the batch path (zv::typeAtOnce).
// Fills person and returns true, or returns false with the words of the first refusal in refusal. A
// person given back again is overwritten in place.
// mayHoldControls false: the caller saw no control character in the fields.
bool typeAtOnce(const PersonFields &fields, TypedPerson &person, std::string &refusal,
                bool mayHoldControls = true);

// The words refusing a name that holds a control character (U+0000-U+001F, U+007F), which no edit
// of the window can hold, checked for the three names in their order before any other rule.
std::optional<std::string> controlCharacterProblem(const PersonFields &fields);

void addPersonOptions(QCommandLineParser &parser);
PersonFields personFields(const QCommandLineParser &parser, std::string (&storage)[6]);

} // namespace zv::cli
