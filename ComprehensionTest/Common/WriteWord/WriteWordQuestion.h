#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class ILoadableSprite;
class ILoadableSprites;

namespace WriteWord {

// A question of the written-kana screen as a family draws it: the pictures over the word (one picture per
// row, or a row's set of pictures), the word shown beside the written one, and the written text with a ○ for
// the asked character; the choices go to the write core with the family's own record.
struct Question {
    std::vector<const ILoadableSprite*> pictures;
    const ILoadableSprites* pictureSet = nullptr;  // in place of pictures
    std::string word;                             // empty: the screen shows none
    int circleIndex = 0;                          // the ○'s place among the written text's characters
    std::function<std::string(const std::string& character)> written;  // the written text with character at the ○
    int m_correctIndex = 0;
    std::string m_correctCharacter;
    std::vector<std::string> m_choiceCharacters;
    std::any record;  // the family's record, which every result carries
    // What the pictures point into, where a record holds its row by value.
    std::shared_ptr<const void> keep;
    // The pictures' own sprite setters scale their whole transforms; otherwise the renderers are scaled in x and y.
    bool scaleBySpriteSetter = false;
    std::function<Platform::Task<ComprehensionTestWorkPatternSetupReturnData>(WriteFillControllerCore1& core, ComprehensionTestWorkPatternSetupData setupData)>
        setUpCore;
};

// A question over a family's record T (m_correctIndex, m_correctCharacter, m_choiceCharacters).
template <class T>
Question Make(const T& record) {
    Question question;
    question.m_correctIndex = record.m_correctIndex;
    question.m_correctCharacter = record.m_correctCharacter;
    question.m_choiceCharacters = record.m_choiceCharacters;
    question.record = record;
    question.setUpCore = [record](WriteFillControllerCore1& core, ComprehensionTestWorkPatternSetupData setupData) {
        return core.SetupAsync(std::move(setupData), record, record.m_correctIndex, record.m_correctCharacter, record.m_choiceCharacters, false);
    };
    return question;
}

// What a family's setup data creator of the written level gives the screen.
class ISource {
public:
    virtual ~ISource() = default;
    virtual Question CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const = 0;
};

}  // namespace WriteWord
}  // namespace MyProject
