#pragma once

#include <exception>
#include <string>
#include <typeinfo>

/// A fault is an exception that escaped a callback. The player keeps playing; a test fails.
namespace Faults {

void Report(const std::exception& error, const std::type_info& where);

int Count();
/// The run's first fault, or empty.
const std::string& First();
/// Forgets the faults so far: for a test that provokes one.
void Clear();

/// Runs a callback and turns an exception into a fault. The type `where` names the culprit in the log.
template <class Function>
void Guard(const std::type_info& where, Function&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Report(error, where);
    }
}

}  // namespace Faults
