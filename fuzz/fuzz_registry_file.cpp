// The settings file's format: whatever the file holds, parsing never fails badly; a text that parses
// is rewritten into one that parses to the same values, and that rewrite is its own rewrite.
#include "fuzz_check.h"
#include "platform/reg_file_backend.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto values = zv::registryFileValues(text);
    const auto rewritten = zv::rewrittenRegistryText(text);
    ZV_FUZZ_CHECK(values.has_value() == rewritten.has_value());
    if (!rewritten) return 0;

    ZV_FUZZ_CHECK(rewritten->starts_with("Windows Registry Editor Version 5.00\n\n"));
    const auto again = zv::rewrittenRegistryText(*rewritten);
    ZV_FUZZ_CHECK(again.has_value());
    ZV_FUZZ_CHECK(*again == *rewritten);
    const auto valuesAgain = zv::registryFileValues(*rewritten);
    ZV_FUZZ_CHECK(valuesAgain.has_value());
    ZV_FUZZ_CHECK(*valuesAgain == *values);
    return 0;
}
