/*
 * Turns an operation of the API interface and a list of arguments into a request URL plus per-call
 * data. GenMethodCache parses the interface's operations into methodInfoCache, GetRestMethodInfo
 * hands out a copy of a route, and ParseRestParameters fills that copy, so one call's arguments
 * don't reach the cached route or another call. Calls that come before the cache is complete parse
 * their route on the spot.
 */
#include "game/net/AdapterBase.h"

#include "engine/core/Log.h"
#include "engine/net/Url.h"

namespace game::Restwire {

namespace {

// "　": the ideographic space U+3000 of the query log lines.
constexpr const char* kWideSpace = "\xE3\x80\x80";

}  // namespace

engine::Routine AdapterBase::GenMethodCache() {
    if (iRestInterface) {
        for (const auto& operation : iRestInterface->operations) {
            std::string key = operation.Signature();
            // A signature that is already stored keeps its first route.
            if (methodInfoCache.count(key)) continue;
            methodInfoCache.emplace(key, ParseRequestInfoByAttribute(operation));
        }
    }
    // Set before the wait, and also when there is no interface, in which case the cache is
    // complete but empty.
    genMethodInfoComplete = true;
    co_await engine::NextFrame();
}

RestMethodInfo AdapterBase::GetRestMethodInfo(const OperationDecl& caller) {
    std::string key = caller.Signature();
    if (auto it = methodInfoCache.find(key); it != methodInfoCache.end()) return it->second;
    // While the cache is still being filled a miss is normal, so the parsed route is returned
    // without an error line and without being stored.
    if (!genMethodInfoComplete) return ParseRequestInfoByAttribute(caller);
    if (DebugOn()) engine::Log::Error("RestAdapter Gen Cache Process Error!!!!");
    RestMethodInfo info = ParseRequestInfoByAttribute(caller);
    methodInfoCache.emplace(key, info);
    return info;
}

RestMethodInfo AdapterBase::ParseRequestInfoByAttribute(const OperationDecl& caller) {
    RestMethodInfo info(caller);
    const OperationDecl* operation = iRestInterface ? iRestInterface->Find(caller.name) : nullptr;
    // Covers both a null interface and an unknown name; the dereference of iRestInterface below
    // relies on it.
    if (!operation) throw std::invalid_argument("The API interface has no operation named " + caller.name);
    info.Headers = RestMethodInfo::ParseHeaders(*iRestInterface, *operation);
    RestMethodInfo::ParseMethodAttributes(*operation, info);
    RestMethodInfo::ParseParameters(*operation, info, PartTypeIsArgumentError(),
                                    [this](const std::string& line) { Log(line); });
    return info;
}

std::string AdapterBase::ParseRestParameters(RestMethodInfo& info, const Args& args) {
    // The loop below indexes args by the route's parameter positions, so the counts must agree
    // before it starts.
    if (args.size() != info.ParameterUsage.size())
        throw std::invalid_argument("The route takes " + std::to_string(info.ParameterUsage.size()) +
                                    " arguments, the call passed " + std::to_string(args.size()));
    std::string url = baseUrl + info.Path.value_or("");
    std::vector<std::string> queryNames, pathNames, fieldNames, headerNames;
    std::vector<const Arg*> queryArgs, pathArgs;
    std::vector<Arg> fieldArgs;
    std::vector<std::optional<std::string>> headerValues;
    // If a route has several parameters of one of these three kinds, the last one wins.
    const Arg* body = nullptr;
    const StringMap* queryMap = nullptr;
    const Arg* part = nullptr;

    for (size_t i = 0; i < info.ParameterUsage.size(); ++i) {
        const Arg& arg = args[i];
        const std::string name = info.ParameterNames[i].value_or("");
        switch (info.ParameterUsage[i]) {
            case ParamUsage::Query:
                queryNames.push_back(name);
                queryArgs.push_back(&arg);
                break;
            case ParamUsage::Path:
                pathNames.push_back(name);
                pathArgs.push_back(&arg);
                break;
            case ParamUsage::Body:
                body = &arg;
                break;
            case ParamUsage::Field:
                fieldNames.push_back(name);
                fieldArgs.push_back(arg);
                break;
            case ParamUsage::QueryMap:
                queryMap = arg.AsStringMap();
                break;
            case ParamUsage::Header:
                headerNames.push_back(name);
                // An argument without a string stays in the list as nullopt, so that names and
                // values keep the same indexes.
                headerValues.push_back(arg.AsString() ? std::optional<std::string>(*arg.AsString())
                                                      : std::nullopt);
                break;
            case ParamUsage::Part:
                if (info.IsMultipart) part = &arg;
                break;
        }
    }

    if (!pathNames.empty()) {
        for (size_t k = 0; k < pathNames.size(); ++k) {
            std::string placeholder = "{" + pathNames[k] + "}";
            std::string value = engine::Url::Encode(pathArgs[k]->Text().value_or(""));
            // The search goes on behind the inserted value, so a value that contains the
            // placeholder can't make the loop run forever. "/a/{id}/b/{id}" with id 42 becomes
            // "/a/42/b/42".
            for (size_t at = url.find(placeholder); at != std::string::npos;
                 at = url.find(placeholder, at + value.size()))
                url.replace(at, placeholder.size(), value);
        }
        // Catches a placeholder that got no argument. The test comes before the query is added and
        // runs only for routes with path parameters.
        if (url.find_first_of("{}") != std::string::npos)
            throw std::invalid_argument("Input string was not in a correct format: " + url);
        Log("parse PATH url:" + url);
    }

    bool queryAppended = false;
    if (!queryNames.empty()) {
        url += "?";
        for (size_t k = 0; k < queryNames.size(); ++k) {
            if (k > 0) url += "&";
            url += engine::Url::Encode(queryNames[k]) + "=" +
                   engine::Url::Encode(queryArgs[k]->Text().value_or(""));
        }
        queryAppended = true;
        Log(std::string("parse QUERY") + kWideSpace + "url:" + url);
    }

    // Used by GET only. An empty map is passed over, as it would leave a bare separator. With
    // page=2 as a query argument and lang=en in the map the URL ends in "?page=2&lang=en"; without
    // the former, in "?lang=en".
    if (info.Method == Methods::Method::Get && queryMap && !queryMap->Empty()) {
        url += queryAppended ? "&" : "?";
        bool first = true;
        for (const auto& [k, v] : *queryMap) {
            if (!first) url += "&";
            first = false;
            url += engine::Url::Encode(k) + "=" + engine::Url::Encode(v);
        }
        Log(std::string("parse QUERY-MAP") + kWideSpace + "url:" + url);
    }

    info.FieldParameterMap = BuildFieldParameterMap(fieldNames, fieldArgs);
    // An absent or null body gives an empty string without calling the converter.
    info.bodyString = body && !body->IsNull() ? convert->ToBody(body->ToObject()) : std::string();
    info.Part = part ? MultipartBody::Convert(*part) : std::nullopt;
    info.HeaderParameterMap = BuildHeaderParameterMap(headerNames, headerValues);
    return url;
}

RestMethodInfo::HeaderMap AdapterBase::BuildHeaderParameterMap(
    const std::vector<std::string>& names, const std::vector<std::optional<std::string>>& values) {
    RestMethodInfo::HeaderMap map;
    for (size_t i = 0; i < names.size() && i < values.size(); ++i) map.Add(names[i], values[i]);
    return map;
}

RestMethodInfo::FieldMap AdapterBase::BuildFieldParameterMap(const std::vector<std::string>& names,
                                                             const std::vector<Arg>& values) {
    RestMethodInfo::FieldMap map;
    for (size_t i = 0; i < names.size() && i < values.size(); ++i) map.Add(names[i], values[i]);
    return map;
}

void AdapterBase::InterceptRequest(RequestObject& request) {
    // The request is passed by reference, and Request calls this between building and sending it,
    // so the interceptor can still change what goes out.
    if (interceptor) interceptor->Intercept(request);
}

void AdapterBase::Log(const std::string& text) {
    if (DebugOn()) engine::Log::Info(text);
}

}  // namespace game::Restwire
