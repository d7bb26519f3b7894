#pragma once
// The pages of a paged tutorial: a table of the widgets each page shows, and
// the index of the page showing. Turning to a page hides the widgets of the
// other pages and shows its own; a widget on several pages is listed on each.

#include <QWidget>

#include <algorithm>
#include <vector>

namespace tarnix {

class PageTable {
public:
    using Widgets = std::vector<QWidget*>;

    // Adds the next page (numbered from 1) with the widgets it shows.
    void add(Widgets widgets) { pages_.push_back(std::move(widgets)); }

    int count() const { return static_cast<int>(pages_.size()); }
    int current() const { return current_; } // 0 until a page is shown

    // Shows page `page` (1 … count()); any other number changes nothing.
    void show(int page) {
        if (page < 1 || page > count()) {
            return;
        }
        const Widgets& shown = pages_[static_cast<std::size_t>(page - 1)];
        for (const Widgets& other : pages_) {
            for (QWidget* w : other) {
                if (std::find(shown.begin(), shown.end(), w) == shown.end()) {
                    w->hide();
                }
            }
        }
        for (QWidget* w : shown) {
            w->show();
        }
        current_ = page;
    }

private:
    std::vector<Widgets> pages_;
    int current_ = 0;
};

} // namespace tarnix
