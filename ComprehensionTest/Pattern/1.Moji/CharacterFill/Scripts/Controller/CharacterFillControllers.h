#pragma once
#include <optional>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "ComprehensionTest/Common/Controller/CharacterFillControllerCores.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterFill/Scripts/SetupDataCreator/CharacterFillSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::CharacterFill {

// A level's question: its drawer's record handed to the level's kana-fill core, which builds the screen,
// takes the answer and reports it. Question() is the record being asked, once set up.
template <class Core, class Creator, class Record>
class CharacterFillController : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    const Record* Question() const { return m_question ? &*m_question : nullptr; }

protected:
    Platform::Ref<Core> m_core;
    Platform::Ref<Creator> m_setupDataCreator;
    std::optional<Record> m_question;

    Record Draw(const ComprehensionTestWorkPatternSetupData& setupData) {
        if (!m_core || !m_setupDataCreator) throw Platform::NullReferenceException("a kana fill level without its core or drawer");
        m_question = m_setupDataCreator->Create(setupData);
        return *m_question;
    }
};

class CharacterFillController1 final : public CharacterFillController<CharacterFillControllerCore1, SetupDataCreator1, SetupData1> {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    PLATFORM_FIELDS(CharacterFillController1, m_core, m_setupDataCreator)
};

class CharacterFillController2 final : public CharacterFillController<CharacterFillControllerCore2, SetupDataCreator2, SetupData2> {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    PLATFORM_FIELDS(CharacterFillController2, m_core, m_setupDataCreator)
};

class CharacterFillController3 final : public CharacterFillController<CharacterFillControllerCore3, SetupDataCreator3, SetupData3> {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    PLATFORM_FIELDS(CharacterFillController3, m_core, m_setupDataCreator)
};

// Sets the title itself: it names the kana of the correct picture. The template gives the title with
// "{kana}" where the kana goes, and its voices, "{kana}" standing for the kana's own voice.
class CharacterFillController4 final : public CharacterFillController<CharacterFillControllerCore4, SetupDataCreator4, SetupData4> {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The title and its voices for the asked kana.
    std::string TitleOf(const std::string& kana) const;
    std::vector<std::string> TitleVoicesOf(const std::string& kana) const;

private:
    std::string m_title;
    std::vector<std::string> m_titleVoices;

public:
    PLATFORM_FIELDS(CharacterFillController4, m_core, m_setupDataCreator, m_title, m_titleVoices)
};

class CharacterFillController5 final : public CharacterFillController<CharacterFillControllerCore5, SetupDataCreator3, SetupData3> {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    PLATFORM_FIELDS(CharacterFillController5, m_core, m_setupDataCreator)
};

}  // namespace MyProject::CharacterFill
