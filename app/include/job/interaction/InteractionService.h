#pragma once
// The interaction service: an active component on
// "InteractionServiceScheduler" between the parts that need an answer from
// the user and the presenters (its plug-ins) that can ask for it. A client
// starts an interaction and gets a future of the answer; the service numbers
// the interaction, offers it to the presenters and completes the future when
// a presenter responds, a client cancels it, or at once when nobody can
// present it. While popups are suppressed new interactions are held back.
//
// Shutdown answers every open and held-back interaction with 0, whether the
// service is enabled or not. All operations run on the service's thread; the
// lists have no lock.

#include "coreex/CActiveComponent.h"
#include "job/interaction/Interaction.h"

#include "core/future.h"

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

namespace interaction::component {

class IInteractionServicePlugin;
class InteractionServiceProxyProvider;

class InteractionService : public coreex::CActiveComponent
{
public:
    explicit InteractionService(InteractionServiceProxyProvider* provider = nullptr);
    // Releases the interactions without answering them.
    ~InteractionService() override;

    void systemStartInProgressImpl(bool& ok) override;
    void systemShutdownInProgressImpl(bool& ok) override;

    void enableImpl(long& unused);
    void disableImpl(long& unused);
    void isEnabledImpl(bool& enabled);
    // Sets the future when the interaction is answered.
    void startImpl(core::future<InteractionResult> answer,
                   const std::shared_ptr<AbstractInteraction>& interaction);
    void cancelImpl(const std::shared_ptr<AbstractInteraction>& interaction, const InteractionResult& result,
                    long& unused);
    void respondImpl(const std::shared_ptr<AbstractInteraction>& interaction, const InteractionResult& result,
                     long& unused);
    void cancelAllInteractionsImpl(long& unused);
    // The number of active interactions, which are held back from now on.
    void suppressPopupsImpl(short& count);
    // The number of held-back interactions, which are offered again.
    void showPopupsImpl(short& count);

    bool isStarted() const { return m_started; }
    std::size_t activeCount() const { return m_active.size(); }
    std::size_t heldBackCount() const { return m_heldBack.size(); }

private:
    struct Record
    {
        std::shared_ptr<AbstractInteraction> interaction;
        core::future<InteractionResult> answer;
    };

    // How many presenters take it on.
    std::uint32_t offer(const std::shared_ptr<AbstractInteraction>& interaction);
    void answerAll(std::list<Record>& records);

    InteractionServiceProxyProvider* m_provider; // not owned
    bool m_started = false;
    bool m_enabled = false;
    std::uint32_t m_lastId = 0;
    std::list<Record> m_active;
    std::list<Record> m_heldBack;
    bool m_suppressed = false;
};

} // namespace interaction::component
