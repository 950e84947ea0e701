#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternData.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterTransitionComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintButtons.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintOriginalText.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintWarningDialog.h"

namespace MyProject {

class IWorkMixScene;
class WorkMixPatternSetupData;

// The write-by-hand piece of a task: the child writes one character, taps complete, and the drawing
// is judged against the character's patterns. Every path ends in the host's right answer: a right
// character at once, a wrong order or mirror image after stroke-order tracing, a wrong character
// after one more try over the model and then the tracing.
class DrawCharacterComponent final : public Sorvel::CacheableBehaviour {
public:
    using OnPlayCorrectAsync = std::function<Platform::Task<>()>;

    // A number of one or more digits written side by side; with isMultipleMatching each digit's
    // neighbours (digit - 1 .. digit + 1 within 0..9) compete with it.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int number, bool isMultipleMatching,
                                OnPlayCorrectAsync onPlayCorrectAsync, bool isForceSuccess);
    // A kana or kanji told apart from the other candidates.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::string character, std::vector<std::string> characters,
                                OnPlayCorrectAsync onPlayCorrectAsync, bool isKanji, bool isForceSuccess);

    bool IsRetry() const { return m_isRetry; }
    bool IsAnswered() const { return m_isAnswered; }
    size_t PatternCount() const;
    PaintCharacterComponent* GetPaintCharacterComponent() const { return m_paintCharacterComponent.Get(); }

    // The tracing screen's inactive scene node, for canvases whose template leaves it out.
    void SetOrderController(Platform::Node* orderController) { m_orderController = orderController; }

    // The complete button's routine (public so that a work can drive it without the button).
    Platform::Task<> AnswerAsync();

private:
    void SetupImpl();
    Platform::Task<> PlayStrokeOrderAsync();
    Platform::Task<> AnswerAsync2();

    Platform::Ref<Platform::Node> m_root;
    Platform::Ref<PaintOriginalText> m_paintOriginalText;
    Platform::Ref<PaintCompleteButton> m_paintCompleteButton;
    Platform::Ref<PaintCharacterComponent> m_paintCharacterComponent;
    Platform::Ref<PaintWarningDialog> m_paintWarningDialog;
    Platform::Ref<PaintCsvSender> m_paintCsvSender;
    // May be absent; filled with the drawing's saves for each character in a build with the debug tools.
    Platform::Ref<PaintDebugPanel> m_paintDebugPanel;
    // An inactive scene node whose component is the tracing screen; copied under this component.
    Platform::Ref<Platform::Node> m_orderController;
    Platform::Ref<DrawCharacterTransitionComponent> m_transitionComponent;
    bool m_isRetry = false;
    bool m_isAnswered = false;

    std::shared_ptr<WorkMixPatternSetupData> m_setupData;
    std::string m_character;
    bool m_isKanji = false;
    bool m_isForceSuccess = false;
    bool m_isNumber = false;
    // The candidates of each digit of a number; of a character, one list.
    std::vector<std::vector<DrawNumber::WorkHandwritingRecognitionPatternData>> m_patternDatas;
    OnPlayCorrectAsync m_onPlayCorrectAsync;

    PLATFORM_FIELDS(DrawCharacterComponent, m_root, m_paintOriginalText, m_paintCompleteButton, m_paintCharacterComponent,
                    m_paintWarningDialog, m_paintCsvSender, m_paintDebugPanel, m_orderController, m_transitionComponent)
};

}  // namespace MyProject
