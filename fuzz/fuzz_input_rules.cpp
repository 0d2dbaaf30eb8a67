// The six person fields as a user types them, in any order: a name keeps at most 20 bytes and says
// so exactly when it had more; a day above 31 or a month above 12 is refused and emptied; the number
// labels always show one digit or "X"; the commands refuse exactly when their data is missing.
#include "core/input_rules.h"
#include "core/person_record.h"
#include "fuzz_check.h"

#include <cstdint>
#include <string>

using namespace zv;

namespace {

bool digit(const std::string &text)
{
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

bool digitOrX(const std::string &text)
{
    return text == "X" || digit(text);
}

// The date fields take digits only, at most `most` of them; anything else the edit never passes on.
std::string digitsOnly(std::string text, std::size_t most)
{
    for (char &c : text)
        c = static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
    if (text.size() > most) text.resize(most);
    return text;
}

int valueOf(const std::string &digits)
{
    int n = 0;
    for (char c : digits)
        n = n * 10 + (c - '0');
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    PersonRecord record;
    std::size_t pos = 0;
    while (pos < size) {
        const std::uint8_t op = data[pos++];
        const std::size_t length = pos < size ? data[pos++] % 32 : 0;
        const std::size_t n = std::min(length, size - pos);
        const std::string text(reinterpret_cast<const char *>(data + pos), n);
        pos += n;

        switch (op % 6) {
        case 0:
        case 1:
        case 2: {
            const auto field = static_cast<NameField>(op % 6);
            const FieldUpdate update = nameChanged(record, field, text);
            const std::string &stored = field == NameField::First    ? record.firstName
                                        : field == NameField::Middle ? record.middleName
                                                                     : record.surname;
            ZV_FUZZ_CHECK(stored == text.substr(0, MaxNameLength));
            ZV_FUZZ_CHECK(update.message.has_value() == (text.size() > std::size_t(MaxNameLength)));
            if (update.message) ZV_FUZZ_CHECK(*update.message == nameTooLongMessage(field));
            ZV_FUZZ_CHECK(update.writeBackFields == update.message.has_value());
            const Label valueLabel = field == NameField::First    ? Label::FirstNameValue
                                     : field == NameField::Middle ? Label::MiddleNameValue
                                                                  : Label::SurnameValue;
            ZV_FUZZ_CHECK(update[valueLabel] && digitOrX(*update[valueLabel]) && *update[valueLabel] != "0");
            ZV_FUZZ_CHECK(update[Label::NameNumber] && digitOrX(*update[Label::NameNumber]));
            const bool noName =
                record.firstName.empty() && record.middleName.empty() && record.surname.empty();
            ZV_FUZZ_CHECK((*update[Label::NameNumber] == "X") == noName);
            break;
        }
        case 3: {
            const std::string day = digitsOnly(text, MaxDayLength);
            const FieldUpdate update = dayChanged(record, day);
            const bool refused = !day.empty() && valueOf(day) > MaxDay;
            ZV_FUZZ_CHECK(update.message.has_value() == refused);
            if (refused) ZV_FUZZ_CHECK(*update.message == InputMessage::DayOutOfRange);
            ZV_FUZZ_CHECK(update.writeBackFields == refused);
            ZV_FUZZ_CHECK(record.dayText == (refused ? std::string() : day));
            ZV_FUZZ_CHECK(update[Label::PsycheNumber] &&
                          *update[Label::PsycheNumber] == record.psycheNumberText);
            ZV_FUZZ_CHECK(update[Label::DestinyNumber]);
            break;
        }
        case 4: {
            const std::string month = digitsOnly(text, MaxMonthLength);
            const FieldUpdate update = monthChanged(record, month);
            const bool refused = valueOf(month) > MaxMonth;
            ZV_FUZZ_CHECK(update.message.has_value() == refused);
            if (refused) ZV_FUZZ_CHECK(*update.message == InputMessage::MonthOutOfRange);
            ZV_FUZZ_CHECK(update.writeBackFields == refused);
            ZV_FUZZ_CHECK(record.monthText == (refused ? std::string() : month));
            ZV_FUZZ_CHECK(update[Label::DestinyNumber]);
            break;
        }
        default: {
            const std::string year = digitsOnly(text, MaxYearLength);
            const FieldUpdate update = yearChanged(record, year);
            ZV_FUZZ_CHECK(!update.message && !update.writeBackFields);
            ZV_FUZZ_CHECK(record.yearText == year);
            ZV_FUZZ_CHECK(update[Label::DestinyNumber]);
            break;
        }
        }

        // What holds after every change, whatever came before.
        ZV_FUZZ_CHECK(record.firstName.size() <= std::size_t(MaxNameLength));
        ZV_FUZZ_CHECK(record.middleName.size() <= std::size_t(MaxNameLength));
        ZV_FUZZ_CHECK(record.surname.size() <= std::size_t(MaxNameLength));
        ZV_FUZZ_CHECK(record.dayText.empty() || valueOf(record.dayText) <= MaxDay);
        ZV_FUZZ_CHECK(record.monthText.empty() || valueOf(record.monthText) <= MaxMonth);
        ZV_FUZZ_CHECK(record.psycheNumberText == "X" ? record.dayText.empty()
                                                     : digit(record.psycheNumberText));
        ZV_FUZZ_CHECK(record.destinyNumberText == "X" ||
                      (digit(record.destinyNumberText) && record.destinyNumberText != "0"));
        ZV_FUZZ_CHECK(record.fullName() == record.firstName + " " + record.middleName + " " + record.surname);
        ZV_FUZZ_CHECK(record.birthDateText() == (record.dayText.empty() ? "X" : record.dayText) + "." +
                                                    (record.monthText.empty() ? "X" : record.monthText) +
                                                    "." + (record.yearText.empty() ? "X" : record.yearText));

        const bool noName = record.firstName.empty() && record.middleName.empty() && record.surname.empty();
        const bool noDate = record.dayText.empty() && record.monthText.empty() && record.yearText.empty();
        ZV_FUZZ_CHECK(refusalOf(Command::NameDiagram, record).has_value() == noName);
        ZV_FUZZ_CHECK(refusalOf(Command::MaleFemaleDiagram, record).has_value() == noName);
        ZV_FUZZ_CHECK(refusalOf(Command::NameNumber, record).has_value() == noName);
        ZV_FUZZ_CHECK(refusalOf(Command::HtmlPage, record).has_value() == noName);
        ZV_FUZZ_CHECK(refusalOf(Command::PsycheNumber, record).has_value() == record.dayText.empty());
        ZV_FUZZ_CHECK(refusalOf(Command::DestinyNumber, record).has_value() == noDate);
    }
    return 0;
}
