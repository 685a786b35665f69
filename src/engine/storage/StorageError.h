#pragma once

#include <stdexcept>

/// The data folder or the store cannot be used at all. The text says what and where, for a person; the program
/// shows it and stops with a non-zero exit.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
