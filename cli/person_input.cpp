#include "cli/person_input.h"

#include "core/cp1250.h"
#include "core/input_rules.h"

namespace zv::cli {
namespace {

// A date field of the window only takes digits up to its length; the command line can bring anything.
std::optional<std::string> dateFieldProblem(std::string_view text, std::size_t maxLength, const char *what)
{
    for (char c : text)
        if (c < '0' || c > '9') return std::string(what) + " smí obsahovat jen číslice.";
    if (text.size() > maxLength)
        return std::string(what) + " smí mít nejvýše " + std::to_string(maxLength) + " číslice.";
    return std::nullopt;
}

std::string words(InputMessage message)
{
    return cp1250::toUtf8(messageWords(message));
}

} // namespace

TypingResult typePerson(const PersonFields &f)
{
    TypingResult result;
    PersonRecord &r = result.person.record;
    LabelTexts &shown = result.person.labels;

    auto apply = [&](const FieldUpdate &update) {
        update.applyTo(shown);
        if (update.message && !result.refusal) result.refusal = words(*update.message);
        return !result.refusal;
    };

    // Only a field that holds text is typed; an untouched edit reports no change.
    const std::pair<std::string_view, NameField> names[] = {
        {f.first, NameField::First}, {f.middle, NameField::Middle}, {f.surname, NameField::Surname}};
    for (const auto &[utf8, field] : names)
        if (!utf8.empty() && !apply(nameChanged(r, field, cp1250::fromUtf8(utf8)))) return result;

    const struct {
        std::string_view text;
        std::size_t maxLength;
        const char *what;
        FieldUpdate (*changed)(PersonRecord &, std::string_view);
    } dates[] = {
        {f.day, MaxDayLength, "Den narození", dayChanged},
        {f.month, MaxMonthLength, "Měsíc narození", monthChanged},
        {f.year, MaxYearLength, "Rok narození", yearChanged},
    };
    for (const auto &date : dates) {
        if (date.text.empty()) continue;
        if (auto problem = dateFieldProblem(date.text, date.maxLength, date.what)) {
            result.refusal = std::move(problem);
            return result;
        }
        if (!apply(date.changed(r, date.text))) return result;
    }
    return result;
}

void addPersonOptions(QCommandLineParser &parser)
{
    parser.addOptions({
        {"first", "Křestní jméno.", "text"},
        {"middle", "Druhé jméno.", "text"},
        {"surname", "Příjmení.", "text"},
        {"day", "Den narození (nejvýše 2 číslice).", "day"},
        {"month", "Měsíc narození (nejvýše 2 číslice).", "month"},
        {"year", "Rok narození (nejvýše 4 číslice).", "year"},
    });
}

PersonFields personFields(const QCommandLineParser &parser, std::string (&storage)[6])
{
    const char *names[6] = {"first", "middle", "surname", "day", "month", "year"};
    for (int i = 0; i < 6; ++i)
        storage[i] = parser.value(names[i]).toStdString();
    return {storage[0], storage[1], storage[2], storage[3], storage[4], storage[5]};
}

} // namespace zv::cli
