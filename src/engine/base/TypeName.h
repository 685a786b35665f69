#pragma once

#include <string>
#include <typeinfo>

/// "Quenda::UI::UiLose"
std::string QualifiedTypeName(const std::type_info& type);

/// "UiLose"
std::string TypeName(const std::type_info& type);
