// Assets by name, confined to their roots: names come partly from save files and templates.
#include "platform/AssetStore.h"
#include "platform/FileRead.h"
#include "platform/Log.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

using testing_support::TempDir;
namespace fs = std::filesystem;

// The parent folders come first because a file stream doesn't create them. Binary mode keeps each
// byte as given, which the PNG headers below need, and the temporary stream closes at the end of
// its statement, so the text is on disk when the function returns.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Two roots (mods first, then the game's own) and, beside them, a folder that must stay out of reach.
class AssetStoreTest : public testing::Test {
protected:
    // Studied.json exists in both roots with different text, so the text that is read tells which
    // root answered.
    AssetStoreTest() {
        log.setEcho(false);
        const fs::path game = dir.path() / "assets";
        const fs::path mods = dir.path() / "mods";
        const fs::path outside = dir.path() / "private";
        writeFile(game / "ALLConversation/General/Studied.json", "game");
        writeFile(game / "Config/settings.json", "settings");
        writeFile(mods / "ALLConversation/General/Studied.json", "mod");
        writeFile(outside / "secret.json", "secret");
        // Two dots within a name are not a parent element, so this file must stay readable.
        writeFile(game / "a..b.json", "dots inside a name");
        // The names "leak" and "door/secret" look harmless as text; only following the links shows
        // that they end outside both roots.
        fs::create_symlink(outside / "secret.json", game / "leak.json");
        fs::create_directory_symlink(outside, game / "door");
        // This link ends inside its root, so links as such are not refused.
        fs::create_symlink(game / "Config/settings.json", game / "alias.json");
        // The order of the roots is their precedence: mods is searched before the game's own
        // folder.
        store = std::make_unique<eng::AssetStore>(std::vector<fs::path>{mods, game}, log);
    }
    // Members are destroyed in reverse order, so the store goes first, before the log it was given
    // and the folder it reads.
    TempDir dir;
    eng::Log log;
    std::unique_ptr<eng::AssetStore> store;
};

// The name is a std::string and not a plain pointer so that a case can hold a NUL character in its
// middle.
struct NameCase {
    const char* label;
    std::string name;
    const char* text;    // nullptr: nothing is loaded
    const char* logged;  // nullptr: nothing is logged
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class Confinement : public AssetStoreTest, public testing::WithParamInterface<NameCase> {};

TEST_P(Confinement, LoadsOnlyNamesBelowARoot) {
    // The second time comes from what the first lookup kept, and must answer the same.
    for (std::size_t time = 1; time <= 2; ++time) {
        const auto text = store->readText(GetParam().name);
        if (GetParam().text == nullptr) {
            EXPECT_EQ(text, std::nullopt) << "time " << time;
        } else {
            EXPECT_EQ(text, GetParam().text) << "time " << time;
        }
        if (GetParam().logged == nullptr) {
            // The streamed text is evaluated only when the check fails, so front() is never called
            // on an empty log.
            EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        } else {
            // A refused name adds one line at each lookup: one after the first, two after the
            // second. An answer that was kept must still be logged.
            ASSERT_EQ(log.lines().size(), time);
            EXPECT_NE(log.lines().back().find(GetParam().logged), std::string::npos) << log.lines().back();
        }
    }
}

// A missing file is silent, while a refused name is logged. "Config/../Config/settings" would end
// at a real file and is refused all the same, since the ".." element is enough. The Nul case
// passes its length, 15 + 1 + 1 = 17, because the literal would otherwise end at the NUL and
// become a valid name. The labels become test names, so they must be unique and hold no blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Names, Confinement,
    testing::Values(NameCase{"ModsComeFirst", "ALLConversation/General/Studied", "mod", nullptr},
                    NameCase{"GameRoot", "Config/settings", "settings", nullptr},
                    NameCase{"LinkInsideTheRoot", "alias", "settings", nullptr},
                    NameCase{"DotsInsideAName", "a..b", "dots inside a name", nullptr},
                    NameCase{"Missing", "ALLConversation/General/Nothing", nullptr, nullptr},
                    NameCase{"ParentElement", "../private/secret", nullptr, "refused"},
                    NameCase{"ParentInTheMiddle", "Config/../Config/settings", nullptr, "refused"},
                    NameCase{"TrailingParent", "Config/..", nullptr, "refused"},
                    NameCase{"Absolute", "/etc/passwd", nullptr, "refused"},
                    NameCase{"Backslash", "Config\\settings", nullptr, "refused"},
                    NameCase{"Nul", std::string("Config/settings\0x", 17), nullptr, "refused"},
                    NameCase{"Empty", "", nullptr, "refused"},
                    NameCase{"FileLinkOutside", "leak", nullptr, "outside"},
                    NameCase{"FolderLinkOutside", "door/secret", nullptr, "outside"}),
    [](const auto& param) { return std::string(param.param.label); });

