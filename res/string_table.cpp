#include "res/string_table.h"

#include "core/cp1250.h"
#include "core/product.h"

#include <string_view>

namespace zv {

namespace {

struct StringResource {
    int id;
    const char *text; // UTF-8
};

// One line per string, in the order of their numbers.
constexpr StringResource Strings[] = {
    {100, "Selhala inicializace OLE. Ujistěte se, že máte nainstalovánu správnou verzi knihoven OLE."},
    {101, "&O Zorvandelovi v" ZV_PRODUCT_VERSION "..."},
    {108, "Přepne z/do režimu podrobného zobrazení čísel jména"},
};

} // namespace

std::string loadString(int id)
{
    for (const StringResource &s : Strings)
        if (s.id == id) return cp1250::fromUtf8(s.text);
    return {};
}

} // namespace zv
