#include "translator/KeyTable.h"

namespace translator {

const std::vector<KeyText>& keyTable()
{
    static const std::vector<KeyText> table = {
#define UV_KEY(getter, key, visibility, english) {key, english},
#define UV_FORWARD(getter, target, visibility)
#define UV_PROPERTY(name, getter)
#define UV_CATALOGUE_KEY(key, english) {key, english},
#define UV_COUNTED_KEY(getter, key, visibility, one, other) {key, other, one},
#include "translator/UVTranslatorKeys.def"
#undef UV_COUNTED_KEY
#undef UV_CATALOGUE_KEY
#undef UV_PROPERTY
#undef UV_FORWARD
#undef UV_KEY
    };
    return table;
}

} // namespace translator
