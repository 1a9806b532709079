#pragma once
// Every translation key of the catalogues with its English text, in the order
// of the key table (UVTranslatorKeys.def); a key that two getters read is
// listed once. The catalogue writer and the catalogue tests read it.

#include <vector>

namespace translator {

struct KeyText
{
    const char* key;
    const char* english;
};

const std::vector<KeyText>& keyTable();

} // namespace translator
