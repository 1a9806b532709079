#include "translator/TranslatorManager.h"

#include <atomic>

namespace translator {
namespace translator_manager_detail {
std::atomic<TranslatorManager*> g_manager{nullptr};
}

TranslatorManager::TranslatorManager()
{
    translator_manager_detail::g_manager.store(this);
}

TranslatorManager::~TranslatorManager()
{
    TranslatorManager* self = this;
    translator_manager_detail::g_manager.compare_exchange_strong(self, nullptr);
    for (auto& translator : m_translators)
        translator.reset();
}

TranslatorManager* TranslatorManager::instance()
{
    return translator_manager_detail::g_manager.load();
}

void TranslatorManager::registerTranslator(std::unique_ptr<TranslatorBase> translator)
{
    if (translator)
        m_translators.push_back(std::move(translator));
}

bool TranslatorManager::loadLanguage(TranslatorBase::ELanguage language, bool kind)
{
    bool all = true;
    for (const auto& translator : m_translators)
        if (translator->kind() == kind && !translator->loadLanguage(language))
            all = false;
    return all;
}

} // namespace translator
