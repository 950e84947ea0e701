#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/Controller/ChoiceAnswerSteps.h"

namespace MyProject {

class ILoadableSprite;
class IHasBackground;

namespace SentenceBlank {

// One question of a sentence with a framed blank as a family's drawer draws it: the question keeping the
// family's record for the result, the picture, the sentence's parts one per label of the template with the
// blank's label, the text the sentence is laid out with in the blank (so the answer fits without moving a
// word), and per choice its text and whether it fills the blank (the family's rule: its index, or its text).
// A right answer shows `answer` in the blank and reads `voice`.
struct Drawn {
    std::shared_ptr<ChoiceAnswerSteps::Question> question;
    const ILoadableSprite* picture = nullptr;
    const IHasBackground* background = nullptr;
    std::vector<std::string> parts;
    size_t blank = 0;
    std::string laidOutWith;
    std::vector<std::string> choices;
    std::vector<bool> fills;
    std::string answer;
    std::string voice;
    // The family's record, as asked.
    std::any record;
};

// A family's record and the choices it shows: the question keeps the record over them.
template <class Record>
Drawn DrawnOf(const ComprehensionTestWorkPatternSetupData& setupData, const Record& record, std::vector<std::string> choices) {
    Drawn drawn;
    drawn.question = std::make_shared<ChoiceAnswerSteps::Question>();
    drawn.question->Keep(setupData, record, choices);
    drawn.record = record;
    drawn.choices = std::move(choices);
    return drawn;
}

// What a family's question drawer on a blank level's template gives the screen.
class IDrawer {
public:
    virtual Drawn DrawBlank(const ComprehensionTestWorkPatternSetupData& setupData) const = 0;

protected:
    ~IDrawer() = default;
};

}  // namespace SentenceBlank

}  // namespace MyProject
