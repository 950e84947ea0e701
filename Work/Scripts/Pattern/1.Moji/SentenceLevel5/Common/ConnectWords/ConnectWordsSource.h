#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentencePieces.h"

namespace MyProject {

class WorkRowTables;

namespace SentenceLevel5 {

// One sentence of a connect task: its picture, its texts and the word its line must end on. With a
// blank the word stands in the sentence as an aqua "？" on a square, filled by the right line;
// without one the texts are the sentence's beginning (or all of it, the word read first).
struct ConnectSentence {
    std::string spritePath;
    std::vector<SentencePiece> pieces;  // in reading order; Gap::LINE starts the next line
    std::string word;
    std::string voiceFileName;
    size_t blank = kNoBlank;  // the piece that is the word
    bool isWordReadFirst = false;
};

// What a connect-the-words row names as its "source": the pattern table it reads and how the drawn
// row gives two sentences, in screen order. Build fails with MasterDataException naming the row when
// it cannot (a missing partner row, a sentence without its word).
class IConnectWordsSource {
public:
    virtual ~IConnectWordsSource() = default;
    virtual std::vector<ConnectSentence> Build(WorkRowTables& tables, int patternId) const = 0;
};

// InvalidOperationException naming an unknown source.
const IConnectWordsSource& FindConnectWordsSource(std::string_view name);

}  // namespace SentenceLevel5
}  // namespace MyProject
