/*
 * Resolves a level id to its templates, then loads, places and sets up its questions. The
 * constructor settles the level, LoadAsync fills m_template, Place copies it, and SetupAsync runs
 * the controller of that copy. A level from the catalogue has no row, so it gets no tables, and
 * its setup data passes on without either.
 */
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestLevelHost.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Resources/TemplateAsset.h"

namespace MyProject {

// Returns a reference, so a missing row has to throw. Code that also serves catalogue levels must
// not call this or Tables for them.
const WorkRow& ComprehensionTestWorkPatternSetupData::Row() const {
    if (!m_row) throw Platform::InvalidOperationException("level " + ComprehensionTestId() + " is no level row");
    return *m_row;
}

WorkRowTables& ComprehensionTestWorkPatternSetupData::Tables() const {
    if (!m_tables) throw Platform::InvalidOperationException("level " + ComprehensionTestId() + " is no level row");
    return *m_tables;
}

const WorkRow& IComprehensionTestResultCell::LevelRow() const {
    if (!m_levelRow) throw Platform::InvalidOperationException("a result cell without its level's row");
    return *m_levelRow;
}

std::optional<ComprehensionTestLevelTemplate> ComprehensionTestLevelTemplate::Find(std::string_view levelId) {
    // Rows are searched first, so an id known to both sources is played from its row.
    const WorkRows& levels = WorkRows::Shipped(WorkRows::Set::Levels);
    if (const WorkRow* row = levels.Find(levelId)) {
        // A row's kind was read as a level kind, so it has its cell.
        const WorkRows::LevelKind* kind = levels.FindLevelKind(row->Kind().name);
        // The row is passed on as a plain pointer into the shipped set, which therefore has to
        // outlive the result.
        return ComprehensionTestLevelTemplate{WorkPatternTemplate::PathOf(*row), kind ? kind->cellTemplatePath : std::string(), row};
    }
    if (const ComprehensionTestMaster* level = ComprehensionTestMasterTable::FindByComprehensionTestIdCanBeNull(std::string(levelId)))
        return ComprehensionTestLevelTemplate{level->TemplatePath(), level->ResultCellTemplatePath(), nullptr};
    return std::nullopt;
}

ComprehensionTestLevelHost::ComprehensionTestLevelHost(const std::string& levelId) : m_levelId(levelId) {
    std::optional<ComprehensionTestLevelTemplate> level = ComprehensionTestLevelTemplate::Find(levelId);
    if (!level) throw Platform::KeyNotFoundException("level " + levelId + " is neither a level row nor in comprehension_test");
    m_level = std::move(*level);
    if (m_level.row) m_tables = std::make_unique<WorkRowTables>(*m_level.row);
}

// Defaulted here because the header only forward declares WorkRowTables, and the unique_ptr needs
// the complete type to delete it.
ComprehensionTestLevelHost::~ComprehensionTestLevelHost() = default;

Platform::Task<std::shared_ptr<Platform::TemplateAsset>> ComprehensionTestLevelHost::LoadAsync(const Platform::Component* owner) {
    // Only a template that was found is kept: after a null load m_template stays empty, and the
    // next call asks the loader again.
    if (m_template) co_return m_template;
    Platform::Ref<Platform::Component> alive(const_cast<Platform::Component*>(owner));
    std::shared_ptr<Platform::TemplateAsset> loaded = co_await m_loader.LoadAsync(owner, m_level.templatePath);
    // Checked straight after the wait and before m_template is written, since a host held by the
    // owner may be gone with it. A null owner ends here too.
    if (!alive) throw Platform::OperationCanceledException();
    m_template = std::move(loaded);
    co_return m_template;
}

ComprehensionTestLevelHost::Question ComprehensionTestLevelHost::Place(Platform::Node* parent) const {
    if (!m_template) throw Platform::InvalidOperationException("level " + m_levelId + ": no question template " + m_level.templatePath);
    Platform::Node* node = Platform::Instantiate(m_template->Get(), parent);
    // A missing controller is passed on as null and reported only by SetupAsync.
    return {node, node->GetComponent<IComprehensionTestWorkPatternController>()};
}

// The question is a reference and must stay alive until the task has read it; the setup data is a
// value that the coroutine owns.
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> ComprehensionTestLevelHost::SetupAsync(const Question& question,
                                                                                                  ComprehensionTestWorkPatternSetupData setupData) {
    if (!question.controller) throw Platform::InvalidOperationException("no question controller at the root of " + m_level.templatePath);
    // Row and tables are lent as plain pointers. The tables belong to this host, so it must
    // outlive the questions that draw from them.
    if (m_level.row) setupData.SetRow(m_level.row, m_tables.get());
    co_return co_await question.controller->SetupAsync(std::move(setupData));
}

}  // namespace MyProject
