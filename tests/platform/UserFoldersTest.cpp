// Where screenshots go: the pictures folder that the XDG user directories name.
#include "platform/UserFolders.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace {

// The value counts only when it is quoted and either absolute or starting with $HOME; any other
// line in the table, like a missing file, falls back to Pictures under HOME. The variables come
// through a function, so the test leaves the environment of the process alone.
TEST(UserFolders, ThePicturesFolderIsTheOneTheUserDirectoriesName) {
    testing_support::TempDir config;
    struct Case {
        const char* dirsLine;  // nullptr: no user-dirs.dirs
        std::optional<std::filesystem::path> expected;
    };
    const Case cases[] = {
        {nullptr, std::filesystem::path("/home/taro/Pictures")},
        {R"(XDG_PICTURES_DIR="$HOME/画像")", std::filesystem::path("/home/taro/画像")},
        {R"(XDG_PICTURES_DIR="/data/pictures")", std::filesystem::path("/data/pictures")},
        {R"(XDG_PICTURES_DIR=$HOME/unquoted)", std::filesystem::path("/home/taro/Pictures")},
        {R"(XDG_PICTURES_DIR="relative/path")", std::filesystem::path("/home/taro/Pictures")},
        {R"(XDG_DESKTOP_DIR="$HOME/Desktop")", std::filesystem::path("/home/taro/Pictures")},
    };
    for (const Case& c : cases) {
        // The file of the row before must go, or a row without a dirsLine would read it. Removing
        // a file that is not there is no error.
        std::filesystem::remove(config.path() / "user-dirs.dirs");
        if (c.dirsLine != nullptr) std::ofstream(config.path() / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n" << c.dirsLine << "\n";
        const std::map<std::string, std::string> env = {{"HOME", "/home/taro"}, {"XDG_CONFIG_HOME", config.path().string()}};
        const auto found = eng::picturesDirectory([&](const char* name) -> std::optional<std::string> {
            auto it = env.find(name);
            return it != env.end() ? std::optional<std::string>(it->second) : std::nullopt;
        });
        EXPECT_EQ(found, c.expected) << (c.dirsLine != nullptr ? c.dirsLine : "no file");
    }
    // With neither HOME nor XDG_CONFIG_HOME there is nothing to build even the fallback from, so
    // the answer is empty.
    EXPECT_EQ(eng::picturesDirectory([](const char*) { return std::optional<std::string>(); }), std::nullopt) << "no home";
}

} // namespace
