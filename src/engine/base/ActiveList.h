#pragma once

#include <algorithm>
#include <vector>

/// The things a subsystem steps, in the order they joined. They may join and leave while it is being walked.
template <class T>
class ActiveList {
public:
    void Add(T* item) { items_.push_back(item); }

    void Remove(T* item) {
        const auto found = std::find(items_.rbegin(), items_.rend(), item);
        if (found == items_.rend()) return;
        *found = nullptr;
        ++holes_;
        // A list that nobody walks must not grow for ever.
        if (holes_ > items_.size() / 2) CloseHoles();
    }

    /// Visits those that were in the list when the walk began and still are.
    template <class Visit>
    void ForEach(Visit&& visit) {
        CloseHoles();
        const Walk walk(walks_);
        for (size_t i = 0, count = items_.size(); i < count; ++i) {
            if (items_[i]) visit(*items_[i]);
        }
    }

    size_t Size() const { return items_.size() - holes_; }

private:
    struct Walk {
        explicit Walk(int& counter) : walks(++counter) {}
        ~Walk() { --walks; }
        int& walks;
    };

    void CloseHoles() {
        if (holes_ == 0 || walks_ > 0) return;
        std::erase(items_, nullptr);
        holes_ = 0;
    }

    std::vector<T*> items_;
    size_t holes_ = 0;
    int walks_ = 0;
};
