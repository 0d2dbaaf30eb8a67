#include "core/input_rules.h"

#include "core/cp1250.h"
#include "core/person_record.h"
#include "core/product.h"
#include "core/reduction.h"

#include <array>

namespace zv {
namespace {

struct MessageDef {
    int leadingSpaces;
    const char *words; // UTF-8
};

constexpr std::array<MessageDef, 11> Messages = {{
    {89, "Příliš dlouhé jméno. Uveďte kratší nebo ho rozdělte do dvou částí, z nichž druhou uveďte jako "
         "druhé jméno"},
    {89, "Příliš dlouhé jméno. Je nutné uvést kratší."},
    {89, "Tak dlouhé příjmení není možné použít."},
    {89, "Neznám měsíc s tolika dny. Uveďte prosím trochu reálný den v měsíci."},
    {0, "Asi jste se spletli, udávejte kalendářní měsíce, nikoliv platové. Pokud však ale máte tolik "
        "platových měsíců a shledáte tento program pro Vás užitečný, pošlete mi nějaké přebytečné peníze. "
        "Částky s více jak pěti nulami nepřijímám (i když...). Email:"},
    {87, "Nejdříve uveďte nějaké jméno, aby se mohl diagram jména vytvořit."},
    {87, "Nemůžu vytvořit diagram jména, protože není uvedeno."},
    {87, "Nemůžu zobrazit informace o číslu jména, protože není zadáno."},
    {87, "Nemůžu zobrazit informace o čísle psychiky, protože neexistuje údaj o dni v měsíci, kdy se osoba "
         "narodila."},
    {87, "Nemůžu zobrazit informace o čísle osudu, neexistuje žádný údaj o dni narození."},
    {87, "Vytvořit html stránku bez uvedení jména nemá valný smysl."},
}};

struct MessageTexts {
    std::array<std::string, Messages.size()> text;
    MessageTexts()
    {
        for (std::size_t i = 0; i < Messages.size(); ++i) {
            text[i] = std::string(Messages[i].leadingSpaces, ' ') + cp1250::fromUtf8(Messages[i].words);
            if (static_cast<InputMessage>(i) == InputMessage::MonthOutOfRange)
                text[i] += std::string(product::MakerEmail);
        }
    }
};

const MessageTexts &messageTexts()
{
    static const MessageTexts texts;
    return texts;
}

bool noName(const PersonRecord &r)
{
    return r.firstName.empty() && r.middleName.empty() && r.surname.empty();
}

} // namespace

const std::string &messageText(InputMessage message)
{
    return messageTexts().text[static_cast<std::size_t>(message)];
}

std::string_view messageWords(InputMessage message)
{
    std::string_view text = messageText(message);
    text.remove_prefix(static_cast<std::size_t>(Messages[static_cast<std::size_t>(message)].leadingSpaces));
    return text;
}

InputMessage nameTooLongMessage(NameField field)
{
    switch (field) {
    case NameField::First:
        return InputMessage::FirstNameTooLong;
    case NameField::Middle:
        return InputMessage::MiddleNameTooLong;
    case NameField::Surname:
        break;
    }
    return InputMessage::SurnameTooLong;
}

std::optional<InputMessage> refusalOf(Command command, const PersonRecord &r)
{
    switch (command) {
    case Command::NameDiagram:
        if (noName(r)) return InputMessage::NoNameForDiagram;
        break;
    case Command::MaleFemaleDiagram:
        if (noName(r)) return InputMessage::NoNameForMaleFemaleDiagram;
        break;
    case Command::NameNumber:
        if (noName(r)) return InputMessage::NoNameForNameNumber;
        break;
    case Command::PsycheNumber:
        if (r.dayText.empty()) return InputMessage::NoDayForPsycheNumber;
        break;
    case Command::DestinyNumber:
        if (r.dayText.empty() && r.monthText.empty() && r.yearText.empty())
            return InputMessage::NoDateForDestinyNumber;
        break;
    case Command::HtmlPage:
        if (noName(r)) return InputMessage::NoNameForHtmlPage;
        break;
    }
    return std::nullopt;
}

} // namespace zv
