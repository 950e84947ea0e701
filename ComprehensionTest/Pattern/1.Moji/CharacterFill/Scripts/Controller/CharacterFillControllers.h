#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "ComprehensionTest/Common/Controller/CharacterFillControllerCores.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterFill/Scripts/SetupDataCreator/CharacterFillSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::CharacterFill {

// Every level's question: its drawer's record handed to the level's kana-fill core, which builds the
// screen, takes the answer and reports it. The template pairs a core (1 to 5) with the drawer of its record
// (core 5, the written kana, with drawer 3); a pair that does not fit is refused. Question<Record>() is the
// record being asked, once set up.
class CharacterFillController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    template <class Record>
    const Record* Question() const {
        return std::get_if<Record>(&m_question);
    }
    // The asked record's right choice; nullopt before one is set up.
    std::optional<int> CorrectIndex() const;

private:
    template <class Record, class Creator, class Core>
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> DrawOnAsync(Core& core, ComprehensionTestWorkPatternSetupData setupData);

    Platform::Ref<Platform::Component> m_core;
    Platform::Ref<Platform::Component> m_setupDataCreator;
    std::variant<std::monostate, SetupData1, SetupData2, SetupData3, SetupData4> m_question;

public:
    PLATFORM_FIELDS(CharacterFillController, m_core, m_setupDataCreator)
};

}  // namespace MyProject::CharacterFill
