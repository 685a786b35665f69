#include "engine/base/Faults.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

namespace Faults {
namespace {

// Plain statics, cleared when a run starts: faults of a run's last moments can still be read after it.
int count = 0;
std::string first;

}  // namespace

void Report(const std::exception& error, const std::type_info& where) {
    const std::string text = fmt::format("fault in {}: {}", QualifiedTypeName(where), error.what());
    if (count++ == 0) first = text;
    Log::Write(Log::Level::Error, text);
}

int Count() {
    return count;
}

const std::string& First() {
    return first;
}

void Clear() {
    count = 0;
    first.clear();
}

}  // namespace Faults
