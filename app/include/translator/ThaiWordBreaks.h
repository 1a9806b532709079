#pragma once
// Thai is written without blanks between words: Qt breaks its lines where
// libthai's dictionary finds words (Qt loads libthai when it first lays out
// Thai text). The stock dictionary lacks the loanwords of the instrument's
// texts ("พีค", "วัลเลย์"), which it would split inside; the build adds them
// (resources/thai/words.txt) to a copy of it in libthai/ beside the program.

#include <QString>
#include <QStringList>

namespace translator {

// Points libthai to the program's dictionary, unless LIBTHAI_DICTDIR names
// one already or the program has none. Call it before the first Thai text
// is laid out: libthai reads its dictionary once per process.
void useThaiDictionary();

// The words of a word list file, one a line ('#' starts a comment); empty
// when it cannot be read.
QStringList wordList(const QString& path);

// The words a line must not break inside, as resources/thai/words.txt
// lists them, read from the dictionary folder's "words.txt"; empty when
// the program has none.
QStringList unbrokenThaiWords();

// The places in text where a line may break inside one of the words
// ("พี|ค"), by Qt's line breaking as this process does it. Languages
// without a dictionary (Japanese) hold a word's letters together with
// U+2060 WORD JOINER between them; the word is found with or without them.
QStringList wordsBrokenIn(const QString& text, const QStringList& words);

} // namespace translator
