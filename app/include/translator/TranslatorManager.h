#pragma once
// Owns every translator and switches the language of all translators of one
// kind. The HMI component holds the one manager; its constructor makes it
// the process-wide manager. Registration and loads happen on the GUI thread.

#include "translator/TranslatorBase.h"

#include <memory>
#include <vector>

namespace translator {

class TranslatorManager
{
public:
    TranslatorManager();
    // Clears the process-wide pointer, then deletes the translators in
    // registration order.
    virtual ~TranslatorManager();
    TranslatorManager(const TranslatorManager&) = delete;
    TranslatorManager& operator=(const TranslatorManager&) = delete;

    // The process-wide manager; null before it is made and after it is gone.
    static TranslatorManager* instance();

    // Takes ownership of the translator.
    void registerTranslator(std::unique_ptr<TranslatorBase> translator);

    // Loads the language into every translator of the kind, in registration
    // order, also after one has failed. True when all succeeded (and when no
    // translator has the kind).
    bool loadLanguage(TranslatorBase::ELanguage language, bool kind);

private:
    std::vector<std::unique_ptr<TranslatorBase>> m_translators;
};

} // namespace translator
