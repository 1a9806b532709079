#include "translator/UVTranslator.h"

#include "errorhandling/ErrInfo.h"
#include "util/TextConversions.h"

#include <atomic>

namespace translator {
namespace uv_translator_detail {

std::atomic<UVTranslator*> g_instances[2] = {{nullptr}, {nullptr}};

// Error records ask for their texts through this function.
std::string translateErrorKey(const char* key)
{
    if (UVTranslator* tr = UVTranslator::instance(false))
        return toStdString(tr->translate(key));
    return key;
}

} // namespace uv_translator_detail

UVTranslator::UVTranslator(bool kind) : TranslatorBase(kind)
{
    uv_translator_detail::g_instances[kind ? 1 : 0].store(this);
    if (!kind)
        errorhandling::setTranslateFunction(&uv_translator_detail::translateErrorKey);
}

UVTranslator::UVTranslator(bool kind, Detached) : TranslatorBase(kind), m_instance(false) {}

UVTranslator::~UVTranslator()
{
    if (m_instance)
        uv_translator_detail::g_instances[kind() ? 1 : 0].store(nullptr);
}

const UVTranslator& UVTranslator::current()
{
    if (const UVTranslator* ui = instance(false))
        return *ui;
    // Made on first use and kept for the process.
    static const UVTranslator* const keys = new UVTranslator(false, Detached{});
    return *keys;
}

UVTranslator* UVTranslator::instance(bool kind)
{
    return uv_translator_detail::g_instances[kind ? 1 : 0].load();
}

void UVTranslator::onLanguageLoaded()
{
    Q_EMIT translationsChanged();
}

} // namespace translator
