#pragma once
#include <map>
#include <string>
#include "Platform/Core/Event.h"

namespace Platform::Cloud {

// Push messaging: the device's registration token and the messages the server sends, each heard
// through its event.
class IPushMessaging {
public:
    virtual ~IPushMessaging() = default;

    Event<const std::string&> tokenReceived;
    Event<const std::map<std::string, std::string>&> messageReceived;
};

// This platform has no push server: the events are there to subscribe to, and nothing raises them.
class LocalPushMessaging final : public IPushMessaging {};

}  // namespace Platform::Cloud
