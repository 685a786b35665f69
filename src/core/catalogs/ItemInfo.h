#pragma once

#include <string>
#include <utility>

/// One line of a shop or backpack button: an icon, when shown, and a text.
struct ItemInfo {
    std::string icon;
    std::string info;
    bool isShowIcon = false;

    ItemInfo() = default;
    ItemInfo(std::string icon, std::string info, bool isShowIcon)
        : icon(std::move(icon)), info(std::move(info)), isShowIcon(isShowIcon) {}
};
