/*
 * Supplies the readable type names and the error reports that objects and handles use.
 */
#include "platform/scene/handle.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <cxxabi.h>

#include "platform/log.h"
#include "platform/text.h"

namespace quib {

std::string Object::Describe() const {
    // The object is polymorphic, so this names its most derived type.
    return TypeName(typeid(*this));
}

void ReportError(const Object* source, const std::exception& error) {
    Log::Failure("{}: {}", source ? source->Describe() : "A callback", error.what());
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free. It gives null on failure, and then the raw
    // name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // Turns quib::Handle<quib::Node> into Handle<Node>.
    return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "quib::", ""),
                      "(anonymous namespace)::", "");
}

void ThrowEmptyHandle(const std::type_info& handleType) {
    throw std::logic_error(fmt::format("used an empty {}", TypeName(handleType)));
}

}  // namespace quib
