#pragma once
#include <array>
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/Common/SamplePictureUtils.h"

namespace Platform {
class Component;
class Material;
class Sprite;
}  // namespace Platform

namespace MyProject {

class IWorkMixScene;
class WorkTaskPatternMaster;

// What the two choice works on a sample picture pair share: the task rows (a task and the pairs it may
// draw), checked once when loaded, and the drawn pair with its window.
class SamplePictureChoice : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkTaskPatternMaster>;
    using PatternTable = MasterTableObject<WorkSamplePictureMaze1PatternMaster>;

    // InvalidOperationException "<table> task <id>: ..." for a task with no pattern id, an id without a
    // row, or a pair that could not be told apart (SamplePictureUtils::CheckPattern).
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns);
    // Tables in place of the row's; the task table is checked against the patterns.
    void SetMasterTables(std::shared_ptr<const Table> table, std::shared_ptr<const PatternTable> patterns);

    SamplePictureUtils m_utils;

protected:
    struct Pair {
        // The pair's two pictures in random order, both loaded.
        std::array<std::shared_ptr<Platform::Sprite>, 2> sprites;
        std::shared_ptr<Platform::Material> material;
        const WorkSamplePictureMaze1PatternMaster* pattern = nullptr;  // the drawn row
    };
    // Keeps the scene, draws the task's pair (no repeat within the work scene) and loads it bound to
    // this controller.
    Platform::Task<Pair> DrawPairAsync(const WorkMixPatternSetupData& setupData);
    IWorkMixScene& Scene() const { return *m_scene; }
    // The end of an answer: a wrong one is one miss and leaves the task open; a right one marks the
    // pressed button and answers after the pause.
    Platform::Task<> FinishAnswerAsync(bool isCorrect, const Platform::Component* button);

private:
    std::string m_masterTable = "the given task table";  // the row's path, for messages
    std::shared_ptr<const Table> m_table;
    std::shared_ptr<const PatternTable> m_patterns;
    IWorkMixScene* m_scene = nullptr;

public:
    PLATFORM_FIELDS(SamplePictureChoice, m_utils)
};

}  // namespace MyProject
