#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class ILoadableSprite;

namespace SentenceCircleWrite {

// One question of a picture and its sentence with a ○ to write, as a family's drawer draws it: the family's
// record (its result cells read it back), the picture, where the ○ stands among the shown characters and the
// sentence with a character at the ○.
struct Drawn {
    using Sentence = std::function<std::string(const std::string& character)>;
    using SetUp = std::function<Platform::Task<ComprehensionTestWorkPatternSetupReturnData>(WriteFillControllerCore1&, ComprehensionTestWorkPatternSetupData)>;

    const ILoadableSprite* picture = nullptr;
    // The picture's own sprite setter scales its whole transform; otherwise the renderer is scaled in x and y.
    bool scaleBySpriteSetter = false;
    int circleIndex = 0;
    Sentence sentence;
    std::vector<std::string> choiceCharacters;
    int correctIndex = 0;
    std::string correctCharacter;
    // Hands the family's record to the write core.
    SetUp setUp;
    // The record, which the picture may point into.
    std::shared_ptr<const void> record;
    const std::type_info* recordType = nullptr;

    template <class Record>
    const Record* RecordAs() const {
        return recordType && *recordType == typeid(Record) ? static_cast<const Record*>(record.get()) : nullptr;
    }
};

// A family's record (m_correctIndex, m_correctCharacter, m_choiceCharacters); pictureOf names its picture in it.
template <class Record, class PictureOf>
Drawn DrawnOf(Record record, PictureOf pictureOf, int circleIndex, Drawn::Sentence sentence) {
    auto kept = std::make_shared<const Record>(std::move(record));
    Drawn drawn;
    drawn.picture = &pictureOf(*kept);
    drawn.circleIndex = circleIndex;
    drawn.sentence = std::move(sentence);
    drawn.choiceCharacters = kept->m_choiceCharacters;
    drawn.correctIndex = kept->m_correctIndex;
    drawn.correctCharacter = kept->m_correctCharacter;
    drawn.setUp = [kept](WriteFillControllerCore1& core, ComprehensionTestWorkPatternSetupData setupData) {
        return core.SetupAsync(std::move(setupData), *kept, kept->m_correctIndex, kept->m_correctCharacter, kept->m_choiceCharacters, false);
    };
    drawn.record = kept;
    drawn.recordType = &typeid(Record);
    return drawn;
}

// What a family's question drawer on a written level's template gives the screen.
class IDrawer {
public:
    virtual Drawn DrawWrite(const ComprehensionTestWorkPatternSetupData& setupData) const = 0;

protected:
    ~IDrawer() = default;
};

}  // namespace SentenceCircleWrite

}  // namespace MyProject
