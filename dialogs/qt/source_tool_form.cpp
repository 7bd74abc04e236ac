/*
 * Builds a dialog around a read-only source field with a chooser, an options field with a manual
 * button, and a grid of action buttons, and forwards user actions to a SourceToolDialog. build
 * must be called once after construction: it stores the logic, creates every widget, connects the
 * signals and applies the texts. applyTexts does nothing before build and takes its captions from
 * consecutive text lines starting at sourceLabelLine, with fallbacks. Extra buttons come from
 * SourceToolButton specs, whose captions, hints and actions are attached by index.
 */
#include "dialogs/qt/source_tool_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "actions/qt/action_control_filter.h"

namespace orvo {
SourceToolForm::SourceToolForm(DialogContext& context, DialogDesign design, SourceToolFormTexts texts,
                               QWidget* parent)
    : UtilityDialogForm(context, design, false, parent), texts_(texts) {}

SourceToolTexts SourceToolForm::messageTexts() {
    // Message entry n reads line messageLine + n without its mnemonic and falls back to an empty
    // string. The returned function captures this, so it must not outlive the form.
    return [this](int entry) { return withoutMnemonic(uiText(texts_.messageLine + entry, "")).toStdString(); };
}

void SourceToolForm::build(SourceToolDialog& logic, std::function<void()> run, std::vector<SourceToolButton> buttons) {
    logic_ = &logic;
    buttonSpecs_ = std::move(buttons);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    sourceLabel_ = new QLabel(this);
    sourceLabel_->setObjectName("Label1");
    optionsLabel_ = new QLabel(this);
    optionsLabel_->setObjectName("Label2");
    source_ = new QLineEdit(this);
    source_->setObjectName("edit1");
    source_->setReadOnly(true);
    options_ = new QLineEdit(this);
    options_->setObjectName("Edit2");
    choose_ = dialogButton(this, "BitBtn1");
    choose_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    manual_ = dialogButton(this, "BitBtn2");
    manual_->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    sourceLabel_->setBuddy(source_);
    optionsLabel_->setBuddy(options_);
    grid->addWidget(sourceLabel_, 0, 0);
    grid->addWidget(source_, 0, 1);
    grid->addWidget(choose_, 0, 2);
    grid->addWidget(optionsLabel_, 1, 0);
    grid->addWidget(options_, 1, 1);
    grid->addWidget(manual_, 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    actions_ = new QGroupBox(this);
    actions_->setObjectName("GroupBox1");
    auto* actionGrid = new QGridLayout(actions_);
    run_ = dialogButton(actions_, "Button1");
    log_ = dialogButton(actions_, "Button3");
    // all holds run and log first, then the extra buttons, then OK; this order drives both the
    // grid and the tab order.
    std::vector<QPushButton*> all {run_, log_};
    for (const SourceToolButton& spec : buttonSpecs_) {
        buttons_.push_back(dialogButton(actions_, spec.name));
        all.push_back(buttons_.back());
    }
    ok_ = dialogButton(actions_, "Button2");
    ok_->setDefault(true);
    all.push_back(ok_);
    // Three buttons per row: with two extra buttons, row 0 holds run, log and the first extra, and
    // row 1 holds the second extra and OK.
    for (std::size_t i = 0; i < all.size(); ++i) actionGrid->addWidget(all[i], int(i / 3), int(i % 3));
    layout->addWidget(actions_);

    // The source field opens its chooser on a click or a key; "Show log
    // file" tells its mouse buttons apart.
    auto* filter = new ActionControlFilter(this, [this](QWidget* control, ButtonRole role, MenuAnchor) {
        // Any role on the source field opens the chooser, while the log button passes its role on
        // so the logic can tell the mouse buttons apart.
        if (control == source_) logic_->chooseSource();
        else if (control == log_) logic_->showLog(role);
    });
    filter->addField(source_);
    filter->addButton(log_);
    connect(choose_, &QPushButton::clicked, this, [this] { logic_->chooseSource(); });
    connect(manual_, &QPushButton::clicked, this, [this] { logic_->showManualPage(); });
    // No guard here: text set on the options field from code also reaches setOptions.
    connect(options_, &QLineEdit::textChanged, this, [this](const QString& text) {
        logic_->setOptions(text.toStdString());
    });
    connect(run_, &QPushButton::clicked, this, std::move(run));
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        connect(buttons_[i], &QPushButton::clicked, this, buttonSpecs_[i].act);
    connect(ok_, &QPushButton::clicked, this, &SourceToolForm::accept);

    // The tab order runs source, chooser, options, manual, then the action buttons in grid order.
    QWidget* previous = source_;
    for (QWidget* next : {static_cast<QWidget*>(choose_), static_cast<QWidget*>(options_),
                          static_cast<QWidget*>(manual_)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QPushButton* next : all) {
        setTabOrder(previous, next);
        previous = next;
    }
    applyTexts();
}

void SourceToolForm::applyTexts() {
    // build calls applyTexts once the widgets exist; before that logic_ is null and the widget
    // pointers are unset, so the call returns.
    if (!logic_) return;
    setWindowTitle(uiText(texts_.captionLine, texts_.caption));
    setAccessibleName(windowTitle());
    sourceLabel_->setText(uiText(texts_.sourceLabelLine, texts_.sourceLabel));
    // Lines after sourceLabelLine: +1 is the options label, +2 the run caption and +3 the log
    // caption, each with its fallback.
    optionsLabel_->setText(uiText(texts_.sourceLabelLine + 1, "O&ptions"));
    run_->setText(uiText(texts_.sourceLabelLine + 2, texts_.runCaption));
    log_->setText(uiText(texts_.sourceLabelLine + 3, "Show &log file"));
    ok_->setText("OK");
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const SourceToolButton& spec = buttonSpecs_[i];
        // A negative captionLine means the caption is fixed and is not looked up.
        buttons_[i]->setText(spec.captionLine < 0 ? QString::fromUtf8(spec.caption)
                                                  : uiText(spec.captionLine, spec.caption));
        buttons_[i]->setToolTip(QString::fromUtf8(spec.hint));
    }
    const std::pair<QWidget*, const char*> hints[] = {{choose_, texts_.chooseHint}, {manual_, texts_.manualHint},
                                                      {run_, texts_.runHint},       {log_, texts_.logHint},
                                                      {ok_, texts_.okHint}};
    for (const auto& [control, hint] : hints) control->setToolTip(QString::fromUtf8(hint));
    // Buttons are named for screen readers by their hints, the fields by
    // their labels.
    for (QPushButton* each : {choose_, manual_}) each->setAccessibleName(each->toolTip());
    source_->setAccessibleName(withoutMnemonic(sourceLabel_->text()));
    options_->setAccessibleName(withoutMnemonic(optionsLabel_->text()));
}

// Only this call fills the source field, since the field is read-only to the user.
void SourceToolForm::showSource(const std::string& path) { source_->setText(QString::fromStdString(path)); }

}  // namespace orvo
