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
    // A text whose words follow a count: its English form for one; english
    // is then the form for any other count. Null for the other keys.
    const char* englishOne = nullptr;
};

const std::vector<KeyText>& keyTable();

} // namespace translator
