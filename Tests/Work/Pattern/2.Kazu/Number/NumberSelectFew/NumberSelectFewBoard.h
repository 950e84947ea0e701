#pragma once
// The board the tests of these works set a task up on: a shipped work row handed to its screen as the
// host hands it, with the random draws fixed by the task id; and the shipped task tables as they load.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Packages/Sorvel.Library/Runtime/Random/SequenceRandom.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"

namespace NumberSelectFewTest {

// The rows of a shipped table, parsed as the screen's row type.
template <class Row>
std::vector<Row> ShippedRows(const std::string& path) {
    std::ifstream in(std::filesystem::path(Platform::Resources::DefaultRoot()) / (path + ".json"), std::ios::binary);
    return Row::ParseTable(std::string(std::istreambuf_iterator<char>(in), {}), path);
}

template <class Screen>
class TaskBoard : public AdditionCoreTest::CoreShot {
protected:
    TaskBoard(std::string workId, std::string templatePath) : m_workId(std::move(workId)), m_templatePath(std::move(templatePath)) {}

    // The task's screen set up and played in; isFirst is the setup data's first-task flag.
    Screen* SetUpTask(int taskId, bool isFirst = true) {
        Sorvel::RandomUtils::InitState(taskId);
        Sorvel::EnumerableExtensionMethods::Random() = Sorvel::SequenceRandom(static_cast<uint64_t>(taskId));
        work = std::make_unique<TestSupport::ShippedWorkRow>(m_workId);
        AdditionCoreTest::Board& b = MakeBoard();
        auto* screen = b.Make<Screen>(m_templatePath);
        auto setup = screen->SetupAsync(work->Attach(MyProject::WorkMixPatternSetupData(
            &b.host, MyProject::WorkId(m_workId), MyProject::MissionNumber((taskId - 1) / 5 + 1), taskId, (taskId - 1) % 5 + 1, false, isFirst)));
        b.Await(setup);
        b.Seconds(1.0f);
        return screen;
    }

    std::unique_ptr<TestSupport::ShippedWorkRow> work;

private:
    std::string m_workId;
    std::string m_templatePath;
};

}  // namespace NumberSelectFewTest
