#include "util/NonTranslationStr.h"

#include <atomic>

namespace util {
namespace nontranslation_detail {
std::atomic<NonTranslationStr*> g_instance{nullptr};
}

NonTranslationStr::NonTranslationStr() : QObject(nullptr)
{
    nontranslation_detail::g_instance.store(this);
}

NonTranslationStr::~NonTranslationStr()
{
    NonTranslationStr* self = this;
    nontranslation_detail::g_instance.compare_exchange_strong(self, nullptr);
}

NonTranslationStr* NonTranslationStr::instance()
{
    return nontranslation_detail::g_instance.load();
}

} // namespace util
