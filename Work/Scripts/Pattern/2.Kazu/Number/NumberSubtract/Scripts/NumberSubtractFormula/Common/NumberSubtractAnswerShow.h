#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Node;
class TextBase;
}  // namespace Platform

namespace MyProject {
class SpriteButtonWithNumberSimple;
}

// The closing show of the answer-the-subtraction screens, tapped or written: the left number's
// pictures gather into the answer grid, the formula is read, the taken pictures shrink away from the
// end and the rest are counted to the result.
namespace MyProject::NumberSubtractFormula::AnswerShow {

struct Formula {
    Platform::TextBase* left = nullptr;
    Platform::TextBase* minus = nullptr;
    Platform::TextBase* right = nullptr;
    Platform::TextBase* equal = nullptr;
    Platform::TextBase* question = nullptr;
};
struct AnswerLayout {
    Platform::Node* parent = nullptr;
    int column = 5;
    glm::vec2 spacing{1.0f, 1.0f};
    float scale = 1.0f;
};

// The question both screens show: the task's problem (NumberSubtractFormula::PickProblem), the formula's two numbers and the left
// number's pictures under parent on a centred grid of columns.
struct Question {
    int leftNumber = 0;
    int rightNumber = 0;
    int resultNumber = 0;
    std::vector<SpriteButtonWithNumberSimple*> pictures;
};
struct QuestionLayout {
    SpriteButtonWithNumberSimple* source = nullptr;
    Platform::Node* parent = nullptr;
    int column = 5;
    glm::vec2 spacing{1.0f, 1.0f};
};
Platform::Task<Question> SetupQuestionAsync(const Platform::Component* core, WorkNumberSubtract1PatternMaster problem, Formula formula,
                                            QuestionLayout layout);

// The gather is not waited for: the read-out starts with it. Ends after the last correct delay.
Platform::Task<> PlayAsync(const Platform::Component* core, const Formula& formula, const AnswerLayout& layout,
                           std::vector<SpriteButtonWithNumberSimple*> pictures, int leftNumber, int rightNumber);

}  // namespace MyProject::NumberSubtractFormula::AnswerShow
