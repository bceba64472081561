// A saved game that the game wrote before it kept checks and copies beside its values: a first
// truck, a part, paint and tyres bought, 2,900 left. It opens with nothing lost, also a second
// time, once the game has added what it keeps now.
#include "bots/child_process.h"
#include "platform/files.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

namespace fs = std::filesystem;

TEST(OlderSaveTest, OpensWithNothingLost) {
    const TemporaryFolder home;
    const fs::path data = home.Path() / "data" / "quib";
    fs::create_directories(data);
    for (const char* name : {"preferences.db", "installation.json"}) {
        fs::copy_file(Files::Resource("../tests/persistence/older_save") / name, data / name);
    }
    const std::string steps = Files::Resource("../tests/journeys/steps").string();
    const std::string visit = fmt::format(R"(include {}/reach_garage.play
        expect Balance says 2,900
        expect SaveNotice hidden
        tap Tabs/Parts
        tap Category/Next
        expect Style says 2/
        tap Tabs/Tires
        wait Tread/Value says 2 within 1
        expect Checkout hidden
    )",
                                          steps);

    ChildProcess game("quib-playtest", {"--no-draw", "--home", home.Path().string()});
    game.WriteLine(visit + "restart\n" + visit);
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace quib
