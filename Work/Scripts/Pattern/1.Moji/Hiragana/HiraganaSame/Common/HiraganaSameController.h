#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class WorkHiraganaSame1PatternMaster;
class WorkTaskPatternMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::HiraganaSame {

// What the two same-kana works share: the problem drawn for the task, the picture with its shadow,
// the name with a circle for every place of the kana, the title and the close of a right answer.
class HiraganaSameController : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkTaskPatternMaster>;
    using PatternTable = MasterTableObject<WorkHiraganaSame1PatternMaster>;

    // The catalogue picture of a problem: the one whose hiragana name is the problem's name in hiragana.
    static const CommonSpriteMaster* PictureOf(const WorkHiraganaSame1PatternMaster& pattern);
    // The name with every place of the kana as the aqua circle.
    static std::string HiddenName(const WorkHiraganaSame1PatternMaster& pattern);
    // Every place of the kana in the name, in order.
    static std::vector<int> CircleIndexes(const WorkHiraganaSame1PatternMaster& pattern);
    // MasterDataException naming the table and the first problem whose kana is not one kana or not in
    // its name, whose name is not all in the kana's script, or that names no picture of a category
    // (the title names the category); then the first task without problems or with an unknown one.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns, const std::string& patternsName);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_shadowSpriteRenderer;
    Platform::Ref<Platform::TextMesh> m_correctSentenceText;
    Platform::Ref<Platform::TextMesh> m_hiddenSentenceText;

protected:
    // Picks the task's problem, shows the picture and the name with circles and sets the title.
    Platform::Task<> SetupScreenAsync(const WorkMixPatternSetupData& setupData);
    // The circles filled: the kana pop in the full name.
    void ShowCorrectName();
    // The name read with its characters jumping, the picture's hop, the last wait.
    Platform::Task<> ReadNameAsync();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const WorkHiraganaSame1PatternMaster* m_pattern = nullptr;
    const CommonSpriteMaster* m_picture = nullptr;
    bool m_isKatakana = false;

public:
    PLATFORM_FIELDS(HiraganaSameController, m_spriteRenderer, m_shadowSpriteRenderer, m_correctSentenceText, m_hiddenSentenceText)
};

}  // namespace MyProject::HiraganaSame
