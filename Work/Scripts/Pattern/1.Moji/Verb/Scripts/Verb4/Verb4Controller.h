#pragma once
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/TweenCorrect/CharacterFillCoreTweenCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Common/VerbCardsControllerBase.h"

namespace MyProject::Verb4 {

// Every slot blank and one card per character of the verb, shuffled: the child builds the whole verb.
// A card is right on any slot of its character; the last one closes the cards up and reads the verb.
class Verb4Controller final : public VerbCardsControllerBase {
public:
    // The cards' characters: a shuffled copy of the word that, from three characters on, differs from it.
    static std::vector<std::string> CardCharacters(const std::vector<std::string>& characters);
    // A word of three or more characters all alike has no other order for its cards.
    static void CheckWord(const WorkVerbPatternMaster& verb, const std::string& where);

    Platform::Ref<CharacterFillCore::TweenCorrect> m_tweenCorrect;

protected:
    void CheckVerb(const WorkVerbPatternMaster& verb, const std::string& where) const override;
    void SetupCards(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Task<> AnswerAsync(int slotIndex, DraggableTextCard* card);

    CorrectIndices m_correctIndices = CorrectIndices::Create(0);

public:
    PLATFORM_FIELDS_BASE(Verb4Controller, VerbCardsControllerBase, m_tweenCorrect)
};

}  // namespace MyProject::Verb4
