/*
 * Files each drawn step under its path, matched by header id, since nested drawings can deliver
 * their steps in turns.
 */
#include "window/drawn_paths.h"

namespace tavrino::window {

void DrawnPaths::pathBegun(const drawing::PathHeader& header) {
    paths_.push_back({header, {}});
}

void DrawnPaths::stepDrawn(const drawing::PathHeader& header, const drawing::DrawnStep& step) {
    // The path being drawn is nearly always the last one.
    auto it = paths_.rbegin();
    while (it != paths_.rend() && it->header.id != header.id) {
        ++it;
    }
    if (it == paths_.rend()) {
        paths_.push_back({header, {}});
        // Goes through back(), because push_back may have moved the paths and left the iterator
        // invalid.
        paths_.back().steps.push_back(step);
    } else {
        it->steps.push_back(step);
    }
}

int DrawnPaths::stepCount() const {
    int count = 0;
    for (const drawing::DrawnPath& path : paths_) {
        count += static_cast<int>(path.steps.size());
    }
    return count;
}

}  // namespace tavrino::window
