#pragma once
// The clearing of the stored blanks a new lamp or new optical-unit firmware
// makes worthless: the saved blanks of the user methods 101-120, 201-220,
// 301-320, 401-420 and of the coded-test method "501" emptied and marked for
// measuring again, each method leased, changed and stored back one after
// the other. The screens (ContextHelper) and the start's changes (setup::
// LampChange, setup::OpticalUnitUpdate) call it.

#include "core/step_hook.h"

#include <memory>
#include <string>
#include <vector>

namespace resource::component {
class ResourceServiceProxy;
}

namespace method {

class BlankClearing
{
public:
    using Resources = std::shared_ptr<resource::component::ResourceServiceProxy>;

    // Every method's saved blanks and blank-related factor text, "501" with
    // its coded test's blanks and zero-blank time. Missing methods are passed
    // over; the identifiers of those leased elsewhere or not stored back are
    // logged and returned: they may still hold an old blank.
    static std::vector<std::string> clearAll(const Resources& resources);
    // The same for "501" alone, keeping its blank-related factor text; false
    // when a stored "501" kept its blanks (leased elsewhere, not stored back).
    static bool clearCodedTest(const Resources& resources);

    // Heard by tests with each method's identifier once clearAll has looked
    // at it.
    static core::step_hook steps;
};

} // namespace method
