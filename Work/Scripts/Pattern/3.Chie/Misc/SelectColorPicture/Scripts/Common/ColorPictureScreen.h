#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/Common/SamplePictureUtils.h"

namespace Platform {
class Material;
class Sprite;
}  // namespace Platform

namespace MyProject {

class IWorkMixScene;
class WorkSamplePictureMaze1PatternMaster;
class WorkSelectColorPicture1PatternMaster;
class WorkTaskPatternMaster;
class WorkVoicePlayer;

namespace SelectColorPicture {

using ColorPattern = WorkSelectColorPicture1PatternMaster;
using TaskTable = MasterTableObject<WorkTaskPatternMaster>;
using PatternTable = MasterTableObject<ColorPattern>;
using SpriteTable = MasterTableObject<WorkSamplePictureMaze1PatternMaster>;

// The pair row of a pattern: InvalidOperationException naming the pattern when the table has none.
const WorkSamplePictureMaze1PatternMaster& SpriteRowOf(const ColorPattern& pattern, const SpriteTable& sprites);
// The pattern's own picture in its pair row: InvalidOperationException for a picture number other than 1 or 2.
const std::string& PicturePathOf(const ColorPattern& pattern, const SpriteTable& sprites);

// Refuses, naming the table and the task, a task row a screen could not play: no pattern, a pattern id
// without a row, a pair row that is missing or could not be told apart (SamplePictureUtils::CheckPattern),
// a picture number other than 1 or 2, a colour without a row in the colour table; with withPartner also a
// partner that is missing, the pattern itself, of the same colour or the same picture.
void Validate(const TaskTable& tasks, const std::string& tableName, const PatternTable& patterns, const SpriteTable& sprites, bool withPartner);

// The start every colour-to-picture screen shares: the work row's three tables (tasks, patterns,
// sprites), every task row the work plays checked before the first task, the asked pattern drawn without
// a repeat in the work scene and, for the screens that show both, its partner.
class ColorPictureScreen : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    SamplePictureUtils m_utils;

    const ColorPattern* Asked() const { return m_asked; }
    const ColorPattern* Partner() const { return m_partner; }

protected:
    // withPartner: the screen shows the partner too. Keeps the host scene; with a voice player also
    // makes the task's voice player, stopping the host's voice.
    void Draw(const WorkMixPatternSetupData& setupData, bool withPartner, bool withVoicePlayer);
    // The pictures of the rows, loaded together and bound to this screen.
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadAsync(std::vector<std::string> paths);
    // The crop of the row's pair, a material of this screen's.
    std::shared_ptr<Platform::Material> MaterialOf(const ColorPattern& pattern);
    const std::string& PathOf(const ColorPattern& pattern) const;
    const WorkSamplePictureMaze1PatternMaster& SpriteRowOf(const ColorPattern& pattern) const;

    IWorkMixScene& Scene() const { return *m_scene; }
    WorkVoicePlayer& VoicePlayer() const { return *m_voicePlayer; }

private:
    std::shared_ptr<const PatternTable> m_patterns;
    std::shared_ptr<const SpriteTable> m_sprites;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    const ColorPattern* m_asked = nullptr;
    const ColorPattern* m_partner = nullptr;

public:
    PLATFORM_FIELDS(ColorPictureScreen, m_utils)
};

}  // namespace SelectColorPicture
}  // namespace MyProject
