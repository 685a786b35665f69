/*
 * Formats the progress fields as one line of text, with the boolean as True or False.
 */
#include "core/levels/DataLevel.h"

#include <fmt/core.h>

std::string DataLevel::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}", "level", level, "isKeyCollected",
                       isKeyCollected ? "True" : "False", "displayLevel", displayLevel);
}
