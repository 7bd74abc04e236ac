#pragma once
// The chooser dialog "TForm2": the opener's caption as a prompt over a
// one-column list without header, each item with a small picture, and an
// OK/Cancel pair. It opens on the field's present choice; a click selects,
// typing jumps to an item, and a double click, Enter or OK chooses. It takes
// the size of its content. Created once and reused.
#include <QDialog>

#include "actions/chooser_view.h"

class QDialogButtonBox;
class QLabel;
class QListWidget;

namespace orvo {

// The rows the list shows before it scrolls, and the bounds of its width.
inline constexpr int kChooserMaxRows = 12;
inline constexpr int kChooserMinWidth = 300;
inline constexpr int kChooserMaxWidth = 640;

class ChooserForm : public QDialog, public ChooserView {
    Q_OBJECT
public:
    explicit ChooserForm(QWidget* parent = nullptr);

    ChooserResult choose(const ChooserRequest& request) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseItem(int row);
    void fitContent();

    QLabel* prompt_ = nullptr;
    QListWidget* list_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    int chosen_ = -1;
};

}  // namespace orvo
