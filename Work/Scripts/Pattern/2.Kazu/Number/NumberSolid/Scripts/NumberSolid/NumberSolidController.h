#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/UI/RawImage.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSolid/Scripts/Common/NumberSolidSetting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSolid/Scripts/Common/RenderTextureParameter.h"

namespace Platform {
class TemplateAsset;
}

namespace MyProject {
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::NumberSolid {

class SolidNode;

// The solid works: solids drawn by cameras of their own into textures that raw images show, tinted with
// the task's colour. The row's "screen" names the question and its template:
// - NumberSolid1: a sample and two choices, one of them the sample's solid; pick it.
// - NumberSolidShadow1: the sample's black silhouette and its solid at two angles; pick the sample's angle.
// - NumberSolid2: three solids, two alike; pick the odd one.
// - NumberSolid3: two solids; the same or the different button.
// Tables "tasks", "patterns" (pairs of look-alike solids), "templates" and "angles".
class NumberSolidController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    void OnDestroy() override;

    // The set-up's answer, for tests: the right choice, or for NumberSolid3 whether the solids are alike.
    int CorrectIndex() const { return m_correctIndex; }
    bool IsSame() const { return m_isSame; }
    const std::vector<SolidNode*>& Solids() const { return m_solids; }
    const std::vector<std::string>& ChoiceTemplateIds() const { return m_choiceTemplateIds; }
    const std::vector<int>& ChoiceAngleIds() const { return m_choiceAngleIds; }
    int SampleAngleId() const { return m_sampleAngleId; }
    Platform::Color TaskColor() const { return m_color; }
    // How many choices the screen shows, and how many angles at once.
    static int ChoiceCount(const std::string& screen);
    static int AnglesShown(const std::string& screen);

private:
    Platform::Task<> AnswerAsync(int index);
    Platform::Task<> AnswerSameAsync(bool isCorrect, const Platform::Component* button, VoiceType voiceType);
    bool HasSample() const { return m_screen == "NumberSolid1" || m_screen == "NumberSolidShadow1"; }

    Platform::Ref<Platform::RawImage> m_sampleRawImage;
    Platform::Ref<Platform::Camera> m_sampleCamera;
    Platform::Ref<Platform::Node> m_sampleSolidParent;
    // The panels that hop or wobble with the answer: the sample's, the answer buttons, the solids'.
    Platform::Ref<TweenSpriteCorrect> m_sampleTransform;
    std::vector<Platform::Ref<Platform::RawImage>> m_choiceRawImages;
    std::vector<Platform::Ref<Platform::Camera>> m_choiceCameras;
    std::vector<Platform::Ref<Platform::Node>> m_choiceSolidParents;
    std::vector<Platform::Ref<TweenSpriteCorrect>> m_answerButtons;
    std::vector<Platform::Ref<TweenSpriteCorrect>> m_solidPanels;
    Platform::Ref<SameButton> m_sameButton;
    Platform::Ref<DifferentButton> m_differentButton;
    NumberSolidSetting m_setting;
    RenderTextureParameter m_renderTextureParameter;

    std::string m_screen;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::shared_ptr<Platform::RenderTexture> m_sampleRenderTexture;
    std::vector<std::shared_ptr<Platform::RenderTexture>> m_choiceRenderTextures;
    std::vector<std::shared_ptr<Platform::TemplateAsset>> m_templates;
    std::vector<SolidNode*> m_solids;
    std::vector<std::string> m_choiceTemplateIds;
    std::vector<int> m_choiceAngleIds;
    int m_sampleAngleId = -1;
    int m_correctIndex = -1;
    bool m_isSame = false;
    bool m_isAnswered = false;
    Platform::Color m_color = Platform::Color::White();

public:
    PLATFORM_FIELDS(NumberSolidController, m_sampleRawImage, m_sampleCamera, m_sampleSolidParent, m_sampleTransform, m_choiceRawImages,
                    m_choiceCameras, m_choiceSolidParents, m_answerButtons, m_solidPanels, m_sameButton, m_differentButton, m_setting,
                    m_renderTextureParameter)
};

}  // namespace MyProject::NumberSolid
