/*
 * Builds dotted type names by shrinking each `::` in place; searching on from `scope + 1` resumes
 * just past the new dot.
 */
#include "services/utilities/Singleton.h"

#include "engine/base/TypeName.h"

namespace SingletonSupport {

std::string DottedTypeName(const std::type_info& type) {
    std::string name = QualifiedTypeName(type);
    for (size_t scope = name.find("::"); scope != std::string::npos; scope = name.find("::", scope + 1)) {
        name.replace(scope, 2, ".");
    }
    return name;
}

}  // namespace SingletonSupport
