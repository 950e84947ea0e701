#pragma once
// A position kanji work on its shipped template and row as the host runs it (KanaCoreBoard): its task
// row and the row's title with the animal it names.
#include <string>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject::KanjiPositionTest {

template <class TWork>
struct KanjiPositionBoard : KanaCoreTest::KanaCoreBoard {
    KanjiPositionBoard(const char* patternId, const char* templatePath) : shipped(patternId), templatePath(templatePath) {}
    TWork* Setup(int taskId = 1) {
        work = this->template Place<TWork>(templatePath);
        Await(work->SetupAsync(shipped.Attach(SetupData(taskId))));
        return work;
    }
    const WorkKanjiMissionMaster& TaskRow(int taskId) const { return Kanji::KanjiCore::TaskRowOf(shipped.Attach(SetupData(taskId))); }
    WorkTitle TitleOf(const CommonSpriteMaster& animal) const { return shipped.Title({{"animal", animal.Name(), animal.VoiceFileName()}}); }

    TestSupport::ShippedWorkRow shipped;
    const char* templatePath;
    TWork* work = nullptr;
};

}  // namespace MyProject::KanjiPositionTest
