#include "game/net/RouteDeclaration.h"

namespace game::Restwire {

std::string OperationDecl::Signature() const {
    std::string result;
    switch (resultKind) {
        case TypeKind::Observable:
            result = "IObservable`1[" + resultType + "]";
            break;
        case TypeKind::Void:
            result = "Void";
            break;
        default:
            result = resultType;
            break;
    }
    std::string out = result + " " + name + "(";
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) out += ", ";
        out += parameters[i].type;
    }
    return out + ")";
}

const OperationDecl* InterfaceDecl::Find(std::string_view operationName) const {
    for (const auto& op : operations)
        if (op.name == operationName) return &op;
    return nullptr;
}

OperationDecl Route(std::string name, std::string resultType, Methods::RestMethodAttribute method,
                    std::vector<ParameterDecl> parameters) {
    OperationDecl op;
    op.name = std::move(name);
    op.resultKind = TypeKind::Observable;
    op.resultType = std::move(resultType);
    op.methodMarkers.push_back(std::move(method));
    op.parameters = std::move(parameters);
    return op;
}

}  // namespace game::Restwire
