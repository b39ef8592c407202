#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace engine {

// Names of an enumeration's members, for event lines. Specialise with
// `static const char* Name(E value)`; enumerations without names are written as integers.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires(E e) {
    { EnumNames<E>::Name(e) } -> std::convertible_to<const char*>;
};

// How one event argument is written into an event line. The game specialises it for its own
// argument types (a piece is written as its cell index, for example); arguments without a way
// to be written are left out.
template <class T>
struct EventArg {
    static void Write(nlohmann::ordered_json& line, std::string_view key, const T& value) {
        if constexpr (std::is_enum_v<T>) {
            if constexpr (NamedEnum<T>)
                line[std::string(key)] = EnumNames<T>::Name(value);
            else
                line[std::string(key)] = static_cast<long long>(value);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_convertible_v<T, std::string>) {
            line[std::string(key)] = value;
        }
    }
};

}  // namespace engine
