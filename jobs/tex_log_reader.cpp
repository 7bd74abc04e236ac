#include "jobs/tex_log_reader.h"

#include <algorithm>
#include <array>

#include "jobs/tex_file_stack.h"
#include "jobs/tex_log_lines.h"
#include "jobs/tex_log_patterns.h"

namespace orvo {
namespace {

constexpr std::array<std::string_view, kTexLogKindCount> kKindNames = {
    "error", "warning", "badbox", "reference", "rerun", "missing-file",
};

// A message's lines have no bound of their own in a damaged log: past this
// many the message ends and its state with it.
constexpr int kMaxMessageLines = 64;

void appendBounded(std::string& to, std::string_view text, std::string_view separator = {}) {
    if (to.size() >= kMaxTexLogText) return;
    if (!to.empty()) to.append(separator.substr(0, kMaxTexLogText - to.size()));
    to.append(text.substr(0, kMaxTexLogText - to.size()));
}

std::string_view trimmedRight(std::string_view text) {
    std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// "LaTeX Error: File `x.sty' not found." and plain TeX's "I can't find
// file `x'." name a file TeX could not read.
bool namesMissingFile(std::string_view errorText) {
    return (errorText.starts_with("LaTeX Error: File `") && errorText.find("' not found") != std::string_view::npos) ||
           errorText.starts_with("I can't find file `");
}

TexLogKind warningKind(std::string_view body) {
    const bool undefined = body.find(" undefined") != std::string_view::npos;
    if ((body.starts_with("Reference `") || body.starts_with("Citation `")) && undefined) {
        return TexLogKind::UndefinedReference;
    }
    if (body.starts_with("There were undefined ")) return TexLogKind::UndefinedReference;
    for (std::string_view rerun : {"Rerun", "rerun", "(re)run"}) {
        if (body.find(rerun) != std::string_view::npos) return TexLogKind::Rerun;
    }
    return TexLogKind::Warning;
}

// What follows the "!" of a line of an expl3 error framed line by line:
// an empty "!" line, a row of dots, the help pointers, "! (foo) more text".
std::string_view afterBang(std::string_view line) {
    std::size_t text = line.find_first_not_of(' ', 1);
    return text == std::string_view::npos ? std::string_view() : line.substr(text);
}

bool isErrorFrame(std::string_view line) {
    std::string_view rest = afterBang(line);
    return rest.empty() || rest.starts_with('.') || rest.starts_with('(') || rest.starts_with("See the ") ||
           rest.starts_with("For immediate help");
}

class TexLogReader {
public:
    TexLogReader(std::string_view log, const TexLogOptions& options) : lines_(log, options.maxPrintLine) {}

    TexLogSummary read() {
        std::string_view line;
        while (lines_.next(line)) take(line);
        endMessage();
        return std::move(summary_);
    }

private:
    enum class State { Text, ErrorHead, ErrorContext, ErrorHelp, Warning, Box, RunawayText };

    void take(std::string_view line) {
        ++stateLines_;
        switch (state_) {
            case State::Text: takeText(line); return;
            case State::ErrorHead: takeErrorHead(line); return;
            case State::ErrorContext: takeErrorContext(line); return;
            case State::ErrorHelp: takeErrorHelp(line); return;
            case State::Warning: takeWarning(line); return;
            case State::Box: takeBox(line); return;
            case State::RunawayText: state_ = State::Text; return;
        }
    }

    void enter(State state) {
        state_ = state;
        stateLines_ = 0;
    }

    // A message of kind `kind` starting at the current line, in the file on
    // top of the stack; null once the list is full.
    TexLogMessage* add(TexLogKind kind, std::string_view text) {
        if (summary_.messages.size() >= kMaxTexLogMessages) {
            ++summary_.droppedMessages;
            return nullptr;
        }
        TexLogMessage& message = summary_.messages.emplace_back();
        message.kind = kind;
        appendBounded(message.text, text);
        message.file = files_.current();
        message.logLine = lines_.firstLogLine();
        return &message;
    }

    // A message whose following lines go on being read.
    TexLogMessage* start(TexLogKind kind, std::string_view text) {
        TexLogMessage* message = add(kind, text);
        openIndex_ = message ? summary_.messages.size() - 1 : SIZE_MAX;
        return message;
    }

    TexLogMessage* open() {
        return openIndex_ < summary_.messages.size() ? &summary_.messages[openIndex_] : nullptr;
    }

    // Ends the message being read: a warning takes its kind and line from
    // its whole text, errors still waiting for their "l.N" stay without.
    void endMessage() {
        if (state_ == State::Warning) {
            if (TexLogMessage* message = open()) {
                message->kind = warningKind(texWarningBodyOf(message->text).value_or(""));
                message->line = message->lastLine = texInputLineOf(message->text);
            }
        }
        openIndex_ = SIZE_MAX;
        waitingErrors_ = summary_.messages.size();
        enter(State::Text);
    }

    void takeText(std::string_view line) {
        if (line.empty()) return;
        if (startsMessage(line)) return;
        if (line.starts_with("No file ")) {
            add(TexLogKind::MissingFile, line);
        } else if (std::optional<TexOutputWritten> output = texOutputWrittenOf(line)) {
            summary_.outputFile.assign(output->file.substr(0, kMaxTexFileName));
            summary_.pages = output->pages;
        } else if (line.starts_with("No pages of output.") || line.starts_with("!  ==> Fatal error occurred")) {
            summary_.pages = 0;
        } else if (line.starts_with("Runaway ")) {
            // The runaway text below it is the user's, parentheses and all.
            enter(State::RunawayText);
        } else if (line.starts_with("Missing character: ")) {
            // Names the character, which may be a parenthesis.
        } else {
            files_.scan(line);
        }
    }

    // Starts the message `line` begins; false when it begins none.
    bool startsMessage(std::string_view line) {
        if (line.starts_with("! ") && !line.starts_with("!  ==> ")) {
            startError(line.substr(2), std::nullopt);
        } else if (std::optional<std::string_view> body = texWarningBodyOf(line)) {
            startWarning(line);
        } else if (std::optional<TexLineRange> range = texBadBoxOf(line)) {
            startBox(line, *range);
        } else if (std::optional<TexFileLineError> error = texFileLineErrorOf(line)) {
            startError(error->text, error);
        } else {
            return false;
        }
        return true;
    }

    void startError(std::string_view text, const std::optional<TexFileLineError>& place) {
        // Errors before the next "l.N" share it: the block goes on.
        if (state_ != State::ErrorHead) endMessage();
        enter(State::ErrorHead);
        continuationLines_ = 0;
        TexLogMessage* message = start(namesMissingFile(text) ? TexLogKind::MissingFile : TexLogKind::Error, text);
        if (message && place) {
            message->file.assign(place->file.substr(0, kMaxTexFileName));
            message->line = message->lastLine = place->line;
        }
    }

    void takeErrorHead(std::string_view line) {
        if (std::optional<int> at = texErrorLineOf(line)) {
            placeWaitingErrors(*at, line);
            enter(State::ErrorContext);
        } else if (line.starts_with('!') && isErrorFrame(line)) {
            if (afterBang(line).starts_with('(')) appendContinuation(afterBang(line));
        } else if (!line.empty() && (line[0] == '(' || line[0] == ' ') && stateLines_ == 1 + continuationLines_) {
            appendContinuation(line);
        } else if (line.starts_with("? ") || line == "?" || line.starts_with("*** ") ||
                   stateLines_ > kMaxMessageLines) {
            // The user's answer at the prompt, or the end of the job.
            endMessage();
        } else {
            startsMessage(line);
        }
    }

    // "(foo)  more text" or blanks and text right below the header go on
    // with the text.
    void appendContinuation(std::string_view line) {
        ++continuationLines_;
        if (TexLogMessage* message = open()) appendBounded(message->text, texContinuationText(line), " ");
    }

    // The "l.N" line belongs to every error since the block began that has
    // no place yet (a missing file's error and the emergency stop it leads to).
    void placeWaitingErrors(int line, std::string_view context) {
        for (std::size_t i = waitingErrors_; i < summary_.messages.size(); ++i) {
            TexLogMessage& message = summary_.messages[i];
            if (message.line == 0) message.line = message.lastLine = line;
            appendBounded(message.context, trimmedRight(context));
        }
    }

    void takeErrorContext(std::string_view line) {
        std::string_view below = trimmedRight(line);
        for (std::size_t i = waitingErrors_; below.size() > 0 && i < summary_.messages.size(); ++i) {
            appendBounded(summary_.messages[i].context, below, "\n");
        }
        waitingErrors_ = summary_.messages.size();
        enter(State::ErrorHelp);
    }

    // The help TeX writes to the log only: lines up to an empty one. expl3
    // puts an empty line before its help.
    void takeErrorHelp(std::string_view line) {
        if (line.empty()) {
            if (stateLines_ == 1) return;
            endMessage();
            return;
        }
        if (line.starts_with('?') || stateLines_ > kMaxMessageLines) {
            endMessage();
        } else if (line.starts_with("! ") || texWarningBodyOf(line) || texBadBoxOf(line) || texFileLineErrorOf(line)) {
            // An error without help: the next message follows at once.
            endMessage();
            takeText(line);
        }
    }

    void startWarning(std::string_view line) {
        endMessage();
        start(TexLogKind::Warning, line);
        enter(State::Warning);
    }

    // Lines that go on with a warning start with "(foo)" or blanks; an
    // empty line ends it.
    void takeWarning(std::string_view line) {
        if (line.empty() || stateLines_ > kMaxMessageLines) {
            endMessage();
        } else if (line[0] == '(' || line[0] == ' ') {
            if (TexLogMessage* message = open()) appendBounded(message->text, texContinuationText(line), " ");
        } else {
            endMessage();
            takeText(line);
        }
    }

    void startBox(std::string_view line, TexLineRange range) {
        endMessage();
        if (TexLogMessage* message = start(TexLogKind::BadBox, line)) {
            message->line = range.first;
            message->lastLine = range.last;
        }
        enter(State::Box);
    }

    // The box's text lines up to an empty line are its own, "!" and "("
    // included.
    void takeBox(std::string_view line) {
        if (line.empty() || stateLines_ > kMaxMessageLines) {
            endMessage();
        } else if (TexLogMessage* message = open()) {
            appendBounded(message->context, trimmedRight(line), "\n");
        }
    }

    TexLogLines lines_;
    TexFileStack files_;
    TexLogSummary summary_;
    State state_ = State::Text;
    int stateLines_ = 0;
    // The message whose lines are being read, SIZE_MAX when none.
    std::size_t openIndex_ = SIZE_MAX;
    // The first error still waiting for its "l.N" line.
    std::size_t waitingErrors_ = 0;
    int continuationLines_ = 0;
};

}  // namespace

std::string_view texLogKindName(TexLogKind kind) { return kKindNames[std::size_t(kind)]; }

std::optional<TexLogKind> texLogKindNamed(std::string_view name) {
    auto found = std::find(kKindNames.begin(), kKindNames.end(), name);
    if (found == kKindNames.end()) return std::nullopt;
    return TexLogKind(found - kKindNames.begin());
}

TexLogSummary readTexLog(std::string_view log, const TexLogOptions& options) {
    return TexLogReader(log, options).read();
}

}  // namespace orvo
