#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/HandwritingRecognitionResultType.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scripts/System/SplineGroup/Trace/PaintDrawArea.h"
#include "ComprehensionTest/Common/Controller/HandwritingSheet.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintButtons.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintWarningDialog.h"

namespace Sorvel {
class IDisposable;
}

namespace MyProject {

// The handwritten answer of a test question: the child writes, decides (the recogniser picks which of the
// candidates it was) and checks (judged with the lenient mapping, reported to the scene). The rest of the
// screen follows through four app-wide signals.
class WriteFillControllerCore1 final : public Sorvel::CacheableBehaviour {
public:
    struct OnDecideData {
        int ChoiceIndex = -1;  // among the candidates; -1 for none of them
        std::string ChoiceCharacter;
    };
    struct OnAnswerData {
        bool IsCorrect = false;
        int ChoiceIndex = -1;
        std::string ChoiceCharacter;
    };
    struct SetupSignal {};
    struct DeleteSignal {};
    struct DecideSignal {
        OnDecideData Data;
    };
    struct AnswerSignal {
        OnAnswerData Data;
    };
    using OnDeleteDelegate = std::function<void()>;
    using OnDecideDelegate = std::function<void(const OnDecideData&)>;
    using OnAnswerDelegate = std::function<void(const OnAnswerData&)>;

    // Ready when the screen is; the answer comes later through the check button. patternSetupData goes into
    // every result unchanged. correctCharacter is choiceCharacters[correctIndex]. A correctCharacter of
    // several digits is a number, read digit by digit (one recognised character holds one digit).
    template <class T>
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData, T patternSetupData, int correctIndex,
                                                                           std::string correctCharacter, std::vector<std::string> choiceCharacters,
                                                                           bool isSkipVoice, OnDeleteDelegate onDelete = nullptr,
                                                                           OnDecideDelegate onDecide = nullptr, OnAnswerDelegate onAnswer = nullptr) {
        ComprehensionTestWorkPatternSetupReturnData forced =
            ChoiceIndexResultDataCreator::Create(setupData.Status(), patternSetupData, correctIndex, choiceCharacters);
        ResultMaker makeResult = [record = std::move(patternSetupData)](const ComprehensionTestWorkPatternStatus& status,
                                                                        ComprehensionTestAnswerResultType type, int choiceIndex,
                                                                        std::string choiceCharacter) -> ComprehensionTestResultPtr {
            return ChoiceIndexResultDataCreator::Create(status, type, record, choiceIndex, std::move(choiceCharacter));
        };
        return SetupCoreAsync(std::move(setupData), std::move(makeResult), std::move(forced), std::move(correctCharacter), std::move(choiceCharacters),
                              isSkipVoice, std::move(onDelete), std::move(onDecide), std::move(onAnswer));
    }

    // The shared work texts "write_fill.title_head" and "_tail" around the candidates, each read by its own voice.
    static void SetDefaultTitleText(const ComprehensionTestWorkPatternSetupData& setupData, const std::vector<std::string>& choiceCharacters);
    static std::string DefaultTitleText(const std::vector<std::string>& choiceCharacters);

    // The three buttons' work, also for tests.
    void Delete();
    Platform::Task<> DecideAsync();
    Platform::Task<> CheckAsync();

    bool IsDecided() const;
    bool IsAnswered() const { return m_isAnswered; }
    HandwritingRecognitionResultType ResultType() const { return m_resultType; }
    const std::string& ChoiceCharacter() const { return m_choiceCharacter; }

protected:
    void OnDestroy() override;

private:
    // The result of a checked writing: its judgement, the index of the read character among the candidates
    // and the character itself.
    using ResultMaker =
        std::function<ComprehensionTestResultPtr(const ComprehensionTestWorkPatternStatus&, ComprehensionTestAnswerResultType, int, std::string)>;
    struct Question;

    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupCoreAsync(ComprehensionTestWorkPatternSetupData setupData, ResultMaker makeResult,
                                                                               ComprehensionTestWorkPatternSetupReturnData forced, std::string correctCharacter,
                                                                               std::vector<std::string> choiceCharacters, bool isSkipVoice,
                                                                               OnDeleteDelegate onDelete, OnDecideDelegate onDecide, OnAnswerDelegate onAnswer);
    void SetDecided(bool isDecide);
    int IndexOf(const std::string& character) const;
    HandwritingSheet Sheet() const {
        return {m_paintDrawArea, m_paintDeleteButton, m_paintDecideButton, m_paintCheckButton, m_paintCharacterComponent, m_paintWarningDialog};
    }

    Platform::Ref<PaintDrawArea> m_paintDrawArea;
    Platform::Ref<PaintDeleteButton> m_paintDeleteButton;
    Platform::Ref<PaintDecideButton> m_paintDecideButton;
    Platform::Ref<PaintCheckButton> m_paintCheckButton;
    Platform::Ref<PaintCharacterComponent> m_paintCharacterComponent;
    Platform::Ref<PaintWarningDialog> m_paintWarningDialog;
    bool m_isAnswered = false;
    HandwritingRecognitionResultType m_resultType = HandwritingRecognitionResultType::NONE;
    std::string m_choiceCharacter;
    std::shared_ptr<Question> m_question;
    uint64_t m_onDrawId = 0;

public:
    PLATFORM_FIELDS(WriteFillControllerCore1, m_paintDrawArea, m_paintDeleteButton, m_paintDecideButton, m_paintCheckButton, m_paintCharacterComponent,
                    m_paintWarningDialog)
};

}  // namespace MyProject
