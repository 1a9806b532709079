#pragma once
// Error category "Update" of the update request and the D-Bus calls made for
// it. Both the instrument program and the rescue tool use it.

#include <string>
#include <system_error>

namespace sorn::sys::rescue {

enum UpdateError : int
{
    kUpdateSuccess = 0,
    kUpdateInvalidParameter = 1,
    kUpdateInvalidData = 2,
    kUpdateUrlMissing = 3,
    kUpdateUrlUnparsable = 4,
    kUpdateDbusFailed = 5,
    kUpdateInvalidFile = 6,
    kUpdateInstallFailed = 7,
};

class UpdateErrorCategory : public std::error_category
{
public:
    const char* name() const noexcept override;
    std::string message(int code) const override;
};

const UpdateErrorCategory& updateErrorCategory();
std::error_code make_error_code(int code);

// The text for codes outside 0 to 7 ("Unknown" unless a program sets its own,
// for instance a translated one). Set it before any thread uses the category.
using UnknownTextSource = std::string (*)();
void setUnknownTextSource(UnknownTextSource source);

} // namespace sorn::sys::rescue
