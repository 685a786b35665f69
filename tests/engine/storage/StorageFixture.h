/*
 * Gives each test a folder of its own before its body runs and takes it away afterwards, with
 * helpers that read and write whole files as raw bytes.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/EngineTest.h"

/// A run with a fresh empty folder of its own, removed afterwards.
class StorageTest : public EngineTest {
protected:
    StorageTest() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::path(testing::TempDir()) /
                 fmt::format("storage-{}-{}-{}", test->test_suite_name(), test->name(), getpid());
        // Process ids come round again, so a killed run may have left a folder of the same name.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }

    ~StorageTest() override {
        std::error_code error;
        // A test may have taken away write permission, which would keep the contents from being
        // removed. The error code keeps the destructor from throwing.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(folder, error);
    }

    static std::string ReadBytes(const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    static void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
        // The stream ends with the statement, so the bytes are in the file before the next line
        // runs.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::filesystem::path folder;
};
