/// The binary encoding of everything that passes through the relay.
///
/// Numbers and enumerations are little-endian in their own size. A text, list or map is a 16-bit
/// count followed by its elements. A record is its `Fields()` in order.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace quib {

static_assert(std::endian::native == std::endian::little);

using Bytes = std::vector<uint8_t>;

/// Thrown for bytes that are not what they should be.
struct MalformedBytes : std::runtime_error {
    MalformedBytes() : std::runtime_error("a malformed message") {}
};

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

class ByteWriter {
public:
    Bytes bytes;

    template <class T>
    void Write(const T& value) {
        if constexpr (Scalar<T>) {
            const auto* first = reinterpret_cast<const uint8_t*>(&value);
            bytes.insert(bytes.end(), first, first + sizeof value);
        } else if constexpr (std::ranges::range<T>) {
            Write(static_cast<uint16_t>(std::ranges::size(value)));
            for (const auto& element : value) Write(element);
        } else if constexpr (requires { std::tuple_size<T>::value; }) {
            std::apply([&](const auto&... parts) { (Write(parts), ...); }, value);
        } else if constexpr (!std::is_empty_v<T>) {
            Write(const_cast<T&>(value).Fields());
        }
    }
};

/// Never reads past the end, and lets no float through that is not finite.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : rest(bytes) {}

    bool IsAtEnd() const { return rest.empty(); }

    template <class T>
    T Read() {
        T value{};
        ReadInto(value);
        return value;
    }

private:
    void ReadInto(bool& value) { value = Read<uint8_t>() != 0; }

    template <class Key, class Value>
    void ReadInto(std::map<Key, Value>& map) {
        for (auto& entry : Read<std::vector<std::pair<Key, Value>>>()) map.insert(std::move(entry));
    }

    template <class T>
    void ReadInto(T& value) {
        if constexpr (Scalar<T>) {
            if (rest.size() < sizeof value) throw MalformedBytes();
            std::memcpy(&value, rest.data(), sizeof value);
            rest = rest.subspan(sizeof value);
            if constexpr (std::is_floating_point_v<T>) {
                if (!std::isfinite(value)) throw MalformedBytes();
            }
        } else if constexpr (std::ranges::range<T>) {
            for (int count = Read<uint16_t>(); count > 0; --count) {
                value.push_back(Read<typename T::value_type>());
            }
        } else if constexpr (requires { std::tuple_size<T>::value; }) {
            std::apply([&](auto&... parts) { (ReadInto(parts), ...); }, value);
        } else if constexpr (!std::is_empty_v<T>) {
            auto fields = value.Fields();
            ReadInto(fields);
        }
    }

    std::span<const uint8_t> rest;
};

}  // namespace quib
