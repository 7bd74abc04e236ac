/*
 * Maps each action icon to the theme names to try and the shipped picture's base name, and maps a
 * chooser request's number to an action icon. Both are plain switches with no lookup of any file.
 * A value outside either switch gets the generic text document picture.
 */
#include "actions/action_icons.h"

namespace orvo {

IconNames iconNamesOf(ActionIcon icon) {
    switch (icon) {
        case ActionIcon::MainFile: return {{"document-open", nullptr}, "document-open"};
        case ActionIcon::Edit: return {{"document-edit", "accessories-text-editor"}, "document-edit"};
        case ActionIcon::Compile: return {{"system-run", nullptr}, "system-run"};
        case ActionIcon::Preview: return {{"document-print-preview", nullptr}, "document-print-preview"};
        case ActionIcon::Print: return {{"document-print", nullptr}, "document-print"};
        case ActionIcon::LogFile: return {{"text-x-generic", nullptr}, "text-x-generic"};
        case ActionIcon::Utilities: return {{"applications-utilities", "applications-system"}, "applications-utilities"};
        case ActionIcon::SpellCheck: return {{"tools-check-spelling", nullptr}, "tools-check-spelling"};
        case ActionIcon::Menu: return {{"view-restore", "window-restore"}, "view-restore"};
        case ActionIcon::Quit: return {{"application-exit", nullptr}, "application-exit"};
        case ActionIcon::Help: return {{"help-browser", "help-contents"}, "help-browser"};
        case ActionIcon::Format: return {{"text-x-script", nullptr}, "text-x-script"};
        // The printer type tries the theme's "printer" icon but ships the Print picture, so
        // without a theme it looks like the Print button.
        case ActionIcon::PrinterType: return {{"printer", nullptr}, "document-print"};
        case ActionIcon::PrintDestination: return {{"document-send", "printer-network"}, "document-send"};
        // Previewer repeats Preview's names, and SpellLanguage repeats SpellCheck's. Only the ten
        // speedbar pictures must differ from each other.
        case ActionIcon::Previewer: return {{"document-print-preview", nullptr}, "document-print-preview"};
        case ActionIcon::BibTeXEditor: return {{"x-office-address-book", nullptr}, "x-office-address-book"};
        case ActionIcon::SpellLanguage: return {{"tools-check-spelling", nullptr}, "tools-check-spelling"};
        // Editor tries the editor icon first and the edit icon second, the reverse of Edit's
        // order, yet ships the same picture as Edit.
        case ActionIcon::Editor: return {{"accessories-text-editor", "document-edit"}, "document-edit"};
    }
    // Reached only for a value outside the enumerators, such as an ActionIcon cast from an
    // out-of-range number.
    return {{"text-x-generic", nullptr}, "text-x-generic"};
}

// The numbers are those the choosers' requests carry, after the pictures of
// the main window's image list.
ActionIcon chooserIconOf(int chooserIcon) {
    // Any number not listed here, such as 0 to 2, 6, 7 or 12 to 15, falls to LogFile, the plain
    // document.
    switch (chooserIcon) {
        case 3: return ActionIcon::Utilities;
        case 4: return ActionIcon::SpellLanguage;
        case 5: return ActionIcon::BibTeXEditor;
        case 8: return ActionIcon::PrinterType;
        case 9: return ActionIcon::Format;
        case 10: return ActionIcon::Previewer;
        case 11: return ActionIcon::PrintDestination;
        case 16: return ActionIcon::Editor;
        default: return ActionIcon::LogFile;
    }
}

}  // namespace orvo