TEST_F(AssetStoreTest, ALinkTurnedOutwardsAfterTheFirstLookupStillLeadsInside) {
    // This first lookup is what makes the store keep where the alias leads; without it the changed
    // link would be judged afresh, like "late" below.
    ASSERT_EQ(store->readText("alias"), "settings");
    fs::remove(dir.path() / "assets/alias.json");
    fs::create_symlink(dir.path() / "private/secret.json", dir.path() / "assets/alias.json");
    EXPECT_EQ(store->readText("alias"), "settings");
    // A name first looked up now sees the link as it is.
    fs::create_symlink(dir.path() / "private/secret.json", dir.path() / "assets/late.json");
    EXPECT_EQ(store->readText("late"), std::nullopt);
}

TEST_F(AssetStoreTest, AFileThatArrivesLaterIsFoundOnceTheMissingAreForgotten) {
    // A PNG holds its width in bytes 16 to 19 and its height in bytes 20 to 23, highest byte
    // first: here 8 and 4.
    const unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                      0,    0,   0,   8,   0,    0,    0,    4};
    // These two lookups must come before the files are written, so that the store notes both names
    // as missing.
    ASSERT_EQ(store->readText("Music/title"), std::nullopt);
    ASSERT_FALSE(store->pictureExists("BackGround/Late"));
    writeFile(dir.path() / "assets/Music/title.json", "late");
    writeFile(dir.path() / "assets/BackGround/Late.png", std::string(reinterpret_cast<const char*>(header), sizeof header));
    // Each name is looked up once, until the missing ones are forgotten; what was found stays.
    EXPECT_EQ(store->readText("Music/title"), std::nullopt);
    store->forgetMissing();
    EXPECT_EQ(store->readText("Music/title"), "late");
    // Forgetting covers pictures as well as texts.
    EXPECT_EQ(store->pictureSize("BackGround/Late"), (eng::ScreenSize{8, 4}));
    EXPECT_EQ(store->readText("Config/settings"), "settings");
}

TEST_F(AssetStoreTest, ListsNamesUnderAFolderAcrossRoots) {
    // A name present in both roots is listed once, without its root and extension.
    EXPECT_EQ(store->list("ALLConversation", ".json"), (std::vector<std::string>{"ALLConversation/General/Studied"}));
    EXPECT_TRUE(store->list("NoSuchFolder", ".json").empty());
    writeFile(dir.path() / "mods/ALLConversation/Mod/Deep/Extra.json", "mod");
    writeFile(dir.path() / "assets/ALLConversation/General/Notes.txt", "not a template");
    // The new file shows up without forgetMissing(), so a listing doesn't rest on the earlier one.
    // The .txt file is left out by its extension, and the comparison fixes the order of the names
    // too.
    EXPECT_EQ(store->list("ALLConversation", ".json"),
              (std::vector<std::string>{"ALLConversation/General/Studied", "ALLConversation/Mod/Deep/Extra"}));
}

TEST_F(AssetStoreTest, ReadsAPicturesSizeFromItsHeader) {
    // The 24 bytes a PNG begins with: signature, IHDR length and type, width 64, height 32.
    const unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                      0,    0,   0,   64,  0,    0,    0,    32};
    writeFile(dir.path() / "assets/UI/Button.png", std::string(reinterpret_cast<const char*>(header), sizeof header));
    // The text is longer than the 24 bytes of a header, so it is turned down for its content and
    // not for its length.
    writeFile(dir.path() / "assets/UI/Fake.png", "not a picture at all, but long enough");
    EXPECT_EQ(store->pictureSize("UI/Button"), (eng::ScreenSize{64, 32}));
    EXPECT_FALSE(store->pictureExists("UI/Fake"));
    EXPECT_TRUE(log.contains("UI/Fake"));
    // The path would lead to the real button picture, but picture names follow the same rule as
    // text names.
    EXPECT_FALSE(store->pictureExists("../assets/UI/Button"));
}

TEST_F(AssetStoreTest, ATemplateThatIsNoFileOrTooLargeIsNotRead) {
    const fs::path folder = dir.path() / "assets/ALLConversation/General";
    // Opening a pipe for reading normally blocks until a writer comes, and none does here. The
    // store has to see that this is no regular file before it opens it, or the test would hang.
    ASSERT_EQ(::mkfifo((folder / "Pipe.json").c_str(), 0600), 0);
    EXPECT_EQ(store->readText("ALLConversation/General/Pipe"), std::nullopt);  // not a file: not there
    writeFile(folder / "Huge.json", "{}");
    // Stretching the file puts it one byte over the limit without writing all that data.
    fs::resize_file(folder / "Huge.json", eng::kMaxDataFileBytes + 1);
    EXPECT_EQ(store->readText("ALLConversation/General/Huge"), std::nullopt);
    EXPECT_TRUE(log.contains("larger than"));
}

} // namespace
