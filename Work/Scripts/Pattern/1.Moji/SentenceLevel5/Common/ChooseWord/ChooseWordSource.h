#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentencePieces.h"

namespace MyProject {

class ILoadableSprite;
class WorkRowTables;

namespace SentenceLevel5 {

// A task's sentence with one word to choose, as a sentence source builds it from the drawn row.
struct ChooseWordSentence {
    std::vector<SentencePiece> pieces;  // in reading order; the blank's text is not shown
    size_t blank = 0;
    std::string correct;
    std::string wrong;
    // The blank keeps the width of the right word rather than of the longer choice.
    bool isSizedByCorrect = false;
    std::string voiceFileName;
    const ILoadableSprite* picture = nullptr;  // the drawn row, held by the row's tables
    // False: the right tap is answered after the pause, without the sentence read, and the tap stops
    // only the title's speech (a sentence that only asks the verb its counter takes).
    bool isRead = true;
};

// What a choose-the-word row names as its "source": the pattern table it reads and which word of
// the row is asked. Build fails with MasterDataException naming the row when the row cannot make a
// task (the right word equal to the wrong one, no wrong word, a blank outside the sentence).
class IChooseWordSource {
public:
    virtual ~IChooseWordSource() = default;
    virtual ChooseWordSentence Build(WorkRowTables& tables, int patternId) const = 0;
};

// InvalidOperationException naming an unknown source.
const IChooseWordSource& FindChooseWordSource(std::string_view name);

}  // namespace SentenceLevel5
}  // namespace MyProject
