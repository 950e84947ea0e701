#pragma once
#include <functional>
#include <string>
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"

namespace Platform {
class SpriteRenderer;
}

namespace MyProject::ChoiceQuestionFlow {

// How a sentence level shows its answer. A level fills its gap when right and has the sentence read; the
// others mark the tapped sentence red and hop its text while it is read.
struct SentenceAnswerLook {
    Platform::SpriteRenderer* picture = nullptr;  // hops or shakes with the answer
    bool hopButton = false;                       // the tapped button hops or shakes
    bool markRed = false;                         // the tapped sentence turns red when right, the others lose theirs
    std::function<void()> fillGap;                // when right: the answer written into the sentence's gap
};

// One tap's answer on a choice screen: taps blocked throughout, the answer sound and `marks`, then `speak`
// (logged under `speakStep`) awaited, then the report; a failing step is skipped, and nothing is reported
// once the controller has gone.
Platform::Task<> ChoiceAnswerAsync(Platform::Component* controller, const char* level, QuestionPtr question, int index,
                                   std::function<void(const Platform::Component* button, bool isCorrect)> marks, const char* speakStep,
                                   std::function<Platform::Task<>(const Platform::Component* button, bool isCorrect)> speak);

// The marks, the sentence's voice (`voice`, read when right), then the report; a failing step is skipped.
Platform::Task<> SentenceAnswerAsync(Platform::Component* controller, const char* level, QuestionPtr question, int index, SentenceAnswerLook look,
                                     std::string voice);

}  // namespace MyProject::ChoiceQuestionFlow
