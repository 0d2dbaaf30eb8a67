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
struct PersonFields {
    std::string_view first, middle, surname, day, month, year;
};

// A person typed field by field into a fresh record, as the main window would see it.
struct TypedPerson {
    PersonRecord record;
    LabelTexts labels; // what the number labels show after the typing
};

// The typed person, or the words (UTF-8) of the first refusal.
struct TypingResult {
    TypedPerson person;
    std::optional<std::string> refusal;
};
TypingResult typePerson(const PersonFields &fields);

// What typePerson gives, computed from the six texts at once for the batch path: the same rules of the
// record, without replaying every change. Fills person and returns true, or returns false with the
// words of the first refusal in refusal. A person given back again is overwritten in place.
bool typeAtOnce(const PersonFields &fields, TypedPerson &person, std::string &refusal);

void addPersonOptions(QCommandLineParser &parser);
PersonFields personFields(const QCommandLineParser &parser, std::string (&storage)[6]);

} // namespace zv::cli
