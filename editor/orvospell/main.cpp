// orvospell: the spell-checker the workbench's Spell-check starts. See
// spell_command_line.h for its command line.
#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "editor/editor_exchanges.h"
#include "editor/orvospell/dictionary_names.h"
#include "editor/orvospell/hunspell_dictionary.h"
#include "editor/orvospell/qt/spell_window.h"
#include "editor/orvospell/spell_command_line.h"
#include "editor/orvospell/spell_notice_topic.h"
#include "editor/orvospell/spell_session.h"
#include "editor/orvospell/spell_settings.h"
#include "platform/dbus/dbus_dde.h"
#include "platform/linux/executable_path.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_piped_process.h"

namespace {

// What the start has to tell: about the command line and the language.
std::vector<std::string> startNotes(const orvo::SpellOptions& options, orvo::SpellLanguage language,
                                    const orvo::DictionaryChoice& dictionary) {
    using namespace orvo;
    std::vector<std::string> notes;
    for (const SpellArgumentProblem& problem : options.problems) {
        if (problem.kind == SpellArgumentProblem::Kind::NoFile) notes.push_back(spellText(language, SpellText::NoFile));
        else notes.push_back(spellText(language, SpellText::ExtraArgument, problem.argument));
    }
    if (!dictionary.known)
        notes.push_back(spellText(language, SpellText::UnknownLanguage, options.spellingLanguage));
    return notes;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace orvo;
    SpellOptions options = parseSpellArguments({argv + 1, argv + argc});
    if (options.help) {
        std::fputs(kSpellUsage, stdout);
        return 0;
    }
    // The command line is the spell-checker's own: Qt sees none of it. The
    // application's name is the window class the workbench looks for.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    QApplication::setApplicationName(kSpellCheckerClass);

    // A spell-checker already running was told of the file by the workbench
    // before this start; it is told again, and this one is not needed.
    DBusDdeServer server;
    std::unique_ptr<SpellWindow> window;
    SpellNoticeTopic topic([&window](const std::string& file) {
        if (window) window->switchTo(file);
    });
    if (!server.offer(kSpellCheckerService, kSpellCheckerTopic, topic)) {
        DBusDdeClient client;
        if (client.open(kSpellCheckerService, kSpellCheckerTopic) && client.executeAndWait(options.file)) return 0;
    }

    LinuxFileSystem files;
    std::string programFolder = executableFolder();
    SpellSettings settings = readSpellSettings(ConfigFile(files, options.configFile), programFolder);
    SpellLanguage language = spellLanguage(options.interfaceLanguage);
    DictionaryChoice dictionaryName = dictionaryFor(options.spellingLanguage);
    std::vector<std::string> notes = startNotes(options, language, dictionaryName);
    for (const std::string& note : notes) std::fprintf(stderr, "orvospell: %s\n", note.c_str());

    LinuxPipedProcessStarter starter;
    HunspellDictionary dictionary({"hunspell", dictionaryName.name, settings.userSpellDirectory}, starter, files);
    SpellSession session({files, dictionary}, settings.skipComments);
    if (!options.file.empty()) session.open(options.file);

    window = std::make_unique<SpellWindow>(SpellWindowSetup {session, files, language, options.configFile,
                                                             settings.left, settings.top, notes});
    window->place();
    window->show();
    int status = application.exec();
    window.reset();
    return status;
}
