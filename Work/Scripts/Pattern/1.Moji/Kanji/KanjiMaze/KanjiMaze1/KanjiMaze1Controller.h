#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Core/ArrowMaze/ArrowMaze1Core.h"

namespace MyProject {

namespace KanjiMaze1 {
// A cell of the kanji direction maze: the kanji of its way (左 上 右 下) in the way's strong colour.
class Arrow final : public ArrowBase {
public:
    // The kanji of a way; ArgumentOutOfRangeException naming "directionType" and the value for any other.
    static const std::string& Kanji(ArrowMaze1Core::DirectionType direction);
    void Setup(ArrowMaze1Core::DirectionType direction, const std::vector<CommonSpriteColorType>& colours) override;

    Platform::Ref<Platform::TextMesh> m_text;
    PLATFORM_FIELDS_BASE(Arrow, ArrowBase, m_text)
};
}  // namespace KanjiMaze1

// The arrow maze read in kanji: the child moves the way each cell's kanji names until the goal.
class KanjiMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override { return m_coreController->OnAfterPlayInAsync(); }

    Platform::Ref<ArrowMaze1CoreController> m_coreController;
    Platform::Ref<KanjiMaze1::Arrow> m_arrowSource;
    PLATFORM_FIELDS(KanjiMaze1Controller, m_coreController, m_arrowSource)
};

}  // namespace MyProject
