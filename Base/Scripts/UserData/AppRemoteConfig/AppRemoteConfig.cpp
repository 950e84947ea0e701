/*
 * Stores the remote minimum version and news item, and decides whether the news is shown now. The
 * fetch stores and signals the version before it decodes the news, so bad news JSON cannot hold
 * the version back. HasNews reads only what was stored and turns its day strings into local times
 * at each call.
 */
#include "Base/Scripts/UserData/AppRemoteConfig/AppRemoteConfig.h"

#include <cctype>
#include <ctime>
#include <stdexcept>

#include "Base/Scripts/UserData/AppRemoteConfig/GetMinimumAppVersionSignal.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Cloud/CloudError.h"
#include "Platform/Cloud/IRemoteConfig.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/CrashReporter.h"

namespace MyProject {

namespace {

// Local midnight at the start of an exact "yyyy.MM.dd" day.
std::chrono::system_clock::time_point ParseDay(const std::string& text) {
    // Reads count digits from a position; the length check below must run first, since text is
    // indexed without a bounds check.
    auto digits = [&](size_t from, size_t count) {
        int value = 0;
        for (size_t i = from; i < from + count; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) throw std::invalid_argument("");
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    try {
        if (text.size() != 10 || text[4] != '.' || text[7] != '.') throw std::invalid_argument("");
        std::tm tm{};
        tm.tm_year = digits(0, 4) - 1900;
        tm.tm_mon = digits(5, 2) - 1;
        tm.tm_mday = digits(8, 2);
        // Lets mktime find out whether daylight saving applies on that day.
        tm.tm_isdst = -1;
        // mktime rewrites tm in place, so the requested month and day are kept for the comparison.
        const int month = tm.tm_mon, day = tm.tm_mday;
        const std::time_t t = std::mktime(&tm);
        // mktime rolls 2024.02.30 over to March: that is not a date.
        if (t == static_cast<std::time_t>(-1) || tm.tm_mon != month || tm.tm_mday != day || month < 0) throw std::invalid_argument("");
        return std::chrono::system_clock::from_time_t(t);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("String '" + text + "' was not recognized as a valid date in the format yyyy.MM.dd.");
    }
}

}  // namespace

Platform::Task<void> AppRemoteConfig::FetchRemoteConfigAsync(Platform::Cloud::IRemoteConfig& config) {
    try {
        co_await config.FetchAndActivateAsync();
    } catch (const Platform::Cloud::CloudException&) {
        co_return;
    }
    using Platform::Cloud::ConfigSource;
    // A key whose source is Static leaves the stored value as it was and sends no signal.
    if (config.GetSource(MinimumAppVersionKey) != ConfigSource::Static) {
        MinimumAppVersion = config.GetString(MinimumAppVersionKey);
        Sorvel::MessageBroker::Send(GetMinimumAppVersionSignal{*MinimumAppVersion});
    }
    if (config.GetSource(AppNewsKey) != ConfigSource::Static) SetAppNews(config.GetString(AppNewsKey));
}

// The member AppNews hides the type of the same name in this class, hence the full qualification.
void AppRemoteConfig::SetAppNews(const std::string& json) { AppNews = ::MyProject::AppNews::FromJson(json); }

bool AppRemoteConfig::HasNews() { return HasNews(std::chrono::system_clock::now()); }

bool AppRemoteConfig::HasNews(std::chrono::system_clock::time_point now) {
    if (!AppNews) return false;
    try {
        // With Date 2024.05.01 and Until 2024.05.03 the item shows on 1 and 2 May, up to and
        // including midnight on the 3rd. An unreadable day hides it and is recorded.
        if (ParseDay(AppNews->Date) > now) return false;
        return ParseDay(AppNews->Until) >= now;
    } catch (const std::invalid_argument& e) {
        Platform::CrashReporter::Get().RecordException(e.what());
        Platform::Log::Warning(e.what());
        return false;
    }
}

}  // namespace MyProject
