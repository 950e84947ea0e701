#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/WisdomSortPuzzle/SortPuzzleCore1/SortPuzzleCore1Controller.h"

namespace MyProject {
class CommonSpriteMaster;
class WorkTaskPatternMaster;
class WorkVerbPatternMaster;
class WorkWisdomSortPuzzle1PatternMaster;
template <class T>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::SortPuzzle {

// The word sort puzzles: a pattern names the word to build, found in the picture catalogue (words
// "picture": its name in the pattern's script, the title naming its category) or in the verb table
// (words "verb"); the core deals the word's kana and answers the host once it is built.
class WisdomSortPuzzleController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Patterns = MasterTableObject<WorkWisdomSortPuzzle1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The first picture of the grouped catalogue named so in that script; none when there is none.
    static const CommonSpriteMaster* FindPicture(const std::string& name, bool isKatakana);
    // The first verb written so; none when there is none.
    static const WorkVerbPatternMaster* FindVerb(const std::string& text);
    // MasterDataException naming the table and the first pattern a task plays whose word is not in its
    // source or cannot be dealt in another order.
    static void CheckRows(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName, const Patterns& patterns,
                          const std::string& patternsName, bool isVerb);

    const WorkWisdomSortPuzzle1PatternMaster* Pattern() const { return m_pattern; }
    const std::string& Word() const { return m_word; }
    SortPuzzleCore1::SortPuzzleCore1Controller* Core() const { return m_coreController.Get(); }

    Platform::Ref<SortPuzzleCore1::SortPuzzleCore1Controller> m_coreController;

private:
    const WorkWisdomSortPuzzle1PatternMaster* m_pattern = nullptr;
    std::string m_word;

public:
    PLATFORM_FIELDS(WisdomSortPuzzleController, m_coreController)
};

}  // namespace MyProject::SortPuzzle
