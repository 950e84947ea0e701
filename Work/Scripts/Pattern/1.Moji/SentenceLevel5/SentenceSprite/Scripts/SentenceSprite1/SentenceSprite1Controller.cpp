#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSprite/Scripts/SentenceSprite1/SentenceSprite1Controller.h"

#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSprite/Master/Generated/Scripts/Runtime/WorkSentenceSprite1PatternMaster.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceSprite::SentenceSprite1::SentenceSprite1Controller, SentenceSprite1Controller);

namespace SentenceSprite::SentenceSprite1 {

namespace {
using Pattern = WorkSentenceSprite1PatternMaster;

SentencePictureChoice::Sentence SentenceOf(const Pattern& row) {
    return {row.SpritePath(), row.IncorrectSpritePath(), row.Sentence(), row.VoiceFileName()};
}

std::string RowName(const std::string& table, const Pattern& row) { return table + " row " + std::to_string(row.PatternId()); }

}  // namespace

Platform::Task<> SentenceSprite1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const MasterTableObject<Pattern>& patterns = setupData.Tables().Get<Pattern>("patterns");
    const std::string patternTableName = setupData.Row().TablePath("patterns");
    SentencePictureChoice::Parts parts;
    for (const auto& panel : m_panels) parts.panels.push_back(panel.Get());
    parts.sentenceText = m_sentenceText.Get();
    parts.sentenceButton = m_sentenceButton.Get();
    parts.underline = m_underlineSpriteRenderer.Get();
    parts.underlineSizeOffset = m_underlineSizeOffset;
    parts.underlineColorTypes = m_underlineColorTypes;
    // Every row a task may draw is checked once per work scene, so a bad one is named before it is drawn.
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& name) {
            for (const WorkTaskPatternMaster& t : tasks)
                for (int id : t.PatternIds()) {
                    const Pattern* row = KanaTaskTable::PatternRowIn(patterns, patternTableName, id);
                    if (!row)
                        throw Platform::InvalidOperationException(name + " task " + std::to_string(t.TaskId()) + ": no row " + std::to_string(id) +
                                                                  " in " + patternTableName);
                    SentencePictureChoice::Check(SentenceOf(*row), parts, RowName(patternTableName, *row));
                }
        });
    m_row = KanaTaskTable::PatternRowIn(patterns, patternTableName, UsedPatternIds::GetUnusedPatternId(task));
    for (const auto& border : m_borders) border->SetActive(m_row->IsBorder());
    Platform::Task<> setup = m_screen.SetupAsync(this, setupData, SentenceOf(*m_row), std::move(parts));
    co_await setup;
}

}  // namespace SentenceSprite::SentenceSprite1
}  // namespace MyProject
