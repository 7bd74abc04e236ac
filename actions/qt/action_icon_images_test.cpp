// Every action, speedbar button, chooser and utilities entry gets a picture
// that draws, with the desktop's icon theme and without one.
#include "actions/qt/action_icon_images.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPixmap>

#include "actions/qt/utility_icon_images.h"
#include "actions/qt/themed_icon.h"

namespace orvo {
namespace {

// The values the tests loop over. An ActionIcon value missing from this list goes untested.
constexpr ActionIcon kAllIcons[] = {
    ActionIcon::MainFile,   ActionIcon::Edit,        ActionIcon::Compile,          ActionIcon::Preview,
    ActionIcon::Print,      ActionIcon::LogFile,     ActionIcon::Utilities,        ActionIcon::SpellCheck,
    ActionIcon::Menu,       ActionIcon::Quit,        ActionIcon::Help,             ActionIcon::Format,
    ActionIcon::PrinterType, ActionIcon::PrintDestination, ActionIcon::Previewer, ActionIcon::BibTeXEditor,
    ActionIcon::SpellLanguage, ActionIcon::Editor,
};

// The same hand-kept list for UtilityIcon values.
constexpr UtilityIcon kAllUtilityIcons[] = {
    UtilityIcon::Bibliography, UtilityIcon::Index,  UtilityIcon::Font,     UtilityIcon::Drawing,
    UtilityIcon::Format,       UtilityIcon::Conversion, UtilityIcon::Cleanup, UtilityIcon::Outline,
    UtilityIcon::Run,          UtilityIcon::Documentation, UtilityIcon::Settings, UtilityIcon::Address,
    UtilityIcon::Folder,       UtilityIcon::Document,
};

// A picture that draws something: some pixel is not transparent.
bool draws(const QIcon& icon) {
    // The icon is drawn at 24 pixels. A null image counts as drawing nothing.
    QImage image = icon.pixmap(24).toImage();
    if (image.isNull()) return false;
    // The scan stops at the first pixel with any alpha, so only a fully transparent picture scans
    // to the end and fails.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) return true;
    return false;
}

// The desktop without an icon theme: no theme, no fallback theme, no paths.
class WithoutIconTheme {
public:
    // Saves the three global theme settings before clearing them, so the destructor can put them
    // back for later tests.
    WithoutIconTheme()
        : theme_(QIcon::themeName()), fallback_(QIcon::fallbackThemeName()), paths_(QIcon::themeSearchPaths()) {
        // With no search paths, neither name can resolve to a theme folder.
        QIcon::setThemeSearchPaths({});
        QIcon::setThemeName("orvo-no-theme");
        QIcon::setFallbackThemeName("orvo-no-theme");
    }
    // The restore also runs when an ASSERT leaves the test body early, because the guard is a
    // local object.
    ~WithoutIconTheme() {
        QIcon::setThemeSearchPaths(paths_);
        QIcon::setThemeName(theme_);
        QIcon::setFallbackThemeName(fallback_);
    }

private:
    QString theme_;
    QString fallback_;
    QStringList paths_;
};

// Uses whatever theme the desktop has, so this test alone cannot tell theme pictures from shipped
// ones.
TEST(ActionIconImages, EveryActionHasAPictureFromTheThemeOrTheShippedOne) {
    for (ActionIcon icon : kAllIcons) EXPECT_TRUE(draws(actionIconImage(icon))) << int(icon);
    for (UtilityIcon icon : kAllUtilityIcons) EXPECT_TRUE(draws(utilityIconImage(icon))) << int(icon);
}

TEST(ActionIconImages, WithoutAThemeTheShippedPicturesDraw) {
    WithoutIconTheme bare;
    for (ActionIcon icon : kAllIcons) {
        const char* shipped = iconNamesOf(icon).shipped;
        ASSERT_NE(shipped, nullptr) << int(icon);
        // Every shipped name must exist as a file at shippedIconPath before its picture is
        // compared.
        EXPECT_TRUE(QFile::exists(shippedIconPath(shipped))) << shipped;
        QIcon picture = actionIconImage(icon);
        EXPECT_TRUE(draws(picture)) << shipped;
        // The shipped picture, not Qt's stand-in.
        EXPECT_EQ(picture.pixmap(24).toImage(), QIcon(shippedIconPath(shipped)).pixmap(24).toImage()) << shipped;
    }
    // Utility pictures are only required to draw here; they are not compared with a shipped file.
    for (UtilityIcon icon : kAllUtilityIcons) EXPECT_TRUE(draws(utilityIconImage(icon))) << int(icon);
}

}  // namespace
}  // namespace orvo
