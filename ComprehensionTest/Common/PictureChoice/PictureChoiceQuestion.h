#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"

namespace MyProject {

class ILoadableSprite;

// The picture-choice tests (levels 1, 2 and 5 of several families) on one set of screens, cells and a
// dialog. A family supplies only its records and a source that draws a question and reads a result back.
namespace PictureChoice {

// One choice as the screens, the cell and the dialog show it.
struct Item {
    std::vector<const ILoadableSprite*> pictures;
    std::string titleName;  // the word the level-1 title names
    std::string sentence;   // a level-2 sentence button
    std::string caption;    // a level-5 caption
    std::string cellName;   // the name under a cell's pictures and in the dialog
    std::string voice;      // the item read aloud
};

// A question in screen order: the items whose pictures each button shows and, at level 5, the item each
// caption names (elsewhere the same list).
struct Question {
    int correctIndex = 0;
    std::vector<Item> choices;
    std::vector<Item> captions;
    // The family's record of this question, as the result and the forced results hold it.
    std::function<ComprehensionTestResultPtr(const ComprehensionTestWorkPatternStatus& status, bool isCorrect, int index)> makeResult;
    std::function<ComprehensionTestWorkPatternSetupReturnData(const ComprehensionTestWorkPatternStatus&)> makeForced;

    const Item& CaptionAt(size_t index) const { return captions.empty() ? choices.at(index) : captions.at(index); }
};

// A stored answer read back: the question as it was asked and the tapped index.
struct Answered {
    Question question;
    int choiceIndex = -1;
};

// A family's drawer of questions: a component on the level's template (and on its cells' templates).
class IPictureChoiceSource {
public:
    virtual ~IPictureChoiceSource() = default;
    virtual Question Create(const ComprehensionTestWorkPatternSetupData& setupData) const = 0;
    // The result of another family's record throws.
    virtual Answered Read(const ComprehensionTestResultPtr& resultData) const = 0;
};

// A question over a family's record type T; the items come from the record.
template <class T>
Question Make(const T& record, int correctIndex, std::vector<Item> choices, std::vector<Item> captions = {}) {
    Question question;
    question.correctIndex = correctIndex;
    question.choices = std::move(choices);
    question.captions = std::move(captions);
    const int count = static_cast<int>(question.choices.size());
    question.makeResult = [record](const ComprehensionTestWorkPatternStatus& status, bool isCorrect, int index) -> ComprehensionTestResultPtr {
        return ChoiceIndexResultDataCreator::Create(status, isCorrect, record, index);
    };
    question.makeForced = [record, correctIndex, count](const ComprehensionTestWorkPatternStatus& status) {
        return ChoiceIndexResultDataCreator::Create(status, record, correctIndex, count);
    };
    return question;
}

}  // namespace PictureChoice

}  // namespace MyProject
