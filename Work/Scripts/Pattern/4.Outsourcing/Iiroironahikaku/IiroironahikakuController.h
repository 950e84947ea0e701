#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"

namespace MyProject {

class IWorkMixScene;
class WorkIroironahikakuPatternMaster;
class WorkTaskPatternMaster;

namespace Work::IiroironahikakuController {

// Which of the three pictures answers the question (the longest, the tallest, ...)? A wrong picture is
// one miss and the task stays open.
class IiroironahikakuController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<WorkTaskPatternMaster>;
    using PatternTable = MasterTableObject<WorkIroironahikakuPatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Deals one of the six orders of the three buttons; r from 0 to 5 picks it.
    void ChangeButtonPosition();
    void ChangeButtonPosition(int r);
    // Swaps the world positions of two of the list's nodes through the scratch node.
    void ChangePosition(int i, int j);

    // InvalidOperationException naming the table and the first task without a pattern, or with a pattern
    // id the pattern table lacks or whose row has no question or not three pictures.
    static void Validate(const TaskTable& tasks, const std::string& tableName, const PatternTable& patterns);

    Platform::Ref<ButtonEvent> m_correctButton;
    Platform::Ref<ButtonEvent> m_incorrectButton1;
    Platform::Ref<ButtonEvent> m_incorrectButton2;
    Platform::Ref<Platform::SpriteRenderer> m_correctSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_incorrectSpriteRenderer1;
    Platform::Ref<Platform::SpriteRenderer> m_incorrectSpriteRenderer2;
    Platform::Ref<Platform::Node> m_correctButtonRoot;
    Platform::Ref<Platform::Node> m_incorrectButton1Root;
    Platform::Ref<Platform::Node> m_incorrectButton2Root;
    Platform::Ref<Platform::TextBase> m_questionTitle;
    std::vector<Platform::Ref<Platform::Node>> m_listObject;

private:
    Platform::Task<> AnswerAsync(int number);
    Platform::SpriteRenderer* PictureOf(int number) const;

    IWorkMixScene* m_scene = nullptr;

public:
    PLATFORM_FIELDS(IiroironahikakuController, m_correctButton, m_incorrectButton1, m_incorrectButton2, m_correctSpriteRenderer,
                    m_incorrectSpriteRenderer1, m_incorrectSpriteRenderer2, m_correctButtonRoot, m_incorrectButton1Root,
                    m_incorrectButton2Root, m_questionTitle, m_listObject)
};

}  // namespace Work::IiroironahikakuController
}  // namespace MyProject
