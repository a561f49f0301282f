/*
 * Fetches experiment parameters from the A/B host and stores them as "DEBUG_" settings, which the
 * typed getters read back. TryFetch goes ahead on a beta server, while Fetch itself asks just for
 * a configured host. The routine posts the request, parses the answer, flattens it into one map
 * and writes the known names. Each of these stages can end the fetch with its own log line, and
 * nothing is stored until all of them have passed. The getters work without any fetch and then
 * give the caller's default.
 */
#include "game/platform/DebugTessik.h"

#include <nlohmann/json.hpp>

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/java/JavaBridge.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Digest.h"
#include "game/framework/StaticRoutine.h"
#include "game/net/DravoUtils.h"
#include "game/net/ServerUtils.h"
#include "game/platform/ABHelper.h"
#include "game/platform/ABWrapper.h"
#include "game/platform/AndroidClassUtils.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

const std::string kPrefix = "DEBUG_";

// A text-to-text map of the answer; a value that is an object or a list fails it.
std::optional<std::vector<std::pair<std::string, std::string>>> TextMap(const Json& node) {
    std::vector<std::pair<std::string, std::string>> out;
    // A null node counts as an empty map, which lets the caller pass a null for an absent field.
    if (node.is_null()) return out;
    if (!node.is_object()) return std::nullopt;
    for (auto it = node.begin(); it != node.end(); ++it) {
        const Json& v = it.value();
        // Each scalar becomes text: true gives "True", 1.5 gives "1.5" and null gives an empty
        // text. The boolean spelling matches the default text that GetParamBoolValue builds.
        if (v.is_string())
            out.emplace_back(it.key(), v.get<std::string>());
        else if (v.is_boolean())
            out.emplace_back(it.key(), v.get<bool>() ? "True" : "False");
        else if (v.is_number())
            out.emplace_back(it.key(), v.dump());
        else if (v.is_null())
            out.emplace_back(it.key(), "");
        else
            return std::nullopt;
    }
    return out;
}

std::string Text(const Json& node, const char* key) {
    auto it = node.find(key);
    // A missing field and one of another type both read as empty text, so neither makes the whole
    // answer fail.
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool IsKnownParameter(const std::string& name) {
    for (const auto& known : ABHelper::ParameterNames()) {
        if (known == name) return true;
    }
    return false;
}

}  // namespace

DebugTessik::FetchQueryConfig::FetchQueryConfig(std::string app, std::string token, std::string devid,
                                                std::string app_version)
    : app(std::move(app)),
      devid(std::move(devid)),
      _token(std::move(token)),
      app_version(std::move(app_version)),
      pid(engine::Config::GetString("abtest.pid")) {}

std::string DebugTessik::BridgeHelper::getIdentifier() {
    engine::java::Class utils = AndroidClassUtils::GetClass("com.Varnel.business.utils.Utils");
    // A missing class is raised as an exception, so the caller can't mistake it for an empty
    // identifier.
    if (!utils)
        throw engine::java::Exception::ClassNotFound("com.Varnel.business.utils.Utils", "getIdentifier");
    return utils.CallStatic<std::string>("getIdentifier", AndroidClassUtils::GetVelmorActivity());
}

std::optional<std::map<std::string, std::string>> DebugTessik::ExpConfig::ToDic() const {
    std::map<std::string, std::string> dic;
    auto add = [&dic](const std::pair<std::string, std::string>& entry) {
        // emplace leaves an existing key alone and reports false, which makes the whole conversion
        // fail. A name given by two experiments, or by an experiment and the defaults, is refused
        // even when both values are equal, so no source silently wins.
        return dic.emplace(entry.first, entry.second).second;
    };
    for (const auto& exp : exps) {
        for (const auto& entry : exp.config_params) {
            if (!add(entry)) return std::nullopt;
        }
    }
    for (const auto& entry : default_params) {
        if (!add(entry)) return std::nullopt;
    }
    return dic;
}

DebugTessik& DebugTessik::GetInstance() {
    static DebugTessik _instance;
    return _instance;
}

std::string DebugTessik::RELEASE_TOKEN() {
    return engine::Config::GetString("abtest.releaseToken");
}

bool DebugTessik::Enable() {
    // The first answer is kept for the life of the object, so a later change of server is not
    // noticed here.
    if (!_enable) {
        bool beta = DravoUtils::IsTestServer();
        if (!beta) {
            auto baseHost = DravoUtils::HostOf(ServerUtils::GetUrlWithSuffix(""));
            auto betaHost = DravoUtils::HostOf(engine::Config::GetString("server.beta"));
            // The second way to count as beta is that the base address in use has the same host as
            // the configured beta server. Both hosts must be found: two failed lookups do not
            // count as a match.
            beta = baseHost && betaHost && *baseHost == *betaHost;
        }
        _enable = beta;
    }
    return *_enable;
}

void DebugTessik::TryFetch() {
    if (Enable()) Fetch();
}

