#pragma once
// The "Screen options" group of the main window "TForm1" as its logic sees
// it: "Stay on top" (`CheckBox4`), "Full menu"/"Speedbar" (`RadioButton1`,
// `RadioButton2`), the layout list `ComboBox3` and "Text"/"Icons"
// (`RadioButton3`, `RadioButton4`). The window builds the controls; this
// view finds them by name and forwards the user's choices.
#include <QObject>

#include <functional>

#include "shell/screen_options.h"

class QAbstractButton;
class QComboBox;
class QWidget;

namespace orvo {

class ScreenOptionsGroup : public QObject, public ScreenOptionsView {
    Q_OBJECT
public:
    explicit ScreenOptionsGroup(QWidget* mainWindow);

    std::function<void(bool)> onSpeedbarTicked;
    std::function<void(int)> onLayoutChosen;

    ScreenChoice screenChoice() const override;
    void showScreenChoice(const ScreenChoice& choice, const std::vector<std::string>& layouts) override;
    std::uint64_t mainWindowHandle() const override;

private:
    QWidget* window_;
    QAbstractButton* stayOnTop_;
    QAbstractButton* fullMenu_;
    QAbstractButton* speedbar_;
    QComboBox* layouts_;
    QAbstractButton* text_;
    QAbstractButton* icons_;
};

}  // namespace orvo
