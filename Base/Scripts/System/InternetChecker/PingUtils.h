#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include "Platform/Core/EngineLocal.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// One echo to one host, timed on the game clock.
class PingUtils final {
public:
    PingUtils() = delete;

    class Result final {
    public:
        Result() = default;
        Result(bool isSuccess, int32_t timeMilliseconds) : m_isSuccess(isSuccess), m_timeMilliseconds(timeMilliseconds) {}
        bool IsSuccess() const { return m_isSuccess; }
        // -1 when there was no answer.
        int32_t TimeMilliseconds() const { return m_timeMilliseconds; }
        // {"m_isSuccess":..,"m_timeMilliseconds":..}
        std::string ToString() const;

    private:
        bool m_isSuccess = false;
        int32_t m_timeMilliseconds = -1;
    };

    // An echo in flight, polled once per frame; dropping it stops the attempt.
    class IEcho {
    public:
        virtual ~IEcho() = default;
        virtual bool IsDone() const = 0;
        virtual int32_t TimeMilliseconds() const = 0;
    };

    // Without any reachability: failure at once, nothing sent. Otherwise success once the echo answers
    // (tested before the time-out, so an answer in the last frame counts), failure after timeoutSeconds.
    static Platform::Task<Result> SendAsync(std::string address, double timeoutSeconds);

    // The platform behind the probe; the engine layer's link state and echo unless replaced (tests).
    static Platform::EngineLocal<std::function<bool()>> OnIsReachable;
    static Platform::EngineLocal<std::function<std::unique_ptr<IEcho>(const std::string& address, int timeoutMilliseconds)>> OnStartEcho;
};

}  // namespace MyProject
