#include "sorn/sys/rescue/UpdateErrorCategory.h"

#include <array>

namespace sorn::sys::rescue {

namespace {
UnknownTextSource g_unknownTextSource = nullptr;
} // namespace

const char* UpdateErrorCategory::name() const noexcept { return "Update"; }

std::string UpdateErrorCategory::message(int code) const
{
    static const std::array<const char*, 8> kTexts = {
        "Success",
        "Invalid Parameter",
        "Invalid Data (JSON parse error)",
        "URL to update is missing or cannot be read",
        "URL to update cannot be parsed",
        "Could not connect to DBus",
        "Invalid update file",
        "RAUC install failed",
    };
    const auto index = static_cast<unsigned>(code);
    if (index < kTexts.size())
        return kTexts[index];
    return g_unknownTextSource != nullptr ? g_unknownTextSource() : std::string("Unknown");
}

const UpdateErrorCategory& updateErrorCategory()
{
    static const UpdateErrorCategory kCategory;
    return kCategory;
}

std::error_code make_error_code(int code) { return std::error_code(code, updateErrorCategory()); }

void setUnknownTextSource(UnknownTextSource source) { g_unknownTextSource = source; }

} // namespace sorn::sys::rescue
