#pragma once
#include <memory>
#include <string>
#include "Packages/Sorvel.Library/Runtime/DebugLogger/IDebugLogger.h"

namespace Sorvel {

// Brackets a long operation: made at its start, ended with the elapsed real time.
class StartEndLogger final {
public:
    StartEndLogger(std::shared_ptr<IDebugLogger> logger, std::string message);

    // Null unless this is a logging build.
    static std::shared_ptr<StartEndLogger> Start(std::shared_ptr<IDebugLogger> logger);
    static std::shared_ptr<StartEndLogger> Start(std::shared_ptr<IDebugLogger> logger, std::string message);

    // Seconds of real time since construction; a logging build prints them.
    double EndImpl();
    double EndImpl(const std::string& message);

private:
    std::shared_ptr<IDebugLogger> m_logger;
    std::string m_message;
    double m_startTime = 0;
};

}  // namespace Sorvel
