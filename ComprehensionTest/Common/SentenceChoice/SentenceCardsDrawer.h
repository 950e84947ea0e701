#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/Controller/ChoiceAnswerSteps.h"

namespace MyProject {

class ILoadableSprite;
class IHasBackground;

namespace SentenceCards {

// One question of cards as a family's drawer draws it: the question keeping the family's record for the
// result, and per card its sentence, its picture and the voice read when it is the right one.
struct Drawn {
    std::shared_ptr<ChoiceAnswerSteps::Question> question;
    int correctIndex = 0;
    std::vector<std::string> sentences;
    std::vector<const ILoadableSprite*> pictures;
    std::vector<const IHasBackground*> backgrounds;
    std::vector<std::string> voices;
    // What the pictures point into, where a record holds its rows by value.
    std::shared_ptr<const void> keep;
};

// A family's records of pictured sentences (m_correctIndex, m_choiceSentences, m_patternMasters), drawn as
// cards; voiceOf names what a right card reads of its row.
template <class Record, class VoiceOf>
Drawn DrawnOf(const ComprehensionTestWorkPatternSetupData& setupData, const Record& record, VoiceOf voiceOf) {
    Drawn drawn;
    drawn.question = std::make_shared<ChoiceAnswerSteps::Question>();
    drawn.question->Keep(setupData, record, record.m_choiceSentences);
    drawn.correctIndex = record.m_correctIndex;
    drawn.sentences = record.m_choiceSentences;
    // Rows by pointer or shared pointer; the record kept by the question holds them for the screen.
    for (const auto& held : record.m_patternMasters) {
        const auto& row = *held;
        drawn.pictures.push_back(&row);
        drawn.backgrounds.push_back(&row);
        drawn.voices.push_back(voiceOf(row));
    }
    return drawn;
}

// What a family's question drawer on a card level's template gives the screen.
class IDrawer {
public:
    virtual Drawn Draw(const ComprehensionTestWorkPatternSetupData& setupData) const = 0;

protected:
    ~IDrawer() = default;
};

}  // namespace SentenceCards

}  // namespace MyProject
