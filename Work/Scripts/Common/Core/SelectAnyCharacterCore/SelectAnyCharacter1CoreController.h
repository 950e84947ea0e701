#pragma once
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/ISelectAnyCharacterCore.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;

// The tap screen: the characters, pictures and numerals scattered over a stored layout. A character
// tapped speaks, hops and takes its checkmark (again on a second tap, which changes nothing else); a
// picture or a numeral (which speaks its number) shakes and is one miss. The last character found
// answers the host after the correct delay.
class SelectAnyCharacter1CoreController final : public Sorvel::CacheableBehaviour, public ISelectAnyCharacterCore {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int totalCount, int correctCount, std::vector<std::string> characters,
                                bool useNumber) override;
    std::string CountFault(int totalCount, int correctCount) const override;

    // The screen's buttons and what they show, for tests and the work player.
    const std::vector<ClickableCharacterText*>& CharacterButtons() const { return m_characterButtons; }
    const std::vector<SpriteButtonWithCheckmark*>& SpriteButtons() const { return m_spriteButtons; }
    const std::vector<ClickableCharacterText*>& NumberButtons() const { return m_numberButtons; }
    const std::vector<std::string>& Characters() const { return m_characters; }
    const std::vector<int>& Numbers() const { return m_numbers; }
    const std::vector<const CommonSpriteMaster*>& Pictures() const { return m_pictures; }
    // The characters still to find.
    const CorrectIndices& ToFind() const { return m_toFind; }

    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    float m_layoutSpacing = 2.7f;
    // The largest grid the drawn layout may have.
    int m_maxColumn = 5;
    int m_maxRow = 3;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);
    void Miss(const Platform::Component* button);

    IWorkMixScene* m_scene = nullptr;
    std::vector<std::string> m_characters;
    std::vector<int> m_numbers;
    std::vector<const CommonSpriteMaster*> m_pictures;
    std::vector<ClickableCharacterText*> m_characterButtons;
    std::vector<SpriteButtonWithCheckmark*> m_spriteButtons;
    std::vector<ClickableCharacterText*> m_numberButtons;
    CorrectIndices m_toFind = CorrectIndices::Create(0);

public:
    PLATFORM_FIELDS(SelectAnyCharacter1CoreController, m_characterButtonSource, m_spriteButtonSource, m_layoutSpacing, m_maxColumn, m_maxRow)
};

}  // namespace MyProject
