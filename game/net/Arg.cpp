/*
 * Turns a packed argument into either plain text or a JSON value. Both conversions switch on the
 * kind, which is the index of the variant's active member, so the order of Kind and of the
 * variant's types must stay the same. Text() can answer "none", whereas ToObject() has a value for
 * each kind.
 */
#include "game/net/Arg.h"

#include "engine/text/Format.h"

namespace game::Restwire {

std::optional<std::string> Arg::Text() const {
    switch (GetKind()) {
        case Kind::Null:
            return std::nullopt;
        case Kind::Bool:
            return std::string(std::get<bool>(v_) ? "True" : "False");
        case Kind::Integer:
            return std::to_string(std::get<int64_t>(v_));
        case Kind::Real:
            return engine::Format::General(std::get<double>(v_));
        case Kind::Text:
            return std::get<std::string>(v_);
        case Kind::Record: {
            const auto& o = std::get<Object>(v_);
            if (o.is_null()) return std::nullopt;
            // A JSON string is returned without quotes: the record "a b" gives a b, while dump()
            // would add the quote marks.
            if (o.is_string()) return o.get<std::string>();
            return o.dump();
        }
        case Kind::Map: {
            Object o = Object::object();
            for (const auto& [k, v] : std::get<StringMap>(v_)) o[k] = v;
            return o.dump();
        }
        case Kind::File:
            return std::get<game::Restwire::FileInfo>(v_).FullName().string();
        case Kind::Part:
            return std::string("MultipartBody");
        case Kind::Other:
            // The type name comes from the C++ implementation, so its spelling differs between
            // compilers.
            return std::string(std::get<std::any>(v_).type().name());
    }
    return std::nullopt;
}

// Keeps JSON types where Text() flattens them: true stays a JSON boolean here but is "True" there,
// and 5 stays a number.
Object Arg::ToObject() const {
    switch (GetKind()) {
        case Kind::Null:
            return nullptr;
        case Kind::Bool:
            return std::get<bool>(v_);
        case Kind::Integer:
            return std::get<int64_t>(v_);
        case Kind::Real:
            return std::get<double>(v_);
        case Kind::Text:
            return std::get<std::string>(v_);
        case Kind::Record:
            return std::get<Object>(v_);
        case Kind::Map: {
            Object o = Object::object();
            for (const auto& [k, v] : std::get<StringMap>(v_)) o[k] = v;
            return o;
        }
        default:
            // Files, parts and other values have no JSON form of their own, so their text stands
            // in as a JSON string.
            return Text().value_or("");
    }
}

}  // namespace game::Restwire
