/*
 * Works out the folder anew on each call, so a later `UseFolder` changes only later answers.
 */
#include "platform/LocalFiles.h"

#include "engine/base/RunStatic.h"
#include "engine/storage/KeyValueStore.h"

namespace LocalFiles {
namespace {

RunStatic<std::optional<std::filesystem::path>> given;

}  // namespace

void UseFolder(const std::filesystem::path& folder) {
    *given = folder;
}

std::optional<std::filesystem::path> Folder() {
    if (given->has_value()) return *given;
    const std::filesystem::path store = KeyValueStore::Current().File();
    // The parent of an empty path is empty too, and files named under it would land in the working
    // directory.
    if (store.empty()) return std::nullopt;
    return store.parent_path();
}

std::optional<std::filesystem::path> File(std::string_view name) {
    const std::optional<std::filesystem::path> folder = Folder();
    if (!folder) return std::nullopt;
    return *folder / name;
}

}  // namespace LocalFiles
