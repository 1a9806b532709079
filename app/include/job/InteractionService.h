#pragma once
// The interaction service: closes the open interactions of the user interface
// on behalf of jobs. The user interface registers how that is done.

#include "coreex/CActiveComponent.h"

#include <functional>
#include <mutex>

namespace interaction::component {

class InteractionService : public coreex::CActiveComponent
{
public:
    using coreex::CActiveComponent::CActiveComponent;

    // Closes every open interaction; ok is true when a user interface was there.
    void cancelAllInteractionsImpl(bool& ok);

    void setCancelAllHandler(std::function<void()> handler);

private:
    std::mutex m_mutex;
    std::function<void()> m_cancelAll;
};

} // namespace interaction::component
