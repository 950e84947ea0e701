#pragma once
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/ChoiceRecord/ChoiceRecord.h"

namespace MyProject {

class ILoadableSprite;
class IHasBackground;

namespace WordChoice {

// A picture with its word and the word's voice.
struct Item {
    const ILoadableSprite* picture = nullptr;
    const IHasBackground* backing = nullptr;  // a picture with its own background hides its frame
    std::string word;
    std::string voice;
};

// A question of the word choice screens as a family draws it over its record: the choices, the word each
// picture carries on the captioned screen (the right one its own), the asked item for the title's "{word}" and
// the title case the family's rule picks (used where the row's kind gives its titles by case).
struct Question : ChoiceRecord::Kept {
    std::vector<Item> choices;
    std::vector<Item> captions;
    std::string titleCase;
    const Item& Asked() const { return choices.at(static_cast<size_t>(m_correctIndex)); }
};

// What a family's setup data creator of the word choice levels gives the screens.
class ISource {
public:
    virtual ~ISource() = default;
    virtual Question CreateWordChoice(const ComprehensionTestWorkPatternSetupData& setupData) const = 0;
};

}  // namespace WordChoice
}  // namespace MyProject
