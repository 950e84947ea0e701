#pragma once
#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"

namespace MyProject {

class ILoadableSprite;
class IHasBackground;

namespace SentenceChoice {

// A question of the sentence choice screens as a family draws it over its record: the row's picture, the
// sentence's parts with the asked one, the choices as words for the gap screen and as whole sentences (the
// asked part red) for the sentence screen, the word that fills the gap and the sentence's voice, read when right.
struct Question {
    const ILoadableSprite* picture = nullptr;
    const IHasBackground* backing = nullptr;  // the gap screen's picture frame follows it; nullptr keeps the frame
    std::vector<std::string> parts;
    int asked = -1;
    std::vector<std::string> words;
    std::vector<std::string> sentences;
    std::string answer;
    std::string voice;
    int m_correctIndex = 0;
    std::any record;  // the family's record, which every result carries
    std::function<ComprehensionTestResultPtr(const ComprehensionTestWorkPatternStatus& status, bool isCorrect, int index)> makeResult;
    std::function<ComprehensionTestWorkPatternSetupReturnData(const ComprehensionTestWorkPatternStatus& status)> makeForced;
};

// A question over a family's record T; the forced results list `listed` (the record's choices) as the
// family's results always did.
template <class T, class L>
Question Make(const T& record, int correctIndex, const L& listed) {
    Question question;
    question.m_correctIndex = correctIndex;
    question.record = record;
    question.makeResult = [record](const ComprehensionTestWorkPatternStatus& status, bool isCorrect, int index) -> ComprehensionTestResultPtr {
        return ChoiceIndexResultDataCreator::Create(status, isCorrect, record, index);
    };
    question.makeForced = [record, correctIndex, listed](const ComprehensionTestWorkPatternStatus& status) {
        return ChoiceIndexResultDataCreator::Create(status, record, correctIndex, listed);
    };
    return question;
}

// What a family's setup data creator of the sentence choice levels gives the screens.
class ISource {
public:
    virtual ~ISource() = default;
    virtual Question CreateSentenceChoice(const ComprehensionTestWorkPatternSetupData& setupData) const = 0;
};

}  // namespace SentenceChoice
}  // namespace MyProject
