/*
 * Makes type names readable with the C++ ABI's demangler, or keeps the raw name if that fails.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

std::string QualifiedTypeName(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = readable ? readable : type.name();
    std::free(readable);
    return name;
}

std::string TypeName(const std::type_info& type) {
    const std::string name = QualifiedTypeName(type);
    // Searching back from the first < skips template arguments: A::Box<B::C> gives Box<B::C>.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}
