#pragma once
#include <memory>
#include <optional>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/ParentalGate/Hard/HardAnswerButton.h"
#include "Base/Scripts/UI/ParentalGate/Hard/HardParentalGateDialogMaster.h"
#include "Base/Scripts/UI/ParentalGate/IParentalGateDialog.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/Text/Text.h"

namespace Sorvel {
class StoppableAudioHandle;
}

namespace MyProject {

// The stricter gate: a calculation from a table with its result hidden; the adult types the
// three-digit result on shuffled digit keys. The third digit decides; there is no erase key. A wrong
// result shuts the gates for the same growing wait as the normal gate (ParentalGateLock): random keys
// pass one opening in 1,000, and five openings fit in ten minutes, 0.5 %.
class HardParentalGateDialog final : public Sorvel::CacheableBehaviour, public IParentalGateDialog {
public:
    static constexpr int ANSWER_COUNT = 10;
    static constexpr int NUMBER_OF_DIGITS = 3;
    static constexpr const char* QUESTION_CHARACTER = "？";

    Platform::Task<bool> OpenAsync() override;
    // Stops the voice, then closes with the animation.
    Platform::Task<void> CloseAsync() override;

    // Replaces the table asset's rows (tests, or a table made in code).
    void SetMasterTable(HardParentalGateDialogMasterTableObject table) { m_table = std::move(table); }
    const HardParentalGateDialogMasterTableObject& MasterTable();
    const std::vector<int>& SelectedNumbers() const { return m_selectedNumbers; }
    HardParentalGate::AnswerButtonArray* AnswerButtons() const { return m_answerButtons.Get(); }
    Platform::Text* ResultNumberText() const { return m_resultNumberText.Get(); }
    Platform::Text* FirstNumberText() const { return m_firstNumberText.Get(); }
    Platform::Text* SecondNumberText() const { return m_secondNumberText.Get(); }
    MyProject::CloseButton* Close() const { return m_closeButton.Get(); }
    DialogFade* Fade() const { return m_dialogFade.Get(); }
    DialogAnimation* Animation() const { return m_dialogAnimation.Get(); }
    const std::shared_ptr<Sorvel::StoppableAudioHandle>& Voice() const { return m_stoppableAudioHandle; }
    // The calculation and its keys; hidden while the gates are shut.
    Platform::RectTransform* Question() const { return m_question.Get(); }
    // What the parent reads while the gates are shut; shown instead of the calculation.
    Platform::Text* WaitText() const { return m_waitText.Get(); }

private:
    void StopVoice();
    void ShowWait(bool isShut);
    void OnDigit(int digit);

    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<MyProject::CloseButton> m_closeButton;
    Platform::Ref<Platform::Text> m_firstNumberText;
    Platform::Ref<Platform::Text> m_secondNumberText;
    Platform::Ref<Platform::Text> m_resultNumberText;
    Platform::Ref<HardParentalGate::AnswerButtonArray> m_answerButtons;
    Platform::AssetRef<Platform::TextAsset> m_masterTable;
    Platform::Ref<Platform::RectTransform> m_question;
    Platform::Ref<Platform::Text> m_waitText;
    PLATFORM_FIELDS(HardParentalGateDialog, m_dialogAnimation, m_dialogFade, m_closeButton, m_firstNumberText,
                    m_secondNumberText, m_resultNumberText, m_answerButtons, m_masterTable, m_question, m_waitText)

    std::optional<HardParentalGateDialogMasterTableObject> m_table;
    std::vector<int> m_selectedNumbers;
    std::vector<int> m_expected;
    std::function<void(bool)> m_complete;
    std::shared_ptr<Sorvel::StoppableAudioHandle> m_stoppableAudioHandle;
};

}  // namespace MyProject
