#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace MyProject {

class WorkRowTables;

namespace SentenceLevel5 {

// One sentence of a connect task: its picture, its beginning (one text per line) and the word its
// line must end on.
struct ConnectSentence {
    std::string spritePath;
    std::vector<std::string> texts;
    std::string word;
    std::string voiceFileName;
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
