/*
 * Runs script commands against the live game, one line at a time. Run splits a line into words,
 * finds the command in kCommands and calls its method, which feeds input and plays frames as it
 * needs them. Conditions are functions that return a complaint, empty when they hold, and Await
 * plays frames until the complaint is gone or its time is up. Failures are thrown as runtime_error
 * with a text for the reader. Times are read from the game's clock, and the mark, the fingers and
 * the monkey's record last from one command to the next.
 */
#include "bots/script_runner.h"

#include <iomanip>
#include <sstream>
#include <thread>

#include "bots/autopilot.h"
#include "bots/listening.h"
#include "bots/observations.h"
#include "objectives/objective_manager.h"
#include "persistence/save_manager.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render/graphics.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "platform/ui/text/utf8.h"
#include "shell/loading_world.h"
#include "shell/main_menu_buttons.h"
#include "shell/screen_fade.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "world/levels/level_manager.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {
namespace {

// The limit of a wait that names none with "within".
constexpr float kPatienceSeconds = 60;
// The limit for a node to show and hold still before it is touched or read.
constexpr float kReachSeconds = 10;
constexpr float kPressSeconds = 0.1f;
// A drag takes this many steps after its first touch, one a frame, so the finger travels and does
// not jump.
constexpr int kDragFrames = 15;

// A # begins a comment where a word would begin, so a#b stays one word. Quotes keep blanks
// together: tap "text:Buy now" gives two words. At the end of the line the extraction fails and
// ends the loop.
std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

float Number(const std::string& word) {
    if (const std::optional<float> number = ParseFloat(word)) return *number;
    throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
}

// Feeds the event and runs no frame, so several controls can change together; the caller plays on.
// "pad:start" becomes "start" on the gamepad, and a name without the prefix is a key. An unknown
// name throws, so that a misspelt one does not pass for a press without effect.
void SetControl(std::string name, float value) {
    const bool isPad = name.starts_with("pad:");
    const InputDevice device = isPad ? InputDevice::Gamepad : InputDevice::Keyboard;
    if (isPad) name.erase(0, name.find(':') + 1);
    if (!Input::IsKnownControl(device, name))
        throw std::runtime_error(fmt::format("there is no control \"{}\"", name));
    Input::Feed(ControlEvent{device, name, value});
}

// Returns a complaint where waiting may help, and throws for an unknown figure, which no waiting
// can mend. A relation other than < and > compares for exact equality, which suits figures such as
// hidden, 0 or 1, better than measured ones.
std::string CheckFigure(const std::map<std::string, float>& figures, const std::string& name,
                        const std::string& relation, float limit) {
    if (figures.empty()) return "there is no truck";
    if (!figures.contains(name))
        throw std::runtime_error(fmt::format("the truck has no figure \"{}\"", name));
    const float value = figures.at(name);
    const bool holds = relation == "<"   ? value < limit
                       : relation == ">" ? value > limit
                                         : value == limit;
    return holds ? "" : fmt::format("truck.{} is {}", name, value);
}

/// The point at these shares of the area's width and height; its middle without them.
Vector2 PointIn(const Rect& area, std::span<const std::string> share) {
    // An area from (100, 50) of size (200, 40) with shares 0.25 and 0.5 gives (150, 70). A single
    // share without its partner is ignored.
    const Vector2 within =
        share.size() < 2 ? Vector2(0.5f) : Vector2(Number(share[0]), Number(share[1]));
    return area.Min() + area.Size() * within;
}

// Waits for the end of the frame, when the drawing is done, and then removes its own node. It
// writes through a reference, so the caller's image must outlive the routine; Shot keeps it alive
// while it plays that frame.
struct Photographer : Component {
    Routine Take(Image& picture) {
        co_await EndOfFrame();
        picture = Graphics::CaptureScreen();
        GetNode().Destroy();
    }
};

}  // namespace

