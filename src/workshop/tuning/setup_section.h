/// Carries values between one section of a setup file and a vehicle's fields, in either direction,
/// so that a single list of entries serves loading and saving.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/maths.h"
#include "workshop/tuning/setup_text.h"

namespace quib {

/// One load or one save of a whole file.
struct SetupTransfer {
    SetupText& text;
    std::string filePath;
    bool isSaving = false;
    std::string message;  ///< Collects what went wrong.
};

class SetupSection {
public:
    SetupSection(SetupTransfer& transfer, std::string name)
        : transfer(transfer), name(std::move(name)) {}

    bool IsLoading() const { return !transfer.isSaving; }

    /// True when the field has been loaded. A missing value leaves it alone, and so does one that
    /// makes no sense, which is also reported.
    template <class T>
    bool operator()(std::string_view key, T& field) const {
        if (transfer.isSaving) {
            transfer.text.SaveValue(key, Write(field), name);
            return false;
        }
        const std::string value = Value(key);
        if (value.empty()) return false;
        if (Read(value, field)) return true;
        Refuse(key, value);
        return false;
    }
    /// The same for a number that the simulation divides by.
    bool Positive(std::string_view key, float& field) const;
    void Refuse(std::string_view key, std::string_view value) const;

    /// Numbers between commas, with or without round brackets; none if anything else is there.
    static std::vector<float> ReadNumbers(std::string_view text);

private:
    std::string Value(std::string_view key) const;

    static std::string Write(float value);
    static std::string Write(int value);
    static std::string Write(bool value);
    static std::string Write(Vector3 value);
    static std::string Write(const std::string& value) { return value; }
    static bool Read(std::string_view text, float& field);
    static bool Read(std::string_view text, int& field);
    static bool Read(std::string_view text, bool& field);
    static bool Read(std::string_view text, Vector3& field);
    static bool Read(std::string_view text, std::string& field);

    SetupTransfer& transfer;
    std::string name;
};

}  // namespace quib
