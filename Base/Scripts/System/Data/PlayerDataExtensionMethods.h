#pragma once
#include <memory>
#include <span>

namespace MyProject {

class PlayerData;

// Operations over several children at once.
namespace PlayerDataExtensionMethods {

// Ends the rest of every listed child, in list order.
void ForceIdle(std::span<const std::shared_ptr<PlayerData>> playerDatas);

}  // namespace PlayerDataExtensionMethods

}  // namespace MyProject