// The first word of the usage is the command's name, and the number is how many words must follow
// it. Run takes the first entry that matches, so entries that share a name, such as the two for
// wait, must agree on the method and the number; the method tells the forms apart. Help prints the
// same table.
const ScriptRunner::Command ScriptRunner::kCommands[] = {
    {"wait SECONDS", "Let time pass.", 1, &ScriptRunner::Wait},
    {"wait CONDITION [within SECONDS]", "Play on until it holds; at most 60 s.", 1,
     &ScriptRunner::Wait},
    {"expect CONDITION", "Fail unless it holds now.", 1, &ScriptRunner::Expect},
    {"press CONTROL [SECONDS]", "Press and release.", 1, &ScriptRunner::Press},
    {"hold CONTROL [VALUE]", "Press, or push a stick or trigger this far.", 1, &ScriptRunner::Hold},
    {"release CONTROL", "Let go.", 1, &ScriptRunner::Release},
    {"tap NODE [X Y]", "Tap once it can be reached; X and Y are 0..1 of its size.", 1,
     &ScriptRunner::Tap},
    {"poke NODE [X Y]",
     "Tap it at once where it shows, whatever lies over it, as a player does who sees it through "
     "a fade.",
     1, &ScriptRunner::Poke},
    {"touch NODE [X Y]", "Put a further finger down, or move the one that is on it.", 1,
     &ScriptRunner::PutFinger},
    {"lift NODE", "Lift that finger.", 1, &ScriptRunner::LiftFinger},
    {"drag NODE DX DY [X Y]", "Drag by pixels, right and up.", 3, &ScriptRunner::Drag},
    {"scroll NODE NOTCHES", "Turn the mouse wheel over it.", 2, &ScriptRunner::Scroll},
    {"type NODE TEXT", "Tap an input and type.", 2, &ScriptRunner::Type},
    {"write TEXT", "Type into the input that has the keyboard.", 1, &ScriptRunner::Write},
    {"keys RATE ITEM...",
     "Strike keys (ctrl+a), type words and tap nodes (tap:NODE) this many a second, however "
     "many fall in one frame; ITEM*N does one N times.",
     2, &ScriptRunner::Keys},
    {"tilt X", "Tilt the device to the right, in g.", 1, &ScriptRunner::Tilt},
    {"monkey SECONDS",
     "Tap, press, drive and run errands at random; fail if the screen stays covered.", 1,
     &ScriptRunner::Monkey},
    {"where NODE", "Print its middle in pixels from the top left.", 1, &ScriptRunner::Where},
    {"say NODE", "Print where in the tree it is, and what it reads, once it is shown.", 1,
     &ScriptRunner::Say},
    {"drive run [SECONDS]", "Let the autopilot drive the gate run, to its end or for a while.", 1,
     &ScriptRunner::Drive},
    {"drive NODE [METRES]", "Let it drive straight to the nearest match, or to this far before it.",
     1, &ScriptRunner::Drive},
    {"mark", "Note the truck's place, for truck.moved.", 0, &ScriptRunner::Mark},
    {"tree [NODE [DEPTH]]", "Print the nodes and their components.", 0, &ScriptRunner::Tree},
    {"screen", "Print what can be read and what can be tapped.", 0, &ScriptRunner::ListScreen},
    {"truck", "Print the truck's figures.", 0, &ScriptRunner::Truck},
    {"shot FILE", "Save a PNG of the next frame.", 1, &ScriptRunner::Shot},
    {"listen FILE SECONDS", "Save a WAV of what the player hears meanwhile, and print figures.", 2,
     &ScriptRunner::Listen},
    {"pace on|off", "Keep to the wall clock from here, as playing in a room needs, or stop.", 1,
     &ScriptRunner::Pace},
    {"echo TEXT", "Print a line.", 1, &ScriptRunner::Echo},
    {"include FILE", "Run a script that lies beside this one.", 1, &ScriptRunner::Include},
};

// Both settings are static and outlast this object. Drawing stays off to save time until Shot
// wants a picture, and links are printed instead of being opened.
ScriptRunner::ScriptRunner(Application& application, Options options)
    : application(application), options(std::move(options)) {
    Graphics::isDrawingWanted = false;
    Device::browser = [](const std::string& url) { fmt::print("The game opens {}\n", url); };
}

std::string ScriptRunner::Help() {
    std::string help =
        "Commands, one per line; quote a word with blanks, and # begins a comment:\n";
    for (const Command& command : kCommands)
        help += fmt::format("  {:<33}{}\n", command.usage, command.summary);
    return help + R"(  restart                          Quit, and start again with the same save.

NODE       a name; A/B for B anywhere under A; text:Buy for the label that reads so
CONTROL    a key (w, upArrow, space, escape) or pad: and a control (pad:start, pad:leftStick/x)
CONDITION  NODE [shown] | NODE hidden | NODE focused | NODE says TEXT | NODE count N |
           truck.FIGURE <|>|= NUMBER)";
}

void ScriptRunner::Run(const std::string& line) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return;
    for (const Command& command : kCommands) {
        if (Split(command.usage, ' ').front() != words.front()) continue;
        // The count includes the command's own name: "press" alone is 1 word against a minimum of
        // 1, and is refused. Words beyond those that a method reads are not refused here.
        if (words.size() <= command.minWords)
            throw std::runtime_error(fmt::format("usage: {}", command.usage));
        (this->*command.run)(std::span(words).subspan(1));
        // Flushed so that a reader at the other end of a pipe sees the output before the next
        // command runs.
        std::fflush(stdout);
        return;
    }
    throw std::runtime_error("there is no such command; see --help");
}

