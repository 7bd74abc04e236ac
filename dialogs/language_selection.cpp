#include "dialogs/language_selection.h"

#include <algorithm>

namespace orvo {
namespace {

std::vector<std::string> namesOf(const std::vector<HyphenLanguage>& languages) {
    std::vector<std::string> names;
    for (const HyphenLanguage& language : languages) names.push_back(language.display);
    return names;
}

// Moves the item at each position of `marked` from `from` to the end of
// `to`, the last position first; positions that are not there are passed
// over, and each position moves once.
void moveMarked(std::vector<HyphenLanguage>& from, std::vector<HyphenLanguage>& to, std::vector<int> marked) {
    std::sort(marked.begin(), marked.end());
    marked.erase(std::unique(marked.begin(), marked.end()), marked.end());
    for (auto at = marked.rbegin(); at != marked.rend(); ++at) {
        if (*at < 0 || *at >= int(from.size())) continue;
        to.push_back(std::move(from[std::size_t(*at)]));
        from.erase(from.begin() + *at);
    }
}

}  // namespace

void LanguageSelection::add(HyphenLanguage language) {
    available_.push_back(std::move(language));
    show();
}

void LanguageSelection::attach(LanguageSelectionView* view) {
    view_ = view;
    show();
}

void LanguageSelection::selectCurrent(int current) {
    moveMarked(available_, selected_, {current});
    show();
}

void LanguageSelection::removeCurrent(int current) {
    moveMarked(selected_, available_, {current});
    show();
}

void LanguageSelection::selectMarked(const std::vector<int>& marked) {
    moveMarked(available_, selected_, marked);
    show();
}

void LanguageSelection::removeMarked(const std::vector<int>& marked) {
    moveMarked(selected_, available_, marked);
    show();
}

void LanguageSelection::show() {
    if (view_) view_->showLanguages(namesOf(available_), namesOf(selected_));
}

}  // namespace orvo
