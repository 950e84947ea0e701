#pragma once
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace MyProject {

// Probes a fixed list of hosts one after another; the first to answer makes the device online.
class InternetCheckerInstance final {
public:
    explicit InternetCheckerInstance(std::vector<std::string> addresses) : m_addresses(std::move(addresses)) {}

    Platform::Task<bool> IsOnlineAsync(double timeoutSeconds) const;
    const std::vector<std::string>& Addresses() const { return m_addresses; }

private:
    const std::vector<std::string> m_addresses;
};

}  // namespace MyProject