// The commands play their frames through here, so a failure that the game logs ends even a long
// wait at the frame where it appears, if the options ask for that.
void ScriptRunner::RunFrame() {
    application.RunFrame();
    if (options.stopsAtFailure && Log::FailureCount() > 0)
        throw std::runtime_error("the game reported a failure");
    if (!options.isPaced) return;
    const auto frame = std::chrono::microseconds(RoundToInt(Time::RealDelta() * 1e6f));
    // Each frame is due one frame after the last, but the debt is limited to ten frames. After a
    // stall of 1 s at 20 ms a frame, the schedule restarts 200 ms behind and catches up in a short
    // burst, not in fifty hurried frames.
    nextFrameAt = std::max(nextFrameAt + frame, std::chrono::steady_clock::now() - 10 * frame);
    std::this_thread::sleep_until(nextFrameAt);
}

// The small allowance absorbs rounding: five frames of 0.02 s may add up to a hair under 0.1 s,
// and would otherwise be followed by a sixth. Zero seconds play no frame.
void ScriptRunner::RunSeconds(float seconds) {
    for (const double end = Time::RealNow() + seconds - 1e-4; Time::RealNow() < end;) RunFrame();
}

// Gives an empty string when the condition holds and otherwise what is wrong. A malformed
// condition throws instead, so that Await stops at once and does not repeat it until its time is
// up.
std::string ScriptRunner::Check(Words condition) const {
    const std::string& subject = condition.front();
    const std::string verb = condition.size() > 1 ? condition[1] : "shown";
    if (subject.starts_with("truck.") && condition.size() == 3 && verb.size() == 1) {
        return CheckFigure(TruckFigures(mark), subject.substr(subject.find('.') + 1), verb,
                           Number(condition[2]));
    }
    if (verb == "count" && condition.size() == 3) {
        const size_t count = FindAroundTruck(subject).size();
        return count == Number(condition[2]) ? "" : fmt::format("there are {}", count);
    }
    // The search prefers a shown match, so if this one is not shown, none is. That lets "hidden"
    // speak for every match, and it also holds when there is no such node.
    const Handle<Node> node = FindForScript(subject);
    const bool isShown = node && IsShown(*node);
    if (verb == "hidden") return isShown ? node->Describe() + " is shown" : "";
    const bool isAboutText = verb == "says" && condition.size() == 3;
    // Tested before the node's absence is reported, so a misspelt verb is named even while the
    // node is still to come.
    if (verb != "shown" && verb != "focused" && !isAboutText)
        throw std::runtime_error("that is not a condition; see --help");
    if (!isShown) return node ? node->Describe() + " is hidden" : "there is no such node";
    if (verb == "focused") {
        const Handle<Node> focused = UIFocus::Focused();
        // The ring may be on a part of the node, such as a button within a panel.
        if (focused && focused->IsUnder(*node)) return "";
        return focused ? "the ring is on " + focused->Describe() : "there is no ring";
    }
    return !isAboutText || Contains(TextOf(*node), condition[2])
               ? ""
               : fmt::format("it says \"{}\"", TextOf(*node));
}

// The complaint is asked before the first frame and once after each, so it may also do work for
// every frame, as in Drive. With 0 seconds it is asked once and no frame is played. The last
// complaint becomes the error.
void ScriptRunner::Await(const std::function<std::string()>& complaint, float seconds) {
    const double end = Time::RealNow() + seconds;
    for (std::string wrong; !(wrong = complaint()).empty(); RunFrame()) {
        if (Time::RealNow() >= end) throw std::runtime_error(wrong);
    }
}

void ScriptRunner::Wait(Words words) {
    if (const std::optional<float> seconds = ParseFloat(words[0])) return RunSeconds(*seconds);
    // "Hud/Garage within 30" has three words; the last two are cut off and "Hud/Garage" is checked
    // for up to 30 s.
    const bool hasLimit = words.size() > 2 && words[words.size() - 2] == "within";
    Await([&] { return Check(words.first(words.size() - (hasLimit ? 2 : 0))); },
          hasLimit ? Number(words.back()) : kPatienceSeconds);
}

void ScriptRunner::Expect(Words words) {
    // A limit of 0 turns the wait into a single test.
    Await([&] { return Check(words); }, 0);
}

void ScriptRunner::Press(Words words) {
    // Only the name is passed on, as Hold would take the second word, here a time, for how far to
    // push.
    Hold(words.first(1));
    RunSeconds(words.size() > 1 ? Number(words[1]) : kPressSeconds);
    Release(words);
}

