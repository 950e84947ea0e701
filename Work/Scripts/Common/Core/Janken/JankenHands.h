#pragma once
#include <span>
#include <string>

namespace MyProject {

class JankenTypeMaster;

// The hand rule the rock-paper-scissors works and the hand tests share.
namespace Janken {

// One row per hand, each beating one other hand and beaten by the third, the two relations agreeing:
// InvalidOperationException naming the table otherwise.
void CheckHands(const std::string& table, std::span<const JankenTypeMaster> rows);

}  // namespace Janken

}  // namespace MyProject
