// The real game plays in a child process and is killed without warning while it drives, buys,
// checks out and travels. Each time it starts again on the same folders, and must come back to the
// garage with the truck and balance of a state that it had saved.
#include <csignal>
#include <fstream>
#include <thread>

#include "bots/child_process.h"
#include "objectives/money_manager.h"
#include "persistence/save_manager.h"
#include "platform/random.h"
#include "platform/text.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

constexpr int kStartingMoney = 500'000;
constexpr int kKills = 12;

/// What the player has, as far as this test looks.
struct Holding {
    std::string truck;
    int balance = 0;

    bool operator==(const Holding&) const = default;
};

void PrintTo(const Holding& holding, std::ostream* out) {
    *out << holding.truck << " with " << holding.balance;
}

/// The figure in a line that `say` printed, such as "UI/.../Balance: 12,345".
int AmountIn(const std::string& line) {
    std::string digits;
    for (const char c : line.substr(line.rfind(':'))) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    return digits.empty() ? -1 : std::stoi(digits);
}

/// What the errand under way may leave on the disk, learnt from what the game prints.
struct Ledger {
    Holding before;  ///< When it began.
    Holding after;   ///< Once it is done.

    void Read(const std::string& line) {
        if (line.starts_with("errand ")) {
            before = after;
        } else if (line.find("/Total: ") != std::string::npos) {
            after.balance -= AmountIn(line);
        } else if (line.find("Balance: ") != std::string::npos) {
            after.balance = AmountIn(line);
        } else if (const size_t card = line.find("/Content/"); card != std::string::npos) {
            after.truck = Split(line.substr(card + 9, line.rfind(':') - card - 9), '/').front();
            if (const int price = AmountIn(line); price > 0) after.balance -= price;
        }
    }
    /// A truck may be chosen before it is paid for, but never paid for and not had.
    bool Allows(const Holding& loaded) const {
        return loaded == before || loaded == after ||
               loaded == Holding{after.truck, before.balance};
    }
};

void PrintTo(const Ledger& ledger, std::ostream* out) {
    *out << "from ";
    PrintTo(ledger.before, out);
    *out << " to ";
    PrintTo(ledger.after, out);
}

/// One run of quib-playtest. The game itself is a child of that, and is what gets killed.
class Game {
public:
    explicit Game(const std::filesystem::path& home)
        : process("quib-playtest", {"--no-draw", "--fps", "30", "--home", home.string()}) {}

    void Play(const std::string& lines) { process.WriteLine(lines); }
    /// Empty when the game has ended, as it does when a line fails.
    std::string ReadLine() { return process.ReadLine(); }
    /// The next line that holds this; empty when the game ends first.
    std::string ReadUntil(std::string_view part) {
        for (std::string line; !(line = ReadLine()).empty();) {
            if (line.find(part) != std::string::npos) return line;
        }
        return "";
    }
    int Finish() { return process.Finish(); }

    /// Afterwards the lines that it printed before it died can still be read.
    void KillTheGame() {
        const int id = process.Id();
        int game = 0;
        std::ifstream(fmt::format("/proc/{}/task/{}/children", id, id)) >> game;
        ASSERT_GT(game, 0);
        kill(game, SIGKILL);
    }

private:
    ChildProcess process;
};

class KilledGameTest : public RuntimeTest {
protected:
    KilledGameTest() {
        SaveManager::SetFirstPlay(0);
        SaveManager::UnlockTruck("ZEre");
        SaveManager::SetCurrentTruck("ZEre");
        MoneyManager::SetCurrentMoney(kStartingMoney);
        // The store is the game's alone from here on.
        application.reset();
    }

    /// Comes to the garage and says what the player has.
    static std::string LoadLines() {
        return fmt::format(R"(include {}/reach_garage.play
            say Wallet/Balance
            tap Tabs/Trucks
            say Content/Chosen
            say Content/Tarn
            echo loaded)",
                           Files::Resource("../tests/journeys/steps").string());
    }

    /// Each errand says what it comes to as it goes, and waits a while before the next begins.
    static std::string PlayLines(Random& random, const Holding& holding, bool ownsTarn) {
        const std::string other = holding.truck == "ZEre" ? "Tarn" : "ZEre";
        return fmt::format(R"(
            echo errand drive
            tap Bar/Drive
            wait Hud/Garage
            wait Fader hidden
            hold upArrow
            wait {:.1f}
            release upArrow
            tap Hud/Garage
            wait Bar/Drive
            wait Fader hidden
            echo errand checkout
            tap Tabs/Paint
            tap Hue {:.2f} 0.55
            say Total
            tap Checkout
            wait Checkout hidden within 2
            say Wallet/Balance
            wait 1
            echo errand truck
            tap Tabs/Trucks
            tap Content/{}
            say Content/{}
            {}
            wait 1
            say Wallet/Balance
            echo errand travel
            tap Tabs/Travel
            tap World/Next
            tap Travel/Go
            wait Hud/Garage within 60
            wait Fader hidden
            tap Hud/Garage
            wait Bar/Drive
            wait Fader hidden
            echo errand done)",
                           random.Range(1, 6), random.Range(0.05f, 0.95f), other, other,
                           other == "Tarn" && !ownsTarn ? "tap Buy" : "");
    }
};

// Each kill falls a little after a random errand has begun: anywhere in it, or just after it.
TEST_F(KilledGameTest, ComesBackToASavedState) {
    Random random(7);
    Ledger ledger{.after = {"ZEre", kStartingMoney}};
    ledger.before = ledger.after;
    std::string killedIn = "nothing";

    for (int round = 0; round <= kKills; ++round) {
        SCOPED_TRACE(fmt::format("start {}, after a kill in {}", round, killedIn));
        Game game(home.Path());
        game.Play(LoadLines());
        const std::string balance = game.ReadUntil("Balance: ");
        const std::string chosen = game.ReadUntil("/Chosen: ");
        const std::string tarn = game.ReadUntil("/Tarn: ");
        ASSERT_FALSE(game.ReadUntil("loaded").empty()) << "the game did not come to the garage";
        const Holding loaded{Split(chosen, '/').end()[-2], AmountIn(balance)};
        EXPECT_TRUE(ledger.Allows(loaded))
            << testing::PrintToString(loaded) << " is not " << testing::PrintToString(ledger);
        ledger = {loaded, loaded};
        if (round == kKills) {
            EXPECT_EQ(game.Finish(), 0) << "the game logged a failure";
            break;
        }

        // Only a truck that is for sale shows a price.
        game.Play(PlayLines(random, loaded, tarn.find(',') == std::string::npos));
        for (int begun = random.RangeInt(1, 5); begun > 0;) {
            const std::string line = game.ReadLine();
            ASSERT_FALSE(line.empty()) << "the game ended while it played";
            ledger.Read(line);
            if (line.starts_with("errand ")) --begun, killedIn = line.substr(7);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.RangeInt(0, 40'000)));
        game.KillTheGame();
        for (std::string line; !(line = game.ReadLine()).empty();) {
            ledger.Read(line);
            if (line.starts_with("errand ")) killedIn = line.substr(7);
        }
        game.Finish();
    }
}

}  // namespace
}  // namespace quib
