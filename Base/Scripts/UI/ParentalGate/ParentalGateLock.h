#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Text;
}

namespace MyProject::ParentalGateLock {

// What the gates of the running app remember between openings, on every screen: how long they stay
// shut after wrong answers, and what the last opening asked. The wait and the wrong answers in a row
// are kept in a file of their own in the data folder, so they hold over a new start of the app. A file
// that cannot be read (damaged, a number out of range) keeps the gates shut for the longest wait.
//
// A wrong answer shuts the gates for FIRST_WAIT_SECONDS; each further wrong answer in a row doubles
// the wait, up to LONGEST_WAIT_SECONDS. A pass ends the row; a cancel changes nothing. Counted from
// an opening with no wrong answer before it, openings can ask at 0, 30, 90, 210 and 450 s (the next
// at 930 s): at most five in ten minutes.
inline constexpr double FIRST_WAIT_SECONDS = 30.0;
inline constexpr double LONGEST_WAIT_SECONDS = 30.0 * 60.0;

// The gates' clock in seconds: the real time since start, unless replaced (tests move it).
std::function<double()>& Clock();

// Seconds until a gate asks again; 0 when it may ask now.
double RemainingSeconds();
// Wrong answers in a row since the last pass.
int WrongCount();
// A wrong answer: the gates shut for the next wait of the row.
void Fail();
// A passed gate: the row ends, the next wrong answer waits the first wait again.
void Pass();

// The answers the last opening asked; the next opening asks others.
const std::vector<int>& LastAnswers();
void SetLastAnswers(std::vector<int> answers);

// What the parent reads while the gates are shut: the wait left, in seconds under a minute and in whole
// minutes (rounded up) above.
std::string WaitMessage(double remainingSeconds);
// Shows the wait left on the text every frame until it is over or stop() says so.
Platform::Task<void> WaitAsync(Platform::Text* message, std::function<bool()> stop);

}  // namespace MyProject::ParentalGateLock
