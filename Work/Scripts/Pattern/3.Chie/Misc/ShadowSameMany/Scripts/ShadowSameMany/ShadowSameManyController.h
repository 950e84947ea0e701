#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class WorkShadowSame1PatternMaster;
class WorkShadowSameDouble1Master;
enum class VoiceType : int;
}  // namespace MyProject

namespace MyProject::ShadowSameMany {

// Two or three pairs of a picture and a shadow (the template's renderers); the child answers with the
// same button when every picture has its shadow's shape and with the different button when one pair
// differs. A right same answer slides the pictures onto their shadows, a right different one turns the
// shadows into their pictures.
class ShadowSameManyController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<WorkShadowSameDouble1Master>;
    using PatternTable = MasterTableObject<WorkShadowSame1PatternMaster>;
    using Pictures = std::vector<const CommonSpriteMaster*>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and task of a row the screen of `pairs` pairs could not
    // play: no pattern ids, fewer other pattern ids outside them than pairs - 1, an id the pattern table
    // lacks, or (with three pairs) a ShadowCount other than 3.
    static void Check(const TaskTable& tasks, const std::string& tasksName, const PatternTable& patterns, int pairs);
    // What the drawn pair k is in a different-shape task: on two shadows it is the pair that matches
    // (the other differs), on three the pair that differs (the others match).
    enum class DrawnPair { Matches, Differs };
    static DrawnPair DrawnPairOf(int pairs) { return pairs == 2 ? DrawnPair::Matches : DrawnPair::Differs; }
    // Which pairs show two different pictures, for drawn pair k; none in a same-shape task.
    static std::vector<bool> Differing(int pairs, bool isSame, int k, DrawnPair drawn);
    // The pictures each pair shows (sample, shadow): one pattern's picture twice, or its two pictures
    // where the pair differs (differing < 0: none).
    static std::vector<Pictures> Pairs(const std::vector<const WorkShadowSame1PatternMaster*>& patterns, int differing);
    static std::vector<Pictures> Pairs(const std::vector<const WorkShadowSame1PatternMaster*>& patterns, const std::vector<bool>& differing);

    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_sampleSpriteRenderers;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_shadowSpriteRenderers;
    Platform::Ref<SameButton> m_sameButton;
    Platform::Ref<DifferentButton> m_differentButton;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    std::vector<Platform::Ref<Platform::Node>> m_moveParents;
    Platform::AssetRef<Platform::Material> m_defaultMaterial;
    LayoutArea m_maxColumnRowData{1, 3};
    float m_layoutSpacing = 2.2f;
    Platform::Color m_defaultColor{0.27f, 0.27f, 0.33f, 1.0f};
    PLATFORM_FIELDS(ShadowSameManyController, m_sampleSpriteRenderers, m_shadowSpriteRenderers, m_sameButton, m_differentButton, m_tweenFadeInOneShot,
                    m_moveParents, m_defaultMaterial, m_maxColumnRowData, m_layoutSpacing, m_defaultColor)

private:
    Platform::Task<> AnswerAsync(bool isCorrect, VoiceType voiceType, const Platform::Component* button);
    std::vector<const Platform::Component*> Renderers() const;

    IWorkMixScene* m_scene = nullptr;
    bool m_isSame = true;
};

}  // namespace MyProject::ShadowSameMany
