#pragma once
#include <exception>
#include <functional>
#include <string>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Tasks/Task.h"

// A feedback step of an answer (a sound, a tween, a voice awaited) that fails is logged and skipped, so that the
// answer is still reported to the scene; a cancelled step still ends the answer.
namespace MyProject::AnswerFeedback {

template <class F>
void Step(const std::string& family, const char* step, F&& f) {
    try {
        f();
    } catch (const Platform::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        Platform::Log::Warning(family + ": the " + step + " failed and is skipped: " + e.what());
    }
}

inline Platform::Task<> StepAsync(std::string family, const char* step, std::function<Platform::Task<>()> start) {
    try {
        co_await start();
    } catch (const std::exception& e) {
        Platform::Log::Warning(family + ": the " + step + " failed and is skipped: " + e.what());
    }
}

}  // namespace MyProject::AnswerFeedback