// The control stays as it is set after the command ends, until another command changes it.
void ScriptRunner::Hold(Words words) {
    SetControl(words[0], words.size() > 1 ? Number(words[1]) : 1);
    RunFrame();
}

void ScriptRunner::Release(Words words) {
    SetControl(words[0], 0);
    RunFrame();
}

// Waits until the node is shown, takes a touch at the point and has come to rest, then returns the
// point in pixels. A touch aimed while a panel still slides would land beside it.
Vector2 ScriptRunner::Reach(const std::string& address, Words share) {
    Vector2 point(-1);
    const auto complaint = [&]() -> std::string {
        if (std::string hidden = Check({&address, 1}); !hidden.empty()) return hidden;
        Node& node = *FindForScript(address);
        // The point of the previous frame is kept for comparison. It starts at (-1, -1), so a node
        // elsewhere needs a second look one frame later before it passes for still.
        const Vector2 before = std::exchange(point, PointIn(PlaceOnScreen(node), share));
        const Handle<Node> hit = UIPointer::NodeAt(point);
        if (!hit) return "nothing there takes a touch";
        // The hit may lie below the node, as a button in a named panel does, or above it, as the
        // button around a named label does. Anything else is a cover.
        if (!hit->IsUnder(node) && !node.IsUnder(*hit))
            return fmt::format("{} covers it", hit->Describe());
        return Distance(before, point) < 0.5f ? "" : "it keeps moving";
    };
    Await(complaint, kReachSeconds);
    return point;
}

// One frame for each event, so that the game sees every step of the finger by itself. Tap, poke,
// drag, scroll and the monkey use finger 0.
void ScriptRunner::Move(int finger, Vector2 point, bool isDown) {
    Input::Feed(TouchEvent{finger, isDown, point});
    RunFrame();
}

void ScriptRunner::Tap(Words words) {
    const Vector2 point = Reach(words[0], words.subspan(1));
    Move(0, point);
    RunSeconds(kPressSeconds);
    Move(0, point, /*isDown=*/false);
}

void ScriptRunner::Poke(Words words) {
    // The node has to be shown now, which also means that the search below finds one. Unlike
    // Reach, nothing asks whether it is covered or moving.
    Expect(words.first(1));
    const Vector2 point = PointIn(PlaceOnScreen(*FindForScript(words[0])), words.subspan(1));
    Move(0, point);
    RunSeconds(kPressSeconds);
    Move(0, point, /*isDown=*/false);
}

void ScriptRunner::PutFinger(Words words) {
    // An address that already has a finger keeps its number, and the finger moves to the new
    // point. The counter rises even then, so numbers may skip but are not given twice.
    auto& [id, point] = fingers.try_emplace(words[0], ++fingersUsed, Vector2()).first->second;
    Move(id, point = Reach(words[0], words.subspan(1)));
}

void ScriptRunner::LiftFinger(Words words) {
    // Lifts at the point last touched without looking for the node again, so it works after the
    // node has moved or gone.
    const auto finger = fingers.extract(words[0]);
    if (!finger) throw std::runtime_error("no finger is on that");
    Move(finger.mapped().first, finger.mapped().second, /*isDown=*/false);
}

void ScriptRunner::Drag(Words words) {
    const Vector2 from = Reach(words[0], words.subspan(3));
    const Vector2 to = from + Vector2(Number(words[1]), Number(words[2]));
    // 16 touches from i = 0 to 15: a drag by 150 pixels goes 10 a frame. The finger then rests at
    // the end before it lifts.
    for (int i = 0; i <= kDragFrames; ++i)
        Move(0, Lerp(from, to, static_cast<float>(i) / kDragFrames));
    RunSeconds(kPressSeconds);
    Move(0, to, /*isDown=*/false);
}

void ScriptRunner::Scroll(Words words) {
    // A finger that is up puts the pointer over the node without pressing it, so that the wheel
    // turns there.
    Move(0, Reach(words[0], {}), /*isDown=*/false);
    Input::Feed(WheelEvent{Number(words[1])});
    RunFrame();
}

void ScriptRunner::Type(Words words) {
    Tap(words.first(1));
    // Write takes one word, so a text with blanks needs quotes.
    Write(words.subspan(1));
}

void ScriptRunner::Write(Words words) {
    Input::Feed(TextEvent{words[0]});
    RunFrame();
}

