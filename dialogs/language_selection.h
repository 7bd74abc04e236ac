#pragma once
// "Select languages" (TForm14): which hyphenation languages go into the
// format that format generation builds, and in which order. Two pairs of
// lists, available and selected, each a display name with its pattern file
// beside it; a move takes both out of one pair and appends them to the
// other. Nothing is kept: every opening of format generation starts with all
// languages available and none selected.
#include <string>
#include <vector>

#include "dialogs/format_work_files.h"

namespace orvo {

inline constexpr int kLanguageSelectionDialogNumber = 14;

// What the selection's logic shows; the Qt form implements it.
class LanguageSelectionView {
public:
    virtual ~LanguageSelectionView() = default;
    // Both lists anew, nothing marked and no current item.
    virtual void showLanguages(const std::vector<std::string>& available, const std::vector<std::string>& selected) = 0;
};

class LanguageSelection {
public:
    // The languages of the list folder, in file order.
    void add(HyphenLanguage language);
    void attach(LanguageSelectionView* view);

    // A double click in the available list: its item `current` goes to the
    // end of the selected list; nothing without a current item (-1).
    void selectCurrent(int current);
    // A double click in the selected list: back to the available list.
    void removeCurrent(int current);
    // "Select", or a drop on the selected list: the items marked in the
    // available list, taken from the last to the first.
    void selectMarked(const std::vector<int>& marked);
    // "Remove", or a drop on the available list: the marked selected items.
    void removeMarked(const std::vector<int>& marked);

    const std::vector<HyphenLanguage>& available() const { return available_; }
    // In format order: the first becomes language 0.
    const std::vector<HyphenLanguage>& selected() const { return selected_; }

private:
    void show();

    std::vector<HyphenLanguage> available_;
    std::vector<HyphenLanguage> selected_;
    LanguageSelectionView* view_ = nullptr;
};

}  // namespace orvo
