#pragma once

// Records as JSON. Each record type lists its fields once, in declaration order:
//
//     template <class V> void fields(V& v) { v("ID", ID); v("NAME", NAME); ... }
//
// The writer, the reader and the scenario runner's `set` all walk that one list. Files are one
// line, keys in declaration order, floats in their shortest round-trip form (52.3, never
// 52.29999923706055), enumerations as their numbers, pairs as arrays of two. Reading sets the
// fields whose keys are
// present; a value of the wrong JSON type, a slot array of the wrong length or text that is not
// a JSON object refuses the whole record and leaves it unchanged. A record that also has
//
//     std::optional<std::string> domainFault() const;
//
// is refused as well when it names a fault once read (a value outside the field's domain): the
// reader and the runner's `set` both ask it.

#include "platform/Text.h"

#include <array>
#include <charconv>
#include <concepts>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// A reference to a picture that only means something within the run that wrote it.
struct PictureRef {
    int instanceID = 0;
    friend bool operator==(const PictureRef&, const PictureRef&) = default;
};

// Parses JSON text with a nesting limit, so hostile files cannot exhaust the stack.
std::optional<Json> parseJson(std::string_view text, std::string& error);

namespace json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
concept HasFields = requires { T::kJsonRecord; };

template <class T>
concept HasDomain = requires(const T& record) {
    { record.domainFault() } -> std::same_as<std::optional<std::string>>;
};

template <class R>
std::optional<std::string> domainFaultOf(const R& record) {
    if constexpr (HasDomain<R>) {
        return record.domainFault();
    } else {
        return std::nullopt;
    }
}

inline OrderedJson floatToJson(float value) {
    if (!std::isfinite(value)) return OrderedJson(0);
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const double shortest = std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
    if (shortest == std::floor(shortest) && std::abs(shortest) < 9.0e15) {
        return OrderedJson(static_cast<std::int64_t>(shortest));
    }
    return OrderedJson(shortest);
}

template <class T>
OrderedJson toJson(const T& value);

struct Writer {
    OrderedJson out = OrderedJson::object();
    template <class T>
    void operator()(const char* key, const T& value) {
        out[key] = toJson(value);
    }
};

template <class T>
OrderedJson toJson(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return OrderedJson(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return floatToJson(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return std::isfinite(value) ? OrderedJson(value) : OrderedJson(0);
    } else if constexpr (std::is_enum_v<T>) {
        return OrderedJson(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return OrderedJson(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return OrderedJson(value);
    } else if constexpr (std::is_same_v<T, PictureRef>) {
        OrderedJson o = OrderedJson::object();
        o["instanceID"] = value.instanceID;
        return o;
    } else if constexpr (IsPair<T>::value) {
        return OrderedJson::array({toJson(value.first), toJson(value.second)});
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        OrderedJson a = OrderedJson::array();
        for (const auto& element : value) a.push_back(toJson(element));
        return a;
    } else {
        static_assert(HasFields<T>, "a record needs kJsonRecord and fields()");
        Writer w;
        const_cast<T&>(value).fields(w);
        return w.out;
    }
}

// Reads `source` into `target`; on failure returns false and names the key in `error`.
template <class T>
bool fromJson(const Json& source, T& target, const std::string& key, std::string& error);

template <class R>
struct Reader {
    const Json& source;
    std::string& error;
    bool ok = true;
    template <class T>
    void operator()(const char* key, T& value) {
        if (!ok) return;
        auto it = source.find(key);
        if (it == source.end()) return;
        ok = fromJson(*it, value, key, error);
    }
};

template <class T>
bool fromJson(const Json& source, T& target, const std::string& key, std::string& error) {
    auto wrong = [&](const char* expected) {
        error = "key \"" + key + "\": expected " + expected + ", found " + source.type_name();
        return false;
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (!source.is_boolean()) return wrong("a boolean");
        target = source.get<bool>();
    } else if constexpr (std::is_same_v<T, float>) {
        if (!source.is_number()) return wrong("a number");
        const double d = source.get<double>();
        if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) return wrong("a number within float range");
        target = static_cast<float>(d);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!source.is_number()) return wrong("a number");
        const double d = source.get<double>();
        if (!std::isfinite(d)) return wrong("a finite number");
        target = d;
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        if (!source.is_number_integer()) return wrong("an integer");
        using Base = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>;
        using I = typename Base::type;
        // Compared in the widest type of the value's own sign, so that 64-bit fields of either
        // sign keep their whole range.
        if (source.is_number_unsigned()) {
            const std::uint64_t u = source.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return wrong("an integer in range");
            target = static_cast<T>(u);
        } else {
            const std::int64_t i = source.get<std::int64_t>();
            const bool inRange = std::is_signed_v<I> ? i >= static_cast<std::int64_t>(std::numeric_limits<I>::min()) &&
                                                           i <= static_cast<std::int64_t>(std::numeric_limits<I>::max())
                                                     : i >= 0 && static_cast<std::uint64_t>(i) <=
                                                                     static_cast<std::uint64_t>(std::numeric_limits<I>::max());
            if (!inRange) return wrong("an integer in range");
            target = static_cast<T>(i);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!source.is_string()) return wrong("a string");
        target = source.get<std::string>();
    } else if constexpr (std::is_same_v<T, PictureRef>) {
        if (!source.is_object()) return wrong("an object {\"instanceID\": n}");
        auto it = source.find("instanceID");
        if (it == source.end()) return wrong("an object with \"instanceID\"");
        return fromJson(*it, target.instanceID, key + ".instanceID", error);
    } else if constexpr (IsPair<T>::value) {
        if (!source.is_array() || source.size() != 2) return wrong("an array of two");
        T value = target;
        if (!fromJson(source[0], value.first, key + "[0]", error) || !fromJson(source[1], value.second, key + "[1]", error)) {
            return false;
        }
        target = std::move(value);
    } else if constexpr (IsVector<T>::value) {
        if (!source.is_array()) return wrong("an array");
        T values;
        values.reserve(source.size());
        for (std::size_t i = 0; i < source.size(); ++i) {
            typename T::value_type element{};
            if (!fromJson(source[i], element, key + "[" + std::to_string(i) + "]", error)) return false;
            values.push_back(std::move(element));
        }
        target = std::move(values);
    } else if constexpr (IsArray<T>::value) {
        if (!source.is_array()) return wrong("an array");
        if (source.size() != target.size()) {
            error = "key \"" + key + "\": expected " + std::to_string(target.size()) + " entries, found " +
                    std::to_string(source.size());
            return false;
        }
        T values = target;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!fromJson(source[i], values[i], key + "[" + std::to_string(i) + "]", error)) return false;
        }
        target = std::move(values);
    } else {
        static_assert(HasFields<T>, "a record needs kJsonRecord and fields()");
        if (!source.is_object()) return wrong("an object");
        T value{};
        Reader<T> reader{source, error};
        value.fields(reader);
        if (!reader.ok) {
            error = key.empty() ? error : key + "." + error;
            return false;
        }
        target = std::move(value);
    }
    return true;
}

