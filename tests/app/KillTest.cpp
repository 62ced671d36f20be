// The program killed at random moments while it saves over and over (every change of a new
// student's name saves the records and the student): every file it leaves reads back whole, as
// the old record or the new one, and the next start removes the temporary files of the killed
// run. SEISHUN_KILL_ROUNDS sets how many kills (a longer run: SEISHUN_KILL_ROUNDS=300).
#include "app/ProgramRun.h"
#include "platform/JsonRecord.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"
#include "state/InitialStatus.h"
#include "state/MostBiggestData.h"
#include "state/Mystatus.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr int kNames = 3000;
constexpr const char* kNamePrefix = "名前";

int rounds() {
    const char* wanted = std::getenv("SEISHUN_KILL_ROUNDS");
    const int n = wanted != nullptr ? std::atoi(wanted) : 0;
    return n > 0 ? n : 24;
}

// A new student is begun and then renamed thousands of times; each change is an automatic save.
std::string renamingScript() {
    std::string script = "frames 1\nscene LoadScene\nframes 1\nclick Beginning\nclick Byes\ntap\ntap\n";
    for (int i = 0; i < kNames; ++i) script += "input NameInput " + std::string(kNamePrefix) + std::to_string(i) + "\n";
    return script;
}

// The student of a save, with the name taken out: every save of the loop holds the same record
// but for the name, and the names are those the script types.
std::optional<std::string> withoutTheName(const std::string& text, std::string& name) {
    seishun::Mystatus student;
    if (auto fault = eng::readRecord(text, student)) return std::nullopt;
    name = student.NAME;
    student.NAME.clear();
    return eng::writeRecord(student);
}

bool isTypedName(const std::string& name) {
    if (name.rfind(kNamePrefix, 0) != 0) return false;
    const std::string number = name.substr(std::string(kNamePrefix).size());
    return !number.empty() && number.find_first_not_of("0123456789") == std::string::npos && std::stoi(number) < kNames;
}

std::vector<std::string> temporaryFiles(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".tmp") != std::string::npos) found.push_back(entry.path().filename().string());
    }
    return found;
}

TEST(Kill, AtAnyMomentOfASaveLeavesWholeFilesAndNoTemporaryFileSurvivesTheNextStart) {
    testing_support::TempDir scratch;
    const fs::path folder = scratch.path() / "data";
    fs::create_directories(folder);
    const fs::path script = scratch.path() / "renaming.txt";
    app_tests::writeFile(script, renamingScript());
    const fs::path quitting = scratch.path() / "quit.txt";
    app_tests::writeFile(quitting, "quit\n");

    // The records as the first launch writes them and as every save of the loop leaves them.
    const std::string freshRecords = eng::writeRecord(seishun::MostBiggestData());
    seishun::MostBiggestData saved;
    saved.SaveOrNot = true;
    saved.CorrectSaveFlag = seishun::SaveFlag::PassiveSave;
    const std::string savedRecords = eng::writeRecord(saved);
    std::optional<std::string> student;  // the first whole save seen, without its name

    std::mt19937 chance(16);
    std::uniform_int_distribution<int> moment(20, 400);  // milliseconds after the start
    int killedWithTemporaries = 0;
    for (int round = 0; round < rounds(); ++round) {
        app_tests::Process game(app_tests::runArguments(folder, script), scratch.path());
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(chance)));
        game.kill();
        (void)game.wait();

        if (!temporaryFiles(folder).empty()) ++killedWithTemporaries;
        for (const std::string_view file : {seishun::kRecordsFile, seishun::kPristineRecordsFile}) {
            const fs::path path = folder / file.substr(1);
            if (!fs::exists(path)) continue;
            const std::string text = app_tests::readFile(path);
            EXPECT_TRUE(text == freshRecords || text == savedRecords) << "round " << round << ": " << file << " holds " << text;
        }
        if (fs::exists(folder / "Initial.json")) {
            EXPECT_EQ(app_tests::readFile(folder / "Initial.json"), eng::writeRecord(seishun::InitialStatus())) << "round " << round;
        }
        if (fs::exists(folder / "lagoon.json")) {
            std::string name;
            const auto rest = withoutTheName(app_tests::readFile(folder / "lagoon.json"), name);
            ASSERT_TRUE(rest.has_value()) << "round " << round << ": the save does not read back";
            EXPECT_TRUE(isTypedName(name) || name.empty()) << "round " << round << ": " << name;
            if (!student) student = rest;
            EXPECT_EQ(*rest, *student) << "round " << round << ": a save that is neither the old nor the new record";
        }

        const auto next = app_tests::run(app_tests::runArguments(folder, quitting), scratch.path());
        EXPECT_EQ(next.status, 0) << next.err;
        EXPECT_EQ(temporaryFiles(folder), std::vector<std::string>{}) << "round " << round;
    }
    std::cout << "[          ] " << rounds() << " kills, " << killedWithTemporaries << " of them in the middle of a write\n";
}

} // namespace
