#include "platform/LinkOpener.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>

namespace {

using testing_support::TempDir;

// Puts a stand-in xdg-open first on PATH. Each run writes its argument count and arguments to
// a file of its own, "opened.<pid>", complete once it has that name.
class FakeOpener {
public:
    FakeOpener() {
        const auto script = dir_.path() / "xdg-open";
        const std::string base = (dir_.path() / "opened.").string();
        // The script prints the argument count and then each argument on a line of its own. It
        // writes to a .tmp file and renames it, so a file with the final name is never half
        // written; $$ is the shell's process id and keeps runs apart. The stream is a temporary
        // and closes the script at the end of this statement, before anything runs it.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << base << "$$.tmp\"\nmv \"" << base
                              << "$$.tmp\" \"" << base << "$$\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const char* old = std::getenv("PATH");
        // Copied before PATH is set, because the pointer from getenv may not outlast that change.
        oldPath_ = old != nullptr ? old : "";
        ::setenv("PATH", (dir_.path().string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeOpener() { ::setenv("PATH", oldPath_.c_str(), 1); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // What the runs so far were given, once `count` of them have finished (they run detached).
    [[nodiscard]] std::vector<std::string> waitForRuns(std::size_t count) const {
        std::vector<std::string> runs;
        // At most 500 rounds of 10 ms, about five seconds. After that it returns what there is, so
        // a run that never came fails the comparison instead of hanging the test.
        for (int i = 0; i < 500; ++i) {
            runs.clear();
            for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
                const std::string name = entry.path().filename().string();
                // Passes over the script itself and files that are still being written.
                if (!name.starts_with("opened.") || name.ends_with(".tmp")) continue;
                std::ifstream in(entry.path());
                std::stringstream text;
                text << in.rdbuf();
                runs.push_back(text.str());
            }
            if (runs.size() >= count) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return runs;
    }

private:
    TempDir dir_;
    std::string oldPath_;
};

TEST(LinkOpener, AcceptsOnlyPlainWebAddresses) {
    struct Row {
        const char* url;
        bool openable;
    };
    // What passes is a lower-case http or https scheme, a host that is not empty, and plain ASCII
    // without blanks, quotes or shell characters. This also turns away an ordinary query with "&";
    // text outside ASCII has to come percent-encoded, as in the third row.
    const Row rows[] = {
        {"https://example.com/", true},
        {"http://example.com/support?page=2#top", true},
        {"https://example.com/path/with-dash_and.dots~/%E9%9D%92", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"HTTPS://example.com/", false},
        {"ftp://example.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"data:text/html,hello", false},
        {"example.com", false},
        {"", false},
        {"https://example.com/$(reboot)", false},
        {"https://example.com/`id`", false},
        {"https://example.com/;rm -rf ~", false},
        {"https://example.com/a|b", false},
        {"https://example.com/?a=1&b=2", false},
        {"https://example.com/'quoted'", false},
        {"https://example.com/\"quoted\"", false},
        {"https://example.com/a\\b", false},
        {"https://example.com/<script>", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/青春", false},
    };
    for (const Row& row : rows) EXPECT_EQ(eng::LinkOpener::isOpenable(row.url), row.openable) << row.url;
}

TEST(DesktopLinkOpener, HandsTheLinkOverAsOneArgumentAndLeavesNoZombie) {
    FakeOpener fake;
    eng::DesktopLinkOpener opener;
    const std::string url = "https://example.com/support?page=2#top";
    ASSERT_TRUE(opener.open(url));
    // The leading 1 is the argument count: the link arrived whole, with its "?" and "#" neither
    // split nor expanded.
    EXPECT_EQ(fake.waitForRuns(1), std::vector<std::string>{"1\n" + url + "\n"});
    // The opener's parent was reaped and the opener itself belongs to init: nothing to wait for.
    errno = 0;
    // With WNOHANG the call gives 0 while a child still runs and a process id for one that has
    // ended unreaped; -1 with ECHILD means that this process has no children at all.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(DesktopLinkOpener, RefusedLinksStartNothing) {
    FakeOpener fake;
    eng::DesktopLinkOpener opener;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://example.com/$(touch pwned)",
                            "https://example.com/;id", "https://example.com/`id`"}) {
        EXPECT_FALSE(opener.open(url)) << url;
    }
    // Once an accepted link has been opened, it is the only run there was.
    ASSERT_TRUE(opener.open("https://example.com/"));
    // The whole list is compared, so a recorded run from any of the refused links would show up as
    // an extra entry.
    EXPECT_EQ(fake.waitForRuns(1), std::vector<std::string>{"1\nhttps://example.com/\n"});
}

} // namespace
