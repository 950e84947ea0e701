#pragma once
// What the clock content tests check of every shipped task table: one row for each task of the ten
// missions, and every row taken by its screen's check.
#include <string>
#include <gtest/gtest.h>

namespace MyProject::ClockContentTest {

template <class Row, class Validate>
void ExpectEveryTaskOfTenMissions(const std::string& path, Validate validate) {
    const auto table = Row::LoadTableObject(path);
    for (int taskId = 1; taskId <= 50; ++taskId) {
        int count = 0;
        for (const Row& row : table->All()) count += row.TaskId() == taskId;
        EXPECT_EQ(count, 1) << path << " task " << taskId;
    }
    for (const Row& row : table->All()) EXPECT_NO_THROW(validate(row, path));
}

}  // namespace MyProject::ClockContentTest
