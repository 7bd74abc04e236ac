#pragma once
// "Select languages" (TForm14): the available and the selected languages
// side by side, "Select" and "Remove" between them, OK. Double clicks,
// Enter and drags move languages too. OK hides the window; the choice stays
// while format generation is open.
#include <memory>

#include "dialogs/language_selection.h"
#include "dialogs/qt/utility_dialog_form.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace orvo {

class LanguageSelectionForm : public UtilityDialogForm, public LanguageSelectionView {
    Q_OBJECT
public:
    LanguageSelectionForm(DialogContext& context, std::shared_ptr<LanguageSelection> selection, QWidget* parent);
    ~LanguageSelectionForm() override;

    void applyTexts() override;
    void showLanguages(const std::vector<std::string>& available, const std::vector<std::string>& selected) override;

    QListWidget* availableList() const { return available_; }
    QListWidget* selectedList() const { return selected_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::shared_ptr<LanguageSelection> selection_;
    QLabel* availableLabel_ = nullptr;
    QLabel* selectedLabel_ = nullptr;
    QListWidget* available_ = nullptr;
    QListWidget* selected_ = nullptr;
    QPushButton* select_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace orvo