namespace {

/// The words that hold a modifier in a chord, and the key that each holds.
const std::map<std::string, std::string, std::less<>> kModifierKeys = {
    {"ctrl", "leftCtrl"}, {"shift", "leftShift"}, {"alt", "leftAlt"}};

/// A key with the modifiers held around it, such as "ctrl+a" or "shift+tab"; and the text that a
/// letter, digit or space makes without Ctrl. Empty when the item names no key.
std::vector<InputEvent> StrikeEvents(const std::string& chord) {
    std::vector<std::string> parts = Split(chord, '+');
    const std::string key = parts.back();
    parts.pop_back();
    const auto isModifier = [](const std::string& part) { return kModifierKeys.contains(part); };
    // An empty result makes MomentsOf type the item as text. "hello" names no key and is typed;
    // "ctrl+a" is struck.
    if (!Input::IsKnownControl(InputDevice::Keyboard, key) ||
        !std::ranges::all_of(parts, isModifier))
        return {};
    const auto keyEvent = [](const std::string& name, float value) -> InputEvent {
        return ControlEvent{InputDevice::Keyboard, name, value};
    };
    std::vector<InputEvent> events;
    for (const std::string& modifier : parts)
        events.push_back(keyEvent(kModifierKeys.at(modifier), 1));
    events.push_back(keyEvent(key, 1));
    // Ctrl makes a command of the key, so no text goes with it. "shift+a" gives shift down, a
    // down, the text "A", a up, shift up; a digit keeps its own character under shift.
    if (std::ranges::count(parts, "ctrl") == 0 && (key.size() == 1 || key == "space")) {
        std::string text = key == "space" ? " " : key;
        if (std::ranges::count(parts, "shift") > 0)
            text[0] = static_cast<char>(std::toupper(text[0]));
        events.push_back(TextEvent{text});
    }
    events.push_back(keyEvent(key, 0));
    for (const std::string& modifier : parts)
        events.push_back(keyEvent(kModifierKeys.at(modifier), 0));
    return events;
}

}  // namespace

// Each inner list is fed at one instant. A tap is two instants, down and up, a strike is one, and
// plain text takes one for each character, not each byte. Reach may play frames, so this must run
// before the clock of Keys starts.
std::vector<std::vector<InputEvent>> ScriptRunner::MomentsOf(const std::string& item) {
    if (item.starts_with("tap:")) {
        const Vector2 point = Reach(item.substr(4), {});
        return {{TouchEvent{0, true, point}}, {TouchEvent{0, false, point}}};
    }
    if (std::vector<InputEvent> strike = StrikeEvents(item); !strike.empty()) return {strike};
    std::vector<std::vector<InputEvent>> moments;
    for (const char32_t character : DecodeUtf8(item))
        moments.push_back({TextEvent{EncodeUtf8(std::u32string(1, character))}});
    return moments;
}

/// A hand on the keys is not bound to the frames: at speed, several strokes and a click fall in
/// one frame, as they do when drawing is slow.
void ScriptRunner::Keys(Words words) {
    const double interval = 1 / Number(words[0]);
    std::vector<std::vector<InputEvent>> moments;
    for (const std::string& word : words.subspan(1)) {
        // "a*3" strikes a three times. When no number follows the star, it belongs to the text and
        // the word is used whole.
        const size_t star = word.rfind('*');
        const std::optional<float> times =
            star == std::string::npos ? std::nullopt : ParseFloat(word.substr(star + 1));
        const std::string item = times ? word.substr(0, star) : word;
        for (int i = 0; i < (times ? RoundToInt(*times) : 1); ++i)
            std::ranges::move(MomentsOf(item), std::back_inserter(moments));
    }
    // The points of all taps are known by now, found on the screen as it was before the first
    // stroke.
    const double start = Time::RealNow();
    for (size_t i = 0; i < moments.size(); ++i) {
        while (Time::RealNow() + 1e-6 < start + i * interval) RunFrame();
        // At 100 a second and 20 ms a frame, two moments fall due between frames and are fed
        // together.
        for (InputEvent& event : moments[i]) Input::Feed(std::move(event));
    }
    RunSeconds(kPressSeconds);
}

void ScriptRunner::Tilt(Words words) {
    // The two fixed parts come to about 0.99 g, so with X at 0 the reading is that of a device at
    // rest, leaning back.
    Input::Feed(TiltEvent{{Number(words[0]), -0.7f, -0.7f}});
    RunFrame();
}

namespace {

// A key that is listed more than once is picked more often: w has 3 of the 15 places.
constexpr std::array kMonkeyKeys = {"w", "w", "w", "s", "a", "d", "space",    "r",
                                    "g", "f", "c", "m", "e", "q", "backspace"};
constexpr std::array kDrivingKeys = {"upArrow", "downArrow", "leftArrow", "rightArrow"};

bool IsScreenCovered() {
    const Handle<ScreenFade> fade = ScreenFade::Instance();
    return (fade && fade->fader->IsActiveAndEnabled()) || Scenes::Find<LoadingWorld>();
}

}  // namespace

