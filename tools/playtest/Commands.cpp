/*
 * Turns a line of text into a call on the playtest, and its outcome into a line of JSON. The line
 * is taken apart word by word: the first word is looked up in a table, and the function found
 * there reads its own arguments. It reads them all before it touches the game and throws if one is
 * wrong, so a line with bad arguments changes nothing. Once the game has ended, no command is
 * looked up any more.
 */
#include "playtest/Commands.h"

#include "engine/Text.h"
#include "playtest/Playtest.h"
#include "playtest/Timing.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace quib {
namespace {

using Json = nlohmann::ordered_json;

/// The words of a line, taken from the left. Whatever is wrong throws `std::runtime_error`.
class Words {
public:
    // Keeps a view and no copy, so the line must outlive this object and the words taken from it.
    explicit Words(std::string_view line) : m_rest(trim(line)) {}

    bool isEmpty() const { return m_rest.empty(); }

    // Without a blank the search gives npos, and take() then hands out all that is left.
    std::string_view next(const std::string& what) {
        return take(m_rest.find_first_of(" \t"), what);
    }
    std::string_view rest(const std::string& what) { return take(m_rest.size(), what); }

    template <class Number>
    Number number(const std::string& what, int least, int most) {
        // The range is tested as "not inside" because a NaN fails both comparisons and is refused
        // that way. "Outside" tests would let it through.
        const std::optional<Number> value = parseNumber<Number>(next(what));
        if (!value || !(*value >= least && *value <= most))
            throw std::runtime_error(what + " is not a number from " + std::to_string(least) +
                                     " to " + std::to_string(most));
        return *value;
    }

    /// Every command calls this before it changes anything.
    void end() const {
        if (!isEmpty())
            throw std::runtime_error("too many arguments");
    }

private:
    std::string_view take(std::size_t length, const std::string& what) {
        if (isEmpty())
            throw std::runtime_error(what + " is missing");
        // The length may be npos or more than is left. substr() cuts it down, so the next line
        // must go on from the word's real size.
        const std::string_view word = m_rest.substr(0, length);
        m_rest = trim(m_rest.substr(word.size()));
        return word;
    }

