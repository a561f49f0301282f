#include "game/net/RestMethodInfo.h"

#include <stdexcept>

#include "game/net/StringUtils.h"

namespace game::Restwire {

RestMethodInfo::RestMethodInfo(const OperationDecl& method) {
    switch (method.resultKind) {
        case TypeKind::Observable:
            IsObservable = true;
            break;
        case TypeKind::Void:
            if (method.parameters.empty() || method.parameters.front().kind != TypeKind::Callback)
                throw std::invalid_argument("Sync Restwire first parameter type must be Callback<>!");
            break;
        default:
            throw std::invalid_argument("Restwire return type must be IObserable<>!");
    }
}

RestMethodInfo::HeaderMap RestMethodInfo::ParseHeaders(const InterfaceDecl& api,
                                                       const OperationDecl& operation) {
    HeaderMap headers;
    auto parse = [&headers](const std::vector<Methods::HeadersAttribute>& markers) {
        for (const auto& marker : markers) {
            for (const auto& line : marker.Headers) {
                if (Utils::StringUtils::IsNullOrWhiteSpace(line ? std::optional<std::string_view>(*line)
                                                                : std::nullopt))
                    continue;
                std::vector<std::optional<std::string>> pieces;
                size_t start = 0;
                while (true) {
                    size_t colon = line->find(':', start);
                    if (colon == std::string::npos) {
                        pieces.emplace_back(line->substr(start));
                        break;
                    }
                    pieces.emplace_back(line->substr(start, colon - start));
                    start = colon + 1;
                }
                std::string name = Utils::StringUtils::Trim(*pieces.front());
                std::optional<std::string> value;
                if (pieces.size() > 1) {
                    pieces.erase(pieces.begin());
                    value = Utils::StringUtils::Trim(Utils::StringUtils::Join(":", pieces));
                }
                headers.Set(std::move(name), std::move(value));
            }
        }
    };
    parse(api.headers);
    parse(operation.headers);
    return headers;
}

void RestMethodInfo::ParseMethodAttributes(const OperationDecl& operation, RestMethodInfo& info) {
    for (const auto& marker : operation.methodMarkers) {
        info.Method = marker.Method;
        info.Path = marker.Value;
    }
    info.IsMultipart = operation.multipart;
}

void RestMethodInfo::ParseParameters(const OperationDecl& operation, RestMethodInfo& info,
                                     bool partTypeIsArgumentError,
                                     const std::function<void(const std::string&)>& log) {
    using Parameters::Kind;
    int partCount = 0;
    for (const auto& param : operation.parameters) {
        for (const auto& marker : param.markers)
            if (marker.Kind == Kind::Part) ++partCount;
        if (param.markers.empty()) {
            if (param.kind != TypeKind::Callback && log)
                log("No annotation found on parameter " + param.name + " of " + operation.name);
            continue;
        }
        const auto& marker = param.markers.front();
        switch (marker.Kind) {
            case Kind::Path:
                info.ParameterUsage.push_back(ParamUsage::Path);
                info.ParameterNames.emplace_back(marker.Value);
                break;
            case Kind::Body:
                info.ParameterUsage.push_back(ParamUsage::Body);
                info.ParameterNames.emplace_back(std::nullopt);
                info.HasBody = true;
                break;
            case Kind::Query:
                info.ParameterUsage.push_back(ParamUsage::Query);
                info.ParameterNames.emplace_back(marker.Value);
                break;
            case Kind::QueryMap:
                info.ParameterUsage.push_back(ParamUsage::QueryMap);
                info.ParameterNames.emplace_back(std::nullopt);
                break;
            case Kind::Field:
                info.ParameterUsage.push_back(ParamUsage::Field);
                info.ParameterNames.emplace_back(marker.Value);
                break;
            case Kind::Header:
                info.ParameterUsage.push_back(ParamUsage::Header);
                info.ParameterNames.emplace_back(marker.Value);
                break;
            case Kind::Part:
                if (!info.IsMultipart)
                    throw std::invalid_argument(
                        "[Part] parameters can only be used with multipart encoding.");
                if (param.kind != TypeKind::FileInfo && param.kind != TypeKind::MultipartBody) {
                    const char* message =
                        "[Part] parameter type can only be FileInfo or string or MultipartBody.";
                    if (partTypeIsArgumentError) throw std::invalid_argument(message);
                    throw std::runtime_error(message);
                }
                info.ParameterUsage.push_back(ParamUsage::Part);
                info.ParameterNames.emplace_back(std::nullopt);
                break;
            case Kind::OtherValue:
                break;
        }
    }
    if (!info.IsMultipart) return;
    if (partCount > 1)
        throw std::invalid_argument("Multipart requests can only contain One Part parameter at most");
    if (partCount == 0) throw std::invalid_argument("Multipart must contain Part parameter");
    if (info.HasBody) throw std::invalid_argument("Multipart requests may not contain a Body parameter");
    info.GotPart = true;
}

}  // namespace game::Restwire