// Acts at random until the time is up, which is tested between turns, so an errand or a drive
// under way is finished first. In the HUD a turn is a drive in 5 of 100 cases, a key in 38 and a
// tap in 57.
void ScriptRunner::Monkey(Words words) {
    constexpr float kDrivingChance = 0.05f;  ///< Of a stretch of driving, at each turn in the HUD.
    constexpr float kErrandChance = 0.1f;    ///< Of an errand, at each turn in the garage.
    // One draw from the shared generator seeds the monkey's own, so what the game draws later does
    // not disturb its choices.
    Random random(Random::Shared().Next());
    // A cover that lasts from one command into the next counts from its start.
    if (!IsScreenCovered() || uncoveredAt == 0) uncoveredAt = Time::RealNow();
    for (const double end = Time::RealNow() + Number(words[0]); Time::RealNow() < end;) {
        const bool isInGarage = MainMenuButtons::IsGarageOpen();
        if (!isInGarage && random.Chance(kDrivingChance)) {
            DriveAtRandom(random);
        } else if (isInGarage && random.Chance(kErrandChance)) {
            RunErrand(random);
        } else if (random.Chance(0.4f)) {
            const std::string key = random.Chance(0.02f)
                                        ? "escape"
                                        : kMonkeyKeys[random.RangeInt(0, kMonkeyKeys.size())];
            // Each pick flips the key, so it stays held over many turns and overlaps with others.
            SetControl(key, !Input::IsKeyHeld(key));
        } else {
            TapAtRandom(random);
        }
        // From 0.05 to 1.55 s, and the cube favours short waits: a draw of 0.5 gives about 0.24 s.
        MonkeyWait(0.05f + 1.5f * std::pow(random.Value(), 3.0f));
    }
    // Keys from this list that are still down would otherwise drive on into the next command.
    for (const char* key : kMonkeyKeys) SetControl(key, 0);
    if (options.isQuiet) return;
    fmt::print("monkey: {} worlds, {} trucks, {:.0f} s driving, {:.1f} s covered at most\n",
               record.worlds.size(), record.trucks.size(), record.drivingSeconds,
               record.longestCoverSeconds);
}

void ScriptRunner::TapAtRandom(Random& random) {
    const std::vector<Rect> targets = Touchables();
    if (targets.empty()) return;
    const Rect area = targets[random.RangeInt(0, static_cast<int>(targets.size()))];
    // At most 0.4 of the width and height from the middle, so the touch begins inside the area. In
    // 15 of 100 taps the finger then strays up to 200 pixels before it lifts, as in a slip or a
    // drag.
    const Vector2 point = area.Center() + area.Size() * random.InsideUnitCircle() * 0.4f;
    const Vector2 stray = random.InsideUnitCircle() * (random.Chance(0.15f) ? 200.0f : 0);
    Move(0, point);
    Move(0, point + stray);
    Move(0, point + stray, /*isDown=*/false);
}

// Goes through the garage as a player would: takes a truck he owns, then in equal shares travels,
// picks a truck or just drives off. Each step goes through TryRun, and one that cannot be done
// ends the errand quietly, as a random state of the garage may not allow it.
void ScriptRunner::RunErrand(Random& random) {
    const TruckAndLevelManager& catalogue = *TruckAndLevelManager::Instance();
    const auto isShown = [this](std::string address) { return Check({&address, 1}).empty(); };
    // With a truck on show that is not his, the player can neither drive nor travel.
    const auto takeOwnTruck = [&] {
        if (SaveManager::IsTruckUnlocked(TruckMainMaster::Instance()->currentTruckName))
            return true;
        std::vector<std::string> own;
        std::ranges::copy_if(catalogue.truckList, std::back_inserter(own),
                             &SaveManager::IsTruckUnlocked);
        return !own.empty() && TryRun("tap Tabs/Trucks") &&
               TryRun("tap Content/" + own[random.RangeInt(0, own.size())]);
    };
    if (!takeOwnTruck()) return;

    std::vector<std::string> taps;
    std::string go = "Bar/Drive";
    const float choice = random.Value();
    if (choice < 1 / 3.0f) {
        taps = {"Tabs/Travel"};
        // The upper bound is left out, so with 5 levels Next is tapped 1 to 4 times.
        taps.insert(taps.end(), random.RangeInt(1, catalogue.levels.size()), "World/Next");
        go = "Travel/Go";
    } else if (choice < 2 / 3.0f) {
        const int truck = random.RangeInt(0, catalogue.truckList.size());
        taps = {"Tabs/Trucks", "Content/" + catalogue.truckList[truck]};
    }
    for (const std::string& address : taps) {
        if (!TryRun("tap " + address)) return;
    }
    if (go == "Bar/Drive" && isShown("Buy")) TryRun("tap Buy");
    // Asked again because the truck picked above may not be his, even after the tap on Buy.
    if (!takeOwnTruck() || !TryRun("tap " + go)) return;
    // The first tap on the go button may bring up the checkout instead of leaving; after that it
    // is tapped once more.
    if (isShown("Checkout") && TryRun("tap Checkout")) TryRun("tap " + go);
    if (TryRun("wait Hud/Garage within 30") && TryRun("wait Fader hidden within 5"))
        DriveAtRandom(random);
}