void DebugTessik::Fetch() {
    if (engine::Config::GetString("abtest.host").empty()) {
        engine::Log::Info("DebugTessik.Fetch skipped: no A/B host configured");
        return;
    }
    StaticRoutine::StartRoutine(TessikFetch());
}

std::string DebugTessik::GetParamStringValue(const std::string& paramName, const std::string& defaultValue) {
    return engine::Settings::GetString(kPrefix + paramName, defaultValue);
}

int DebugTessik::GetParamIntValue(const std::string& paramName, int defaultValue) {
    // The default travels as text through the same parser as a stored value: with a default of 3
    // and no stored override, the parser gets "3". It is also handed over as a number for the
    // parser's own use.
    return ABWrapper::ParseIntValue(paramName, GetParamStringValue(paramName, std::to_string(defaultValue)),
                                    defaultValue);
}

bool DebugTessik::GetParamBoolValue(const std::string& paramName, bool defaultValue) {
    return ABWrapper::ParseBoolValue(
        paramName, GetParamStringValue(paramName, defaultValue ? "True" : "False"), defaultValue);
}

std::string DebugTessik::GetMd5Identifier(const std::string& identifier) {
    return engine::Digest::Md5Hex(identifier);
}

std::string DebugTessik::PrefetchUrl() {
    std::string host = engine::Config::GetString("abtest.host");
    // A host without a scheme gets https, and one that names its scheme keeps it. Trailing slashes
    // are then dropped so that the path below does not start with a double slash.
    if (host.find("://") == std::string::npos) host = "https://" + host;
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + "/exp/v1/prefetch";
}

// Two kinds of failure stay apart. An answer of the wrong shape gives nullopt, while a valid
// object with a missing or null "result" gives a response without a result, which the caller logs
// differently. One malformed experiment rejects the whole answer.
std::optional<DebugTessik::FetchResp> DebugTessik::ParseFetchResp(const std::string& text) {
    Json doc = Json::parse(text, nullptr, false);
    // With exceptions switched off, broken JSON comes back as a discarded value and has to be
    // tested for.
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    FetchResp resp;
    auto result = doc.find("result");
    if (result == doc.end() || result->is_null()) return resp;
    if (!result->is_object()) return std::nullopt;
    ExpConfig config;
    if (auto exps = result->find("exps"); exps != result->end() && !exps->is_null()) {
        if (!exps->is_array()) return std::nullopt;
        for (const Json& e : *exps) {
            if (!e.is_object()) return std::nullopt;
            Exp exp{Text(e, "status"),   Text(e, "name"),      Text(e, "exp_name"),
                    Text(e, "exp_type"), Text(e, "diversion"), {}};
            auto params = TextMap(e.contains("config_params") ? e["config_params"] : Json());
            if (!params) return std::nullopt;
            exp.config_params = std::move(*params);
            config.exps.push_back(std::move(exp));
        }
    }
    auto defaults = TextMap(result->contains("default_params") ? (*result)["default_params"] : Json());
    if (!defaults) return std::nullopt;
    config.default_params = std::move(*defaults);
    // This flag is optional: when it is missing or not a boolean, the field keeps its default and
    // parsing goes on.
    if (auto w = result->find("is_whitelist_user"); w != result->end() && w->is_boolean()) {
        config.is_whitelist_user = w->get<bool>();
    }
    resp.result = std::move(config);
    return resp;
}

engine::Routine DebugTessik::TessikFetch() {
    auto request = engine::WebRequest::Post(PrefetchUrl(), std::string("{}"));
    request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
    request->SetRequestHeader("Token", RELEASE_TOKEN());
    co_await request->Send();
    if (request->Result() != engine::WebRequestResult::Success) {
        engine::Log::Error("DebugTessik.Fetch.error, request error");
        co_return;
    }
    // The reference points into the request, which the routine keeps alive until its last use in
    // the final log line.
    const std::string& text = request->Text();
    if (text.empty()) {
        engine::Log::Error("DebugTessik.Fetch.error, response error");
        co_return;
    }
    auto resp = ParseFetchResp(text);
    if (!resp) {
        engine::Log::Error("DebugTessik.Fetch.error, response is not a prefetch answer");
        co_return;
    }
    if (!resp->result) {
        engine::Log::Error("DebugTessik.Fetch.error, response.data.result error");
        co_return;
    }
    // The map is complete before the first write, so an answer with a repeated parameter changes
    // no setting. Known parameters that the answer leaves out keep whatever was stored before.
    auto dic = resp->result->ToDic();
    if (!dic) {
        engine::Log::Error("DebugTessik.Fetch.error, a parameter is given twice");
        co_return;
    }
    // Only the switches' own parameters become stored overrides: the answer never chooses other keys.
    for (const auto& [name, value] : *dic) {
        // An unknown name is skipped with a warning, and the remaining parameters are still
        // stored.
        if (IsKnownParameter(name)) {
            engine::Settings::SetString(kPrefix + name, value);
        } else {
            engine::Log::Warning("DebugTessik.Fetch, unknown parameter skipped: " + name);
        }
    }
    engine::Log::Info("DebugTessik.Fetch.success, " + text);
}

}  // namespace game
