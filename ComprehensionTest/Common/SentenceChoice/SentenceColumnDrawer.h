#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/Controller/ChoiceAnswerSteps.h"

namespace MyProject {

class ILoadableSprite;

namespace SentenceColumn {

// One question of a picture and a column of sentences as a family's drawer draws it: the question keeping
// the family's record for the result, the picture, and per sentence the voice read when it is the right one.
struct Drawn {
    std::shared_ptr<ChoiceAnswerSteps::Question> question;
    int correctIndex = 0;
    const ILoadableSprite* picture = nullptr;
    std::vector<std::string> sentences;
    std::vector<std::string> voices;
    // What the picture points into, where a record holds its row by value.
    std::shared_ptr<const void> keep;
};

// A family's record and the sentences it shows: the question keeps the record over them.
template <class Record>
Drawn DrawnOf(const ComprehensionTestWorkPatternSetupData& setupData, const Record& record, const ILoadableSprite& picture, std::vector<std::string> sentences,
              std::vector<std::string> voices) {
    Drawn drawn;
    drawn.question = std::make_shared<ChoiceAnswerSteps::Question>();
    drawn.question->Keep(setupData, record, sentences);
    drawn.correctIndex = record.m_correctIndex;
    drawn.picture = &picture;
    drawn.sentences = std::move(sentences);
    drawn.voices = std::move(voices);
    return drawn;
}

// What a family's question drawer on a column level's template gives the screen.
class IDrawer {
public:
    virtual Drawn DrawColumn(const ComprehensionTestWorkPatternSetupData& setupData) const = 0;

protected:
    ~IDrawer() = default;
};

}  // namespace SentenceColumn

}  // namespace MyProject