bool ScriptRunner::TryRun(const std::string& line) {
    try {
        Run(line);
        return true;
    } catch (const std::runtime_error&) {
        // A failure of the game itself must still end the script and not pass for a step that was
        // not possible.
        if (options.stopsAtFailure && Log::FailureCount() > 0) throw;
        return false;
    }
}

void ScriptRunner::DriveAtRandom(Random& random) {
    constexpr float kStuckSeconds = 6;  ///< Without rolling, after which the truck is flipped.
    // Keys that the monkey left down, such as s, would work against the arrows held below.
    for (const char* key : kMonkeyKeys) SetControl(key, 0);
    Press(std::array{std::string("space")});  // Also lets go of a sticky handbrake.
    SetControl(random.Chance(0.8f) ? "upArrow" : "downArrow", 1);
    double rolledAt = Time::RealNow();
    // The end is fixed here, 5 to 60 s ahead; later changes to rolledAt do not move it. Back in
    // the garage there is nothing to drive, so the loop ends early.
    for (const double end = rolledAt + random.Range(5, 60);
         Time::RealNow() < end && !MainMenuButtons::IsGarageOpen();) {
        // Gives -1, 0 or 1: left, straight on or right, with at most one arrow held.
        const int steer = random.RangeInt(-1, 2);
        SetControl("leftArrow", steer < 0);
        SetControl("rightArrow", steer > 0);
        const double driven = record.drivingSeconds;
        MonkeyWait(random.Range(0.3f, 3));
        // MonkeyWait adds driving time if the truck is rolling at the end of the wait, so a sum
        // that has grown shows that it is not stuck.
        if (record.drivingSeconds > driven) rolledAt = Time::RealNow();
        if (Time::RealNow() - rolledAt > kStuckSeconds) {
            Press(std::array{std::string("backspace")});
            rolledAt = Time::RealNow();
        }
    }
    for (const char* key : kDrivingKeys) SetControl(key, 0);
}

// Plays on and keeps the monkey's record. The cover and the speed are looked at once, at the end,
// and the whole wait is then counted by what they show.
void ScriptRunner::MonkeyWait(float seconds) {
    constexpr float kLongestCover = 30;
    constexpr float kWalkingSpeed = 1.5f;  ///< m/s
    const double start = Time::RealNow();
    RunSeconds(seconds);
    const double now = Time::RealNow();

    if (!IsScreenCovered()) uncoveredAt = now;
    record.longestCoverSeconds = std::max(record.longestCoverSeconds, now - uncoveredAt);
    // If the screen was last seen clear at 100 s and is still covered at 131 s, the 31 s are over
    // the limit and the script fails.
    if (now - uncoveredAt > kLongestCover) throw std::runtime_error("the screen stays covered");

    const Handle<TruckMainSlave> truck = TruckMainMaster::SelectedTruck();
    if (MainMenuButtons::IsGarageOpen() || !truck ||
        Length(truck->body->Velocity()) < kWalkingSpeed)
        return;
    record.drivingSeconds += now - start;
    record.worlds.insert(LevelManager::Instance()->currentLevel);
    record.trucks.insert(TruckMainMaster::Instance()->currentTruckName);
}

void ScriptRunner::Where(Words words) {
    const Vector2 point = Reach(words[0], {});
    // The game's y runs up from the bottom and the printed one down from the top: 700 on a screen
    // 720 high prints 20.
    fmt::print("{} {}\n", RoundToInt(point.x), RoundToInt(Screen::height - point.y));
}

void ScriptRunner::Say(Words words) {
    Await([&] { return Check(words.first(1)); }, kReachSeconds);
    Node& node = *FindForScript(words[0]);
    fmt::print("{}: {}\n", node.Path(), Join(Split(TextOf(node), '\n'), " / "));
}

