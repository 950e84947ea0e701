#pragma once
#include <string>
#include "Platform/Tasks/Task.h"

namespace MyProject::Outsourcing {

// What a controller of the outsourced host may ask of it.
class IWorkOutsourcingScene {
public:
    virtual ~IWorkOutsourcingScene() = default;
    // false counts a miss; true advances to the next task or, after the fifth, starts the clear.
    // starPositionX is not used; isOnlyFadeOut changes tasks with the fade-out cover alone.
    virtual Platform::Task<> Answer(bool isCorrect, float starPositionX, bool isOnlyFadeOut) = 0;
    virtual void SetTitleText(const std::string& titleText) = 0;
    // Whether the first touch is over an interface element rather than over the work.
    virtual bool IsPointerOverNode() const = 0;
};

}  // namespace MyProject::Outsourcing
