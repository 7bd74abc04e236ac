// The TeX log reader on a 10 MB log made of the corpus logs one after the
// other. Prints the median speed of 9 readings.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "jobs/tex_log_reader.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Joins the doc.log of each corpus folder in one string, sorting the paths first so the joined log
// has the same order on every run, whatever order the directory listing gives.
std::string corpusLogs() {
    std::string logs;
    std::vector<fs::path> cases;
    for (const fs::directory_entry& entry : fs::directory_iterator(ORVO_LOG_CORPUS_DIR)) cases.push_back(entry.path());
    std::sort(cases.begin(), cases.end());
    for (const fs::path& folder : cases) {
        std::ifstream in(folder / "doc.log", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        logs += bytes.str();
    }
    return logs;
}

}  // namespace

int main() {
    // 10 << 20 is 10,485,760 bytes, the size the repeated log must reach.
    constexpr std::size_t kLogBytes = std::size_t(10) << 20;
    const std::string logs = corpusLogs();
    // With an empty corpus the repeat loop below would add nothing each time and never reach the
    // target size.
    if (logs.empty()) {
        std::fprintf(stderr, "log_parse_bench: no logs in %s\n", ORVO_LOG_CORPUS_DIR);
        return 1;
    }
    std::string log;
    // Whole copies are added until the size is reached, so the log can pass 10 MB by up to one
    // corpus length; the reservation covers that overshoot.
    log.reserve(kLogBytes + logs.size());
    while (log.size() < kLogBytes) log += logs;

    std::vector<double> speeds;
    std::size_t messages = 0;
    for (int i = 0; i < 9; ++i) {
        auto start = Clock::now();
        orvo::TexLogSummary summary = orvo::readTexLog(log);
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // Kept and dropped messages are counted together, so a reader that caps its list still
        // shows it found something; zero found exits with 1.
        messages = summary.messages.size() + summary.droppedMessages;
        // Speed in MB per second, bytes over 2^20 over seconds: a 10 MB log read in 0.05 s gives
        // 200.
        speeds.push_back(double(log.size()) / (1 << 20) / seconds);
    }
    if (messages == 0) return 1;
    std::sort(speeds.begin(), speeds.end());
    // The nine readings are sorted and the fifth, index 4, is the median.
    std::printf("log_parse_mb_per_s: %.0f MB/s\n", speeds[speeds.size() / 2]);
    return 0;
}
