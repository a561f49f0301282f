#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/net/Arg.h"
#include "game/net/MultipartBody.h"
#include "game/net/OrderedMap.h"
#include "game/net/RouteDeclaration.h"

namespace game::Restwire {

enum class ParamUsage : int32_t {
    Query = 0,
    Path = 1,
    Body = 2,
    Field = 3,
    QueryMap = 4,
    Header = 5,
    Part = 6
};

// One operation's parsed route. The route fields are filled once when the route is parsed; the per-call
// fields (Part, HeaderParameterMap, FieldParameterMap, bodyString) are filled on a copy made for each call,
// so calls whose requests are built later never share each other's data.
class RestMethodInfo {
public:
    using HeaderMap = Utils::OrderedMap<std::optional<std::string>>;
    using FieldMap = Utils::OrderedMap<Arg>;

    // Classifies the calling method: an observable operation, or a callback operation whose first
    // parameter is a Callback. Wrong shapes are argument errors.
    explicit RestMethodInfo(const OperationDecl& method);

    bool IsObservable = false;
    Methods::Method Method = Methods::Method::Get;
    std::optional<std::string> Path;
    bool IsMultipart = false;
    bool GotPart = false;
    bool HasBody = false;
    std::optional<MultipartBody> Part;
    std::vector<ParamUsage> ParameterUsage;
    std::vector<std::optional<std::string>> ParameterNames;
    HeaderMap Headers;
    HeaderMap HeaderParameterMap;
    FieldMap FieldParameterMap;
    std::string bodyString;

    // The fixed header lines of the interface, then of the operation; a later line replaces an earlier
    // one of the same name.
    static HeaderMap ParseHeaders(const InterfaceDecl& api, const OperationDecl& operation);
    static void ParseMethodAttributes(const OperationDecl& operation, RestMethodInfo& info);
    // Records each parameter's role and name and checks the multipart rules. `partTypeIsArgumentError`
    // picks the kind of the Part type error (std::invalid_argument, else std::runtime_error); `log`
    // receives the unannotated-parameter line.
    static void ParseParameters(const OperationDecl& operation, RestMethodInfo& info,
                                bool partTypeIsArgumentError,
                                const std::function<void(const std::string&)>& log);
};

}  // namespace game::Restwire
