#pragma once
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/ChoiceRecord/ChoiceRecord.h"

namespace MyProject {

class ILoadableSprite;
class IHasBackground;

namespace SentenceChoice {

// A question of the sentence choice screens as a family draws it over its record: the row's picture, the
// sentence's parts with the asked one, the choices as words for the gap screen and as whole sentences (the
// asked part red) for the sentence screen, the word that fills the gap and the sentence's voice, read when right.
struct Question : ChoiceRecord::Kept {
    const ILoadableSprite* picture = nullptr;
    const IHasBackground* backing = nullptr;  // the gap screen's picture frame follows it; nullptr keeps the frame
    std::vector<std::string> parts;
    int asked = -1;
    std::vector<std::string> words;
    std::vector<std::string> sentences;
    std::string answer;
    std::string voice;
};

// What a family's setup data creator of the sentence choice levels gives the screens.
class ISource {
public:
    virtual ~ISource() = default;
    virtual Question CreateSentenceChoice(const ComprehensionTestWorkPatternSetupData& setupData) const = 0;
};

}  // namespace SentenceChoice
}  // namespace MyProject