// The second word is a time in seconds for a run and a distance in metres for a node. The place of
// the nearest match is read once, at the start.
void ScriptRunner::Drive(Words words) {
    constexpr float kMostSeconds = 400;
    const bool isRun = words[0] == "run";
    const std::vector<Node*> goals = FindAroundTruck(words[0]);
    if (isRun ? !ObjectiveManager::isGateObjectiveActive : goals.empty())
        throw std::runtime_error("there is nothing to drive to");
    const std::optional<float> limit =
        words.size() > 1 ? std::optional(Number(words[1])) : std::nullopt;
    // Matters to a run alone; without a limit it lies at infinity and the run goes on to its end.
    const double end = Time::RealNow() + limit.value_or(kInfinity);
    Autopilot autopilot =
        isRun ? Autopilot::ForCurrentRun() : Autopilot::Towards(goals[0]->Position());
    const auto complaint = [&]() -> std::string {
        // Steers before each frame, since Await asks for the complaint once a frame.
        autopilot.Drive();
        // A run counts as done when its objective is no longer active, however it ended, or when
        // its time is up.
        const bool isThere =
            isRun ? !ObjectiveManager::isGateObjectiveActive || Time::RealNow() >= end
                  : autopilot.DistanceLeft() <= limit.value_or(0);
        return isThere ? "" : "the autopilot did not get there";
    };
    Await(complaint, kMostSeconds);
}

void ScriptRunner::Mark(Words) {
    const std::map<std::string, float> figures = TruckFigures(mark);
    if (figures.empty()) throw std::runtime_error("there is no truck");
    // Taken from the same figures that truck.moved is measured with, so it reads 0 right after.
    mark = {figures.at("x"), figures.at("y"), figures.at("z")};
}

void ScriptRunner::Tree(Words words) {
    const int depth = words.size() > 1 ? RoundToInt(Number(words[1])) : 2;
    for (const Handle<Node>& node :
         words.empty() ? Scenes::TopNodes() : std::vector{FindForScript(words[0])}) {
        // An address without a match gives a list of one empty handle, which is caught here.
        if (!node) throw std::runtime_error("there is no such node");
        PrintTree(*node, depth);
    }
}

void ScriptRunner::ListScreen(Words) {
    PrintScreen();
    if (const Handle<Node> focused = UIFocus::Focused()) fmt::print("ring: {}\n", focused->Path());
}

void ScriptRunner::Truck(Words) {
    for (const auto& [name, value] : TruckFigures(mark)) fmt::print("{} {:.2f}  ", name, value);
    fmt::print("\n");
}

void ScriptRunner::Shot(Words words) {
    Image picture;
    auto& photographer = Scenes::CreateNode("Photographer").AddComponent<Photographer>();
    // A scene load within the frame would otherwise take the photographer away before the picture
    // is taken.
    Scenes::KeepAcrossLoads(photographer.GetNode());
    photographer.StartRoutine(photographer.Take(picture));
    // The routine is started first and drawing is on for this one frame, at whose end the picture
    // is taken.
    Graphics::isDrawingWanted = true;
    RunFrame();
    Graphics::isDrawingWanted = false;
    // The frame has been played all the same, so a script runs through equal frames whether or not
    // pictures can be drawn.
    if (!options.canDraw) return;
    std::filesystem::create_directories(options.pictureFolder);
    picture.SavePng(options.pictureFolder / words[0]);
}

void ScriptRunner::Pace(Words words) {
    if (words[0] != "on" && words[0] != "off") throw std::runtime_error("usage: pace on|off");
    options.isPaced = words[0] == "on";
    // The schedule starts afresh, so time that passed unpaced is not counted as delay to be caught
    // up.
    nextFrameAt = std::chrono::steady_clock::now();
}

void ScriptRunner::Listen(Words words) {
    // Made before the time passes, since it gathers the sound that is mixed meanwhile.
    AudioRecording recording;
    RunSeconds(Number(words[1]));
    const std::vector<Vector2> frames = recording.Take();
    if (frames.empty()) throw std::runtime_error("the sound is not mixed; see --sound");
    WriteWave(options.pictureFolder / words[0], frames);
    const Hearing heard = Hear(frames);
    fmt::print(
        "peak {:.3f}  clipped {:.4f}  loudness {:.1f} dB  loudest {:.1f} dB  jump {:.3f}  "
        "click rise {:.1f} dB\n",
        heard.peak, heard.clippedShare, heard.loudnessDb, heard.loudestDb, heard.steepestJump,
        heard.clickRiseDb);
}

void ScriptRunner::Echo(Words words) {
    fmt::print("{}\n", fmt::join(words, " "));
}

// Runs the lines in this same runner, so marks and fingers carry over both ways. A nested include
// also looks in the one script folder, and each level puts its line before the error, which then
// reads as the path to the failing command.
void ScriptRunner::Include(Words words) {
    const std::optional<std::string> script = Files::Read(options.scriptFolder / words[0]);
    if (!script) throw std::runtime_error("that file cannot be read");
    for (const std::string& line : Split(*script, '\n')) {
        try {
            Run(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", line, error.what()));
        }
    }
}

}  // namespace quib
