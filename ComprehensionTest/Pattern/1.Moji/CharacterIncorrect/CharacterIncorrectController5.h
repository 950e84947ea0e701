/*
 * Declares the controller for writing a mirrored kana, with its three button actions and the state
 * they pass on. A reading made by DecideAsync is kept in the draw result members, and CheckAsync
 * submits from there, so a decide has to come before a check. The getters expose the same state
 * without changing it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/HandwritingRecognitionResultType.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/System/SplineGroup/Trace/PaintDrawArea.h"
#include "ComprehensionTest/Common/Controller/HandwritingSheet.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterIncorrect/CharacterIncorrectControllers.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterIncorrect/CharacterIncorrectSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintButtons.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintWarningDialog.h"

namespace MyProject {

// The name spelled out under the picture with one kana mirrored: the child writes that kana rightly. The
// writing is recognised among the name's own characters (decide: the recognised one turns aqua and is
// spoken) and then submitted (check), judged with the lenient table.
class CharacterIncorrectController5 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    // Throws when the scene, the creator or the character text template is absent, and cancels if
    // the component is destroyed while loading.
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

    // The three buttons' work, also for tests.
    void Delete();
    // Does nothing before set-up, and leaves the last reading alone when recognition gives no
    // result.
    Platform::Task<> DecideAsync();
    // Does nothing while the stored result type is NONE or its character is blank.
    Platform::Task<> CheckAsync();

    bool IsDecided() const { return m_isDecide; }
    HandwritingRecognitionResultType DrawResultType() const { return m_drawResultType; }
    const std::string& DrawResultCharacter() const { return m_drawResultCharacter; }
    // The name's character texts, in order, once set up.
    std::vector<Platform::TextMesh*> CharacterTexts() const;

protected:
    void OnDestroy() override;

private:
    // Defined in the source file; the shared_ptr below can hold it while it is still incomplete
    // here.
    struct WrittenQuestion;

    void SetDecided(bool isDecide);
    int IndexOf(const std::string& character) const;
    // Bundles the current references anew on each call; the order must match the members of
    // HandwritingSheet.
    HandwritingSheet Sheet() const {
        return {m_paintDrawArea, m_paintDeleteButton, m_paintDecideButton, m_paintCheckButton, m_paintCharacterComponent, m_paintWarningDialog};
    }

    Platform::Ref<PaintDrawArea> m_paintDrawArea;
    Platform::Ref<PaintDeleteButton> m_paintDeleteButton;
    Platform::Ref<PaintDecideButton> m_paintDecideButton;
    Platform::Ref<PaintCheckButton> m_paintCheckButton;
    Platform::Ref<PaintCharacterComponent> m_paintCharacterComponent;
    Platform::Ref<PaintWarningDialog> m_paintWarningDialog;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    // Cloned once for each character of the name.
    Platform::Ref<Platform::TextMesh> m_characterTextSource;
    Platform::Ref<CharacterIncorrect::SetupDataCreator1> m_setupDataCreator;

    // NONE means that nothing has been read since set-up or Delete.
    HandwritingRecognitionResultType m_drawResultType = HandwritingRecognitionResultType::NONE;
    // Empty when recognition named no character.
    std::string m_drawResultCharacter;
    bool m_isDecide = false;
    // Shared with running tasks, so a new set-up does not free a question that one of them still
    // uses.
    std::shared_ptr<WrittenQuestion> m_question;
    // Identifies the sheet's draw binding, so that OnDestroy can remove it.
    uint64_t m_onDrawId = 0;

public:
    // Lists only the references set in the template; the reading, the flag and the question are
    // run-time state and stay out.
    PLATFORM_FIELDS(CharacterIncorrectController5, m_paintDrawArea, m_paintDeleteButton, m_paintDecideButton, m_paintCheckButton, m_paintCharacterComponent,
                    m_paintWarningDialog, m_spriteRenderer, m_characterTextSource, m_setupDataCreator)
};

}  // namespace MyProject