template <class T>
struct FieldSetter {
    std::string_view wanted;
    const std::optional<std::size_t> index;
    const Json& value;
    std::string& error;
    bool found = false;
    bool ok = false;
    template <class F>
    void operator()(const char* key, F& field) {
        if (found || wanted != key) return;
        found = true;
        if (!index) {
            ok = fromJson(value, field, key, error);
            return;
        }
        if constexpr (IsVector<F>::value || IsArray<F>::value) {
            if (*index >= field.size()) {
                error = std::string("key \"") + key + "\": index " + std::to_string(*index) + " is out of range";
                return;
            }
            auto element = field[*index];
            ok = fromJson(value, element, std::string(key) + "[" + std::to_string(*index) + "]", error);
            if (ok) field[*index] = std::move(element);
        } else {
            error = std::string("key \"") + key + "\" is not an array";
        }
    }
};

} // namespace json_detail

// One line of JSON, keys in declaration order.
template <class R>
[[nodiscard]] std::string writeRecord(const R& record) {
    return json_detail::toJson(record).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

// Reads the record from JSON text. On failure `record` is unchanged and the fault (naming the
// key) is returned.
template <class R>
[[nodiscard]] std::optional<std::string> readRecord(std::string_view text, R& record) {
    std::string error;
    auto parsed = parseJson(text, error);
    if (!parsed) return error;
    if (!parsed->is_object()) return std::string("expected a JSON object, found ") + parsed->type_name();
    R copy = record;
    json_detail::Reader<R> reader{*parsed, error};
    copy.fields(reader);
    if (!reader.ok) return error;
    if (auto fault = json_detail::domainFaultOf(copy)) return fault;
    record = std::move(copy);
    return std::nullopt;
}

// Sets one field (or one entry of an array field) from JSON text; returns the fault, if any, and
// then leaves the record unchanged.
template <class R>
[[nodiscard]] std::optional<std::string> setRecordField(R& record, std::string_view key, std::optional<std::size_t> index,
                                                        std::string_view jsonText) {
    std::string error;
    auto parsed = parseJson(jsonText, error);
    if (!parsed) return error;
    R copy = record;
    json_detail::FieldSetter<R> setter{key, index, *parsed, error};
    copy.fields(setter);
    if (!setter.found) return "no key \"" + text::clipped(key) + "\"";
    if (!setter.ok) return error;
    if (auto fault = json_detail::domainFaultOf(copy)) return fault;
    record = std::move(copy);
    return std::nullopt;
}

} // namespace eng