    std::string_view m_rest;
};

constexpr int mostFrames = 100'000'000;
constexpr int longestFrame = 3600; // seconds
constexpr int farthestPoint = 1'000'000;

Json frames(Playtest& game, Words& words) {
    const int count = words.number<int>("N", 0, mostFrames);
    // A missing DT means the ordinary frame length: "frames 10" runs ten ordinary frames, "frames
    // 10 0.5" ten of half a second each.
    const float dt = words.isEmpty() ? frameInterval : words.number<float>("DT", 0, longestFrame);
    words.end();
    game.frames(count, dt);
    return Json::object();
}

template <TouchPhase phase>
Json finger(Playtest& game, Words& words) {
    // The touch is passed on without running a frame. To hold a finger down for a while, a
    // "frames" line has to stand between "down" and "up".
    const int id = words.number<int>("ID", 0, std::numeric_limits<int>::max());
    const auto x = words.number<float>("X", -farthestPoint, farthestPoint);
    const auto y = words.number<float>("Y", -farthestPoint, farthestPoint);
    words.end();
    game.touch(phase, id, {x, y});
    return Json::object();
}

Json key(Playtest& game, Words& words) {
    // Takes the whole rest of the line, so "back again" is no key and is refused without a call to
    // end().
    const std::string_view name = words.rest("the key");
    if (name != "back" && name != "menu")
        throw std::runtime_error("the key is not back or menu");
    game.key(name == "back" ? Key::back : Key::menu);
    return Json::object();
}

// The hook is a template argument, which makes a plain function of each one, as the command table
// needs.
template <void (Playtest::*hook)()>
Json lifeCycle(Playtest& game, Words& words) {
    words.end();
    (game.*hook)();
    return Json::object();
}

Json shot(Playtest& game, Words& words) {
    // Takes the whole rest of the line, so that a file name may contain blanks.
    game.shot(std::string(words.rest("FILE")));
    return Json::object();
}

Json scene(Playtest& game, Words& words) {
    words.end();
    // An item goes by its name, or by its text if it has no name. The two-element arrays with a
    // string in front are read by the JSON library as keys and values, so each item becomes an
    // object, with its box as [x, y, width, height].
    Json items = Json::array();
    for (const SceneItem& item : game.scene())
        items.push_back({
            item.name.empty() ? Json{"text", item.text} : Json{"name", item.name},
            {"box", {item.box.origin.x, item.box.origin.y, item.box.size.x, item.box.size.y}},
            {"opacity", item.opacity},
        });
    return {{"items", items}};
}

Json events(Playtest& game, Words& words) {
    words.end();
    const Events happened = game.events();
    Json calls = Json::array();
    for (const RecordedCall& call : happened.host) {
        // Each call is an array of one to three entries. What the call did not carry is left out
        // and not set to null, so a number may stand second or third.
        Json& entry = calls.emplace_back(Json::array({call.method}));
        if (call.text)
            entry.push_back(*call.text);
        if (call.number)
            entry.push_back(*call.number);
    }
    return {{"sounds", happened.sounds}, {"host", calls}, {"missing", happened.missing}};
}

Json describe(const MatchReport::PaddleState& paddle) {
    return {{"kind", paddle.kind}, {"x", paddle.position.x},  {"y", paddle.position.y},
            {"out", paddle.out},   {"frozen", paddle.frozen}, {"energy", paddle.energy}};
}

Json describe(const MatchReport::BallState& ball) {
    return {{"x", ball.position.x},  {"y", ball.position.y},  {"vx", ball.velocity.x},
            {"vy", ball.velocity.y}, {"landed", ball.landed}, {"toucher", ball.toucher},
            {"holder", ball.holder}};
}

Json describe(const MatchReport::BonusState& bonus) {
    return {{"kind", bonus.kind}, {"x", bonus.position.x}, {"y", bonus.position.y}};
}

// Picks the describe() overload by the type of the entries and keeps their order. An empty list
// gives an empty array.
template <class List>
Json describeAll(const List& list) {
    Json described = Json::array();
    for (const auto& entry : list)
        described.push_back(describe(entry));
    return described;
}

Json match(Playtest& game, Words& words) {
    words.end();
    const std::optional<MatchReport> now = game.match();
    // Having no match is an ordinary answer, null, and not an error.
    if (!now)
        return {{"match", nullptr}};
    return {{"match",
             {{"state", now->state},
              {"type", now->type},
              {"level", now->level},
              {"winner", now->winner},
              {"conceded", now->conceded},
              {"cubes", now->cubes},
              {"paddles", describeAll(now->paddles)},
              {"balls", describeAll(now->balls)},
              {"bonuses", describeAll(now->bonuses)}}}};
}

Json stats(Playtest& game, Words& words) {
    words.end();
    const Playtest::Stats now = game.stats();
    return {{"nodes", now.nodes},   {"actions", now.actions},
            {"bodies", now.bodies}, {"fixtures", now.fixtures},
            {"joints", now.joints}, {"texture_bytes", now.textureBytes}};
}

Json timing(Playtest& game, Words& words) {
    // At least one frame, so that there is something to take the medians of.
    const int count = words.number<int>("N", 1, mostFrames);
    words.end();
    FrameTimer timer(game);
    for (int frame = 0; frame < count; ++frame)
        timer.runFrame();
    return {{"update_us", timer.update.median()},
            {"physics_us", timer.physics.median()},
            {"draw_us", timer.draw.median()},
            {"layer_us", timer.layer.median()},
            {"draw_calls", timer.drawCalls}};
}

struct Command {
    std::string_view name;
    Json (*run)(Playtest&, Words&);
};

// A new command needs only a function of this form and a line here. Names are compared whole, and
// case counts.
constexpr Command commands[] = {
    {"frames", frames},
    {"down", finger<TouchPhase::began>},
    {"move", finger<TouchPhase::moved>},
    {"up", finger<TouchPhase::ended>},
    {"key", key},
    {"background", lifeCycle<&Playtest::background>},
    {"foreground", lifeCycle<&Playtest::foreground>},
    {"shot", shot},
    {"scene", scene},
    {"events", events},
    {"match", match},
    {"stats", stats},
    {"time", timing},
};

Json run(Playtest& game, Words words) {
    // Asked before the line is read, so after the end even an unknown command gets this answer.
    if (game.hasEnded())
        return {{"ended", true}};
    // Only runtime errors become an answer; exceptions of other kinds leave answer() as well.
    try {
        const std::string_view name = words.next("the command");
        for (const Command& command : commands)
            if (command.name == name)
                return command.run(game, words);
        throw std::runtime_error("there is no command " + std::string(name));
    } catch (const std::runtime_error& error) {
        return {{"error", error.what()}};
    }
}

} // namespace

// The indent of -1 keeps the JSON on one line, and line breaks inside strings are escaped, so one
// line in gives one line out.
std::string answer(Playtest& game, std::string_view line) {
    // An error may quote input that is not UTF-8.
    return run(game, Words(line)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace quib
